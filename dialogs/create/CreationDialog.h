#ifndef VELMORA_GUI_CREATIONDIALOG_H
#define VELMORA_GUI_CREATIONDIALOG_H

// What the seven creation dialogs share. A creation dialog derives from
// CreationDialog<its layout class> and supplies only its own mapping between
// fields, cells and the library's data: the count handlers, Generate,
// Create, their enabling rules and the fitting of its grids.
//
// The grids and fields are the dialog's only state until Create builds the
// library object, which then replaces the main window's instance of the kind
// (StoreAndClose). Library failures are shown with ReportingFailures and
// leave grids, fields and the main window's instance as they were.

#include <wx/grid.h>
#include <wx/textctrl.h>

#include "DialogSupport.h"
#include "MainFrame.h"

template <class Layout>
class CreationDialog : public Layout {
protected:
    CreationDialog(wxWindow* parent, const wxString& title)
        : Layout(parent, wxID_ANY, title, wxDefaultPosition, problemDialogSize,
                 problemDialogStyle)
    {
    }

    // The generator type is read when Generate is pressed.
    void OnGeneratorTypeChanged(wxCommandEvent&) override {}

    void OnBack(wxCommandEvent&) override { this->Destroy(); }

    // "Integer" is item 1 of the generator radio box.
    bool IntegerMode() const { return this->generatorRadioBox->GetSelection() == 1; }

    // Only a successfully built instance gets here: the previous one of its
    // kind is deleted and the dialog closes.
    template <class Problem>
    void StoreAndClose(Problem* instance)
    {
        MainFrame::Get()->Replace(instance);
        this->Destroy();
    }
};

// Empties `grid` and gives it one row per element of the count in
// `countField` (for a `square` grid also one column per element, numbered 1
// to n); every column shows reals. A text that is not a count leaves the grid
// without rows, so every change of the count discards what was typed.
void RebuildFromCount(wxGrid* grid, const wxTextCtrl* countField, bool square);

#endif
