// Counts reach a creation dialog not only through the keys that the count
// validator filters: a pasted or set text can hold any number. A count
// outside 1 to 300 must never shape a grid, and Generate and Create must say
// what is wrong with it instead of building anything.

#include <wx/clipbrd.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>

#include "CreateDataKPDialog.h"
#include "DialogTestSupport.h"
#include "GridSupport.h"
#include "KnapsackProblem.h"

namespace {

using velmora::KnapsackProblem;

const char* const sizeMessage =
    "The maximum data size exceeded. GUI supports data up to the size 300.";
const char* const zeroMessage = "Number of objects must be greater than zero.";

struct CreateKP : CreateDataKPDialog {
    using CreateDataKPDialog::CreateDataKPDialog;
    using CreateDataKPDialog::knapsackCapacityText;
    using CreateDataKPDialog::maxProfitText;
    using CreateDataKPDialog::maxWeightText;
    using CreateDataKPDialog::minProfitText;
    using CreateDataKPDialog::minWeightText;
    using CreateDataKPDialog::numberOfObjectsText;
    using CreateDataKPDialog::objectsGrid;
};

// Every field but the count filled, so that only the count decides.
class CountField : public DialogTest<CreateKP> {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        Open();
        grid = dialog->objectsGrid;
        dialog->knapsackCapacityText->SetValue("10");
        dialog->minWeightText->SetValue("1");
        dialog->maxWeightText->SetValue("2");
        dialog->minProfitText->SetValue("1");
        dialog->maxProfitText->SetValue("2");
    }

    wxGrid* grid = nullptr;
};

struct CountCase {
    const char* text;
    const char* message; // what Generate and Create show
};

class CountOutsideTheLimit : public CountField, public testing::WithParamInterface<CountCase> {};

TEST_P(CountOutsideTheLimit, ShapesNoGridAndBuildsNothing)
{
    const CountCase& c = GetParam();
    KnapsackProblem* previous = new KnapsackProblem(1, {1}, {1}, 1);
    frame->kpData = previous;
    dialog->numberOfObjectsText->SetValue(c.text);
    EXPECT_EQ(0, grid->GetNumberRows());
    EXPECT_EQ(2, grid->GetNumberCols());

    wxTEST_DIALOG(Press("Generate"), ExpectMessageBox(c.message).From(dialog));
    EXPECT_EQ(0, grid->GetNumberRows());
    // An empty grid passes the cell test, so Create is enabled.
    wxTEST_DIALOG(Press("Create"), ExpectMessageBox(c.message).From(dialog));
    EXPECT_FALSE(Closed());
    EXPECT_EQ(previous, frame->kpData);
    EXPECT_EQ(c.text, Utf8(dialog->numberOfObjectsText->GetValue()));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CountOutsideTheLimit,
    testing::Values(CountCase{"301", sizeMessage}, CountCase{"999", sizeMessage},
                    // Beyond what a grid can allocate, beyond 32 and 64 bits.
                    CountCase{"2147483647", sizeMessage}, CountCase{"4294967295", sizeMessage},
                    CountCase{"4294967297", sizeMessage},
                    CountCase{"99999999999999999999999", sizeMessage},
                    // Generate and Create use the number that starts the text.
                    CountCase{"301x", sizeMessage},
                    // A minus sign makes no count, never a wrapped-around huge one.
                    CountCase{"-1", zeroMessage}, CountCase{"-300", zeroMessage},
                    CountCase{"0", zeroMessage}));

TEST_F(CountField, ThreeHundredIsTheLargestCount)
{
    dialog->numberOfObjectsText->SetValue("300");
    EXPECT_EQ(300, grid->GetNumberRows());
    Press("Generate");
    EXPECT_TRUE(AllCellsFilled(grid));
    Press("Create");
    EXPECT_TRUE(Closed());
    ASSERT_NE(nullptr, frame->kpData);
    EXPECT_EQ(300u, frame->kpData->GetNumberOfObjects());
}

// As a user pastes: the text goes into the field through the clipboard and
// ctrl+V, past the validator, which sees only typed characters.
TEST_F(CountField, APastedCountOutsideTheLimitShapesNoGrid)
{
    wxTextCtrl* count = dialog->numberOfObjectsText;
    dialog->Raise();
    count->SetFocus();
    Pump();
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject("999"));
    wxTheClipboard->Close();

    wxUIActionSimulator keys;
    keys.Char('v', wxMOD_CONTROL);
    wxStopWatch waited;
    while (count->GetValue() != "999" && waited.Time() < 5000) {
        wxYield();
        wxMilliSleep(1);
    }
    if (count->GetValue() != "999") {
        // Without the keyboard focus, paste the way the field's menu does.
        count->Paste();
        while (count->GetValue() != "999" && waited.Time() < 10000) {
            wxYield();
            wxMilliSleep(1);
        }
    }
    ASSERT_EQ("999", Utf8(count->GetValue()));
    EXPECT_EQ(0, grid->GetNumberRows());
    wxTEST_DIALOG(Press("Generate"), ExpectMessageBox(sizeMessage).From(dialog));
    EXPECT_EQ(nullptr, frame->kpData);
}

} // namespace
