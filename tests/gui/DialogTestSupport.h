#ifndef VELMORA_GUI_TESTS_DIALOGTESTSUPPORT_H
#define VELMORA_GUI_TESTS_DIALOGTESTSUPPORT_H

// Driving a creation, editing or evaluation dialog directly, without a modal
// run: the fixture opens it (shown, on the heap, since its handlers may call
// Destroy()) over the main window and destroys it at the end.
//
// Tests reach a dialog's controls by their labels (ControlAfter: every field,
// grid and choice is created right after the label that names it), or
// through a probe: the dialog class itself with protected members made
// public, e.g.
//     struct Probe : CreateDataKPDialog {
//         using CreateDataKPDialog::CreateDataKPDialog;
//         using CreateDataKPDialog::objectsGrid;
//     };

#include <stdexcept>
#include <string>
#include <vector>

#include <wx/grid.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "AppFixture.h"
#include "MarkingTranslations.h"

template <class Probe>
class DialogTest : public MainFrameTest {
protected:
    void TearDown() override
    {
        if (dialog != nullptr)
            dialog->Destroy();
        Pump();
        MainFrameTest::TearDown();
    }

    // Opens the dialog as the menu would, reading the application state now.
    Probe* Open()
    {
        dialog = new Probe(frame);
        dialog->Show();
        return dialog;
    }

    // What the framework does when idle: the buttons follow the state.
    void Idle() { dialog->UpdateWindowUI(wxUPDATE_UI_RECURSE); }

    bool Enabled(const wxString& label)
    {
        Idle();
        wxButton* button = FindButton(dialog, label);
        EXPECT_NE(nullptr, button) << Utf8(label);
        return button != nullptr && button->IsEnabled();
    }

    void Press(const wxString& label)
    {
        Idle();
        Click(FindButton(dialog, label));
    }

    // "Back", "Create" and "Done" close the dialog by destroying it, which
    // hides it at once and deletes it when idle.
    bool Closed() const { return !dialog->IsShown(); }

    // A fresh dialog in place of one that is still open.
    Probe* Reopen()
    {
        dialog->Destroy();
        Pump();
        return Open();
    }

    Probe* dialog = nullptr;
};

// The control that the static text `label` names: the one created right
// after it. A missing control fails the test (by an exception, so that the
// test stops before it uses it).
template <class T>
T* ControlAfter(wxWindow* dialog, const wxString& label)
{
    const wxWindowList& children = dialog->GetChildren();
    for (auto node = children.GetFirst(); node; node = node->GetNext()) {
        if (dynamic_cast<wxStaticText*>(node->GetData()) && node->GetData()->GetLabel() == label) {
            auto next = node->GetNext();
            if (T* control = next ? dynamic_cast<T*>(next->GetData()) : nullptr)
                return control;
            break;
        }
    }
    ADD_FAILURE() << "no control after the label \"" << Utf8(label) << "\"";
    throw std::runtime_error("missing control");
}

// The parts of the rows that describe the members of a dialog family (see
// CreationFamilyTest.cpp, EditingFamilyTest.cpp, EvaluationFamilyTest.cpp).

// What a text field lets the user enter, as its style and validator say.
enum class Accepts {
    count,       // whole numbers from 1 to 300
    shownCount,  // nothing: read-only, without a validator
    nonNegative, // reals from 0 to the largest double
    coordinate,  // reals from minus to plus the largest double
};

// A labelled text field of a family member's window. Its label's sizer item
// is (0, wxALL | wxALIGN_CENTER_VERTICAL, 5) in every row; the field's is
// (fieldProportion, fieldFlags, 5).
struct FieldRow {
    const char* label;
    Accepts accepts;
    int labelWidth = 0; // the label's minimum width; 0 for none
    int fieldFlags = wxALL;
    int fieldProportion = 1;
};

// What the field accepts; a real field also keeps `digits` digits after the
// point when its validator tidies it (the creation dialogs' 15, the editing
// dialogs' 17).
void ExpectAccepts(wxTextCtrl* field, Accepts accepts, int digits);

// The sizer item that holds `window`, or null.
const wxSizerItem* ItemOf(wxWindow* window);

// The row's label and field as their sizer holds them, and the label's
// minimum width, or none.
void ExpectPlaced(wxWindow* dialog, const FieldRow& row);

// Something typed: a text into the field of a label, or into a cell of the
// grid of a label.
struct FieldText {
    const char* label;
    const char* text;
};
struct CellText {
    const char* grid;
    int row;
    int col;
    const char* text;
};

