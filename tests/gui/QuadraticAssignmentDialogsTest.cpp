// The quadratic assignment dialogs' own behaviour; what they share with the
// other members of their families is checked by the family suites.

#include <wx/choice.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statline.h>

#include "CreateDataQAPDialog.h"
#include "DialogTestSupport.h"
#include "EditDataQAPDialog.h"
#include "EvaluateQAPDialog.h"
#include "QuadraticAssignmentProblem.h"

namespace {

using velmora::QuadraticAssignmentProblem;

struct CreateQAP : CreateDataQAPDialog {
    using CreateDataQAPDialog::CreateDataQAPDialog;
    using CreateDataQAPDialog::costsGrid;
    using CreateDataQAPDialog::createButton;
    using CreateDataQAPDialog::distancesGrid;
    using CreateDataQAPDialog::flowsGrid;
    using CreateDataQAPDialog::generateButton;
    using CreateDataQAPDialog::generatorRadioBox;
    using CreateDataQAPDialog::minFlowText;
    using CreateDataQAPDialog::numberOfObjectsLabel;
    using CreateDataQAPDialog::numberOfObjectsText;
    using CreateDataQAPDialog::topLine;
    using CreateDataQAPDialog::verticalLine;

    std::vector<wxGrid*> Grids() const { return {flowsGrid, distancesGrid, costsGrid}; }
};

struct EditQAP : EditDataQAPDialog {
    using EditDataQAPDialog::EditDataQAPDialog;
    using EditDataQAPDialog::bottomLine;
    using EditDataQAPDialog::costsGrid;
    using EditDataQAPDialog::distancesGrid;
    using EditDataQAPDialog::flowsGrid;
    using EditDataQAPDialog::numberOfObjectsLabel;

    std::vector<wxGrid*> Grids() const { return {flowsGrid, distancesGrid, costsGrid}; }
};

std::vector<int> ColumnWidths(const wxGrid* grid)
{
    std::vector<int> widths;
    for (int col = 0; col < grid->GetNumberCols(); ++col)
        widths.push_back(grid->GetColSize(col));
    return widths;
}

// Opens the cell's editor and closes it again without touching its text.
void OpenAndCloseEditor(wxGrid* grid, int row, int col)
{
    grid->SetGridCursor(row, col);
    grid->EnableCellEditControl();
    ASSERT_TRUE(grid->IsCellEditControlShown());
    grid->DisableCellEditControl();
}

int CountStaticLines(wxWindow* parent)
{
    int lines = 0;
    for (wxWindow* child : parent->GetChildren())
        if (dynamic_cast<wxStaticLine*>(child))
            ++lines;
    return lines;
}

// Each grid keeps the minimum size it had while empty, however many columns
// it gets.
void ExpectFixedMinimumGrids(const std::vector<wxGrid*>& grids)
{
    for (wxGrid* grid : grids) {
        EXPECT_EQ(1, ItemOf(grid)->GetProportion());
        EXPECT_EQ(wxALL | wxEXPAND | wxFIXED_MINSIZE, ItemOf(grid)->GetFlag());
    }
}

// A long number typed into cell (row, col) of each grid in turn widens that
// grid's column; the other grids' columns keep their widths.
void ExpectEachEditFitsOnlyItsGrid(const std::vector<wxGrid*>& grids, int row, int col)
{
    for (size_t edited = 0; edited < grids.size(); ++edited) {
        std::vector<std::vector<int>> before;
        for (wxGrid* grid : grids)
            before.push_back(ColumnWidths(grid));
        TypeInCell(grids[edited], row, col, "98765432109876.5");
        EXPECT_GT(grids[edited]->GetColSize(col), before[edited][col]);
        for (size_t other = 0; other < grids.size(); ++other) {
            if (other != edited) {
                EXPECT_EQ(before[other], ColumnWidths(grids[other])) << edited << " " << other;
            }
        }
    }
}

class CreateQAPDialog : public DialogTest<CreateQAP> {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        Open();
    }
};

