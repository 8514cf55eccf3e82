// The dialogs' grid table, used as the framework's string table would be:
// the checks drive a grid over a NumberTable and a grid over the framework's
// wxGridStringTable alike, and expect the same of both.

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>

#include <wx/clipbrd.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/uiaction.h>

#include "AppFixture.h"
#include "DialogTestSupport.h"
#include "EvaluationDialog.h"
#include "GridSupport.h"
#include "NumberTable.h"
#include "Numbers.h"

namespace {

uint64_t Bits(double value)
{
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Values whose 17-decimal texts are awkward: signed zeros, values that lose
// every digit or round at the 17th, the edges of the range, values next to
// 0.1 (where the text starts to have 17 significant digits) and next to
// powers of ten, values that are no numbers, and many drawn at random.
std::vector<double> AwkwardValues()
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> values = {0.0, -0.0, 0.1, 0.2, 0.3, 0.1 + 0.2, 1.0 / 3, -2.0 / 3, 12.5, 7,
                                  1e-20, -1e-20, 5e-18, 5e-18 + 1e-33, 1.5e-17, 2.5e-17, 4.9e-17,
                                  0.12345678901234566, 0.09999999999999999, 0.095, 0.0999,
                                  9.999999999999998, 99.99999999999999, 999999.9999999999,
                                  9007199254740993.0, 1e16 + 2, 1e21, 1e22, 1e23, 1e300,
                                  DBL_MAX, -DBL_MAX, DBL_MIN, -DBL_MIN,
                                  std::numeric_limits<double>::denorm_min(), inf, -inf, nan,
                                  -nan};
    for (double point : {0.1, 1.0, 10.0, 1e5, 1e15, 1e17, 1e21, 1e22}) {
        double below = point, above = point;
        for (int step = 0; step < 3; ++step) {
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, inf);
            values.insert(values.end(), {below, above, -below, -above});
        }
    }
    std::mt19937_64 random(20240601);
    std::uniform_real_distribution<double> exponent(-25, 25);
    std::uniform_real_distribution<double> nearTenth(0.09, 0.11);
    for (int i = 0; i < 20000; ++i) {
        const uint64_t bits = random();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        values.insert(values.end(), {any, std::pow(10.0, exponent(random)),
                                     -std::pow(10.0, exponent(random)), nearTenth(random)});
    }
    return values;
}

void ExpectFromDoublesTextAndItsReading(const std::vector<double>& values)
{
    for (double value : values) {
        const wxString text = wxString::FromDouble(value, 17);
        ASSERT_EQ(Utf8(text), Utf8(NumberText(value))) << std::hexfloat << value;
        ASSERT_EQ(Bits(ReadReal(text)), Bits(NumberReadBack(value))) << std::hexfloat << value;
    }
}

// A number cell's text is FromDouble's, and what it reads back as is what
// ReadReal makes of that text, bit for bit, whether the value itself is
// returned or the text read.
TEST(NumberCells, ShowFromDoublesTextAndReadBackAsItsText)
{
    ExpectFromDoublesTextAndItsReading(AwkwardValues());
}

// The program keeps the C locale's point, but were the decimal separator a
// comma, number cells would still show and read back what FromDouble and
// ToDouble make of it.
TEST(NumberCells, FollowTheSeparatorOfTheNumericLocale)
{
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "no locale with a decimal comma (scripts/deps.sh makes one)";
    std::vector<double> values = AwkwardValues();
    values.resize(2000);
    ExpectFromDoublesTextAndItsReading(values);
    EXPECT_EQ("12,50000000000000000", Utf8(NumberText(12.5)));
    EXPECT_EQ(12.5, NumberReadBack(12.5));
    std::setlocale(LC_NUMERIC, previous.c_str());
}

