/*
 * Builds a dialog's controls and sizers in reading order: each Add call creates a control as a
 * child of the dialog and puts it into the current sizer, which is the main sizer, the data
 * column, the generator column or the bounds grid. AddTopLine opens the data column and
 * AddVerticalLine the generator column. PlaceDataColumn puts the data column into the main sizer
 * once, at the first of AddVerticalLine, AddBottomLine or AddButtons. AddButtons must come last,
 * since it hands the main sizer to the dialog; data calls before AddTopLine, or generator calls
 * before AddVerticalLine and AddGeneratorRadioBox, would reach a null sizer.
 */
#include "DataDialogLayout.h"

#include <wx/intl.h>

#include "DialogSupport.h"
#include "GridSupport.h"

DataDialogLayout::DataDialogLayout(wxDialog* dialog, int options)
    : dialog(dialog), options(options), mainSizer(new wxBoxSizer(wxVERTICAL))
{
    // Passing wxDefaultSize for both removes any minimum and maximum size set on the dialog
    // before, so the sizer alone decides its limits.
    dialog->SetSizeHints(wxDefaultSize, wxDefaultSize);
}

wxStaticText* DataDialogLayout::NewLabel(const wxString& label, int minWidth)
{
    wxStaticText* control = new wxStaticText(dialog, wxID_ANY, label);
    // A width of -1 leaves the label unwrapped, on a single line.
    control->Wrap(-1);
    if (minWidth != -1)
        SetLabelMinWidth(control, minWidth);
    return control;
}

wxTextCtrl* DataDialogLayout::NewField(long style)
{
    return new wxTextCtrl(dialog, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                          style);
}

