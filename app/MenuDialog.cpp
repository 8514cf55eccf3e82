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

// The counts that the size limit applies to.
unsigned int LargestCount(const velmora::KnapsackProblem& p) { return p.GetNumberOfObjects(); }
unsigned int LargestCount(const velmora::BinPackingProblem& p) { return p.GetNumberOfObjects(); }
unsigned int LargestCount(const velmora::LinearAssignmentProblem& p) { return p.GetNumberOfObjects(); }
unsigned int LargestCount(const velmora::QuadraticAssignmentProblem& p) { return p.GetNumberOfObjects(); }
unsigned int LargestCount(const velmora::FlowShopSchedulingProblem& p)
{
    return std::max(p.GetNumberOfJobs(), p.GetNumberOfMachines());
}
unsigned int LargestCount(const velmora::TravellingSalesmanProblem& p) { return p.GetNumberOfCities(); }
unsigned int LargestCount(const velmora::CapacitatedVehicleRoutingProblem& p) { return p.GetNumberOfCustomers(); }

// Reads the whole file into a new instance; only an instance within the size
// limit replaces the one in the slot.
template <class Problem>
void LoadInstance(wxWindow* menu, const std::string& fileName)
{
    std::unique_ptr<Problem> loaded = std::make_unique<Problem>(fileName);
    if (LargestCount(*loaded) > maximumDataSize) {
        ShowMessage(menu, DataSizeExceededMessage());
        return;
    }
    MainFrame::Get()->Replace(loaded.release());
}

// Every dialog of the menu is created on the stack with the menu as parent
// and runs modally; its result is not used.
template <class Dialog>
void RunDialog(wxWindow* menu)
{
    Dialog dialog(menu);
    dialog.ShowModal();
}

// The creation, editing and evaluation dialogs of one problem kind.
struct KindDialogs {
    void (*create)(wxWindow* menu);
    void (*edit)(wxWindow* menu);
    void (*evaluate)(wxWindow* menu);
};

template <class Create, class Edit, class Evaluate>
constexpr KindDialogs Dialogs()
{
    return {RunDialog<Create>, RunDialog<Edit>, RunDialog<Evaluate>};
}

// The dialogs that the menu opens for a kind, one line per kind.
const KindDialogs& DialogsOf(ProblemKind kind)
{
    static const KindDialogs table[] = {
        Dialogs<CreateDataKPDialog, EditDataKPDialog, EvaluateKPDialog>(),
        Dialogs<CreateDataBPPDialog, EditDataBPPDialog, EvaluateBPPDialog>(),
        Dialogs<CreateDataLAPDialog, EditDataLAPDialog, EvaluateLAPDialog>(),
        Dialogs<CreateDataQAPDialog, EditDataQAPDialog, EvaluateQAPDialog>(),
        Dialogs<CreateDataFSSPDialog, EditDataFSSPDialog, EvaluateFSSPDialog>(),
        Dialogs<CreateDataTSPDialog, EditDataTSPDialog, EvaluateTSPDialog>(),
        Dialogs<CreateDataCVRPDialog, EditDataCVRPDialog, EvaluateCVRPDialog>(),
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

MenuDialog::~MenuDialog()
{
    if (MainFrame* frame = MainFrame::Get())
        frame->DeleteAllData();
}

void MenuDialog::OnCreateData(wxCommandEvent&)
{
    DialogsOf(MainFrame::Get()->problemKind).create(this);
}

void MenuDialog::OnEditData(wxCommandEvent&)
{
    DialogsOf(MainFrame::Get()->problemKind).edit(this);
}

void MenuDialog::OnEvaluateData(wxCommandEvent&)
{
    DialogsOf(MainFrame::Get()->problemKind).evaluate(this);
}

void MenuDialog::OnUpdateDataButtons(wxUpdateUIEvent& event)
{
    event.Enable(MainFrame::Get()->CurrentData() != nullptr);
}

void MenuDialog::OnLoadData(wxCommandEvent&)
{
    const std::optional<std::string> fileName = ChooseFileToOpen(this);
    if (!fileName)
        return;
    try {
        switch (MainFrame::Get()->problemKind) {
        case ProblemKind::KP: LoadInstance<velmora::KnapsackProblem>(this, *fileName); break;
        case ProblemKind::BPP: LoadInstance<velmora::BinPackingProblem>(this, *fileName); break;
        case ProblemKind::LAP: LoadInstance<velmora::LinearAssignmentProblem>(this, *fileName); break;
        case ProblemKind::QAP: LoadInstance<velmora::QuadraticAssignmentProblem>(this, *fileName); break;
        case ProblemKind::FSSP: LoadInstance<velmora::FlowShopSchedulingProblem>(this, *fileName); break;
        case ProblemKind::TSP: LoadInstance<velmora::TravellingSalesmanProblem>(this, *fileName); break;
        case ProblemKind::CVRP: LoadInstance<velmora::CapacitatedVehicleRoutingProblem>(this, *fileName); break;
        }
    } catch (const std::exception& error) {
        ShowError(this, error);
    }
}

void MenuDialog::OnSaveData(wxCommandEvent&)
{
    const std::optional<std::string> fileName = ChooseFileToSave(this);
    if (!fileName)
        return;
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
