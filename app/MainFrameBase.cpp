/*
 * Builds the main window's layout and hooks every control's events to the virtual handlers. A
 * vertical sizer stacks the label, a scrolled row of seven problem buttons, and a lower row that
 * puts the description box beside About and Exit. The status bar is added last. Events are
 * connected only after every button pointer is set, because ConnectEvents reads the pointers
 * through ButtonEventList; the destructor disconnects from the same list.
 */
#include "MainFrameBase.h"

#include <wx/intl.h>
#include <wx/sizer.h>

#include "EventWiring.h"
#include "Scrollbars.h"

MainFrameBase::MainFrameBase(wxWindow* parent, wxWindowID id, const wxString& title,
                             const wxPoint& pos, const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style)
{
    // A minimum width of 5 pixels, with no minimum height and no maximum, so the frame can be
    // narrowed almost completely.
    SetSizeHints(wxSize(5, -1), wxDefaultSize);

    wxBoxSizer* frameSizer = new wxBoxSizer(wxVERTICAL);

    problemsLabel = new wxStaticText(this, wxID_ANY, _("Problems:"));
    problemsLabel->Wrap(-1);
    frameSizer->Add(problemsLabel, 0, wxTOP | wxLEFT | wxRIGHT, 5);

    // The height is pinned to 150 both as initial size and as maximum, so the row never grows
    // taller; wider content is reached by scrolling in steps of 5 pixels.
    problemsWindow = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxSize(-1, 150),
                                          wxHSCROLL | wxVSCROLL);
    problemsWindow->SetScrollRate(5, 5);
    problemsWindow->SetMaxSize(wxSize(-1, 150));
    // Four of the seven buttons start out of view: the scrollbar says so.
    ShowHorizontalScrollbarAlways(problemsWindow);
    wxBoxSizer* problemsSizer = new wxBoxSizer(wxHORIZONTAL);
    // Each button takes proportion 1 and expands, so the seven buttons share the row's width and
    // fill its height.
    auto addProblemButton = [&](const wxString& label) {
        wxButton* button = new wxButton(problemsWindow, wxID_ANY, label);
        problemsSizer->Add(button, 1, wxALL | wxEXPAND, 5);
        return button;
    };
    // Creation order here is the left-to-right order on screen; which handlers each button gets is
    // set separately in ButtonEventList.
    kpButton = addProblemButton(_("Knapsack \nProblem"));
    bppButton = addProblemButton(_("Bin Packing \nProblem"));
    lapButton = addProblemButton(_("Linear Assignment\nProblem"));
    qapButton = addProblemButton(_("Quadratic Assignment\nProblem"));
    fsspButton = addProblemButton(_("Flow Shop Scheduling\nProblem"));
    tspButton = addProblemButton(_("Travelling Salesman\nProblem"));
    cvrpButton = addProblemButton(_("Capacitated Vehicle Routing \nProblem"));
    problemsWindow->SetSizer(problemsSizer);
    // Layout places the buttons, then Fit sizes the scrolled window to the row's minimum size
    // before the frame sizer takes it.
    problemsWindow->Layout();
    problemsSizer->Fit(problemsWindow);
    // The button row and the lower row both have proportion 1 and share spare height, but the
    // maximum size above caps the button row at 150.
    frameSizer->Add(problemsWindow, 1, wxALL | wxEXPAND, 5);

    wxBoxSizer* lowerSizer = new wxBoxSizer(wxHORIZONTAL);
    wxBoxSizer* descriptionSizer = new wxBoxSizer(wxVERTICAL);
    descriptionLabel = new wxStaticText(this, wxID_ANY, _("Description:"));
    descriptionLabel->Wrap(-1);
    descriptionSizer->Add(descriptionLabel, 0, wxTOP | wxLEFT | wxRIGHT, 5);
    // Multi-line and read-only, so only ShowDescription and OnButtonLeave change its text.
    descriptionText = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                     wxDefaultSize, wxTE_MULTILINE | wxTE_READONLY);
    descriptionSizer->Add(descriptionText, 1, wxALL | wxEXPAND, 5);
    lowerSizer->Add(descriptionSizer, 1, wxEXPAND, 5);

    wxBoxSizer* commandSizer = new wxBoxSizer(wxVERTICAL);
    aboutButton = new wxButton(this, wxID_ANY, _("About"));
    commandSizer->Add(aboutButton, 0, wxALL, 5);
    exitButton = new wxButton(this, wxID_ANY, _("Exit"));
    commandSizer->Add(exitButton, 0, wxALL, 5);
    // Bottom alignment keeps About and Exit level with the lower edge of the description box.
    lowerSizer->Add(commandSizer, 0, wxALIGN_BOTTOM, 5);
    frameSizer->Add(lowerSizer, 1, wxEXPAND, 5);

    SetSizer(frameSizer);
    Layout();
    // One field with a size grip; the hints are written into that field through SetStatusText.
    statusBar = CreateStatusBar(1, wxSTB_SIZEGRIP, wxID_ANY);
    Centre(wxBOTH);

    // Must stay last: connecting earlier would hand Wire button pointers that are not yet
    // assigned.
    ConnectEvents(true);
}

MainFrameBase::~MainFrameBase()
{
    // Detaches the same handlers the constructor attached, while the buttons still exist.
    ConnectEvents(false);
}

// Pairs each button with its own click and enter handlers. The leave handler is shared and added
// in ConnectEvents, so a new button needs one line here.
std::vector<MainFrameBase::ButtonEvents> MainFrameBase::ButtonEventList()
{
    return {
        {kpButton, &MainFrameBase::OnKPButtonClick, &MainFrameBase::OnKPButtonEnter},
        {bppButton, &MainFrameBase::OnBPPButtonClick, &MainFrameBase::OnBPPButtonEnter},
        {lapButton, &MainFrameBase::OnLAPButtonClick, &MainFrameBase::OnLAPButtonEnter},
        {qapButton, &MainFrameBase::OnQAPButtonClick, &MainFrameBase::OnQAPButtonEnter},
        {fsspButton, &MainFrameBase::OnFSSPButtonClick, &MainFrameBase::OnFSSPButtonEnter},
        {tspButton, &MainFrameBase::OnTSPButtonClick, &MainFrameBase::OnTSPButtonEnter},
        {cvrpButton, &MainFrameBase::OnCVRPButtonClick, &MainFrameBase::OnCVRPButtonEnter},
        {aboutButton, &MainFrameBase::OnAboutClick, &MainFrameBase::OnAboutEnter},
        {exitButton, &MainFrameBase::OnExitClick, &MainFrameBase::OnExitEnter},
    };
}

void MainFrameBase::ConnectEvents(bool connect)
{
    // The close handler sits on the frame itself. The buttons follow with three connections each,
    // so nine buttons give 27.
    Wire(connect, this, wxEVT_CLOSE_WINDOW, &MainFrameBase::OnClose, this);
    for (const ButtonEvents& events : ButtonEventList()) {
        Wire(connect, events.button, wxEVT_BUTTON, events.click, this);
        Wire(connect, events.button, wxEVT_ENTER_WINDOW, events.enter, this);
        Wire(connect, events.button, wxEVT_LEAVE_WINDOW, &MainFrameBase::OnButtonLeave, this);
    }
}
