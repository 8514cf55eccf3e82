/*
 * Gives a problem's menu its behaviour by dispatching each button through a table of per-kind
 * actions chosen by MainFrame::problemKind. Loading builds a new instance from a file and only
 * then puts it in the slot, so a failed read or an oversized instance keeps the old one. Saving
 * writes the current instance. Edit, Save and Evaluate are enabled only while the current kind has
 * an instance. Destroying the menu empties all slots, so instances do not outlive it.
 */
#include "MenuDialog.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "BinPackingProblem.h"
#include "CapacitatedVehicleRoutingProblem.h"
#include "CreateDataBPPDialog.h"
#include "CreateDataCVRPDialog.h"
#include "CreateDataFSSPDialog.h"
#include "CreateDataKPDialog.h"
#include "CreateDataLAPDialog.h"
#include "CreateDataQAPDialog.h"
#include "CreateDataTSPDialog.h"
#include "EditDataBPPDialog.h"
#include "EditDataCVRPDialog.h"
#include "EditDataFSSPDialog.h"
#include "EditDataKPDialog.h"
#include "EditDataLAPDialog.h"
#include "EditDataQAPDialog.h"
#include "EditDataTSPDialog.h"
#include "EvaluateBPPDialog.h"
#include "EvaluateCVRPDialog.h"
#include "EvaluateFSSPDialog.h"
#include "EvaluateKPDialog.h"
#include "EvaluateLAPDialog.h"
#include "EvaluateQAPDialog.h"
#include "EvaluateTSPDialog.h"
#include "FileDialogs.h"
#include "FlowShopSchedulingProblem.h"
#include "KnapsackProblem.h"
#include "LinearAssignmentProblem.h"
#include "MainFrame.h"
#include "Messages.h"
#include "Numbers.h"
#include "QuadraticAssignmentProblem.h"
#include "TravellingSalesmanProblem.h"

namespace {

using namespace velmora;

// The counts that the size limit applies to.
unsigned int LargestCount(const KnapsackProblem& p) { return p.GetNumberOfObjects(); }
unsigned int LargestCount(const BinPackingProblem& p) { return p.GetNumberOfObjects(); }
unsigned int LargestCount(const LinearAssignmentProblem& p) { return p.GetNumberOfObjects(); }
unsigned int LargestCount(const QuadraticAssignmentProblem& p) { return p.GetNumberOfObjects(); }
// A flow shop is limited by whichever count is larger; for example, 20 jobs on 60 machines counts
// as 60.
unsigned int LargestCount(const FlowShopSchedulingProblem& p)
{
    return std::max(p.GetNumberOfJobs(), p.GetNumberOfMachines());
}
unsigned int LargestCount(const TravellingSalesmanProblem& p) { return p.GetNumberOfCities(); }
unsigned int LargestCount(const CapacitatedVehicleRoutingProblem& p)
{
    return p.GetNumberOfCustomers();
}

// Reads the whole file into a new instance; only an instance within the size
// limit replaces the one in the slot.
template <class Problem>
void LoadInstance(wxWindow* menu, const std::string& fileName)
{
    // If the constructor throws, nothing has changed and the exception reaches the handler in
    // OnLoadData.
    std::unique_ptr<Problem> loaded = std::make_unique<Problem>(fileName);
    // On this early return the unique_ptr deletes the loaded instance, leaving the slot as it was.
    if (LargestCount(*loaded) > maximumDataSize) {
        ShowMessage(menu, DataSizeExceededMessage());
        return;
    }
    // release hands ownership to the slot, and Replace deletes the previous instance of this kind.
    MainFrame::Get()->Replace(loaded.release());
}

// Every dialog of the menu is created on the stack with the menu as parent
// and runs modally; its result is not used.
template <class Dialog>
void RunDialog(wxWindow* menu)
{
    // The dialog is destroyed when the function returns, after ShowModal has ended.
    Dialog dialog(menu);
    dialog.ShowModal();
}

// What the menu does for one problem kind: load an instance of its class and
// run its creation, editing and evaluation dialogs.
struct KindActions {
    // Plain function pointers, so one constant table can hold the actions of every kind.
    void (*load)(wxWindow* menu, const std::string& fileName);
    void (*create)(wxWindow* menu);
    void (*edit)(wxWindow* menu);
    void (*evaluate)(wxWindow* menu);
};

// Instantiates the load and run templates for one kind. Arguments must come in the order class,
// create, edit, evaluate.
template <class Problem, class Create, class Edit, class Evaluate>
constexpr KindActions Actions()
{
    return {LoadInstance<Problem>, RunDialog<Create>, RunDialog<Edit>, RunDialog<Evaluate>};
}

// The class and the dialogs of each kind, one entry per kind.
const KindActions& ActionsOf(ProblemKind kind)
{
    // Lines must follow ProblemKind's order. The static_assert below checks only the count, not
    // the order.
    static const KindActions table[] = {
        Actions<KnapsackProblem, CreateDataKPDialog, EditDataKPDialog, EvaluateKPDialog>(),
        Actions<BinPackingProblem, CreateDataBPPDialog, EditDataBPPDialog, EvaluateBPPDialog>(),
        Actions<LinearAssignmentProblem, CreateDataLAPDialog, EditDataLAPDialog,
                EvaluateLAPDialog>(),
        Actions<QuadraticAssignmentProblem, CreateDataQAPDialog, EditDataQAPDialog,
                EvaluateQAPDialog>(),
        Actions<FlowShopSchedulingProblem, CreateDataFSSPDialog, EditDataFSSPDialog,
                EvaluateFSSPDialog>(),
        Actions<TravellingSalesmanProblem, CreateDataTSPDialog, EditDataTSPDialog,
                EvaluateTSPDialog>(),
        Actions<CapacitatedVehicleRoutingProblem, CreateDataCVRPDialog, EditDataCVRPDialog,
                EvaluateCVRPDialog>(),
    };
    // The kinds number their table lines: KP is 0, CVRP 6.
    static_assert(std::size(table) == static_cast<size_t>(ProblemKind::CVRP) + 1);
    return table[static_cast<int>(kind)];
}

} // namespace

