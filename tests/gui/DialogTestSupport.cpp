/*
 * Helpers for dialog tests. The Expect functions compare a dialog's title and size, its labels'
 * sizer items and widths, its text fields' validators, and its grids' set-up, renderers and column
 * widths against fixed values. The Type functions find each control through the static text
 * created just before it (ControlAfter) and then set field texts or commit cell edits. The label
 * to look for is either the raw text or its MarkingTranslations form, as `Labels` selects.
 * EditCell and TypeInCell differ: EditCell sets the value and raises the cell-changed event
 * itself, while TypeInCell goes through the grid's own editor.
 */
#include "DialogTestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include <wx/generic/gridctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/valnum.h>

bool ShowsReals(const wxGrid* grid, int col)
{
    // wxGridCellRendererPtr releases the reference that GetCellRenderer adds. Only row 0 is
    // inspected, so this treats the renderer as the same for the whole column.
    const wxGridCellRendererPtr renderer(grid->GetCellRenderer(0, col));
    const auto* real = dynamic_cast<const wxGridCellFloatRenderer*>(renderer.get());
    // A width of -1 means no fixed field width; 17 is the number of digits after the point.
    return real != nullptr && real->GetWidth() == -1 && real->GetPrecision() == 17;
}

std::vector<std::string> StaticTexts(wxWindow* parent)
{
    std::vector<std::string> labels;
    for (wxWindow* child : parent->GetChildren())
        if (dynamic_cast<wxStaticText*>(child))
            labels.push_back(Utf8(child->GetLabel()));
    return labels;
}

void ExpectLabelWidth(wxWindow* label, int width)
{
    // The minimum size must reach the requested width, but the actual size only has to fit the
    // text, so a longer text may widen the label beyond `width`.
    const int textWidth = label->GetTextExtent(label->GetLabel()).x;
    EXPECT_GE(label->GetMinSize().x, width) << Utf8(label->GetLabel());
    EXPECT_GE(label->GetSize().x, textWidth) << Utf8(label->GetLabel());
}

void ExpectCommonGridSetUp(wxGrid* grid, int cellAlignment)
{
    EXPECT_TRUE(grid->IsEditable());
    EXPECT_TRUE(grid->GridLinesEnabled());
    EXPECT_EQ(wxGrid::wxGridSelectCells, grid->GetSelectionMode());
    EXPECT_FALSE(grid->CanDragGridSize());
    EXPECT_FALSE(grid->CanDragColMove());
    EXPECT_TRUE(grid->CanDragColSize(0));
    EXPECT_TRUE(grid->CanDragRowSize(0));
    EXPECT_EQ(30, grid->GetColLabelSize());
    EXPECT_EQ(80, grid->GetRowLabelSize());
    int horizontal = 0, vertical = 0;
    grid->GetColLabelAlignment(&horizontal, &vertical);
    EXPECT_EQ(wxALIGN_CENTRE, horizontal);
    EXPECT_EQ(wxALIGN_CENTRE, vertical);
    grid->GetRowLabelAlignment(&horizontal, &vertical);
    EXPECT_EQ(wxALIGN_CENTRE, horizontal);
    EXPECT_EQ(wxALIGN_CENTRE, vertical);
    grid->GetDefaultCellAlignment(&horizontal, &vertical);
    EXPECT_EQ(cellAlignment, horizontal);
    EXPECT_EQ(wxALIGN_TOP, vertical);
}

void ExpectColumnsFitted(wxGrid* grid)
{
    std::vector<int> widths;
    for (int col = 0; col < grid->GetNumberCols(); ++col)
        widths.push_back(grid->GetColSize(col));
    // Passing true also sets these widths as the columns' minimum. The check resizes the grid in
    // place, so the grid stays fitted even when an expectation fails.
    grid->AutoSizeColumns(true);
    for (int col = 0; col < grid->GetNumberCols(); ++col)
        EXPECT_EQ(grid->GetColSize(col), widths[col]) << "column " << col;
}

void ExpectProblemDialogFrame(wxDialog* dialog, const char* title)
{
    EXPECT_EQ(title, Utf8(dialog->GetTitle()));
    EXPECT_EQ(wxSize(800, 500), dialog->GetSize());
    const long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX | wxMINIMIZE_BOX;
    EXPECT_EQ(style, dialog->GetWindowStyleFlag() & style);
}

void ExpectCentred(const wxRect& first, const wxRect& last, int left, int width)
{
    // The left gap minus the right gap, each measured outside the buttons' 5 px border. With left
    // 0, width 400, first.x 105 and last.GetRight() 294, the gaps are 100 and 100, so the
    // difference is 0.
    const int space = (first.x - 5 - left) - (left + width - (last.GetRight() + 1 + 5));
    // One pixel of slack allows for an odd leftover width that cannot be split evenly.
    EXPECT_LE(std::abs(space), 1) << first.x << " " << last.GetRight();
}

