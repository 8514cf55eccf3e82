// What is the travelling salesman dialogs' own: cities as points built from
// pairs of cells, coordinate bounds that may be negative and come in either
// order, coordinates that must be finite, and tour lengths worked by hand.

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <wx/radiobox.h>

#include "CreateDataTSPDialog.h"
#include "DialogTestSupport.h"
#include "EditDataTSPDialog.h"
#include "EvaluateTSPDialog.h"
#include "MenuDialog.h"
#include "Numbers.h"
#include "PointPairs.h"
#include "TravellingSalesmanProblem.h"

namespace {

using velmora::Point;
using velmora::TravellingSalesmanProblem;

const char* const finiteMessage = "Coordinates of cities must be finite numbers.";
const std::string digits400 = "1" + std::string(399, '0');

std::vector<Point> AsPoints(const PointPairs& pairs)
{
    std::vector<Point> points;
    for (const auto& [x, y] : pairs)
        points.emplace_back(x, y);
    return points;
}

// A row of the cities grid as typed: x, then y.
using TypedCity = std::pair<std::string, std::string>;

void TypeCities(wxGrid* grid, const std::vector<TypedCity>& cities)
{
    for (size_t row = 0; row < cities.size(); ++row) {
        EditCell(grid, row, 0, cities[row].first);
        EditCell(grid, row, 1, cities[row].second);
    }
}

// Types `text` into a field key by key, as the field's validator lets each
// key through; returns what the field then holds.
std::string TypeKeys(wxTextCtrl* field, const std::string& text)
{
    field->ChangeValue("");
    for (char key : text)
        if (KeyGetsThrough(field, key))
            field->WriteText(wxString(key));
    return Utf8(field->GetValue());
}

struct CreateTSP : CreateDataTSPDialog {
    using CreateDataTSPDialog::CreateDataTSPDialog;
    using CreateDataTSPDialog::citiesGrid;
    using CreateDataTSPDialog::generatorRadioBox;
    using CreateDataTSPDialog::maxCoordinateText;
    using CreateDataTSPDialog::minCoordinateText;
    using CreateDataTSPDialog::numberOfCitiesText;
};

class TravellingSalesmanCreation : public DialogTest<CreateTSP> {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        Open();
        grid = dialog->citiesGrid;
    }

    void Bounds(const char* min, const char* max)
    {
        dialog->minCoordinateText->SetValue(min);
        dialog->maxCoordinateText->SetValue(max);
    }

    // Every coordinate in the grid, row by row, x before y.
    std::vector<double> Coordinates() const
    {
        std::vector<double> values;
        for (int row = 0; row < grid->GetNumberRows(); ++row)
            for (int col = 0; col < 2; ++col)
                values.push_back(ReadReal(grid->GetCellValue(row, col)));
        return values;
    }

    wxGrid* grid = nullptr;
};

// Row i is city i + 1: its x from column 0, its y from column 1. Negative,
// shared and large positions are all accepted.
TEST_F(TravellingSalesmanCreation, CreateBuildsEachCityFromTheTwoCellsOfItsRow)
{
    dialog->numberOfCitiesText->SetValue("4");
    TypeCities(grid, {{"1.5", "-2"}, {"-3", "4.25"}, {"-3", "4.25"}, {"1e300", "0"}});
    Press("Create");
    EXPECT_TRUE(Closed());
    ASSERT_NE(nullptr, frame->tspData);
    EXPECT_EQ(4u, frame->tspData->GetNumberOfCities());
    EXPECT_EQ((PointPairs{{1.5, -2}, {-3, 4.25}, {-3, 4.25}, {1e300, 0}}),
              AsPairs(frame->tspData->GetCoordinates()));
}

