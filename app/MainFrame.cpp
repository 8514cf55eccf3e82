/*
 * Gives the main window its behaviour. Hovering a problem button shows that kind's description,
 * and clicking it stores the kind in problemKind and runs that kind's menu modally. The seven
 * instance slots start null and are emptied by DeleteAllData, which runs from this destructor and
 * from the menu's destructor. Slot<Problem>() ties each problem class to its field for code
 * written once for all kinds, while CurrentData() picks the field by problemKind. The texts table
 * below and the kind enumeration share one order, so a new kind needs a line in both at the same
 * position.
 */
#include "MainFrame.h"

#include <string>

#include <wx/app.h>
#include <wx/intl.h>
#include <wx/strconv.h>

#include "BinPackingProblem.h"
#include "CapacitatedVehicleRoutingProblem.h"
#include "FlowShopSchedulingProblem.h"
#include "KnapsackProblem.h"
#include "LinearAssignmentProblem.h"
#include "MenuDialog.h"
#include "Messages.h"
#include "QuadraticAssignmentProblem.h"
#include "TravellingSalesmanProblem.h"

namespace {

// The menu title and hover description of one kind. The title goes through wxString's narrow
// constructor, and the description is converted with the C library's encoding.
struct KindTexts {
    const char* menuTitle;
    std::string description;
};

// Indexed by ProblemKind.
const KindTexts kindTexts[] = {
    {"Knapsack Problem",
     "Knapsack problem: Given a set of n objects and a knapsack. Each object is specified by "
     "weight and profit. Knapsack is specified by capacity. The objective is to select a subset "
     "of subjects such that the total value of the subjects is maximized and the total weight "
     "does not exceed the capacity of knapsack."},
    {"Bin Packing Problem",
     "Bin packing problem: Given a set of n objects and bins. Each object is specified by "
     "weight. Bins have the same capacity. The objective is to assign each item to one bin such "
     "that the total weight of the items in each bin does not exceed its capacity and the total "
     "number of bins used is minimized."},
    {"Linear Assignment Problem",
     "Linear assignment problem: Given a set of n jobs and a set of n machines (or workers). "
     "Given n x n matrix of costs of assigning jobs to machines. The objective is to assign each "
     "job to a machine such that the total cost is minimized."},
    {"Quadratic Assignment Problem",
     "Quadratic assignment problem: Given a set of n facilities and a set of n locations. Given "
     "three n x n matrices of flows between facilities, distances between locations and costs of "
     "assigning facilities to locations. The total cost depends on the flow between facilities "
     "multiplied by their distance and on the cost for placing a facility at a certain site. The "
     "objective is to assign each facility to a location such that the total cost is minimized."},
    {"Flow Shop Scheduling Problem",
     "Flow shop scheduling problem: Given a set of n jobs and a set of m machines. Given m x n "
     "matrix of processing times of jobs on machines. The machines are arranged in series. Each "
     "job has to be processed on each one of the m machines. All jobs have to follow the same "
     "route, i.e., they have to be processed first on machine 1, then on machine 2, and so on. "
     "After completion on one machine a job joins the queue at the next machine. The objective "
     "is to find a schedule of processing jobs on machines such that objective function (e.g. "
     "completion time of the last job) is minimized."},
    {"Travelling Salesman Problem",
     "Travelling salesman problem: Given a set of n cities located in various locations. The "
     "objective is to find a tour for a salesman who starts from a home location, visits a set "
     "of cities and returns to the original location in such a way that the total distance "
     "travelled is minimized and each city is visited exactly once."},
    {"Capacitated Vehicle Routing Problem",
     "Capacitated vehicle routing problem: Given a set of n customers located in various "
     "locations and have requirements for delivery. Given a set of vehicles with the same "
     "capacity. All vehicles begins and ends their journey at the central depot. Each vehicle "
     "serves a subset of customers and can perform no more than one way. Each customer is served "
     "by just one vehicle. The objective is to serve all customers in order not to exceed the "
     "capacity of vehicles and the total distance traveled by all vehicles is minimized."},
};

// Looks a kind up by its enumerator value, so KP (0) reads the first line and CVRP (6) the
// seventh. The value must be one of the seven kinds, since nothing checks the index.
const KindTexts& TextsOf(ProblemKind kind)
{
    return kindTexts[static_cast<int>(kind)];
}

// Instances are always deleted through the interface's virtual destructor.
template <class Problem>
void DeleteSlot(Problem*& slot)
{
    // Converting to the interface pointer first makes delete run the virtual destructor, and
    // deleting a null slot does nothing. Resetting to null lets CurrentData report no instance and
    // keeps a later Replace from deleting the same object again.
    velmora::IData* data = slot;
    delete data;
    slot = nullptr;
}

} // namespace