MenuDialog::MenuDialog(wxWindow* parent)
    : MenuDialogBase(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(450, 350),
                     wxDEFAULT_DIALOG_STYLE)
{
}

// Get can be null, for example when the top window is not a MainFrame; then there is nothing to
// delete.
MenuDialog::~MenuDialog()
{
    if (MainFrame* frame = MainFrame::Get())
        frame->DeleteAllData();
}

void MenuDialog::OnCreateData(wxCommandEvent&)
{
    // Create has no update handler, so it stays enabled even while the slot is empty.
    ActionsOf(MainFrame::Get()->problemKind).create(this);
}

void MenuDialog::OnEditData(wxCommandEvent&)
{
    ActionsOf(MainFrame::Get()->problemKind).edit(this);
}

void MenuDialog::OnEvaluateData(wxCommandEvent&)
{
    ActionsOf(MainFrame::Get()->problemKind).evaluate(this);
}

// Runs for Edit, Save and Evaluate on each UI update. In a fresh TSP menu, for example, all three
// are disabled until the TSP slot holds an instance.
void MenuDialog::OnUpdateDataButtons(wxUpdateUIEvent& event)
{
    event.Enable(MainFrame::Get()->CurrentData() != nullptr);
}

void MenuDialog::OnLoadData(wxCommandEvent&)
{
    // An empty result means no file was chosen, so nothing is read.
    const std::optional<std::string> fileName = ChooseFileToOpen(this);
    if (!fileName)
        return;
    // A read error reaches the user as the library's own message, and the slot keeps its old
    // instance.
    try {
        ActionsOf(MainFrame::Get()->problemKind).load(this, *fileName);
    } catch (const std::exception& error) {
        ShowError(this, error);
    }
}

void MenuDialog::OnSaveData(wxCommandEvent&)
{
    const std::optional<std::string> fileName = ChooseFileToSave(this);
    if (!fileName)
        return;
    // The file is chosen before the instance is checked; with no instance, nothing is written.
    const velmora::IData* data = MainFrame::Get()->CurrentData();
    if (data == nullptr)
        return;
    try {
        data->Save(*fileName);
    } catch (const std::exception& error) {
        ShowError(this, error);
    }
}

void MenuDialog::OnBack(wxCommandEvent&)
{
    Destroy();
}