// Two separators only, below the count and beside the generator: the buttons
// follow the grids directly. The radio box and the bounds share an inner box.
TEST_F(CreateQAPDialog, HasNoBottomLineAndAnInnerGeneratorBox)
{
    EXPECT_EQ(2, CountStaticLines(dialog));
    EXPECT_FALSE(dialog->topLine->IsVertical());
    EXPECT_TRUE(dialog->verticalLine->IsVertical());
    wxSizer* main = dialog->GetSizer();
    ASSERT_EQ(4u, main->GetItemCount());
    EXPECT_EQ(dialog->createButton->GetContainingSizer(), main->GetItem(size_t(3))->GetSizer());

    wxSizer* inner = dialog->generatorRadioBox->GetContainingSizer();
    wxSizer* column = dialog->generateButton->GetContainingSizer();
    ASSERT_NE(inner, column);
    const wxSizerItem* innerItem = column->GetItem(inner);
    ASSERT_NE(nullptr, innerItem);
    EXPECT_EQ(1, innerItem->GetProportion());
    EXPECT_EQ(wxEXPAND, innerItem->GetFlag());
    EXPECT_NE(nullptr, inner->GetItem(dialog->minFlowText->GetContainingSizer()));

    ExpectFixedMinimumGrids(dialog->Grids());
    // The label takes the width of its text.
    EXPECT_EQ(-1, dialog->numberOfObjectsLabel->GetMinSize().x);
}

// Leaving the editor of a distance or cost without a change still fits its
// column; in the flows grid only a changed value does.
TEST_F(CreateQAPDialog, ClosingAnEditorFitsTheDistancesAndCostsButNotTheFlows)
{
    dialog->numberOfObjectsText->SetValue("2");
    for (wxGrid* grid : dialog->Grids()) {
        // Set without an edit: nothing fits the column to it yet.
        grid->SetCellValue(0, 1, "123456789012345.5");
        EXPECT_EQ(grid->GetDefaultColSize(), grid->GetColSize(1));
    }
    for (wxGrid* grid : dialog->Grids())
        OpenAndCloseEditor(grid, 0, 1);
    EXPECT_EQ(dialog->flowsGrid->GetDefaultColSize(), dialog->flowsGrid->GetColSize(1));
    for (wxGrid* grid : {dialog->distancesGrid, dialog->costsGrid}) {
        EXPECT_GT(grid->GetColSize(1), grid->GetDefaultColSize());
        EXPECT_EQ(grid->GetDefaultColSize(), grid->GetColSize(0));
    }

    TypeInCell(dialog->flowsGrid, 1, 1, "7");
    EXPECT_GT(dialog->flowsGrid->GetColSize(1), dialog->flowsGrid->GetDefaultColSize());
}

// The fitted width is that of the value left in the cell, also when the
// editor closes on a changed value.
TEST_F(CreateQAPDialog, AnEditorClosedOnANewValueFitsToThatValue)
{
    dialog->numberOfObjectsText->SetValue("1");
    for (wxGrid* grid : dialog->Grids()) {
        TypeInCell(grid, 0, 0, "123456789012345.5");
        const int wide = grid->GetColSize(0);
        EXPECT_GT(wide, grid->GetDefaultColSize());
        TypeInCell(grid, 0, 0, "1");
        EXPECT_LT(grid->GetColSize(0), wide);
    }
}

// The three grids are tested together: one empty cell in any of them keeps
// Create disabled.
TEST_F(CreateQAPDialog, AnEmptyCellInAnyGridKeepsCreateDisabled)
{
    dialog->numberOfObjectsText->SetValue("2");
    for (wxGrid* grid : dialog->Grids())
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 2; ++col)
                EditCell(grid, row, col, "1");
    EXPECT_TRUE(Enabled("Create"));
    for (wxGrid* grid : dialog->Grids()) {
        EditCell(grid, 1, 0, "");
        EXPECT_FALSE(Enabled("Create"));
        EditCell(grid, 1, 0, "1");
        EXPECT_TRUE(Enabled("Create"));
    }
}

// An edit in one grid fits that grid's column only: the same column of the
// other two keeps its width.
TEST_F(CreateQAPDialog, AnEditFitsOnlyItsOwnGrid)
{
    dialog->numberOfObjectsText->SetValue("2");
    ExpectEachEditFitsOnlyItsGrid(dialog->Grids(), 0, 0);
}

class EditQAPDialog : public DialogTest<EditQAP> {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        frame->qapData = new QuadraticAssignmentProblem(2, {{0, 1}, {2, 0}}, {{0, 5}, {7, 0}},
                                                        {{1, 2}, {3, 4}});
        Open();
    }
};

