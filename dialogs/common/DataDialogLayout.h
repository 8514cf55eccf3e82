#ifndef VELMORA_GUI_DATADIALOGLAYOUT_H
#define VELMORA_GUI_DATADIALOGLAYOUT_H

// Builds the window that the creation and editing dialogs share, so that a
// layout class's constructor reads as the list of its controls:
//
//   top rows            label and field per count or capacity
//   topLine
//   data column         group labels with their grids (and field rows)
//     | verticalLine | generator column       (creation dialogs only)
//   bottomLine          (absent in some)
//   button row          Create or Done, then Back
//
// Call the Add functions in the order of the window's controls: they create
// each control as a child of the dialog and place it. Every border is 5.

#include <initializer_list>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class DataDialogLayout {
public:
    // Variations of the skeleton, combined with |.
    enum Option {
        // The data column sits in a row of its own (vehicle routing editing).
        dataColumnInRow = 1,
        // The radio box and the bounds share an inner box in the generator
        // column (quadratic assignment creation).
        generatorInnerBox = 2,
    };

    explicit DataDialogLayout(wxDialog* dialog, int options = 0);

    // A row of the top block. `minWidth` -1 leaves the label its own width;
    // `fieldFlags` may add wxEXPAND to wxALL.
    void AddTopRow(const wxString& label, int minWidth, wxStaticText*& labelControl,
                   wxTextCtrl*& field, long fieldStyle = 0, int fieldFlags = wxALL);
    wxStaticLine* AddTopLine();

    // The data column: a group label, a grid under its label, or a field row.
    wxStaticText* AddDataLabel(const wxString& label);
    void AddGrid(const wxString& label, wxStaticText*& labelControl, wxGrid*& grid, int cols,
                 std::initializer_list<wxString> headings = {}, int gridFlags = wxALL | wxEXPAND,
                 int cellAlignment = wxALIGN_RIGHT);
    void AddDataRow(const wxString& label, int minWidth, wxStaticText*& labelControl,
                    wxTextCtrl*& field);

    // The generator column of the creation dialogs.
    wxStaticLine* AddVerticalLine();
    wxRadioBox* AddGeneratorRadioBox();
    void AddBound(const wxString& label, wxStaticText*& labelControl, wxTextCtrl*& field,
                  int proportion = 1);
    wxButton* AddGenerateButton();

    wxStaticLine* AddBottomLine();

    // The button row ends the layout: sizer set, laid out, centred.
    void AddButtons(const wxString& first, wxButton*& firstButton, wxButton*& backButton);

private:
    void PlaceDataColumn();
    wxStaticText* NewLabel(const wxString& label, int minWidth = -1);
    wxTextCtrl* NewField(long style = 0);

    wxDialog* dialog;
    int options;
    wxBoxSizer* mainSizer;
    wxBoxSizer* dataColumn = nullptr;
    bool dataColumnPlaced = false;
    wxBoxSizer* middleRow = nullptr;
    wxBoxSizer* generatorColumn = nullptr;
    wxGridSizer* boundsSizer = nullptr;
};

#endif