// A cell that holds no number at its start counts as 0, whatever the other
// cells hold, as every empty value of the dialogs does.
TEST_F(TravellingSalesmanCreation, ACellWithoutANumberGivesZero)
{
    dialog->numberOfCitiesText->SetValue("3");
    TypeCities(grid, {{"5", "6"}, {"-", "."}, {".", "7"}});
    Press("Create");
    ASSERT_NE(nullptr, frame->tspData);
    EXPECT_EQ((PointPairs{{5, 6}, {0, 0}, {0, 7}}), AsPairs(frame->tspData->GetCoordinates()));
}

class TSPCreateBeyondADouble : public TravellingSalesmanCreation,
                               public testing::WithParamInterface<TypedCity> {};

// A coordinate that a double cannot hold is refused: the dialog stays open
// with what was typed, and the main window keeps its instance.
TEST_P(TSPCreateBeyondADouble, CreateShowsTheFiniteMessage)
{
    auto* previous = new TravellingSalesmanProblem(1, {{1, 1}});
    frame->tspData = previous;
    dialog->numberOfCitiesText->SetValue("2");
    TypeCities(grid, {{"1", "2"}, GetParam()});
    wxTEST_DIALOG(Press("Create"), ExpectMessageBox(finiteMessage).From(dialog));
    EXPECT_FALSE(Closed());
    ASSERT_EQ(previous, frame->tspData);
    EXPECT_EQ((PointPairs{{1, 1}}), AsPairs(previous->GetCoordinates()));
    EXPECT_EQ(GetParam().first, Utf8(grid->GetCellValue(1, 0)));
    EXPECT_EQ(GetParam().second, Utf8(grid->GetCellValue(1, 1)));
}

INSTANTIATE_TEST_SUITE_P(Cells, TSPCreateBeyondADouble,
                         testing::Values(TypedCity{digits400, "0"}, TypedCity{"0", "-" + digits400},
                                         TypedCity{"1e400", "0"}, TypedCity{"inf", "0"},
                                         TypedCity{"0", "nan"}));

// Integer bounds -10 and 10: whole numbers from -10 to 10, in fixed-point
// form, whichever way round the bounds are.
TEST_F(TravellingSalesmanCreation, GenerateTakesItsBoundsInEitherOrder)
{
    dialog->numberOfCitiesText->SetValue("40");
    dialog->generatorRadioBox->SetSelection(1);
    for (const auto& [min, max] : {std::pair{"-10", "10"}, std::pair{"10", "-10"}}) {
        SCOPED_TRACE(std::string(min) + " to " + max);
        Bounds(min, max);
        Press("Generate");
        for (int col = 0; col < 2; ++col)
            for (const std::string& text : Column(grid, col))
                EXPECT_EQ(".00000000000000000", text.substr(text.find('.'))) << text;
        const std::vector<double> drawn = Coordinates();
        ASSERT_EQ(80u, drawn.size());
        EXPECT_GE(*std::min_element(drawn.begin(), drawn.end()), -10);
        EXPECT_LE(*std::max_element(drawn.begin(), drawn.end()), 10);
        // Eighty draws from 21 values: some of them negative.
        EXPECT_LT(*std::min_element(drawn.begin(), drawn.end()), 0);
    }
    dialog->generatorRadioBox->SetSelection(0);
    Bounds("0.5", "-0.25");
    Press("Generate");
    for (double value : Coordinates()) {
        EXPECT_GE(value, -0.25);
        EXPECT_LE(value, 0.5);
    }
    EXPECT_EQ(nullptr, frame->tspData);
}

// A bound that a double cannot hold is refused in the real mode and leaves the
// cells as they were; the integer mode has already truncated it to the lowest
// 32-bit integer, a bound like any other.
TEST_F(TravellingSalesmanCreation, GenerateRefusesABoundBeyondADouble)
{
    dialog->numberOfCitiesText->SetValue("1");
    TypeCities(grid, {{"1", "2"}});
    Bounds("0", digits400.c_str());
    wxTEST_DIALOG(Press("Generate"), ExpectMessageBox(finiteMessage).From(dialog));
    EXPECT_EQ((std::vector<std::string>{"1"}), Column(grid, 0));
    EXPECT_EQ((std::vector<std::string>{"2"}), Column(grid, 1));

    dialog->generatorRadioBox->SetSelection(1);
    Bounds(("-" + digits400).c_str(), "-2147483647");
    Press("Generate");
    for (double value : Coordinates()) {
        EXPECT_GE(value, -2147483648.0);
        EXPECT_LE(value, -2147483647.0);
    }
}

