// The knapsack creation dialog's own behaviour; what it shares with the other
// creation dialogs is checked by CreationFamilyTest.cpp.

#include <wx/radiobox.h>

#include "CreateDataKPDialog.h"
#include "DialogTestSupport.h"
#include "KnapsackProblem.h"

namespace {

struct CreateKP : CreateDataKPDialog {
    using CreateDataKPDialog::CreateDataKPDialog;
    using CreateDataKPDialog::generatorRadioBox;
    using CreateDataKPDialog::knapsackCapacityText;
    using CreateDataKPDialog::maxProfitText;
    using CreateDataKPDialog::maxWeightText;
    using CreateDataKPDialog::minProfitText;
    using CreateDataKPDialog::minWeightText;
    using CreateDataKPDialog::numberOfObjectsText;
};

class CreateKPDialog : public DialogTest<CreateKP> {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        Open();
    }
};

// In integer mode the library draws with the truncated capacity, but the
// field keeps what was typed and Create builds the instance with it.
TEST_F(CreateKPDialog, IntegerGenerationKeepsTheTypedCapacity)
{
    dialog->numberOfObjectsText->SetValue("4");
    dialog->knapsackCapacityText->SetValue("10.5");
    dialog->minWeightText->SetValue("1");
    dialog->maxWeightText->SetValue("10");
    dialog->minProfitText->SetValue("1");
    dialog->maxProfitText->SetValue("3");
    dialog->generatorRadioBox->SetSelection(1);
    Press("Generate");
    EXPECT_EQ("10.5", Utf8(dialog->knapsackCapacityText->GetValue()));
    Press("Create");
    ASSERT_NE(nullptr, frame->kpData);
    EXPECT_EQ(10.5, frame->kpData->GetKnapsackCapacity());
}

} // namespace