void DataDialogLayout::AddTopRow(const wxString& label, int minWidth, wxStaticText*& labelControl,
                                 wxTextCtrl*& field, long fieldStyle, int fieldFlags)
{
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    labelControl = NewLabel(label, minWidth);
    row->Add(labelControl, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    field = NewField(fieldStyle);
    // With proportion 1 the field takes whatever width the label leaves in the row.
    row->Add(field, 1, fieldFlags, 5);
    mainSizer->Add(row, 0, wxEXPAND, 5);
}

wxStaticLine* DataDialogLayout::AddTopLine()
{
    wxStaticLine* line = new wxStaticLine(dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                          wxLI_HORIZONTAL);
    mainSizer->Add(line, 0, wxEXPAND | wxALL, 5);
    // The column is only created here; it is placed later, because whether a generator column
    // stands beside it is known only once AddVerticalLine is or is not called.
    dataColumn = new wxBoxSizer(wxVERTICAL);
    return line;
}

wxStaticText* DataDialogLayout::AddDataLabel(const wxString& label)
{
    wxStaticText* control = NewLabel(label);
    dataColumn->Add(control, 0, wxALL, 5);
    return control;
}

void DataDialogLayout::AddGrid(const wxString& label, wxStaticText*& labelControl, wxGrid*& grid,
                               int cols, std::initializer_list<wxString> headings, int gridFlags,
                               int cellAlignment)
{
    labelControl = AddDataLabel(label);
    grid = NewGrid(dialog, 0, cols, headings, cellAlignment);
    dataColumn->Add(grid, 1, gridFlags, 5);
}

void DataDialogLayout::AddDataRow(const wxString& label, int minWidth,
                                  wxStaticText*& labelControl, wxTextCtrl*& field)
{
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    labelControl = NewLabel(label, minWidth);
    row->Add(labelControl, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    field = NewField();
    row->Add(field, 1, wxALL, 5);
    dataColumn->Add(row, 0, wxEXPAND, 5);
}

// The data column goes into the main sizer once the controls before it are
// placed: alone, in a row of its own, or beside the generator column.
void DataDialogLayout::PlaceDataColumn()
{
    // A second call does nothing, so AddBottomLine followed by AddButtons places the column once;
    // without AddTopLine there is nothing to place.
    if (dataColumnPlaced || !dataColumn)
        return;
    dataColumnPlaced = true;
    // A middle row exists only after AddVerticalLine, and it wins over the dataColumnInRow option.
    if (middleRow) {
        middleRow->Add(dataColumn, 1, wxEXPAND, 5);
        mainSizer->Add(middleRow, 1, wxEXPAND, 5);
    } else if (options & dataColumnInRow) {
        wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(dataColumn, 1, wxEXPAND, 5);
        mainSizer->Add(row, 1, wxEXPAND, 5);
    } else {
        mainSizer->Add(dataColumn, 1, wxEXPAND, 5);
    }
}

wxStaticLine* DataDialogLayout::AddVerticalLine()
{
    // The row must exist before PlaceDataColumn runs, so that the data column goes into it, left
    // of the line.
    middleRow = new wxBoxSizer(wxHORIZONTAL);
    PlaceDataColumn();
    wxStaticLine* line = new wxStaticLine(dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                          wxLI_VERTICAL);
    middleRow->Add(line, 0, wxEXPAND | wxALL, 5);
    generatorColumn = new wxBoxSizer(wxVERTICAL);
    // Proportion 0 keeps the generator column at its own width, while the data column, with
    // proportion 1, takes the rest of the row.
    middleRow->Add(generatorColumn, 0, 0, 5);
    return line;
}

wxRadioBox* DataDialogLayout::AddGeneratorRadioBox()
{
    const wxString choices[] = {_("Real"), _("Integer")};
    // One row of two items: they stand side by side.
    wxRadioBox* radioBox = new wxRadioBox(dialog, wxID_ANY, _("Generator"), wxDefaultPosition,
                                          wxDefaultSize, WXSIZEOF(choices), choices, 1,
                                          wxRA_SPECIFY_ROWS);
    // "Real" is selected until the user picks otherwise.
    radioBox->SetSelection(0);
    // Two columns with rows added as needed: each AddBound fills one row, its label on the left
    // and its field on the right.
    boundsSizer = new wxGridSizer(0, 2, 0, 0);
    if (options & generatorInnerBox) {
        wxBoxSizer* innerBox = new wxBoxSizer(wxVERTICAL);
        innerBox->Add(radioBox, 0, wxALL | wxEXPAND, 5);
        innerBox->Add(boundsSizer, 1, wxEXPAND, 5);
        generatorColumn->Add(innerBox, 1, wxEXPAND, 5);
    } else {
        generatorColumn->Add(radioBox, 0, wxALL | wxEXPAND, 5);
        generatorColumn->Add(boundsSizer, 1, wxEXPAND, 5);
    }
    return radioBox;
}

void DataDialogLayout::AddBound(const wxString& label, wxStaticText*& labelControl,
                                wxTextCtrl*& field, int proportion)
{
    labelControl = NewLabel(label);
    boundsSizer->Add(labelControl, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    field = NewField();
    boundsSizer->Add(field, proportion, wxALL, 5);
}

wxButton* DataDialogLayout::AddGenerateButton()
{
    wxButton* button = new wxButton(dialog, wxID_ANY, _("Generate"));
    generatorColumn->Add(button, 0, wxALL | wxALIGN_CENTER, 5);
    return button;
}

wxStaticLine* DataDialogLayout::AddBottomLine()
{
    // The data column is placed first so that it stands above the line.
    PlaceDataColumn();
    wxStaticLine* line = new wxStaticLine(dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                          wxLI_HORIZONTAL);
    mainSizer->Add(line, 0, wxEXPAND | wxALL, 5);
    return line;
}

void DataDialogLayout::AddButtons(const wxString& first, wxButton*& firstButton,
                                  wxButton*& backButton)
{
    // A dialog with no bottom line gets its data column placed here, just above the buttons.
    PlaceDataColumn();
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    firstButton = new wxButton(dialog, wxID_ANY, first);
    row->Add(firstButton, 0, wxALL, 5);
    backButton = new wxButton(dialog, wxID_ANY, _("Back"));
    row->Add(backButton, 0, wxALL, 5);
    // The row keeps its natural width and sits centred.
    mainSizer->Add(row, 0, wxALIGN_CENTER, 5);

    // The dialog takes the whole sizer tree; Layout then positions the controls inside the
    // dialog's current size before it is centred in both directions.
    dialog->SetSizer(mainSizer);
    dialog->Layout();
    dialog->Centre(wxBOTH);
}
