#ifndef VELMORA_GUI_TESTS_DIALOGTESTSUPPORT_H
#define VELMORA_GUI_TESTS_DIALOGTESTSUPPORT_H

// Driving a creation, editing or evaluation dialog directly, without a modal
// run: the fixture opens it (shown, on the heap, since its handlers may call
// Destroy()) over the main window and destroys it at the end.
//
// Tests reach the dialog's controls through a probe: the dialog class itself,
// with its protected members made public, e.g.
//     struct Probe : CreateDataKPDialog {
//         using CreateDataKPDialog::CreateDataKPDialog;
//         using CreateDataKPDialog::objectsGrid;
//     };

#include <string>
#include <vector>

#include <wx/grid.h>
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

    Probe* dialog = nullptr;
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

// Whether the cell (0, col) shows reals with 17 digits after the point.
bool ShowsReals(const wxGrid* grid, int col);

// The labels of the static texts below `parent`, in creation order.
std::vector<std::string> StaticTexts(wxWindow* parent);

// A label of a column of labels: `width` wide, or wider where its text needs
// it, and never cut short.
void ExpectLabelWidth(wxWindow* label, int width);

// The set-up that every dialog grid shares.
void ExpectCommonGridSetUp(wxGrid* grid, int cellAlignment = wxALIGN_RIGHT);

// Whether the buttons, side by side with a border of 5, are centred in a
// width of `width` pixels starting at `left`.
void ExpectCentred(const wxRect& first, const wxRect& last, int left, int width);

// The size and style of the creation, editing and evaluation dialogs.
void ExpectProblemDialogFrame(wxDialog* dialog, const char* title);

#endif
