#ifndef VELMORA_GUI_EDITINGDIALOG_H
#define VELMORA_GUI_EDITINGDIALOG_H

// What the seven editing dialogs share. An editing dialog derives from
// EditingDialog<its layout class>; its constructor fills the fields and grids
// from the main window's instance of its kind and then calls WatchChanges, so
// that filling never counts as a change. It supplies only its own mapping:
// filling, OnDone (ApplyAndClose with a function that reads the values back
// and calls SetData, so that a failed reading is reported like the library's)
// and OnUpdateDone (CanFinish with its fields and grids).
//
// `modified` turns true at the user's first change of an editable field or
// cell and never back; "Done" needs it. A failing SetData leaves the
// instance, the dialog's contents and `modified` as they were.
//
// How to add a member: dialogs/README.md.

#include <initializer_list>
#include <vector>

#include <wx/grid.h>
#include <wx/textctrl.h>

#include "DialogSupport.h"
#include "EventWiring.h"
#include "GridSupport.h"
#include "IData.h"
#include "MainFrame.h"

template <class Layout>
class EditingDialog : public Layout {
protected:
    EditingDialog(wxWindow* parent, const wxString& title)
        : Layout(parent, wxID_ANY, title, wxDefaultPosition, problemDialogSize,
                 problemDialogStyle)
    {
    }

    ~EditingDialog() override { ConnectChangeHandlers(false); }

    void WatchChanges(std::initializer_list<wxGrid*> grids,
                      std::initializer_list<wxTextCtrl*> fields = {})
    {
        watchedGrids.assign(grids);
        watchedFields.assign(fields);
        modified = false;
        ConnectChangeHandlers(true);
    }

    void OnTextChanged(wxCommandEvent&) { modified = true; }

    void OnGridCellChanged(wxGridEvent& event)
    {
        CellChanged(static_cast<wxGrid*>(event.GetEventObject()), event.GetCol());
    }

    // What a grid's cell handler does on a committed change: it counts as the
    // user's change, and only the edited column is fitted. A member with a
    // handler of its own per grid (the quadratic assignment's three) calls
    // this from each and connects them itself instead of WatchChanges.
    void CellChanged(wxGrid* grid, int col)
    {
        modified = true;
        FitColumn(grid, col);
    }

    void OnBack(wxCommandEvent&) override { this->Destroy(); }

    // The enabling rule of "Done": a change was made and nothing is empty.
    bool CanFinish(std::initializer_list<const wxTextCtrl*> fields,
                   std::initializer_list<const wxGrid*> grids) const
    {
        if (!modified || !AllFilled(fields))
            return false;
        for (const wxGrid* grid : grids)
            if (!AllCellsFilled(grid))
                return false;
        return true;
    }

    // Hands the edited values to the instance of the dialog's kind with
    // `apply` (which reads them and calls SetData) and closes the dialog;
    // without an instance nothing happens, and a failure is shown.
    template <class Problem, class Apply>
    void ApplyAndClose(Apply apply)
    {
        Problem* instance = MainFrame::Get()->Slot<Problem>();
        if (!instance)
            return;
        if (ReportingFailures(this, [&] { apply(*instance); }))
            this->Destroy();
    }

    bool modified = false;

private:
    void ConnectChangeHandlers(bool connect)
    {
        for (wxGrid* grid : watchedGrids)
            Wire(connect, grid, wxEVT_GRID_CELL_CHANGED, &EditingDialog::OnGridCellChanged, this);
        for (wxTextCtrl* field : watchedFields)
            Wire(connect, field, wxEVT_TEXT, &EditingDialog::OnTextChanged, this);
    }

    std::vector<wxGrid*> watchedGrids;
    std::vector<wxTextCtrl*> watchedFields;
};

// Shows a matrix of the instance in an empty grid: a grid row per matrix row,
// a grid column per entry, the columns numbered 1 to n and shown as reals,
// fitted to what they show (the assignment costs, flows and distances, the
// flow shop's processing times with a row per machine).
void ShowMatrix(wxGrid* grid, const velmora::Matrix& values);

#endif