// Every slot starts null. problemKind starts at KP but is always overwritten by RunMenu before a
// menu opens.
MainFrame::MainFrame(wxWindow* parent)
    : MainFrameBase(parent, wxID_ANY, _("Velmora Library 1.0 GUI"), wxDefaultPosition,
                    wxSize(800, 450), wxDEFAULT_FRAME_STYLE | wxTAB_TRAVERSAL),
      bppData(nullptr), kpData(nullptr), lapData(nullptr), qapData(nullptr),
      fsspData(nullptr), tspData(nullptr), cvrpData(nullptr), problemKind(ProblemKind::KP)
{
}

// Deletes whatever instances are still held when the frame itself goes away.
MainFrame::~MainFrame()
{
    DeleteAllData();
}

// Returns null before the application exists or when the top window is not a MainFrame. The menu's
// handlers use the result unchecked, so they rely on this frame being the top window while a menu
// is open.
MainFrame* MainFrame::Get()
{
    return wxTheApp ? dynamic_cast<MainFrame*>(wxTheApp->GetTopWindow()) : nullptr;
}

// The slots by class, for the code that is written once for all seven kinds.
template <> velmora::KnapsackProblem*& MainFrame::Slot() { return kpData; }
// Each specialization binds a class to its field, so Replace<Problem> and the generic loading code
// write the right slot. The primary template is declared but never defined, so any other class
// fails at link time.
template <> velmora::BinPackingProblem*& MainFrame::Slot() { return bppData; }
template <> velmora::LinearAssignmentProblem*& MainFrame::Slot() { return lapData; }
template <> velmora::QuadraticAssignmentProblem*& MainFrame::Slot() { return qapData; }
template <> velmora::FlowShopSchedulingProblem*& MainFrame::Slot() { return fsspData; }
template <> velmora::TravellingSalesmanProblem*& MainFrame::Slot() { return tspData; }
template <> velmora::CapacitatedVehicleRoutingProblem*& MainFrame::Slot() { return cvrpData; }

// Picks the slot of problemKind and widens it to IData. The result is null when that kind has no
// instance yet.
velmora::IData* MainFrame::CurrentData() const
{
    switch (problemKind) {
    case ProblemKind::KP: return kpData;
    case ProblemKind::BPP: return bppData;
    case ProblemKind::LAP: return lapData;
    case ProblemKind::QAP: return qapData;
    case ProblemKind::FSSP: return fsspData;
    case ProblemKind::TSP: return tspData;
    case ProblemKind::CVRP: return cvrpData;
    }
    // Reached only for a value outside the seven enumerators.
    return nullptr;
}

// Empties all seven slots, not only the current kind's. A new menu therefore never meets an
// instance left by an earlier one.
void MainFrame::DeleteAllData()
{
    DeleteSlot(bppData);
    DeleteSlot(kpData);
    DeleteSlot(lapData);
    DeleteSlot(qapData);
    DeleteSlot(fsspData);
    DeleteSlot(tspData);
    DeleteSlot(cvrpData);
}

