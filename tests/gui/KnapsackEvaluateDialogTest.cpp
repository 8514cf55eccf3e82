// The knapsack evaluation dialog's own behaviour, that of the one family
// member whose schedules are selections: one filled cell is enough, a drawn
// selection is a subset, the grid is emptied before a schedule is written
// into it, and empty cells between filled ones are skipped. What it shares
// with the other evaluation dialogs is checked by EvaluationFamilyTest.cpp.

#include <algorithm>
#include <set>

#include "DialogTestSupport.h"
#include "EvaluateKPDialog.h"
#include "KnapsackProblem.h"

namespace {

using velmora::KnapsackProblem;

struct EvaluateKP : ::EvaluateKPDialog {
    using EvaluateKPDialog::EvaluateKPDialog;
    using EvaluateKPDialog::costFunctionValueText;
    using EvaluateKPDialog::scheduleGrid;
};

// Five objects: weights 1 to 5, profits 10, 20, 30, 40, 50.5, capacity 6.
class KnapsackEvaluation : public DialogTest<EvaluateKP> {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        frame->kpData = new KnapsackProblem(5, {1, 2, 3, 4, 5}, {10, 20, 30, 40, 50.5}, 6);
        Open();
        grid = dialog->scheduleGrid;
    }

    void Cells(std::vector<const char*> texts)
    {
        for (size_t col = 0; col < texts.size(); ++col)
            grid->SetCellValue(0, col, texts[col]);
    }

    std::string Result() { return Utf8(dialog->costFunctionValueText->GetValue()); }

    ScratchDir dir;
    wxGrid* grid = nullptr;
};

// A selection needs only one filled cell; both buttons go together.
TEST_F(KnapsackEvaluation, OneFilledCellEnablesBothEvaluateButtons)
{
    EXPECT_FALSE(Enabled("Evaluate"));
    EXPECT_FALSE(Enabled("Evaluate To File"));
    Cells({"", "", " "});
    EXPECT_TRUE(Enabled("Evaluate"));
    EXPECT_TRUE(Enabled("Evaluate To File"));
}

TEST_F(KnapsackEvaluation, GenerateScheduleDrawsASelectionFromTheLeft)
{
    for (int draw = 0; draw < 20; ++draw) {
        Cells({"1", "2", "3", "4", "5"});
        dialog->costFunctionValueText->ChangeValue("earlier");
        Press("Generate Schedule");
        EXPECT_EQ("", Result());
        const std::vector<std::string> cells = Row(grid, 0);
        const auto filled = std::find(cells.begin(), cells.end(), "") - cells.begin();
        ASSERT_GE(filled, 1);
        std::set<std::string> numbers(cells.begin(), cells.begin() + filled);
        EXPECT_EQ(size_t(filled), numbers.size());
        for (const std::string& number : numbers)
            EXPECT_TRUE(number >= "1" && number <= "5" && number.size() == 1) << number;
        for (auto it = cells.begin() + filled; it != cells.end(); ++it)
            EXPECT_EQ("", *it);
        EXPECT_TRUE(Enabled("Evaluate"));
    }
}

// Empty cells are skipped: 2, empty, 4 selects objects 2 and 4, and the
// solution file names only the objects of the filled cells.
TEST_F(KnapsackEvaluation, EmptyCellsBetweenFilledOnesAreSkipped)
{
    Cells({"2", "", "4", ""});
    Press("Evaluate");
    EXPECT_EQ("60.00000000000000000", Result());

    Cells({"4", "", "1", "", ""});
    const std::string file = dir.File("solution.txt");
    wxTEST_DIALOG(Press("Evaluate To File"), ExpectFileDialog(file));
    EXPECT_EQ("50.00000000000000000", Result());
    EXPECT_EQ("4 1 \n50", ReadFile(file));
}

// A shorter selection replaces a longer one entirely.
TEST_F(KnapsackEvaluation, ALoadedSelectionEmptiesTheGridFirst)
{
    Cells({"1", "2", "3", "4", "5"});
    wxTEST_DIALOG(Press("Load Schedule"),
                  ExpectFileDialog(dir.Write("schedule.txt", "\n5 3\n1 2\n")));
    EXPECT_EQ((std::vector<std::string>{"5", "3", "", "", ""}), Row(grid, 0));
}

} // namespace
