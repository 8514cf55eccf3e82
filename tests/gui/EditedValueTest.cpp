// An editing dialog shows every value with 17 digits after the point. A value
// field that the user never edits must hand exactly that value to SetData,
// even after it lost the focus, when the framework's validator tidies its
// text.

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

class UntouchedCapacity : public DialogTest<EditKP>, public testing::WithParamInterface<double> {};

TEST_P(UntouchedCapacity, ReachesSetDataAsShown)
{
    const double capacity = GetParam();
    auto* instance = new KnapsackProblem(1, {capacity / 2}, {1}, capacity);
    frame->kpData = instance;
    Open();
    const wxString shown = dialog->knapsackCapacityText->GetValue();
    LoseFocus(dialog->knapsackCapacityText);
    EXPECT_EQ(Utf8(shown), Utf8(dialog->knapsackCapacityText->GetValue()));

    EditCell(dialog->objectsGrid, 0, 1, "2");
    Press("Done");
    EXPECT_TRUE(Closed());
    double expected = 0;
    ASSERT_TRUE(shown.ToCDouble(&expected));
    EXPECT_EQ(expected, instance->GetKnapsackCapacity());
}

// Values below 1 have more significant digits in their 17 decimals than the
// validator's default precision keeps; larger ones have fewer.
INSTANTIATE_TEST_SUITE_P(Values, UntouchedCapacity,
                         testing::Values(0.12345678901234566, 0.1, 2.0 / 3, 1e-10,
                                         123456789.12345678, 1e17 + 8));

} // namespace