// The bound fields take a minus sign, as coordinates may be negative; the
// count field does not.
TEST_F(TravellingSalesmanCreation, NegativeBoundsCanBeTyped)
{
    EXPECT_EQ("-10", TypeKeys(dialog->minCoordinateText, "-10"));
    EXPECT_EQ("-2.5", TypeKeys(dialog->maxCoordinateText, "-2.5"));
    EXPECT_EQ("12", TypeKeys(dialog->maxCoordinateText, "1x2"));
    EXPECT_EQ("3", TypeKeys(dialog->numberOfCitiesText, "-3"));
    EXPECT_EQ(3, grid->GetNumberRows());
    TypeKeys(dialog->maxCoordinateText, "-2");
    Press("Generate");
    for (double value : Coordinates()) {
        EXPECT_GE(value, -10);
        EXPECT_LE(value, -2);
    }
}

struct EditTSP : EditDataTSPDialog {
    using EditDataTSPDialog::EditDataTSPDialog;
    using EditDataTSPDialog::citiesGrid;
    using EditDataTSPDialog::numberOfCitiesText;
};

const PointPairs editedCities = {{0, 0}, {-3, 4}, {2.5, -0.5}};

class TravellingSalesmanEditing : public DialogTest<EditTSP> {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        instance = new TravellingSalesmanProblem(3, AsPoints(editedCities));
        frame->tspData = instance;
        Open();
        grid = dialog->citiesGrid;
    }

    TravellingSalesmanProblem* instance = nullptr;
    wxGrid* grid = nullptr;
};

// Cell (i, 0) shows the x of city i + 1 and cell (i, 1) its y, negative ones
// with their minus sign.
TEST_F(TravellingSalesmanEditing, ShowsEachCityInARow)
{
    EXPECT_EQ("3", Utf8(dialog->numberOfCitiesText->GetValue()));
    EXPECT_EQ((std::vector<std::string>{"0.00000000000000000", "-3.00000000000000000",
                                        "2.50000000000000000"}),
              Column(grid, 0));
    EXPECT_EQ((std::vector<std::string>{"0.00000000000000000", "4.00000000000000000",
                                        "-0.50000000000000000"}),
              Column(grid, 1));
}

// Every city may move onto another's position; Done stores the points on the
// same instance.
TEST_F(TravellingSalesmanEditing, DoneStoresThePointsOfTheRows)
{
    EditCell(grid, 0, 0, "-3");
    EditCell(grid, 0, 1, "4");
    EditCell(grid, 2, 1, "-1e300");
    Press("Done");
    EXPECT_TRUE(Closed());
    EXPECT_EQ(instance, frame->tspData);
    EXPECT_EQ((PointPairs{{-3, 4}, {-3, 4}, {2.5, -1e300}}), AsPairs(instance->GetCoordinates()));
}

// A cell that holds no number at its start counts as 0, not as the value of
// the row before.
TEST_F(TravellingSalesmanEditing, ACellWithoutANumberGivesZero)
{
    EditCell(grid, 0, 0, "5");
    EditCell(grid, 0, 1, "6");
    EditCell(grid, 1, 0, "-");
    EditCell(grid, 1, 1, ".");
    EditCell(grid, 2, 0, ".");
    Press("Done");
    EXPECT_TRUE(Closed());
    EXPECT_EQ((PointPairs{{5, 6}, {0, 0}, {0, -0.5}}), AsPairs(instance->GetCoordinates()));
}

