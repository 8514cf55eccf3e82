// The knapsack editing dialog's own behaviour; what it shares with the other
// editing dialogs is checked by EditingFamilyTest.cpp.

#include "DialogTestSupport.h"
#include "EditDataKPDialog.h"
#include "KnapsackProblem.h"

namespace {

using velmora::KnapsackProblem;

struct EditKP : EditDataKPDialog {
    using EditDataKPDialog::EditDataKPDialog;
    using EditDataKPDialog::knapsackCapacityText;
    using EditDataKPDialog::objectsGrid;
};

class EditKPDialog : public DialogTest<EditKP> {};

TEST_F(EditKPDialog, ACapacityEqualToTheLargestWeightIsAccepted)
{
    auto* instance = new KnapsackProblem(3, {2, 4.5, 1}, {10, 0.25, 3}, 12.5);
    frame->kpData = instance;
    Open();
    dialog->knapsackCapacityText->SetValue("4.5");
    Press("Done");
    EXPECT_TRUE(Closed());
    EXPECT_EQ(4.5, instance->GetKnapsackCapacity());
}

// Done stores what the cells show: a profit too small for 17 digits after the
// point comes back as 0, which the library rejects.
TEST_F(EditKPDialog, AValueShownAsZeroIsStoredAsZero)
{
    auto* instance = new KnapsackProblem(1, {1}, {1e-20}, 2);
    frame->kpData = instance;
    Open();
    EXPECT_EQ("0.00000000000000000", Utf8(dialog->objectsGrid->GetCellValue(0, 1)));
    dialog->knapsackCapacityText->SetValue("3");
    wxTEST_DIALOG(Press("Done"),
                  ExpectMessageBox("Profit of object must be greater than zero.").From(dialog));
    EXPECT_FALSE(Closed());
    EXPECT_EQ(instance, frame->kpData);
    EXPECT_EQ((std::vector<double>{1e-20}), instance->GetProfits());
    EXPECT_EQ(2, instance->GetKnapsackCapacity());
}

} // namespace
