// What only the linear assignment dialogs have: a square cost grid whose
// cells the creation dialog aligns to the left, the sum and bottleneck
// objectives, and the order in which the library's checks reach the user.
// What they share with their families is in the family suites' rows.

#include <ostream>

#include "CreateDataLAPDialog.h"
#include "DialogTestSupport.h"
#include "EditDataLAPDialog.h"
#include "EvaluateLAPDialog.h"
#include "LinearAssignmentProblem.h"

namespace {

using velmora::LinearAssignmentProblem;
using Matrix = std::vector<std::vector<double>>;

struct CreateLAP : CreateDataLAPDialog {
    using CreateDataLAPDialog::CreateDataLAPDialog;
    using CreateDataLAPDialog::costsGrid;
    using CreateDataLAPDialog::generatorRadioBox;
    using CreateDataLAPDialog::maxCostText;
    using CreateDataLAPDialog::minCostText;
    using CreateDataLAPDialog::numberOfObjectsText;
};

struct EditLAP : EditDataLAPDialog {
    using EditDataLAPDialog::EditDataLAPDialog;
    using EditDataLAPDialog::costsGrid;
};

struct EvaluateLAP : EvaluateLAPDialog {
    using EvaluateLAPDialog::EvaluateLAPDialog;
    using EvaluateLAPDialog::costFunctionValueText;
    using EvaluateLAPDialog::evaluateAsChoice;
    using EvaluateLAPDialog::scheduleGrid;
};

const char* const countMessage = "Number of objects must be greater than zero.";
const char* const minimalMessage =
    "Minimal cost of assignment must be greater than or equal to zero.";
const char* const maximalMessage =
    "Maximal cost of assignment must be greater than or equal to zero.";

std::vector<std::string> RowLabels(const wxGrid* grid)
{
    std::vector<std::string> labels;
    for (int row = 0; row < grid->GetNumberRows(); ++row)
        labels.push_back(Utf8(grid->GetRowLabelValue(row)));
    return labels;
}

std::vector<std::string> Numbers(int n)
{
    std::vector<std::string> numbers;
    for (int i = 1; i <= n; ++i)
        numbers.push_back(std::to_string(i));
    return numbers;
}

// The alignment every cell of `grid` has, or (-1, -1) when they differ.
std::pair<int, int> CellAlignment(const wxGrid* grid)
{
    std::pair<int, int> common(-1, -1);
    for (int row = 0; row < grid->GetNumberRows(); ++row) {
        for (int col = 0; col < grid->GetNumberCols(); ++col) {
            std::pair<int, int> cell;
            grid->GetCellAlignment(row, col, &cell.first, &cell.second);
            if (row == 0 && col == 0)
                common = cell;
            else if (cell != common)
                return {-1, -1};
        }
    }
    return common;
}

class CreateLAPDialog : public DialogTest<CreateLAP> {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        Open();
        grid = dialog->costsGrid;
    }

    void TypeCount(const char* count) { dialog->numberOfObjectsText->SetValue(count); }

    wxGrid* grid = nullptr;
};

// Typing 4 gives four rows and four columns, both numbered 1 to 4, every
// cell empty, aligned left and top, and shown as a real; another count
// rebuilds the square empty at its size.
TEST_F(CreateLAPDialog, TheCountShapesASquareGridAlignedLeft)
{
    int horizontal = 0, vertical = 0;
    grid->GetDefaultCellAlignment(&horizontal, &vertical);
    EXPECT_EQ(wxALIGN_LEFT, horizontal);
    EXPECT_EQ(wxALIGN_TOP, vertical);

    TypeCount("4");
    EXPECT_EQ(Numbers(4), ColumnLabels(grid));
    EXPECT_EQ(Numbers(4), RowLabels(grid));
    EXPECT_FALSE(AnyCellFilled(grid));
    EXPECT_EQ(std::make_pair(int(wxALIGN_LEFT), int(wxALIGN_TOP)), CellAlignment(grid));
    for (int col = 0; col < 4; ++col)
        EXPECT_TRUE(ShowsReals(grid, col)) << col;

    EditCell(grid, 3, 2, "5");
    TypeCount("2");
    EXPECT_EQ(Numbers(2), ColumnLabels(grid));
    EXPECT_EQ(Numbers(2), RowLabels(grid));
    EXPECT_FALSE(AnyCellFilled(grid));
    EXPECT_EQ(std::make_pair(int(wxALIGN_LEFT), int(wxALIGN_TOP)), CellAlignment(grid));

    TypeCount("");
    EXPECT_EQ(0, grid->GetNumberRows());
    EXPECT_EQ(0, grid->GetNumberCols());
}

struct GenerateCase {
    const char* count;
    const char* minCost;
    const char* maxCost;
    bool integer;
    const char* message;
};

class CreateLAPGenerateFailure : public CreateLAPDialog,
                                 public testing::WithParamInterface<GenerateCase> {};

