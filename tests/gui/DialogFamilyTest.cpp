// The helpers that the creation, editing and evaluation dialogs of all seven
// problems share: number formats, reading numbers back, grid shapes and
// contents, schedules, and column fitting.

#include <limits>
#include <stdexcept>

#include <wx/valnum.h>

#include "AppFixture.h"
#include "CreationDialog.h"
#include "DialogSupport.h"
#include "DialogTestSupport.h"
#include "EvaluationDialog.h"
#include "GridSupport.h"
#include "NumberTable.h"
#include "Numbers.h"

namespace {

TEST(Numbers, RealsShowSeventeenDigitsAfterThePoint)
{
    EXPECT_EQ("12.50000000000000000", Utf8(FormatReal(12.5)));
    EXPECT_EQ("7.00000000000000000", Utf8(FormatReal(7)));
    EXPECT_EQ("-3.00000000000000000", Utf8(FormatReal(-3)));
    EXPECT_EQ("0.00000000000000000", Utf8(FormatReal(1e-20)));
    EXPECT_EQ("300", Utf8(FormatCount(300)));
}

struct CountCase {
    const char* text;
    bool shapes;   // the whole text is a count that shapes a grid
    long long read; // what Generate, Create and Done read; -1: too large
};

class ParsingCounts : public testing::TestWithParam<CountCase> {};

TEST_P(ParsingCounts, ShapeOnlyWithinTheLimitAndReadTheNumberThatStartsTheText)
{
    const CountCase& c = GetParam();
    unsigned int count = 12345;
    EXPECT_EQ(c.shapes, ParseCount(c.text, count));
    EXPECT_EQ(c.shapes ? c.read : 0, count);
    if (c.read < 0) {
        try {
            ReadCount(wxString(c.text));
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ("The maximum data size exceeded. GUI supports data up to the size 300.",
                         error.what());
        }
    } else {
        EXPECT_EQ(c.read, ReadCount(wxString(c.text)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParsingCounts,
    testing::Values(CountCase{"5", true, 5}, CountCase{"300", true, 300},
                    CountCase{"0", true, 0}, CountCase{" 7", true, 7}, CountCase{"+7", true, 7},
                    CountCase{"", false, 0}, CountCase{"abc", false, 0},
                    CountCase{"5x", false, 5},
                    // The conversion wraps a minus sign around to the largest
                    // value: such a text is no count at all.
                    CountCase{"-1", false, 0}, CountCase{"-0", false, 0},
                    // Beyond the limit, whatever the number of bits.
                    CountCase{"301", false, -1}, CountCase{"301x", false, -1},
                    CountCase{"4294967295", false, -1}, CountCase{"4294967297", false, -1},
                    CountCase{"99999999999999999999999", false, -1}));

TEST(Numbers, RealsReadWhatStartsTheText)
{
    EXPECT_EQ(12.5, ReadReal(wxString("12.50000000000000000")));
    EXPECT_EQ(-0.25, ReadReal(wxString("-0.25")));
    EXPECT_EQ(12.5, ReadReal(wxString("12.5.3")));
    for (const char* nothing : {"", ".", "-", "abc", " - 1", "1e-400"})
        EXPECT_EQ(0.0, ReadReal(wxString(nothing))) << nothing;
}

// A number that a double cannot hold reads as the infinity that the
// conversion gives, not as 0, so that the library refuses it rather than
// take it for a zero the user never typed.
TEST(Numbers, RealsBeyondTheRangeOfADoubleReadAsInfinite)
{
    const double inf = std::numeric_limits<double>::infinity();
    const std::string digits400 = "1" + std::string(399, '0');
    EXPECT_EQ(inf, ReadReal(wxString(digits400)));
    EXPECT_EQ(-inf, ReadReal(wxString("-" + digits400 + ".5")));
    EXPECT_EQ(inf, ReadReal(wxString("1e400")));
    EXPECT_EQ(-inf, ReadReal(wxString("-1e400x")));
    EXPECT_EQ(std::numeric_limits<double>::max(), ReadReal(wxString("1.7976931348623157e308")));
}

// The validators only filter input: ranges 1 to 300 for counts, 0 or minus
// to plus the largest double for reals, which keep 15 digits after the point
// when the framework tidies a field that loses the focus.
TEST_F(MainFrameTest, ValidatorsHaveTheirRangesAndFifteenDigits)
{
    const wxIntegerValidator<unsigned int> count = CountValidator();
    EXPECT_EQ(1u, count.GetMin());
    EXPECT_EQ(300u, count.GetMax());

    const double largest = std::numeric_limits<double>::max();
    const struct {
        wxFloatingPointValidator<double> validator;
        double min;
    } reals[] = {{NonNegativeRealValidator(), 0}, {CoordinateValidator(), -largest}};
    for (const auto& real : reals) {
        EXPECT_EQ(real.min, real.validator.GetMin());
        EXPECT_EQ(largest, real.validator.GetMax());
        wxTextCtrl* field = new wxTextCtrl(frame, wxID_ANY);
        field->SetValidator(real.validator);
        field->ChangeValue("1.12345678901234567");
        LoseFocus(field);
        EXPECT_EQ("1.123456789012346", Utf8(field->GetValue()));
    }
}

class GridHelpers : public MainFrameTest {
protected:
    wxGrid* Grid(int rows, int cols) { return NewGrid(frame, rows, cols); }
};

TEST_F(GridHelpers, NewGridHasTheSharedSetUpAndHeadings)
{
    wxGrid* grid = NewGrid(frame, 0, 2, {"Weight", "Profit"});
    ExpectCommonGridSetUp(grid);
    EXPECT_EQ((std::vector<std::string>{"Weight", "Profit"}), ColumnLabels(grid));
    ExpectCommonGridSetUp(NewGrid(frame, 0, 0, {}, wxALIGN_LEFT), wxALIGN_LEFT);
}

TEST_F(GridHelpers, VectorsAndMatricesGoThroughCellsUnchanged)
{
    wxGrid* grid = Grid(2, 3);
    const std::vector<std::vector<double>> matrix = {{1.5, -2, 0.1}, {1e6, 3, 0}};
    FillMatrix(grid, matrix);
    EXPECT_EQ("0.10000000000000001", Utf8(grid->GetCellValue(0, 2)));
    EXPECT_EQ(matrix, ReadMatrix(grid, 2, 3));
    FillColumn(grid, 1, {7, 8});
    EXPECT_EQ((std::vector<double>{7, 8}), ReadColumn(grid, 1, 2));
}

// The library validates what the cells give; reading never goes beyond the
// grid, whatever count a field claims.
TEST_F(GridHelpers, ReadingGivesZeroForMissingOrUnreadableCells)
{
    wxGrid* grid = Grid(2, 1);
    grid->SetCellValue(0, 0, "-");
    grid->SetCellValue(1, 0, "4.5.6");
    EXPECT_EQ((std::vector<double>{0, 4.5, 0, 0}), ReadColumn(grid, 0, 4));
    EXPECT_EQ((std::vector<std::vector<double>>{{0, 0}, {4.5, 0}, {0, 0}}), ReadMatrix(grid, 3, 2));
}

TEST_F(GridHelpers, FilledTestsLookAtEmptinessOnly)
{
    wxGrid* grid = Grid(2, 2);
    EXPECT_FALSE(AllCellsFilled(grid));
    EXPECT_FALSE(AnyCellFilled(grid));
    grid->SetCellValue(1, 0, " ");
    EXPECT_TRUE(AnyCellFilled(grid));
    FillMatrix(grid, {{1, 2}, {3, 4}});
    EXPECT_TRUE(AllCellsFilled(grid));
    const wxGrid* empty = Grid(0, 2);
    EXPECT_TRUE(AllCellsFilled(empty));
    EXPECT_FALSE(AnyCellFilled(empty));
}

TEST_F(GridHelpers, RebuildingFromACountEmptiesAndReshapes)
{
    wxTextCtrl* count = new wxTextCtrl(frame, wxID_ANY);
    wxGrid* list = Grid(0, 2);
    wxGrid* square = Grid(0, 0);
    count->ChangeValue("3");
    RebuildRows(list, count);
    RebuildSquare(square, count);
    EXPECT_EQ(3, list->GetNumberRows());
    EXPECT_EQ(2, list->GetNumberCols());
    EXPECT_EQ((std::vector<std::string>{"1", "2", "3"}), ColumnLabels(square));
    EXPECT_EQ(3, square->GetNumberRows());
    EXPECT_TRUE(ShowsReals(list, 0) && ShowsReals(list, 1));
    EXPECT_TRUE(ShowsReals(square, 2));
    list->SetCellValue(0, 0, "5");

    count->ChangeValue("2");
    RebuildRows(list, count);
    RebuildSquare(square, count);
    EXPECT_EQ((std::vector<std::string>{"", ""}), Column(list, 0));
    EXPECT_EQ(2, square->GetNumberCols());

    for (const char* notACount : {"", "x", "-1", "301", "4294967295"}) {
        count->ChangeValue(notACount);
        RebuildRows(list, count);
        RebuildSquare(square, count);
        EXPECT_EQ(0, list->GetNumberRows());
        EXPECT_EQ(2, list->GetNumberCols());
        EXPECT_EQ(0, square->GetNumberRows());
        EXPECT_EQ(0, square->GetNumberCols());
    }
}

TEST_F(GridHelpers, SchedulesSkipCellsThatAreNoWholeNumbers)
{
    wxGrid* grid = Grid(1, 7);
    const char* cells[] = {"2", "", "4", "x", "1.5", "-1", "4294967297"};
    for (int col = 0; col < 7; ++col)
        grid->SetCellValue(0, col, cells[col]);
    EXPECT_EQ((velmora::Schedule{2, 4}), ReadSchedule(grid));

    WriteSchedule(grid, {3, 1});
    EXPECT_EQ((std::vector<std::string>{"3", "1", "4", "x", "1.5", "-1", "4294967297"}), Row(grid, 0));
}

TEST_F(GridHelpers, ScheduleColumnsAreNumberedWithWholeNumberEditors)
{
    wxGrid* grid = Grid(1, 0);
    SetUpScheduleColumns(grid, 4);
    EXPECT_EQ((std::vector<std::string>{"1", "2", "3", "4"}), ColumnLabels(grid));
    for (int col = 0; col < 4; ++col) {
        const wxGridCellEditorPtr editor(grid->GetCellEditor(0, col));
        EXPECT_NE(nullptr, dynamic_cast<wxGridCellNumberEditor*>(editor.get())) << col;
    }
}

// A grid whose minimal column widths can be read, to compare them, over the
// framework's string table or over the dialogs' own.
class ProbedGrid : public wxGrid {
public:
    ProbedGrid(wxWindow* parent, bool numberTable, int rows, int cols)
        : wxGrid(parent, wxID_ANY, wxDefaultPosition, wxSize(400, 300))
    {
        if (numberTable)
            SetTable(new NumberTable(rows, cols), true, wxGridSelectCells);
        else
            CreateGrid(rows, cols);
    }
    using wxGrid::GetColMinimalWidth;
};

// FitColumns must give the widths and minimal widths that the framework's
// AutoSizeColumns(true) gives, on texts of every kind that the dialogs show,
// over the framework's table and over the dialogs' own, which works out the
// shapes of its numbers' texts without writing them.
TEST_F(GridHelpers, FittingColumnsMatchesTheFrameworksAutoSize)
{
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<double> awkward = {-0.0, -1e-20, 0.095, 1e21, 1e22, -1e25, 1e300, inf, -inf,
                                         std::numeric_limits<double>::quiet_NaN(), 99.999, -5.5};
    const int cols = 13;
    ProbedGrid* const framework = new ProbedGrid(frame, false, 40, cols);
    ProbedGrid* const fitted[] = {new ProbedGrid(frame, false, 40, cols),
                                  new ProbedGrid(frame, true, 40, cols)};
    for (ProbedGrid* grid : {framework, fitted[0], fitted[1]}) {
        // Numbered, as the square grids are; the last columns stay empty
        // and are as wide as their numbers.
        NumberColumns(grid);
        for (int col = 0; col < 6; ++col)
            grid->SetColFormatFloat(col, -1, 17);
        // Reals of growing magnitude, both signs, as the dialogs write them;
        // reals whose texts are awkward, in a float column and a plain one.
        std::vector<double> columns[5];
        for (int row = 0; row < 40; ++row) {
            columns[0].push_back((row * 7919 % 1000) / 7.0);
            columns[1].push_back(-row * 1234.5678);
            columns[2].push_back(row % 2 ? 1e9 + row : 0.5);
            columns[3].push_back(row % 2 ? -7.25 : 7.25);
            columns[4].push_back(awkward[row % awkward.size()]);
        }
        for (int col = 0; col < 4; ++col)
            FillColumn(grid, col, columns[col]);
        FillColumn(grid, 5, columns[4]);
        FillColumn(grid, 9, columns[4]);
        // What users type: short numbers that a float column shows in full,
        // text that is no number, one value far longer than the others.
        grid->SetCellValue(3, 3, "5");
        grid->SetCellValue(4, 3, "12.5.3");
        grid->SetCellValue(5, 4, "9.999999999999999999");
        grid->SetCellValue(6, 4, "1.5");
        grid->SetCellValue(7, 5, "-");
        // Plain text columns: schedules, a label wider than the cells, an
        // empty column with and without a label.
        for (int row = 0; row < 40; ++row)
            grid->SetCellValue(row, 6, FormatCount(row * 13));
        grid->SetColLabelValue(7, "A heading wider than its cells");
        grid->SetCellValue(0, 7, "1");
        // With nothing to measure, neither cell nor label, a column keeps
        // the width and minimum that it had.
        grid->SetColLabelValue(8, "");
        grid->SetColSize(8, 140);
        grid->SetColMinimalWidth(8, 33);
    }
    framework->AutoSizeColumns(true);
    for (ProbedGrid* grid : fitted) {
        SCOPED_TRACE(NumberTableOf(grid) ? "NumberTable" : "string table");
        FitColumns(grid);
        for (int col = 0; col < cols; ++col) {
            EXPECT_EQ(framework->GetColSize(col), grid->GetColSize(col)) << "column " << col;
            EXPECT_EQ(framework->GetColMinimalWidth(col), grid->GetColMinimalWidth(col))
                << "column " << col;
        }
    }

    // One edited column, as the cell handlers fit it, and one filled anew.
    for (ProbedGrid* grid : {framework, fitted[0], fitted[1]}) {
        grid->SetCellValue(10, 0, "123456789");
        FillColumn(grid, 1, std::vector<double>(40, -1e15));
    }
    for (int col : {0, 1}) {
        framework->AutoSizeColumn(col, true);
        for (ProbedGrid* grid : fitted) {
            FitColumn(grid, col);
            EXPECT_EQ(framework->GetColSize(col), grid->GetColSize(col)) << "column " << col;
            EXPECT_EQ(framework->GetColMinimalWidth(col), grid->GetColMinimalWidth(col))
                << "column " << col;
        }
    }
    EXPECT_GT(fitted[1]->GetColSize(0), fitted[1]->GetColSize(2) / 2);
}

} // namespace