void ExpectAccepts(wxTextCtrl* field, Accepts accepts, int digits)
{
    if (accepts == Accepts::shownCount) {
        EXPECT_FALSE(field->IsEditable());
        EXPECT_EQ(nullptr, field->GetValidator());
        return;
    }
    EXPECT_TRUE(field->IsEditable());
    const double largest = std::numeric_limits<double>::max();
    if (accepts == Accepts::count) {
        const auto* count = dynamic_cast<wxIntegerValidator<unsigned int>*>(field->GetValidator());
        ASSERT_NE(nullptr, count);
        EXPECT_EQ(1u, count->GetMin());
        EXPECT_EQ(300u, count->GetMax());
        return;
    }
    const auto* real = dynamic_cast<wxFloatingPointValidator<double>*>(field->GetValidator());
    ASSERT_NE(nullptr, real);
    // Only coordinate fields accept negative values; nonNegative fields start at 0.
    EXPECT_EQ(accepts == Accepts::coordinate ? -largest : 0.0, real->GetMin());
    EXPECT_EQ(largest, real->GetMax());

    // Tidied as the field loses the focus, to as many digits as it keeps.
    ASSERT_TRUE(digits == 15 || digits == 17) << digits;
    // The shown text is saved so it can be put back at the end. ChangeValue raises no text event,
    // so neither the probe text nor the restore looks like typing.
    const wxString before = field->GetValue();
    field->ChangeValue("1.12345678901234567");
    LoseFocus(field);
    // With 15 digits the probe rounds up at its last digit. With 17, the nearest double prints
    // with a trailing 9.
    EXPECT_EQ(digits == 15 ? "1.123456789012346" : "1.12345678901234569",
              Utf8(field->GetValue()));
    field->ChangeValue(before);
}

const wxSizerItem* ItemOf(wxWindow* window)
{
    wxSizer* sizer = window->GetContainingSizer();
    // Returns null for a window that sits in no sizer. ExpectPlaced asserts the label's sizer
    // first, and that the field shares it.
    return sizer ? sizer->GetItem(window) : nullptr;
}

void ExpectPlaced(wxWindow* dialog, const FieldRow& row)
{
    const wxString labelText = row.label;
    wxStaticText* label = FindControl<wxStaticText>(dialog, &labelText);
    ASSERT_NE(nullptr, label);
    // ControlAfter throws when no field follows the label, so `field` is never null below.
    wxTextCtrl* field = ControlAfter<wxTextCtrl>(dialog, labelText);
    ASSERT_NE(nullptr, label->GetContainingSizer());
    ASSERT_EQ(label->GetContainingSizer(), field->GetContainingSizer());
    const wxSizerItem* labelItem = ItemOf(label);
    EXPECT_EQ(0, labelItem->GetProportion());
    EXPECT_EQ(wxALL | wxALIGN_CENTER_VERTICAL, labelItem->GetFlag());
    EXPECT_EQ(5, labelItem->GetBorder());
    const wxSizerItem* fieldItem = ItemOf(field);
    EXPECT_EQ(row.fieldProportion, fieldItem->GetProportion());
    EXPECT_EQ(row.fieldFlags, fieldItem->GetFlag());
    EXPECT_EQ(5, fieldItem->GetBorder());
    // A labelWidth of 0 means the label must keep the default, unset minimum width.
    if (row.labelWidth > 0)
        ExpectLabelWidth(label, row.labelWidth);
    else
        EXPECT_EQ(wxDefaultCoord, label->GetMinSize().x);
}

GridRows Cells(const wxGrid* grid)
{
    GridRows rows;
    for (int row = 0; row < grid->GetNumberRows(); ++row)
        rows.push_back(Row(grid, row));
    return rows;
}

wxString LabelAsShown(const char* label, Labels labels)
{
    return labels == Labels::marked ? MarkingTranslations::Marked(label) : wxString(label);
}

void TypeFields(wxWindow* dialog, const std::vector<FieldText>& texts, Labels labels)
{
    for (const FieldText& typed : texts) {
        // SetValue, unlike ChangeValue, raises a text event, so the dialog reacts as it would to
        // typing.
        wxTextCtrl* field = ControlAfter<wxTextCtrl>(dialog, LabelAsShown(typed.label, labels));
        field->SetValue(typed.text);
    }
}

void TypeCells(wxWindow* dialog, const std::vector<CellText>& cells, Labels labels)
{
    for (const CellText& typed : cells) {
        wxGrid* grid = ControlAfter<wxGrid>(dialog, LabelAsShown(typed.grid, labels));
        EditCell(grid, typed.row, typed.col, typed.text);
    }
}

void TypeGrids(wxWindow* dialog, const std::vector<GridCells>& grids, Labels labels)
{
    for (const GridCells& cells : grids) {
        wxGrid* grid = ControlAfter<wxGrid>(dialog, LabelAsShown(cells.grid, labels));
        // Extra given rows or columns are ignored, and cells beyond the given texts keep their
        // text. Three given rows on a two-row grid type only two.
        const int rows = std::min<int>(cells.rows.size(), grid->GetNumberRows());
        for (int row = 0; row < rows; ++row) {
            const int cols = std::min<int>(cells.rows[row].size(), grid->GetNumberCols());
            for (int col = 0; col < cols; ++col)
                EditCell(grid, row, col, cells.rows[row][col]);
        }
    }
}

void TypeInCell(wxGrid* grid, int row, int col, const wxString& text)
{
    // Moving the cursor first is needed because EnableCellEditControl opens the editor at the
    // cursor.
    grid->SetGridCursor(row, col);
    grid->EnableCellEditControl();
    ASSERT_TRUE(grid->IsCellEditControlShown());
    const wxGridCellEditorPtr editor(grid->GetCellEditor(row, col));
    auto* field = dynamic_cast<wxTextCtrl*>(editor->GetControl());
    ASSERT_NE(nullptr, field);
    field->SetValue(text);
    // Closing the editor is what commits the value, so the grid sends its own events. It reports a
    // cell change only if the text differs.
    grid->DisableCellEditControl();
}