// Several checks fail at once: the library reports the count before the
// minimum and the minimum before the maximum, the bounds as the integer mode
// has truncated them; a failure writes no cell.
TEST_P(CreateLAPGenerateFailure, ShowsTheFirstFailedCheck)
{
    const GenerateCase& c = GetParam();
    TypeCount(c.count);
    if (grid->GetNumberRows() > 0)
        EditCell(grid, 0, 0, "typed");
    // Pasted texts: the validators keep a user from typing a minus sign.
    dialog->minCostText->ChangeValue(c.minCost);
    dialog->maxCostText->ChangeValue(c.maxCost);
    dialog->generatorRadioBox->SetSelection(c.integer ? 1 : 0);
    wxTEST_DIALOG(Press("Generate"), ExpectMessageBox(c.message).From(dialog));
    if (grid->GetNumberRows() > 0) {
        EXPECT_EQ("typed", Utf8(grid->GetCellValue(0, 0)));
        EXPECT_EQ("", Utf8(grid->GetCellValue(1, 1)));
    }
    EXPECT_FALSE(Closed());
}

INSTANTIATE_TEST_SUITE_P(
    Order, CreateLAPGenerateFailure,
    testing::Values(GenerateCase{"0", "-1", "-1", false, countMessage},
                    GenerateCase{"2", "-1", "-1", false, minimalMessage},
                    // -0.5 truncates to 0, which passes; -1.5 to -1.
                    GenerateCase{"2", "-0.5", "-1.5", true, maximalMessage},
                    // Beyond 32 bits an integer bound becomes -2147483648.
                    GenerateCase{"2", "10000000000", "-1", true, minimalMessage}));

class EditLAPDialog : public DialogTest<EditLAP> {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        frame->lapData = new LinearAssignmentProblem(3, Matrix{{1, 2, 3}, {4, 5, 6}, {7, 8, 0}});
        Open();
        grid = dialog->costsGrid;
    }

    wxGrid* grid = nullptr;
};

// The editing grid keeps the right alignment of every editing grid; its
// rows and columns are both numbered 1 to n.
TEST_F(EditLAPDialog, ShowsTheSquareRightAligned)
{
    EXPECT_EQ(Numbers(3), ColumnLabels(grid));
    EXPECT_EQ(Numbers(3), RowLabels(grid));
    EXPECT_EQ(std::make_pair(int(wxALIGN_RIGHT), int(wxALIGN_TOP)), CellAlignment(grid));
}

// A schedule evaluated under one item ("Linear sum assignment problem" or
// "Linear bottleneck assignment problem"), the value it shows and the
// solution file that "Evaluate To File" writes.
struct Assignment {
    Matrix costs;
    std::vector<const char*> cells;
    int item;
    const char* shown;
    const char* file;
};

void PrintTo(const Assignment& a, std::ostream* os)
{
    *os << "item " << a.item << ", schedule";
    for (const char* cell : a.cells)
        *os << " " << cell;
}

class EvaluateLAPObjective : public DialogTest<EvaluateLAP>,
                             public testing::WithParamInterface<Assignment> {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        const Matrix& costs = GetParam().costs;
        frame->lapData = new LinearAssignmentProblem(costs.size(), costs);
        Open();
        for (size_t col = 0; col < GetParam().cells.size(); ++col)
            dialog->scheduleGrid->SetCellValue(0, col, GetParam().cells[col]);
        dialog->evaluateAsChoice->SetSelection(GetParam().item);
    }

    std::string Shown() const { return Utf8(dialog->costFunctionValueText->GetValue()); }

    ScratchDir dir;
};

TEST_P(EvaluateLAPObjective, ShowsTheValueAndWritesTheSolutionFile)
{
    ASSERT_EQ((std::vector<std::string>{"Linear sum assignment problem",
                                        "Linear bottleneck assignment problem"}),
              (std::vector<std::string>{Utf8(dialog->evaluateAsChoice->GetString(0)),
                                        Utf8(dialog->evaluateAsChoice->GetString(1))}));
    Press("Evaluate");
    EXPECT_EQ(GetParam().shown, Shown());

    dialog->costFunctionValueText->ChangeValue("");
    const std::string file = dir.File("solution.txt");
    wxTEST_DIALOG(Press("Evaluate To File"), ExpectFileDialog(file));
    EXPECT_EQ(GetParam().shown, Shown());
    EXPECT_EQ(GetParam().file, ReadFile(file));
}

const Matrix twoByTwo = {{1, 4}, {2, 3}};

INSTANTIATE_TEST_SUITE_P(
    WorkedByHand, EvaluateLAPObjective,
    testing::Values(
        // Row 1 takes object 1 (1), row 2 object 2 (3); the schedule 2 1 on
        // the same costs is the evaluation suite's row.
        Assignment{twoByTwo, {"1", "2"}, 0, "4.00000000000000000", "1 2 \n4"},
        Assignment{twoByTwo, {"1", "2"}, 1, "3.00000000000000000", "1 2 \n3"},
        Assignment{{{7.25}}, {"1"}, 0, "7.25000000000000000", "1 \n7.25"},
        Assignment{{{7.25}}, {"1"}, 1, "7.25000000000000000", "1 \n7.25"},
        // The file keeps 17 significant digits of a sum that is not 0.3.
        Assignment{{{0.1, 5}, {5, 0.2}}, {"1", "2"}, 0, "0.30000000000000004",
                   "1 2 \n0.30000000000000004"},
        // The bottleneck is the largest chosen cost, not the largest cost.
        Assignment{{{0.1, 5}, {5, 0.2}}, {"1", "2"}, 1, "0.20000000000000001",
                   "1 2 \n0.20000000000000001"}));

} // namespace
