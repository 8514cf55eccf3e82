/*
 * Builds the menu's six buttons in one column and connects each to its virtual handler. Edit, Save
 * and Evaluate also get a UI-update handler that decides whether they are enabled.
 */
#include "MenuDialogBase.h"

#include <wx/intl.h>
#include <wx/sizer.h>

#include "EventWiring.h"

MenuDialogBase::MenuDialogBase(wxWindow* parent, wxWindowID id, const wxString& title,
                               const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);

    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    auto addButton = [&](const wxString& label) {
        wxButton* button = new wxButton(this, wxID_ANY, label);
        // Proportion 1 on each button splits the dialog's height into six equal parts.
        sizer->Add(button, 1, wxALL | wxEXPAND, 5);
        return button;
    };
    createDataButton = addButton(_("Create Data"));
    editDataButton = addButton(_("Edit Data"));
    loadDataButton = addButton(_("Load Data"));
    saveDataButton = addButton(_("Save Data"));
    evaluateButton = addButton(_("Evaluate"));
    backButton = addButton(_("Back"));

    SetSizer(sizer);
    Layout();
    Centre(wxBOTH);

    // Comes last, after all six buttons exist, because Wire takes their pointers.
    ConnectEvents(true);
}

MenuDialogBase::~MenuDialogBase()
{
    ConnectEvents(false);
}

void MenuDialogBase::ConnectEvents(bool connect)
{
    Wire(connect, createDataButton, wxEVT_BUTTON, &MenuDialogBase::OnCreateData, this);
    Wire(connect, editDataButton, wxEVT_BUTTON, &MenuDialogBase::OnEditData, this);
    // Edit, Save and Evaluate share one update handler, so a single rule enables all three.
    // Create, Load and Back have none and stay enabled.
    Wire(connect, editDataButton, wxEVT_UPDATE_UI, &MenuDialogBase::OnUpdateDataButtons, this);
    Wire(connect, loadDataButton, wxEVT_BUTTON, &MenuDialogBase::OnLoadData, this);
    Wire(connect, saveDataButton, wxEVT_BUTTON, &MenuDialogBase::OnSaveData, this);
    Wire(connect, saveDataButton, wxEVT_UPDATE_UI, &MenuDialogBase::OnUpdateDataButtons, this);
    Wire(connect, evaluateButton, wxEVT_BUTTON, &MenuDialogBase::OnEvaluateData, this);
    Wire(connect, evaluateButton, wxEVT_UPDATE_UI, &MenuDialogBase::OnUpdateDataButtons, this);
    Wire(connect, backButton, wxEVT_BUTTON, &MenuDialogBase::OnBack, this);
}