// Two grids in a shown window, one over the framework's string table, one
// over a NumberTable; every step is done to both, then both must agree on
// everything that the grid API shows.
class TwinGrids : public MainFrameTest {
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        window = new wxFrame(nullptr, wxID_ANY, "Twin grids", wxPoint(0, 0), wxSize(1200, 600));
        stringGrid = new wxGrid(window, wxID_ANY);
        stringGrid->CreateGrid(3, 4);
        numberGrid = new wxGrid(window, wxID_ANY);
        numberGrid->SetTable(new NumberTable(3, 4), true, wxGrid::wxGridSelectCells);
        wxBoxSizer* sizer = new wxBoxSizer(wxHORIZONTAL);
        sizer->Add(stringGrid, 1, wxEXPAND);
        sizer->Add(numberGrid, 1, wxEXPAND);
        window->SetSizer(sizer);
        window->Show();
        window->Layout();
        Pump();
        for (wxGrid* grid : {stringGrid, numberGrid})
            grid->Bind(wxEVT_GRID_CELL_CHANGED, [this, grid](wxGridEvent& event) {
                changes[grid == numberGrid].push_back({event.GetRow(), event.GetCol()});
            });
    }

    void TearDown() override
    {
        window->Destroy();
        MainFrameTest::TearDown();
    }

    void Both(const std::function<void(wxGrid*)>& step)
    {
        step(stringGrid);
        step(numberGrid);
    }

    NumberTable* Table() const { return NumberTableOf(numberGrid); }

    // Everything the grid API shows of the two grids, and the helpers' answers.
    void ExpectAlike(const std::string& after)
    {
        SCOPED_TRACE(after);
        const int rows = stringGrid->GetNumberRows(), cols = stringGrid->GetNumberCols();
        ASSERT_EQ(rows, numberGrid->GetNumberRows());
        ASSERT_EQ(cols, numberGrid->GetNumberCols());
        ASSERT_EQ(rows, Table()->GetNumberRows());
        ASSERT_EQ(cols, Table()->GetNumberCols());
        size_t empty = 0;
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < cols; ++col) {
                EXPECT_EQ(Utf8(stringGrid->GetCellValue(row, col)),
                          Utf8(numberGrid->GetCellValue(row, col)))
                    << row << "," << col;
                EXPECT_EQ(stringGrid->GetTable()->IsEmptyCell(row, col),
                          Table()->IsEmptyCell(row, col));
                empty += stringGrid->GetCellValue(row, col).empty();
            }
        }
        EXPECT_EQ(empty, Table()->EmptyCells());
        EXPECT_EQ(AllCellsFilled(stringGrid), AllCellsFilled(numberGrid));
        EXPECT_EQ(AnyCellFilled(stringGrid), AnyCellFilled(numberGrid));
        EXPECT_EQ(ReadMatrix(stringGrid, rows, cols), ReadMatrix(numberGrid, rows, cols));
        for (int col = 0; col < cols; ++col)
            EXPECT_EQ(ReadColumn(stringGrid, col, rows), ReadColumn(numberGrid, col, rows));

        // Beyond the last row and column too: labels set there are kept.
        for (int col = 0; col < cols + 3; ++col)
            EXPECT_EQ(Utf8(stringGrid->GetColLabelValue(col)),
                      Utf8(numberGrid->GetColLabelValue(col)))
                << "column label " << col;
        for (int row = 0; row < rows + 3; ++row)
            EXPECT_EQ(Utf8(stringGrid->GetRowLabelValue(row)),
                      Utf8(numberGrid->GetRowLabelValue(row)))
                << "row label " << row;
        EXPECT_EQ(Utf8(stringGrid->GetCornerLabelValue()),
                  Utf8(numberGrid->GetCornerLabelValue()));

        // What the grid made of the table's notifications: sizes, attributes,
        // cursor and selection moved alike.
        for (int col = 0; col < cols; ++col) {
            EXPECT_EQ(stringGrid->GetColSize(col), numberGrid->GetColSize(col)) << col;
            if (rows > 0) {
                EXPECT_EQ(ShowsReals(stringGrid, col), ShowsReals(numberGrid, col)) << col;
            }
        }
        for (int row = 0; row < rows; ++row)
            EXPECT_EQ(stringGrid->GetRowSize(row), numberGrid->GetRowSize(row)) << row;
        EXPECT_EQ(stringGrid->GetGridCursorRow(), numberGrid->GetGridCursorRow());
        EXPECT_EQ(stringGrid->GetGridCursorCol(), numberGrid->GetGridCursorCol());
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < cols; ++col)
                EXPECT_EQ(stringGrid->IsInSelection(row, col), numberGrid->IsInSelection(row, col))
                    << row << "," << col;
        EXPECT_EQ(changes[0], changes[1]);
    }

    // The cell's editor, opened as a user opens it.
    static wxTextCtrl* OpenEditor(wxGrid* grid, int row, int col)
    {
        grid->SetGridCursor(row, col);
        grid->EnableCellEditControl();
        EXPECT_TRUE(grid->IsCellEditControlShown());
        const wxGridCellEditorPtr editor(grid->GetCellEditor(row, col));
        return dynamic_cast<wxTextCtrl*>(editor->GetControl());
    }

    wxFrame* window = nullptr;
    wxGrid* stringGrid = nullptr;
    wxGrid* numberGrid = nullptr;
    std::vector<std::pair<int, int>> changes[2];
};

