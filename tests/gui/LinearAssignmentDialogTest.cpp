// What only the linear assignment dialogs have: a square cost grid whose
// cells the creation dialog aligns to the left, the sum and bottleneck
// objectives, and the order in which the library's checks reach the user.

#include <cmath>
#include <filesystem>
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
const char* const costMessage = "Cost of assignment must be greater than or equal to zero.";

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

// Cell (r, c) is the cost of giving object c + 1 to row r + 1: the matrix
// reaches the library as shown, not transposed. A lone "-" is a cost of 0.
TEST_F(CreateLAPDialog, CreateStoresTheCostsRowByRow)
{
    TypeCount("2");
    EditCell(grid, 0, 0, "1");
    EditCell(grid, 0, 1, "4");
    EditCell(grid, 1, 0, "-");
    EditCell(grid, 1, 1, "3.5");
    Press("Create");
    EXPECT_TRUE(Closed());
    ASSERT_NE(nullptr, frame->lapData);
    EXPECT_EQ(2u, frame->lapData->GetNumberOfObjects());
    EXPECT_EQ((Matrix{{1, 4}, {0, 3.5}}), frame->lapData->GetCosts());
}

// "Integer" draws whole numbers, shown with 17 digits after the point;
// bounds in reverse order are accepted.
TEST_F(CreateLAPDialog, GenerateInIntegerModeDrawsWholeCosts)
{
    TypeCount("3");
    dialog->minCostText->SetValue("10");
    dialog->maxCostText->SetValue("2");
    dialog->generatorRadioBox->SetSelection(1);
    Press("Generate");
    for (int row = 0; row < 3; ++row) {
        for (const std::string& text : Row(grid, row)) {
            const double cost = std::stod(text);
            EXPECT_TRUE(cost >= 2 && cost <= 10 && cost == std::floor(cost)) << text;
            EXPECT_EQ(".00000000000000000", text.substr(text.find('.'))) << text;
        }
    }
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

// The library checks the count, then the minimum, then the maximum, the
// bounds after the integer mode has truncated them; a failure writes no cell.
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
                    GenerateCase{"2", "0", "-0.5", false, maximalMessage},
                    // -0.5 truncates to 0, -1.5 to -1.
                    GenerateCase{"2", "-0.5", "-1.5", true, maximalMessage},
                    GenerateCase{"2", "-1.5", "-0.5", true, minimalMessage},
                    // Beyond 32 bits an integer bound becomes -2147483648.
                    GenerateCase{"2", "1", "10000000000", true, maximalMessage}));

// The count is checked before any cost; costs row by row, and a negative
// one keeps the dialog open with its values and stores nothing.
TEST_F(CreateLAPDialog, CreateShowsTheFirstFailedCheck)
{
    frame->lapData = new LinearAssignmentProblem(1, Matrix{{9}});
    const LinearAssignmentProblem* previous = frame->lapData;
    TypeCount("0");
    wxTEST_DIALOG(Press("Create"), ExpectMessageBox(countMessage).From(dialog));

    TypeCount("2");
    for (int cell = 0; cell < 4; ++cell)
        EditCell(grid, cell / 2, cell % 2, cell == 3 ? "-2" : "0");
    wxTEST_DIALOG(Press("Create"), ExpectMessageBox(costMessage).From(dialog));
    EXPECT_FALSE(Closed());
    EXPECT_EQ("-2", Utf8(grid->GetCellValue(1, 1)));
    EXPECT_EQ(previous, frame->lapData);
    EXPECT_EQ((Matrix{{9}}), frame->lapData->GetCosts());
}

class EditLAPDialog : public DialogTest<EditLAP> {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        instance = new LinearAssignmentProblem(3, Matrix{{1, 2, 3}, {4, 5.5, 6}, {7, 8, 0}});
        frame->lapData = instance;
        Open();
        grid = dialog->costsGrid;
    }

    LinearAssignmentProblem* instance = nullptr;
    wxGrid* grid = nullptr;
};

// The editing grid keeps the right alignment of every editing grid; rows
// and columns are both numbered 1 to n, row i of the matrix in grid row i.
TEST_F(EditLAPDialog, ShowsTheSquareRightAligned)
{
    EXPECT_EQ(Numbers(3), ColumnLabels(grid));
    EXPECT_EQ(Numbers(3), RowLabels(grid));
    EXPECT_EQ(std::make_pair(int(wxALIGN_RIGHT), int(wxALIGN_TOP)), CellAlignment(grid));
    EXPECT_EQ((std::vector<std::string>{"4.00000000000000000", "5.50000000000000000",
                                        "6.00000000000000000"}),
              Row(grid, 1));
    EXPECT_EQ((std::vector<std::string>{"3.00000000000000000", "6.00000000000000000",
                                        "0.00000000000000000"}),
              Column(grid, 2));
    for (int col = 0; col < 3; ++col)
        EXPECT_TRUE(ShowsReals(grid, col)) << col;
}

TEST_F(EditLAPDialog, DoneStoresTheEditedCostInItsPlace)
{
    EditCell(grid, 2, 0, "0");
    Press("Done");
    EXPECT_TRUE(Closed());
    EXPECT_EQ(instance, frame->lapData);
    EXPECT_EQ((Matrix{{1, 2, 3}, {4, 5.5, 6}, {0, 8, 0}}), instance->GetCosts());
}

// The one message that Done can meet; the instance keeps its costs.
TEST_F(EditLAPDialog, ANegativeCostIsRejected)
{
    EditCell(grid, 1, 2, "-0.5");
    wxTEST_DIALOG(Press("Done"), ExpectMessageBox(costMessage).From(dialog));
    EXPECT_FALSE(Closed());
    EXPECT_EQ("-0.5", Utf8(grid->GetCellValue(1, 2)));
    EXPECT_EQ((Matrix{{1, 2, 3}, {4, 5.5, 6}, {7, 8, 0}}), instance->GetCosts());
}

// A schedule on the costs 1 4 / 2 3 (or on the one cost 7.25), evaluated
// under one item, with the value shown and the solution file written.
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
        // Row 1 takes object 2 (4), row 2 object 1 (2).
        Assignment{twoByTwo, {"2", "1"}, 0, "6.00000000000000000", "2 1 \n6"},
        Assignment{twoByTwo, {"2", "1"}, 1, "4.00000000000000000", "2 1 \n4"},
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

class EvaluateLAPDialogTest : public DialogTest<EvaluateLAP> {
protected:
    ScratchDir dir;
};

// An object given twice is no assignment under either item: the library's
// message with the default caption, the value cleared, and no file.
TEST_F(EvaluateLAPDialogTest, AnObjectGivenTwiceIsRejectedUnderBothItems)
{
    frame->lapData = new LinearAssignmentProblem(2, twoByTwo);
    Open();
    const char* const message = "Schedule must be permutation of objects.";
    dialog->scheduleGrid->SetCellValue(0, 0, "2");
    dialog->scheduleGrid->SetCellValue(0, 1, "2");
    for (int item : {0, 1}) {
        dialog->evaluateAsChoice->SetSelection(item);
        dialog->costFunctionValueText->ChangeValue("earlier");
        wxTEST_DIALOG(Press("Evaluate"), ExpectMessageBox(message).From(dialog));
        EXPECT_EQ("", Utf8(dialog->costFunctionValueText->GetValue()));
        const std::string file = dir.File("solution.txt");
        wxTEST_DIALOG(Press("Evaluate To File"), ExpectFileDialog(file),
                      ExpectMessageBox(message).From(dialog));
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

} // namespace