// Order matters: problemKind is set before the dialog exists, because the menu's handlers and its
// button updates read it through MainFrame::Get. ShowModal blocks until the menu closes. The
// dialog is then destroyed at scope exit, and its destructor empties every slot.
void MainFrame::RunMenu(ProblemKind kind)
{
    problemKind = kind;
    MenuDialog menu(this);
    // The kind's title goes into the dialog's label, since MenuDialog passes an empty title to its
    // base.
    menu.SetLabel(wxString(TextsOf(kind).menuTitle));
    menu.ShowModal();
}

void MainFrame::ShowDescription(ProblemKind kind)
{
    // Converts the narrow text with the C library's encoding, the same conversion ShowError uses
    // for library messages.
    descriptionText->SetValue(wxString(TextsOf(kind).description.c_str(), wxConvLibc));
}

// Destroys the frame instead of skipping the event; as the only top window its destruction lets
// the framework leave the main loop.
void MainFrame::OnClose(wxCloseEvent&) { Destroy(); }
// Each pair below forwards one fixed kind: the click opens that kind's menu and the hover shows
// its description.
void MainFrame::OnKPButtonClick(wxCommandEvent&) { RunMenu(ProblemKind::KP); }
void MainFrame::OnKPButtonEnter(wxMouseEvent&) { ShowDescription(ProblemKind::KP); }
void MainFrame::OnBPPButtonClick(wxCommandEvent&) { RunMenu(ProblemKind::BPP); }
void MainFrame::OnBPPButtonEnter(wxMouseEvent&) { ShowDescription(ProblemKind::BPP); }
void MainFrame::OnLAPButtonClick(wxCommandEvent&) { RunMenu(ProblemKind::LAP); }
void MainFrame::OnLAPButtonEnter(wxMouseEvent&) { ShowDescription(ProblemKind::LAP); }
void MainFrame::OnQAPButtonClick(wxCommandEvent&) { RunMenu(ProblemKind::QAP); }
void MainFrame::OnQAPButtonEnter(wxMouseEvent&) { ShowDescription(ProblemKind::QAP); }
void MainFrame::OnFSSPButtonClick(wxCommandEvent&) { RunMenu(ProblemKind::FSSP); }
void MainFrame::OnFSSPButtonEnter(wxMouseEvent&) { ShowDescription(ProblemKind::FSSP); }
void MainFrame::OnTSPButtonClick(wxCommandEvent&) { RunMenu(ProblemKind::TSP); }
void MainFrame::OnTSPButtonEnter(wxMouseEvent&) { ShowDescription(ProblemKind::TSP); }
void MainFrame::OnCVRPButtonClick(wxCommandEvent&) { RunMenu(ProblemKind::CVRP); }
void MainFrame::OnCVRPButtonEnter(wxMouseEvent&) { ShowDescription(ProblemKind::CVRP); }

// Bound to the leave event of all nine buttons. Leaving a problem button clears its description,
// and leaving About or Exit clears their status hint; clearing the one that is already empty
// changes nothing.
void MainFrame::OnButtonLeave(wxMouseEvent&)
{
    descriptionText->SetValue(wxEmptyString);
    // The hints go into the status bar's field rather than its window label:
    // GTK keeps a window label without showing it.
    statusBar->SetStatusText(wxEmptyString);
}

// A fixed text shown modally with its own caption, parented to the frame.
void MainFrame::OnAboutClick(wxCommandEvent&)
{
    ShowMessage(this,
                "Velmora Library GUI is a simple application with a graphical user interface (GUI). "
                "The application uses the implemented library, Velmora Library 1.0, which is the "
                "subject of the master thesis \"Velmora Library 1.0\".\n\n"
                "Author: the Velmora Library developers.",
                "About Velmora Library 1.0 GUI");
}

// About and Exit put their hints in the status bar, not in the description box that the problem
// buttons use.
void MainFrame::OnAboutEnter(wxMouseEvent&) { statusBar->SetStatusText("Show about dialog."); }
// Same effect as closing the window, except that no close event is involved.
void MainFrame::OnExitClick(wxCommandEvent&) { Destroy(); }
void MainFrame::OnExitEnter(wxMouseEvent&) { statusBar->SetStatusText("Exit application."); }
