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
//
// How to add a member: dialogs/README.md.

#include <initializer_list>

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

// The count handlers' grid shapes. Each empties what it rebuilds and gives it
// the size of the count in `countField`, every cell empty; a text that is no
// count from 0 to maximumDataSize (Numbers.h) leaves that dimension empty. So
// every change of a count discards what was typed into its grid.
//
// Rows from a count, the columns fixed and shown as reals (objects, cities,
// customers; the flow shop's machines).
void RebuildRows(wxGrid* grid, const wxTextCtrl* countField);
// Columns from a count, numbered 1 to n and shown as reals; the rows stay
// (the flow shop's jobs).
void RebuildColumns(wxGrid* grid, const wxTextCtrl* countField);
// n rows and n columns numbered 1 to n, shown as reals (the assignment
// problems' matrices; the quadratic assignment shapes three grids at once).
void RebuildSquare(wxGrid* grid, const wxTextCtrl* countField);
void RebuildSquares(std::initializer_list<wxGrid*> grids, const wxTextCtrl* countField);

#endif