// A number that a double cannot hold is refused with the library's message;
// the instance keeps its cities and the dialog what was typed.
TEST_F(TravellingSalesmanEditing, DoneRefusesACoordinateBeyondADouble)
{
    EditCell(grid, 2, 0, digits400);
    EditCell(grid, 0, 1, "7");
    wxTEST_DIALOG(Press("Done"), ExpectMessageBox(finiteMessage).From(dialog));
    EXPECT_FALSE(Closed());
    EXPECT_EQ(editedCities, AsPairs(instance->GetCoordinates()));
    EXPECT_EQ(digits400, Utf8(grid->GetCellValue(2, 0)));
    EXPECT_TRUE(Enabled("Done"));
}

struct EvaluateTSP : EvaluateTSPDialog {
    using EvaluateTSPDialog::EvaluateTSPDialog;
    using EvaluateTSPDialog::costFunctionValueText;
    using EvaluateTSPDialog::evaluateAsChoice;
    using EvaluateTSPDialog::scheduleGrid;
};

class TravellingSalesmanEvaluation : public DialogTest<EvaluateTSP> {
protected:
    void OpenOver(const PointPairs& cities)
    {
        frame->tspData = new TravellingSalesmanProblem(cities.size(), AsPoints(cities));
        Open();
        grid = dialog->scheduleGrid;
    }

    void Tour(const std::vector<std::string>& cities)
    {
        for (size_t col = 0; col < cities.size(); ++col)
            grid->SetCellValue(0, col, cities[col]);
    }

    std::string Result() const { return Utf8(dialog->costFunctionValueText->GetValue()); }

    ScratchDir dir;
    wxGrid* grid = nullptr;
};