// The texts of a grid's cells, row by row.
using GridRows = std::vector<std::vector<std::string>>;
GridRows Cells(const wxGrid* grid);

// The texts of every cell of the grid of a label.
struct GridCells {
    const char* grid;
    GridRows rows;
};

// What the user types on the way to a failure, and the library's message.
struct Rejected {
    std::vector<FieldText> fields;
    std::vector<CellText> cells;
    const char* message;
};

// How a dialog shows its labels: as they are, or as MarkingTranslations
// translates them.
enum class Labels { asTheyAre, marked };
wxString LabelAsShown(const char* label, Labels labels);

// Types into fields (each change of a count field reshapes grids) and cells.
void TypeFields(wxWindow* dialog, const std::vector<FieldText>& texts,
                Labels labels = Labels::asTheyAre);
void TypeCells(wxWindow* dialog, const std::vector<CellText>& cells,
               Labels labels = Labels::asTheyAre);
// Types every cell of each grid, as far as the grid has them.
void TypeGrids(wxWindow* dialog, const std::vector<GridCells>& grids,
               Labels labels = Labels::asTheyAre);

// A value typed into a cell through the grid's own editor, as a user does:
// the grid sends what an edit sends (editor hidden, then cell changed if the
// value changed).
void TypeInCell(wxGrid* grid, int row, int col, const wxString& text);

// The gtest name of a family member: its row's `name`.
struct MemberName {
    template <class Member>
    static std::string GetName(int)
    {
        return Member::name;
    }
};

// A value committed in a cell, as the grid reports an edit that changed it.
inline void EditCell(wxGrid* grid, int row, int col, const wxString& value)
{
    grid->SetCellValue(row, col, value);
    wxGridEvent event(grid->GetId(), wxEVT_GRID_CELL_CHANGED, grid, row, col);
    grid->ProcessWindowEvent(event);
}

// The texts of one column, top to bottom.
inline std::vector<std::string> Column(const wxGrid* grid, int col)
{
    std::vector<std::string> texts;
    for (int row = 0; row < grid->GetNumberRows(); ++row)
        texts.push_back(Utf8(grid->GetCellValue(row, col)));
    return texts;
}

// The texts of one row, left to right.
inline std::vector<std::string> Row(const wxGrid* grid, int row)
{
    std::vector<std::string> texts;
    for (int col = 0; col < grid->GetNumberCols(); ++col)
        texts.push_back(Utf8(grid->GetCellValue(row, col)));
    return texts;
}

inline std::vector<std::string> ColumnLabels(const wxGrid* grid)
{
    std::vector<std::string> labels;
    for (int col = 0; col < grid->GetNumberCols(); ++col)
        labels.push_back(Utf8(grid->GetColLabelValue(col)));
    return labels;
}

// The texts as windows show them while MarkingTranslations translates them.
inline std::vector<std::string> MarkedTexts(const std::vector<wxString>& texts)
{
    std::vector<std::string> marked;
    for (const wxString& text : texts)
        marked.push_back(Utf8(MarkingTranslations::Marked(text)));
    return marked;
}

// The same for a family member's row (a template, so that a braced list
// still means the wxString list above).
template <class Text>
std::vector<std::string> MarkedTexts(const std::vector<Text>& texts)
{
    return MarkedTexts(std::vector<wxString>(texts.begin(), texts.end()));
}

// The texts as windows show them when nothing translates them.
inline std::vector<std::string> Texts(const std::vector<const char*>& texts)
{
    return std::vector<std::string>(texts.begin(), texts.end());
}

// Whether the cell (0, col) shows reals with 17 digits after the point.
bool ShowsReals(const wxGrid* grid, int col);

// The labels of the static texts below `parent`, in creation order.
std::vector<std::string> StaticTexts(wxWindow* parent);

// A label of a column of labels: `width` wide, or wider where its text needs
// it, and never cut short.
void ExpectLabelWidth(wxWindow* label, int width);

// Every column of the grid is as wide as the framework's
// AutoSizeColumns(true) makes it: fitted to what it shows.
void ExpectColumnsFitted(wxGrid* grid);

// The set-up that every dialog grid shares.
void ExpectCommonGridSetUp(wxGrid* grid, int cellAlignment = wxALIGN_RIGHT);

// Whether the buttons, side by side with a border of 5, are centred in a
// width of `width` pixels starting at `left`.
void ExpectCentred(const wxRect& first, const wxRect& last, int left, int width);

// The size and style of the creation, editing and evaluation dialogs.
void ExpectProblemDialogFrame(wxDialog* dialog, const char* title);

#endif