const std::vector<std::vector<double>> someValues = {
    {1.5, -2, 0.1, 1e-20}, {-0.0, 123456.789, 7, 0.3}, {1e22, -1e-20, 2.5e-17, 0.095}};

// Numbers filled in, texts that are no numbers, empty cells, labels, the
// float format, and every change of shape, step by step.
TEST_F(TwinGrids, AgreeThroughEveryChangeOfContentAndShape)
{
    const struct {
        const char* name;
        std::function<void(wxGrid*)> step;
    } steps[] = {
        {"filling numbers", [](wxGrid* grid) { FillMatrix(grid, someValues); }},
        {"writing texts",
         [](wxGrid* grid) {
             grid->SetCellValue(0, 1, "abc");
             grid->SetCellValue(1, 1, "12.5.3");
             grid->SetCellValue(2, 1, "-");
             grid->SetCellValue(2, 2, ".");
             grid->SetCellValue(0, 3, " ");
             grid->SetCellValue(1, 3, "4.50000000000000000");
         }},
        {"writing a number's own text",
         [](wxGrid* grid) { grid->SetCellValue(1, 2, FormatReal(7)); }},
        {"emptying cells",
         [](wxGrid* grid) {
             grid->SetCellValue(0, 0, "");
             grid->SetCellValue(0, 1, "");
             grid->SetCellValue(0, 0, "");
         }},
        {"labelling",
         [](wxGrid* grid) {
             grid->SetColLabelValue(1, "Weight");
             grid->SetColLabelValue(5, "far");
             grid->SetRowLabelValue(2, "third");
             grid->SetCornerLabelValue("corner");
         }},
        {"formatting a column", [](wxGrid* grid) { grid->SetColFormatFloat(2, -1, 17); }},
        {"sizing",
         [](wxGrid* grid) {
             grid->SetColSize(3, 150);
             grid->SetRowSize(1, 40);
         }},
        {"moving the cursor and selecting",
         [](wxGrid* grid) {
             grid->SetGridCursor(2, 3);
             grid->SelectBlock(1, 1, 2, 2);
         }},
        {"appending rows", [](wxGrid* grid) { grid->AppendRows(2); }},
        {"inserting rows", [](wxGrid* grid) { grid->InsertRows(1, 2); }},
        {"inserting columns", [](wxGrid* grid) { grid->InsertCols(1, 2); }},
        {"appending columns", [](wxGrid* grid) { grid->AppendCols(1); }},
        {"filling the new shape", [](wxGrid* grid) { FillColumn(grid, 6, {9, 8, 7}); }},
        {"deleting rows", [](wxGrid* grid) { grid->DeleteRows(0, 2); }},
        {"deleting columns", [](wxGrid* grid) { grid->DeleteCols(2, 2); }},
        {"deleting more rows than remain", [](wxGrid* grid) { grid->DeleteRows(3, 100); }},
        {"inserting past the end",
         [](wxGrid* grid) {
             grid->InsertRows(10, 1);
             grid->InsertCols(10, 2);
         }},
        {"clearing", [](wxGrid* grid) { grid->ClearGrid(); }},
        {"filling again", [](wxGrid* grid) { FillMatrix(grid, someValues); }},
        {"deleting every column", [](wxGrid* grid) { grid->DeleteCols(0, grid->GetNumberCols()); }},
        {"appending rows without columns", [](wxGrid* grid) { grid->AppendRows(2); }},
        {"appending columns again", [](wxGrid* grid) { grid->AppendCols(3); }},
        {"deleting every row", [](wxGrid* grid) { grid->DeleteRows(0, grid->GetNumberRows()); }},
        {"rebuilding as a count does",
         [](wxGrid* grid) {
             ClearShape(grid, true);
             grid->AppendCols(4);
             NumberColumns(grid);
             grid->AppendRows(4);
             SetAllColumnsReal(grid);
             FillMatrix(grid, someValues);
         }},
    };
    ExpectAlike("nothing done");
    for (const auto& step : steps) {
        Both(step.step);
        ExpectAlike(step.name);
    }
}