TEST_F(EditQAPDialog, StacksThreeGridsOfFixedMinimumAboveTheBottomLine)
{
    EXPECT_EQ(2, CountStaticLines(dialog));
    ExpectFixedMinimumGrids(dialog->Grids());
    EXPECT_GT(dialog->bottomLine->GetPosition().y, dialog->costsGrid->GetRect().GetBottom());
    EXPECT_EQ(-1, dialog->numberOfObjectsLabel->GetMinSize().x);
}

// Each grid's cell handler fits its own grid's column: the other two grids
// keep their widths.
TEST_F(EditQAPDialog, AnEditFitsOnlyItsOwnGrid)
{
    ExpectEachEditFitsOnlyItsGrid(dialog->Grids(), 1, 1);
}

// Values worked by hand: the sum adds every flow times the distance between
// the locations of its two facilities, and every placement cost; the
// bottleneck is the largest single product or cost.
struct HandWorked {
    const char* what;
    unsigned int n;
    velmora::Matrix flows, distances, costs;
    std::vector<const char*> cells;
    int item;
    const char* shown;
    const char* solution;
};

// Flows 0 1 / 2 0, distances 0 5 / 7 0, costs 1 2 / 3 4 (the evaluation
// suite's row places the facilities the other way round). Each facility at
// its own location: the flow 1 travels 5 and the flow 2 travels 7, the
// placements cost 1 and 4: 5 + 14 + 1 + 4 = 24, the largest term 14.
const velmora::Matrix flows2 = {{0, 1}, {2, 0}}, distances2 = {{0, 5}, {7, 0}},
                      costs2 = {{1, 2}, {3, 4}};

const HandWorked handWorked[] = {
    {"TwoInPlaceSum", 2, flows2, distances2, costs2, {"1", "2"}, 0, "24.00000000000000000",
     "1 2 \n24"},
    {"TwoInPlaceBottleneck", 2, flows2, distances2, costs2, {"1", "2"}, 1,
     "14.00000000000000000", "1 2 \n14"},
    // One facility: flow 2 over distance 3, plus cost 4; the product 6 beats
    // the cost.
    {"OneSum", 1, {{2}}, {{3}}, {{4}}, {"1"}, 0, "10.00000000000000000", "1 \n10"},
    {"OneBottleneck", 1, {{2}}, {{3}}, {{4}}, {"1"}, 1, "6.00000000000000000", "1 \n6"},
    // A placement cost above every product is the bottleneck.
    {"OneCostlierBottleneck", 1, {{2}}, {{3}}, {{6.5}}, {"1"}, 1, "6.50000000000000000",
     "1 \n6.5"},
};

class EvaluateQAPHandWorked : public DialogTest<EvaluateQAPDialog>,
                              public testing::WithParamInterface<HandWorked> {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        const HandWorked& c = GetParam();
        frame->qapData = new QuadraticAssignmentProblem(c.n, c.flows, c.distances, c.costs);
        Open();
        wxGrid* grid = ControlAfter<wxGrid>(dialog, "Schedule:");
        for (size_t col = 0; col < c.cells.size(); ++col)
            grid->SetCellValue(0, col, c.cells[col]);
        wxChoice* choice = ControlAfter<wxChoice>(dialog, "Evaluate as:");
        choice->SetSelection(c.item);
    }

    std::string Shown()
    {
        return Utf8(ControlAfter<wxTextCtrl>(dialog, "Cost function value:")->GetValue());
    }

    ScratchDir dir;
};

TEST_P(EvaluateQAPHandWorked, EvaluateShowsTheValue)
{
    Press("Evaluate");
    EXPECT_EQ(GetParam().shown, Shown());
}

TEST_P(EvaluateQAPHandWorked, EvaluateToFileWritesTheSolutionFile)
{
    const std::string file = dir.File("solution.txt");
    wxTEST_DIALOG(Press("Evaluate To File"), ExpectFileDialog(file));
    EXPECT_EQ(GetParam().shown, Shown());
    EXPECT_EQ(GetParam().solution, ReadFile(file));
}

INSTANTIATE_TEST_SUITE_P(Cases, EvaluateQAPHandWorked, testing::ValuesIn(handWorked),
                         [](const testing::TestParamInfo<HandWorked>& info) {
                             return std::string(info.param.what);
                         });

} // namespace
