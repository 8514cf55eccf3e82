// The layout builder must cover what the members beyond the common skeleton
// need: the bin packing's expanding top fields, the quadratic assignment's
// three fixed-minimum grids with the inner generator box and no bottom line,
// the linear assignment's left-aligned cells, the vehicle routing's depot rows
// above its grid, its bounds of proportion 0 and its editing data column in
// a row of its own. Each case builds a window of that shape with test-only
// controls and checks the sizer items that the members' windows have.

#include "DataDialogLayout.h"
#include "DialogTestSupport.h"

namespace {

const wxSizerItem* ItemOf(wxSizer* parent, wxSizer* child)
{
    return parent->GetItem(child);
}

class LayoutBuilder : public MainFrameTest {
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        dialog = new wxDialog(frame, wxID_ANY, "layout", wxDefaultPosition, wxSize(800, 500),
                              wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    }
    void TearDown() override
    {
        dialog->Destroy();
        MainFrameTest::TearDown();
    }

    wxDialog* dialog = nullptr;
    wxStaticText* label = nullptr;
    wxTextCtrl* field = nullptr;
    wxButton* first = nullptr;
    wxButton* back = nullptr;
};

// The quadratic assignment's creation dialog.
TEST_F(LayoutBuilder, ThreeFixedGridsAnInnerGeneratorBoxAndNoBottomLine)
{
    DataDialogLayout layout(dialog, DataDialogLayout::generatorInnerBox);
    layout.AddTopRow("Number of objects:", -1, label, field);
    layout.AddTopLine();
    wxGrid* grids[3];
    for (wxGrid*& grid : grids)
        layout.AddGrid("Grid:", label, grid, 0, {}, wxALL | wxEXPAND | wxFIXED_MINSIZE);
    layout.AddVerticalLine();
    wxRadioBox* generator = layout.AddGeneratorRadioBox();
    wxTextCtrl* bound = nullptr;
    layout.AddBound("Min flow:", label, bound);
    wxButton* generate = layout.AddGenerateButton();
    layout.AddButtons("Create", first, back);

    wxSizer* main = dialog->GetSizer();
    // Top row, top line, the middle row, the buttons: nothing above them.
    ASSERT_EQ(4u, main->GetItemCount());
    EXPECT_TRUE(main->GetItem(size_t(3))->IsSizer());
    EXPECT_EQ(first->GetContainingSizer(), main->GetItem(size_t(3))->GetSizer());
    for (wxGrid* grid : grids) {
        EXPECT_EQ(1, ItemOf(grid)->GetProportion());
        EXPECT_EQ(wxALL | wxEXPAND | wxFIXED_MINSIZE, ItemOf(grid)->GetFlag());
        EXPECT_EQ(0, grid->GetNumberCols());
    }

    // The radio box and the bounds share an inner box in the generator column.
    wxSizer* inner = generator->GetContainingSizer();
    wxSizer* column = generate->GetContainingSizer();
    ASSERT_NE(inner, column);
    ASSERT_NE(nullptr, ItemOf(column, inner));
    EXPECT_EQ(1, ItemOf(column, inner)->GetProportion());
    EXPECT_EQ(wxEXPAND, ItemOf(column, inner)->GetFlag());
    EXPECT_EQ(wxALL | wxEXPAND, ItemOf(generator)->GetFlag());
    EXPECT_NE(nullptr, ItemOf(inner, bound->GetContainingSizer()));
}

// The vehicle routing's dialogs, the bin packing's top fields, the linear
// assignment's cells.
TEST_F(LayoutBuilder, DepotRowsAboveTheGridBoundsOfProportionZeroExpandingFields)
{
    DataDialogLayout layout(dialog);
    wxTextCtrl* count = nullptr;
    layout.AddTopRow("Number of objects:", 110, label, count, wxTE_READONLY, wxALL | wxEXPAND);
    layout.AddTopLine();
    layout.AddDataLabel("Depot:");
    wxTextCtrl* depotX = nullptr;
    layout.AddDataRow("x-coordinate:", -1, label, depotX);
    wxGrid* grid = nullptr;
    layout.AddGrid("Customers:", label, grid, 3, {"x-coordinate", "y-coordinate", "Demand"},
                   wxALL | wxEXPAND, wxALIGN_LEFT);
    layout.AddVerticalLine();
    layout.AddGeneratorRadioBox();
    wxTextCtrl* bound = nullptr;
    layout.AddBound("Min coordinate:", label, bound, 0);
    layout.AddGenerateButton();
    layout.AddBottomLine();
    layout.AddButtons("Create", first, back);

    EXPECT_EQ(wxALL | wxEXPAND, ItemOf(count)->GetFlag());
    EXPECT_EQ(1, ItemOf(count)->GetProportion());
    EXPECT_FALSE(count->IsEditable());
    EXPECT_EQ(0, ItemOf(bound)->GetProportion());

    // The depot row stands in the data column, above the grid.
    wxSizer* dataColumn = grid->GetContainingSizer();
    wxSizer* depotRow = depotX->GetContainingSizer();
    const wxSizerItem* depotItem = ItemOf(dataColumn, depotRow);
    ASSERT_NE(nullptr, depotItem);
    EXPECT_EQ(0, depotItem->GetProportion());
    EXPECT_EQ(wxEXPAND, depotItem->GetFlag());
    EXPECT_EQ(wxALL, ItemOf(depotX)->GetFlag());
    EXPECT_EQ(1, ItemOf(depotX)->GetProportion());
    EXPECT_LT(depotX->GetPosition().y, grid->GetPosition().y);

    int horizontal = 0, vertical = 0;
    grid->GetDefaultCellAlignment(&horizontal, &vertical);
    EXPECT_EQ(wxALIGN_LEFT, horizontal);
    EXPECT_EQ((std::vector<std::string>{"x-coordinate", "y-coordinate", "Demand"}),
              ColumnLabels(grid));
}

// The vehicle routing's editing dialog: the data column in a row of its own.
TEST_F(LayoutBuilder, TheEditingDataColumnInARowOfItsOwn)
{
    DataDialogLayout layout(dialog, DataDialogLayout::dataColumnInRow);
    layout.AddTopRow("Number of customers:", 120, label, field, wxTE_READONLY);
    layout.AddTopLine();
    wxGrid* grid = nullptr;
    layout.AddGrid("Customers:", label, grid, 3);
    layout.AddBottomLine();
    layout.AddButtons("Done", first, back);

    wxSizer* main = dialog->GetSizer();
    wxSizer* dataColumn = grid->GetContainingSizer();
    ASSERT_EQ(5u, main->GetItemCount());
    wxSizer* row = main->GetItem(size_t(2))->GetSizer();
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(wxHORIZONTAL, static_cast<wxBoxSizer*>(row)->GetOrientation());
    EXPECT_EQ(1, main->GetItem(size_t(2))->GetProportion());
    EXPECT_EQ(wxEXPAND, main->GetItem(size_t(2))->GetFlag());
    ASSERT_NE(nullptr, ItemOf(row, dataColumn));
    EXPECT_EQ(1, ItemOf(row, dataColumn)->GetProportion());
    EXPECT_EQ(wxEXPAND, ItemOf(row, dataColumn)->GetFlag());
}

} // namespace