// The unit square: its tour round the edges is 4 long, from wherever it
// starts and in either direction; across the diagonals it is 2 + 2 sqrt(2).
TEST_F(TravellingSalesmanEvaluation, TheUnitSquaresTourIsFourLong)
{
    OpenOver({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    ASSERT_EQ(1u, dialog->evaluateAsChoice->GetCount());
    EXPECT_EQ("Symmetric travelling salesman problem",
              Utf8(dialog->evaluateAsChoice->GetString(0)));
    std::vector<std::string> tour = {"1", "2", "3", "4"};
    for (int reversed = 0; reversed < 2; ++reversed) {
        for (int rotation = 0; rotation < 4; ++rotation) {
            Tour(tour);
            Press("Evaluate");
            EXPECT_EQ("4.00000000000000000", Result()) << tour[0] << tour[1] << tour[2] << tour[3];
            std::rotate(tour.begin(), tour.begin() + 1, tour.end());
        }
        std::reverse(tour.begin(), tour.end());
    }
    Tour({"1", "3", "2", "4"});
    Press("Evaluate");
    EXPECT_EQ("4.82842712474618985", Result());
}

// One city: one column, the only tour is 1, and its length is 0.
TEST_F(TravellingSalesmanEvaluation, OneCitysTourHasLengthZero)
{
    OpenOver({{7, -8}});
    EXPECT_EQ((std::vector<std::string>{"1"}), ColumnLabels(grid));
    Press("Generate Schedule");
    EXPECT_EQ((std::vector<std::string>{"1"}), Row(grid, 0));
    Press("Evaluate");
    EXPECT_EQ("0.00000000000000000", Result());
}

// The 3 by 4 rectangle: round the edges 14, crossing 18, each written to the
// solution file with its tour.
TEST_F(TravellingSalesmanEvaluation, EvaluateToFileWritesTheTourAndItsLength)
{
    OpenOver({{0, 0}, {3, 0}, {3, 4}, {0, 4}});
    const std::string file = dir.File("solution.txt");
    for (const auto& [tour, value, content] :
         {std::tuple{std::vector<std::string>{"1", "2", "3", "4"}, "14.00000000000000000",
                     "1 2 3 4 \n14"},
          std::tuple{std::vector<std::string>{"1", "3", "2", "4"}, "18.00000000000000000",
                     "1 3 2 4 \n18"}}) {
        Tour(tour);
        wxTEST_DIALOG(Press("Evaluate To File"), ExpectFileDialog(file));
        EXPECT_EQ(value, Result());
        EXPECT_EQ(content, ReadFile(file));
    }
}

// A tour of every city but one, or with one city twice, is no tour of the
// instance: "Wrong schedule", and the grid keeps its cells.
TEST_F(TravellingSalesmanEvaluation, ALoadedScheduleMustVisitEveryCityOnce)
{
    OpenOver({{0, 0}, {3, 0}, {3, 4}});
    Tour({"3", "1", "2"});
    for (const char* content : {"1 2\n", "1 2 2\n", "1 2 3 1\n"}) {
        wxTEST_DIALOG(Press("Load Schedule"), ExpectFileDialog(dir.Write("tour.txt", content)),
                      ExpectMessageBox("Schedule must be permutation of cities.", "Wrong schedule")
                          .From(dialog));
        EXPECT_EQ((std::vector<std::string>{"3", "1", "2"}), Row(grid, 0)) << content;
    }
    wxTEST_DIALOG(Press("Load Schedule"), ExpectFileDialog(dir.Write("tour.txt", "2 3 1\n")));
    EXPECT_EQ((std::vector<std::string>{"2", "3", "1"}), Row(grid, 0));
    Press("Evaluate");
    EXPECT_EQ("12.00000000000000000", Result());
}

// As a user opens them: the travelling salesman menu runs each dialog modally.
TEST_F(TravellingSalesmanEvaluation, TheMenuOpensTheTravellingSalesmanDialogs)
{
    frame->problemKind = ProblemKind::TSP;
    MenuDialog menu(frame);
    menu.Show();
    ModalDriver<CreateDataTSPDialog> create([&](CreateDataTSPDialog* running) {
        EXPECT_EQ(&menu, running->GetParent());
        EXPECT_EQ("Create Data Travelling Salesman Problem", Utf8(running->GetTitle()));
        FindControl<wxTextCtrl>(running)->SetValue("2");
        TypeCities(FindControl<wxGrid>(running), {{"0", "0"}, {"3", "4"}});
        running->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        Click(FindButton(running, "Create"));
    });
    Click(FindButton(&menu, "Create Data"));
    EXPECT_TRUE(create.Ran());
    ASSERT_NE(nullptr, frame->tspData);

    ModalDriver<EditDataTSPDialog> edit([&](EditDataTSPDialog* running) {
        EXPECT_EQ("Edit Data Travelling Salesman Problem", Utf8(running->GetTitle()));
        EditCell(FindControl<wxGrid>(running), 1, 0, "6");
        EditCell(FindControl<wxGrid>(running), 1, 1, "8");
        running->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        Click(FindButton(running, "Done"));
    });
    menu.UpdateWindowUI(wxUPDATE_UI_RECURSE);
    Click(FindButton(&menu, "Edit Data"));
    EXPECT_TRUE(edit.Ran());
    EXPECT_EQ((PointPairs{{0, 0}, {6, 8}}), AsPairs(frame->tspData->GetCoordinates()));

    ModalDriver<EvaluateTSPDialog> evaluate([&](EvaluateTSPDialog* running) {
        EXPECT_EQ("Evaluate Travelling Salesman Problem", Utf8(running->GetTitle()));
        wxGrid* schedule = FindControl<wxGrid>(running);
        schedule->SetCellValue(0, 0, "2");
        schedule->SetCellValue(0, 1, "1");
        running->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        Click(FindButton(running, "Evaluate"));
        wxTextCtrl* value = nullptr;
        for (wxWindow* child : running->GetChildren())
            if (auto* field = dynamic_cast<wxTextCtrl*>(child))
                value = field;
        EXPECT_EQ("20.00000000000000000", Utf8(value->GetValue()));
        Click(FindButton(running, "Back"));
    });
    Click(FindButton(&menu, "Evaluate"));
    EXPECT_TRUE(evaluate.Ran());
}

} // namespace