// The float editor opens on the cell's value and takes what is typed into it
// (set here directly, past the editor's filter of keys): a text that is no
// number is refused, an empty one empties the cell, a number is kept as typed.
TEST_F(TwinGrids, FloatEditorsTakeTypedTextsAlike)
{
    Both([](wxGrid* grid) { SetAllColumnsReal(grid); });
    for (const char* typed : {"7", "-", ".", "12.5.3", "abc", "", "1e3", " 2",
                              "0.30000000000000000", "0.29999999999999999"}) {
        std::string opened[2];
        Both([&](wxGrid* grid) {
            FillMatrix(grid, someValues);
            wxTextCtrl* editor = OpenEditor(grid, 1, 3);
            ASSERT_NE(nullptr, editor);
            opened[grid == numberGrid] = Utf8(editor->GetValue());
            editor->ChangeValue(typed);
            grid->DisableCellEditControl();
        });
        EXPECT_EQ(opened[0], opened[1]);
        ExpectAlike(std::string("typing \"") + typed + "\"");
    }
}

// A paste through the clipboard goes past the editor's filter of keys too.
TEST_F(TwinGrids, PastedTextsAreTakenAlike)
{
    Both([](wxGrid* grid) {
        SetAllColumnsReal(grid);
        FillMatrix(grid, someValues);
    });
    for (const char* pasted : {"42.25", "12.5.3", "-3"}) {
        Both([&](wxGrid* grid) {
            ASSERT_TRUE(wxTheClipboard->Open());
            wxTheClipboard->SetData(new wxTextDataObject(pasted));
            wxTheClipboard->Close();
            wxTextCtrl* editor = OpenEditor(grid, 1, 2);
            ASSERT_NE(nullptr, editor);
            editor->SelectAll();
            editor->Paste();
            // GTK hands the clipboard's text over asynchronously.
            wxStopWatch waited;
            while (editor->GetValue() != pasted && waited.Time() < 5000) {
                wxYield();
                wxMilliSleep(1);
            }
            EXPECT_EQ(pasted, Utf8(editor->GetValue()));
            grid->DisableCellEditControl();
        });
        ExpectAlike(std::string("pasting \"") + pasted + "\"");
    }
}

