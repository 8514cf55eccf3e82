/*
 * Builds the evaluation dialog's controls top to bottom in one vertical sizer: the schedule block,
 * the "Evaluate as:" row, the evaluate buttons, the result row and Back, with horizontal lines
 * between them. It then binds each control's events to the virtual handlers that EvaluationDialog
 * overrides. ConnectEvents serves both binding, in the constructor, and unbinding, in the
 * destructor, from one list, so the two cannot drift apart. The handlers declared here only skip
 * the event.
 */
#include "EvaluationDialogLayout.h"

#include <wx/intl.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "DialogSupport.h"
#include "EventWiring.h"
#include "GridSupport.h"

namespace {

wxStaticText* NewLabel(wxWindow* parent, const wxString& text)
{
    wxStaticText* label = new wxStaticText(parent, wxID_ANY, text);
    // A width of -1 turns wrapping off, so each label stays on one line.
    label->Wrap(-1);
    return label;
}

wxStaticLine* NewLine(wxWindow* parent)
{
    return new wxStaticLine(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
}

} // namespace

EvaluationDialogLayout::EvaluationDialogLayout(wxWindow* parent, wxWindowID id,
                                               const wxString& title, const wxPoint& pos,
                                               const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    // No minimum or maximum size is imposed beyond what the sizer asks for.
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    wxBoxSizer* mainSizer = new wxBoxSizer(wxVERTICAL);

    wxBoxSizer* scheduleBlock = new wxBoxSizer(wxHORIZONTAL);
    wxBoxSizer* scheduleColumn = new wxBoxSizer(wxVERTICAL);
    scheduleLabel = NewLabel(this, _("Schedule:"));
    scheduleColumn->Add(scheduleLabel, 0, wxALL, 5);
    // One row, and one column per element once the dialog knows the instance.
    scheduleGrid = NewGrid(this, 1, 0);
    // Proportion 1 with wxEXPAND lets the grid take the column's spare height.
    scheduleColumn->Add(scheduleGrid, 1, wxALL | wxEXPAND, 5);
    // The grid column takes the block's spare width, while the buttons beside it keep their
    // natural size.
    scheduleBlock->Add(scheduleColumn, 1, wxEXPAND, 5);
    wxBoxSizer* scheduleButtons = new wxBoxSizer(wxVERTICAL);
    generateScheduleButton = new wxButton(this, wxID_ANY, _("Generate Schedule"));
    scheduleButtons->Add(generateScheduleButton, 0, wxALL, 5);
    loadScheduleButton = new wxButton(this, wxID_ANY, _("Load Schedule"));
    scheduleButtons->Add(loadScheduleButton, 0, wxALL | wxEXPAND, 5);
    scheduleBlock->Add(scheduleButtons, 0, wxALIGN_CENTER, 5);
    // The schedule block is the only row of the main sizer with proportion 1, so resizing the
    // dialog grows the grid and nothing else.
    mainSizer->Add(scheduleBlock, 1, wxEXPAND, 5);

    scheduleLine = NewLine(this);
    mainSizer->Add(scheduleLine, 0, wxEXPAND | wxALL, 5);

    wxBoxSizer* choiceRow = new wxBoxSizer(wxHORIZONTAL);
    evaluateAsLabel = NewLabel(this, _("Evaluate as:"));
    // The label gets the default point size at normal weight, unlike the bold result label below.
    evaluateAsLabel->SetFont(wxFont(wxNORMAL_FONT->GetPointSize(), wxFONTFAMILY_DEFAULT,
                                    wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                                    wxEmptyString));
    // Both labels get the same 120 minimum width, so the choice and the result field line up.
    SetLabelMinWidth(evaluateAsLabel, 120);
    choiceRow->Add(evaluateAsLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    // Created empty; the EvaluationDialog constructor appends one item per objective and selects
    // the first.
    evaluateAsChoice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0,
                                    nullptr, 0);
    choiceRow->Add(evaluateAsChoice, 1, wxALL, 5);
    mainSizer->Add(choiceRow, 0, wxEXPAND, 5);

    wxBoxSizer* evaluateRow = new wxBoxSizer(wxHORIZONTAL);
    evaluateButton = new wxButton(this, wxID_ANY, _("Evaluate"));
    evaluateRow->Add(evaluateButton, 0, wxALL, 5);
    evaluateToFileButton = new wxButton(this, wxID_ANY, _("Evaluate To File"));
    evaluateRow->Add(evaluateToFileButton, 0, wxALL, 5);
    mainSizer->Add(evaluateRow, 0, wxALIGN_CENTER, 5);

    evaluateLine = NewLine(this);
    mainSizer->Add(evaluateLine, 0, wxEXPAND | wxALL, 5);

    // One font is shared by the result label and the result field.
    const wxFont resultFont(9, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false,
                            "Arial");
    wxBoxSizer* resultRow = new wxBoxSizer(wxHORIZONTAL);
    costFunctionValueLabel = NewLabel(this, _("Cost function value:"));
    costFunctionValueLabel->SetFont(resultFont);
    SetLabelMinWidth(costFunctionValueLabel, 120);
    resultRow->Add(costFunctionValueLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    // Read-only: the value changes only through the dialog's handlers, which set the shown result
    // or clear it.
    costFunctionValueText = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                           wxDefaultSize, wxTE_READONLY);
    costFunctionValueText->SetFont(resultFont);
    resultRow->Add(costFunctionValueText, 1, wxALL, 5);
    mainSizer->Add(resultRow, 0, wxEXPAND, 5);

    resultLine = NewLine(this);
    mainSizer->Add(resultLine, 0, wxEXPAND | wxALL, 5);

    wxBoxSizer* backColumn = new wxBoxSizer(wxVERTICAL);
    backButton = new wxButton(this, wxID_ANY, _("Back"));
    backColumn->Add(backButton, 0, wxALL, 5);
    mainSizer->Add(backColumn, 0, wxALIGN_CENTER_HORIZONTAL, 5);

    // The sizer is attached and laid out before centring, so the dialog is centred at its final
    // size.
    SetSizer(mainSizer);
    Layout();
    Centre(wxBOTH);

    // Events are bound last, after every control they name exists.
    ConnectEvents(true);
}

EvaluationDialogLayout::~EvaluationDialogLayout()
{
    // Unbinds before wxDialog's destructor takes the child controls down.
    ConnectEvents(false);
}

void EvaluationDialogLayout::ConnectEvents(bool connect)
{
    using Self = EvaluationDialogLayout;
    Wire(connect, generateScheduleButton, wxEVT_BUTTON, &Self::OnGenerateSchedule, this);
    Wire(connect, loadScheduleButton, wxEVT_BUTTON, &Self::OnLoadSchedule, this);
    Wire(connect, evaluateAsChoice, wxEVT_CHOICE, &Self::OnEvaluateAsChanged, this);
    Wire(connect, evaluateButton, wxEVT_BUTTON, &Self::OnEvaluate, this);
    // Both evaluate buttons share one update handler, so they are enabled and disabled together.
    Wire(connect, evaluateButton, wxEVT_UPDATE_UI, &Self::OnUpdateEvaluate, this);
    Wire(connect, evaluateToFileButton, wxEVT_BUTTON, &Self::OnEvaluateToFile, this);
    Wire(connect, evaluateToFileButton, wxEVT_UPDATE_UI, &Self::OnUpdateEvaluate, this);
    Wire(connect, backButton, wxEVT_BUTTON, &Self::OnBack, this);
}
