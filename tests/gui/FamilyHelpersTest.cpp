// The shared helpers that the family members build on: grids
// shaped by one or two counts, points, matrices shown for editing, objectives
// taken from member functions, the file dialogs, the library's strings and
// the editing dialogs' validators.

#include <wx/valnum.h>

#include "BinPackingProblem.h"
#include "CreationDialog.h"
#include "DialogTestSupport.h"
#include "EditingDialog.h"
#include "EvaluationDialog.h"
#include "FileDialogs.h"
#include "GridSupport.h"
#include "Messages.h"
#include "PointPairs.h"
#include "PointSupport.h"

namespace {

const char* const wildcard = "Text File (*.txt)|*.txt";

class FamilyHelpers : public MainFrameTest {
protected:
    wxTextCtrl* Field(const char* text)
    {
        wxTextCtrl* field = new wxTextCtrl(frame, wxID_ANY);
        field->ChangeValue(text);
        return field;
    }
    wxGrid* Grid(int rows, int cols) { return NewGrid(frame, rows, cols); }
};

// The flow shop: jobs are columns, machines are rows, each count rebuilding
// only its own dimension, in either order.
TEST_F(FamilyHelpers, TwoCountsShapeColumnsAndRowsEachOnItsOwn)
{
    wxTextCtrl* jobs = Field("4");
    wxTextCtrl* machines = Field("3");
    wxGrid* grid = Grid(0, 0);
    RebuildColumns(grid, jobs);
    EXPECT_EQ(0, grid->GetNumberRows());
    EXPECT_EQ((std::vector<std::string>{"1", "2", "3", "4"}), ColumnLabels(grid));
    RebuildRows(grid, machines);
    EXPECT_EQ(3, grid->GetNumberRows());
    EXPECT_EQ(4, grid->GetNumberCols());
    for (int col = 0; col < 4; ++col)
        EXPECT_TRUE(ShowsReals(grid, col)) << col;
    grid->SetCellValue(2, 3, "5");

    jobs->ChangeValue("2");
    RebuildColumns(grid, jobs);
    EXPECT_EQ(3, grid->GetNumberRows());
    EXPECT_EQ((std::vector<std::string>{"1", "2"}), ColumnLabels(grid));
    EXPECT_FALSE(AnyCellFilled(grid));

    machines->ChangeValue("");
    RebuildRows(grid, machines);
    EXPECT_EQ(0, grid->GetNumberRows());
    EXPECT_EQ((std::vector<std::string>{"1", "2"}), ColumnLabels(grid));
    for (const char* beyond : {"301", "4294967295"}) {
        jobs->ChangeValue(beyond);
        RebuildColumns(grid, jobs);
        EXPECT_EQ(0, grid->GetNumberCols()) << beyond;
    }

    wxGrid* machinesFirst = Grid(0, 0);
    machines->ChangeValue("3");
    jobs->ChangeValue("4");
    RebuildRows(machinesFirst, machines);
    RebuildColumns(machinesFirst, jobs);
    EXPECT_EQ(3, machinesFirst->GetNumberRows());
    EXPECT_EQ(4, machinesFirst->GetNumberCols());
    EXPECT_TRUE(ShowsReals(machinesFirst, 3));
}

// The quadratic assignment: one count shapes three square grids.
TEST_F(FamilyHelpers, OneCountShapesSeveralSquareGrids)
{
    wxTextCtrl* count = Field("3");
    wxGrid* grids[] = {Grid(0, 0), Grid(0, 0), Grid(0, 0)};
    RebuildSquares({grids[0], grids[1], grids[2]}, count);
    for (wxGrid* grid : grids) {
        EXPECT_EQ(3, grid->GetNumberRows());
        EXPECT_EQ((std::vector<std::string>{"1", "2", "3"}), ColumnLabels(grid));
        EXPECT_TRUE(ShowsReals(grid, 2));
    }
    for (const char* none : {"0", "x", "999"}) {
        count->ChangeValue(none);
        RebuildSquares({grids[0], grids[1], grids[2]}, count);
        for (wxGrid* grid : grids) {
            EXPECT_EQ(0, grid->GetNumberRows()) << none;
            EXPECT_EQ(0, grid->GetNumberCols()) << none;
        }
    }
}

// The vehicle routing keeps its depot at coordinate 0: grid row i is
// coordinate i + 1, the depot stands in two fields.
TEST_F(FamilyHelpers, PointsGoThroughRowsAndFieldsWithTheDepotFirst)
{
    const std::vector<velmora::Point> coordinates = {{1, 2}, {3, 4}, {-5.5, 6}, {0.1, 1e6}};
    wxGrid* customers = Grid(3, 3);
    FillPoints(customers, coordinates, 1);
    EXPECT_EQ((std::vector<std::string>{"3.00000000000000000", "-5.50000000000000000",
                                        "0.10000000000000001"}),
              Column(customers, 0));
    EXPECT_EQ((std::vector<std::string>{"", "", ""}), Column(customers, 2));

    wxTextCtrl* x = Field("");
    wxTextCtrl* y = Field("");
    int textEvents = 0;
    for (wxTextCtrl* field : {x, y})
        field->Bind(wxEVT_TEXT, [&](wxCommandEvent&) { ++textEvents; });
    ShowPoint(x, y, coordinates[0]);
    EXPECT_EQ("1.00000000000000000", Utf8(x->GetValue()));
    EXPECT_EQ("2.00000000000000000", Utf8(y->GetValue()));
    EXPECT_EQ(0, textEvents);

    std::vector<velmora::Point> read = ReadPoints(customers, 3, 1);
    EXPECT_EQ(AsPairs({{0, 0}, {3, 4}, {-5.5, 6}, {0.1, 1e6}}), AsPairs(read));
    read[0] = ReadPoint(x, y);
    EXPECT_EQ(AsPairs(coordinates), AsPairs(read));

    // The travelling salesman: no offset; what is no number reads as 0.
    wxGrid* cities = Grid(2, 2);
    FillPoints(cities, {{7, 8}, {9, 10}});
    cities->SetCellValue(1, 0, "-");
    EXPECT_EQ(AsPairs({{7, 8}, {0, 10}}), AsPairs(ReadPoints(cities, 2)));
    EXPECT_EQ(AsPairs({{7, 8}, {0, 10}, {0, 0}}), AsPairs(ReadPoints(cities, 3)));
}

TEST_F(FamilyHelpers, AnEditingGridTakesTheShapeOfItsMatrix)
{
    // The flow shop's processing times: a row per machine, a column per job.
    wxGrid* grid = Grid(0, 0);
    ShowMatrix(grid, {{1, 2, 3}, {4.5, 5, 6}});
    EXPECT_EQ(2, grid->GetNumberRows());
    EXPECT_EQ((std::vector<std::string>{"1", "2", "3"}), ColumnLabels(grid));
    EXPECT_EQ((std::vector<std::string>{"3.00000000000000000", "6.00000000000000000"}),
              Column(grid, 2));
    EXPECT_EQ("4.50000000000000000", Utf8(grid->GetCellValue(1, 0)));
    EXPECT_TRUE(ShowsReals(grid, 0) && ShowsReals(grid, 2));
}

// An objective that counts (bins) is shown as a double like every value.
TEST_F(FamilyHelpers, ObjectivesComeFromMemberFunctionsWhateverTheyReturn)
{
    using velmora::BinPackingProblem;
    const EvaluationRules<BinPackingProblem> rules = {
        &BinPackingProblem::GetNumberOfObjects,
        ScheduleKind::permutation,
        "Schedule must be permutation of objects.",
        {{"Bin packing problem", &BinPackingProblem::Evaluate,
          &BinPackingProblem::EvaluateAndSave}},
    };
    const BinPackingProblem instance(3, {1, 1, 1}, 2);
    EXPECT_EQ(3u, rules.ElementCount(instance));
    EXPECT_FALSE(rules.Selection());
    ASSERT_EQ(1u, rules.objectives.size());
    EXPECT_STREQ("Bin packing problem", rules.objectives[0].name);
    EXPECT_EQ(2.0, rules.objectives[0].evaluate(instance, {1, 2, 3}));
    ScratchDir dir;
    const std::string file = dir.File("bins.txt");
    EXPECT_EQ(2.0, rules.objectives[0].evaluateAndSave(instance, {3, 1, 2}, file));
    EXPECT_EQ("3 1 2 \n2", ReadFile(file));
}

TEST_F(FamilyHelpers, FileDialogsGiveTheLibrarysNameOnlyOnOk)
{
    ScratchDir dir;
    const std::string existing = dir.Write("in.txt", "1\n");
    std::optional<std::string> chosen;
    wxTEST_DIALOG(chosen = ChooseFileToOpen(frame),
                  ExpectFileDialog(existing).Checking("Open File", wildcard,
                                                      wxFD_OPEN | wxFD_FILE_MUST_EXIST));
    EXPECT_EQ(existing, chosen.value_or("none"));
    wxTEST_DIALOG(chosen = ChooseFileToOpen(frame), ExpectFileDialog("", wxID_CANCEL));
    EXPECT_FALSE(chosen.has_value());

    const std::string target = dir.File("out.txt");
    wxTEST_DIALOG(chosen = ChooseFileToSave(frame),
                  ExpectFileDialog(target).Checking("Save As", wildcard,
                                                    wxFD_SAVE | wxFD_OVERWRITE_PROMPT));
    EXPECT_EQ(target, chosen.value_or("none"));
    wxTEST_DIALOG(chosen = ChooseFileToSave(frame), ExpectFileDialog("", wxID_CANCEL));
    EXPECT_FALSE(chosen.has_value());
}

// Names go to the library as their bytes on disk, whatever they are, and
// come back in messages as the file dialog showed them.
TEST(LibraryStrings, KeepEveryByteOfAFileName)
{
    for (const std::string bytes : {"/tmp/plain.txt", "/tmp/d\xc3\xa1ta.txt",
                                    "/tmp/\xe3\x83\x87.txt", "/tmp/d\xe1ta \xff.txt"}) {
        const wxString shown = FromLibraryString("Error opening file " + bytes);
        EXPECT_EQ("Error opening file " + bytes, ToLibraryString(shown)) << bytes;
        EXPECT_EQ(wxString(bytes.c_str(), *wxConvFileName), shown.Mid(19)) << bytes;
    }
    EXPECT_EQ(wxString::FromUTF8("d\xc3\xa1ta"), FromLibraryString("d\xc3\xa1ta"));
}

// The editing dialogs' fields keep the 17 digits that they show: tidying
// leaves a shown value alone, a digit may replace one of them, and what is no
// number is still refused.
TEST_F(FamilyHelpers, EditingValidatorsKeepTheShownDigits)
{
    const double largest = std::numeric_limits<double>::max();
    const struct {
        wxFloatingPointValidator<double> validator;
        double min;
        double value;
    } cases[] = {{EditingValueValidator(), 0, 0.12345678901234566},
                 {EditingCoordinateValidator(), -largest, -2.0 / 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.min, c.validator.GetMin());
        EXPECT_EQ(largest, c.validator.GetMax());
        wxTextCtrl* field = Field("");
        field->SetValidator(c.validator);
        const wxString shown = FormatReal(c.value);
        field->ChangeValue(shown);
        LoseFocus(field);
        EXPECT_EQ(Utf8(shown), Utf8(field->GetValue()));

        field->SetSelection(shown.length() - 1, shown.length());
        EXPECT_TRUE(KeyGetsThrough(field, '7'));
        EXPECT_FALSE(KeyGetsThrough(field, 'a'));
        field->SetInsertionPointEnd();
        EXPECT_FALSE(KeyGetsThrough(field, '7')); // an 18th digit
    }
}

} // namespace