// SetCellValue reopens an editor that shows the cell it writes, so that the
// editor shows the new value; a direct fill must do the same.
TEST_F(TwinGrids, FillingUnderAnOpenEditorShowsTheNewValue)
{
    Both([](wxGrid* grid) {
        SetAllColumnsReal(grid);
        FillMatrix(grid, someValues);
    });
    std::string shown[2];
    Both([&](wxGrid* grid) {
        wxTextCtrl* editor = OpenEditor(grid, 1, 1);
        ASSERT_NE(nullptr, editor);
        FillColumn(grid, 1, {5, 6, 7});
        ASSERT_TRUE(grid->IsCellEditControlShown());
        shown[grid == numberGrid] = Utf8(editor->GetValue());
        grid->DisableCellEditControl();
    });
    EXPECT_EQ("6.00000000000000000", shown[0]);
    EXPECT_EQ(shown[0], shown[1]);
    ExpectAlike("filling under an editor");
}

// The schedule grid's cells are edited with the number editor, a spin control.
TEST_F(TwinGrids, NumberEditorsOfScheduleCellsWriteTheirNumber)
{
    Both([](wxGrid* grid) {
        ClearShape(grid, true);
        grid->AppendRows(1);
        SetUpScheduleColumns(grid, 4);
        WriteSchedule(grid, {2, 4});
        grid->SetGridCursor(0, 2);
        grid->EnableCellEditControl();
        const wxGridCellEditorPtr editor(grid->GetCellEditor(0, 2));
        auto* spin = dynamic_cast<wxSpinCtrl*>(editor->GetControl());
        ASSERT_NE(nullptr, spin);
        spin->SetValue(3);
        grid->DisableCellEditControl();
    });
    ExpectAlike("editing a schedule cell");
    EXPECT_EQ("3", Utf8(numberGrid->GetCellValue(0, 2)));
    EXPECT_FALSE(AllCellsFilled(numberGrid));
    EXPECT_TRUE(AnyCellFilled(numberGrid));
    EXPECT_EQ((velmora::Schedule{2, 4, 3}), ReadSchedule(numberGrid));
}

// Real keystrokes: typing into a cell opens its float editor, which lets
// through only what may make a number, and Return commits the text as its
// validator tidies it, with 17 digits after the point.
TEST_F(TwinGrids, KeysTypedIntoACellAreCommittedAlike)
{
    Both([](wxGrid* grid) {
        SetAllColumnsReal(grid);
        FillMatrix(grid, someValues);
        grid->SetCellValue(0, 2, "");
    });
    wxUIActionSimulator user;
    for (wxGrid* grid : {stringGrid, numberGrid}) {
        for (const auto& [row, typed] : {std::pair<int, const char*>{0, "12.5"}, {1, "3x.2"}}) {
            const wxRect cell = grid->CellToRect(row, 2);
            wxPoint centre = grid->CalcScrolledPosition(cell.GetPosition())
                             + wxSize(cell.width / 2, cell.height / 2);
            centre = grid->GetGridWindow()->ClientToScreen(centre);
            user.MouseMove(centre);
            user.MouseClick();
            Pump();
            ASSERT_EQ(row, grid->GetGridCursorRow());
            ASSERT_EQ(2, grid->GetGridCursorCol());
            user.Text(typed);
            Pump();
            ASSERT_TRUE(grid->IsCellEditControlShown());
            user.Char(WXK_RETURN);
            Pump();
            ASSERT_FALSE(grid->IsCellEditControlShown());
        }
    }
    EXPECT_EQ("12.50000000000000000", Utf8(numberGrid->GetCellValue(0, 2)));
    EXPECT_EQ("3.20000000000000018", Utf8(numberGrid->GetCellValue(1, 2)));
    EXPECT_EQ((std::vector<std::pair<int, int>>{{0, 2}, {1, 2}}), changes[1]);
    EXPECT_EQ(0u, Table()->EmptyCells());
    ExpectAlike("typing keys");
}

} // namespace
