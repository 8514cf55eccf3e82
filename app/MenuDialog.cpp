#include "MenuDialog.h"

#include <algorithm>
#include <memory>
#include <string>

#include <wx/filedlg.h>

#include "BinPackingProblem.h"
#include "CapacitatedVehicleRoutingProblem.h"
#include "CreateDataKPDialog.h"
#include "EditDataKPDialog.h"
#include "EvaluateKPDialog.h"
#include "FlowShopSchedulingProblem.h"
#include "KnapsackProblem.h"
#include "LinearAssignmentProblem.h"
#include "MainFrame.h"
#include "Messages.h"
#include "QuadraticAssignmentProblem.h"
#include "TravellingSalesmanProblem.h"

namespace {

const char* const instanceWildcard = "Text File (*.txt)|*.txt";

// The grids of the dialogs are built for at most this many elements.
const int maximumDataSize = 300;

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
    if (LargestCount(*loaded) > static_cast<unsigned int>(maximumDataSize)) {
        ShowMessage(menu, wxString::Format(
            "The maximum data size exceeded. GUI supports data up to the size %d.",
            maximumDataSize));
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

// The three dialog handlers dispatch on the kind, one line per kind:
//     case ProblemKind::KP: RunDialog<CreateDataKPDialog>(this); break;
void MenuDialog::OnCreateData(wxCommandEvent&)
{
    switch (MainFrame::Get()->problemKind) {
    case ProblemKind::KP: RunDialog<CreateDataKPDialog>(this); break;
    case ProblemKind::BPP: break;
    case ProblemKind::LAP: break;
    case ProblemKind::QAP: break;
    case ProblemKind::FSSP: break;
    case ProblemKind::TSP: break;
    case ProblemKind::CVRP: break;
    }
}

void MenuDialog::OnEditData(wxCommandEvent&)
{
    switch (MainFrame::Get()->problemKind) {
    case ProblemKind::KP: RunDialog<EditDataKPDialog>(this); break;
    case ProblemKind::BPP: break;
    case ProblemKind::LAP: break;
    case ProblemKind::QAP: break;
    case ProblemKind::FSSP: break;
    case ProblemKind::TSP: break;
    case ProblemKind::CVRP: break;
    }
}

void MenuDialog::OnEvaluateData(wxCommandEvent&)
{
    switch (MainFrame::Get()->problemKind) {
    case ProblemKind::KP: RunDialog<EvaluateKPDialog>(this); break;
    case ProblemKind::BPP: break;
    case ProblemKind::LAP: break;
    case ProblemKind::QAP: break;
    case ProblemKind::FSSP: break;
    case ProblemKind::TSP: break;
    case ProblemKind::CVRP: break;
    }
}

void MenuDialog::OnUpdateDataButtons(wxUpdateUIEvent& event)
{
    event.Enable(MainFrame::Get()->CurrentData() != nullptr);
}

void MenuDialog::OnLoadData(wxCommandEvent&)
{
    wxFileDialog dialog(this, "Open File", wxEmptyString, wxEmptyString, instanceWildcard,
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return;
    try {
        const std::string fileName = ToLibraryString(dialog.GetPath());
        switch (MainFrame::Get()->problemKind) {
        case ProblemKind::KP: LoadInstance<velmora::KnapsackProblem>(this, fileName); break;
        case ProblemKind::BPP: LoadInstance<velmora::BinPackingProblem>(this, fileName); break;
        case ProblemKind::LAP: LoadInstance<velmora::LinearAssignmentProblem>(this, fileName); break;
        case ProblemKind::QAP: LoadInstance<velmora::QuadraticAssignmentProblem>(this, fileName); break;
        case ProblemKind::FSSP: LoadInstance<velmora::FlowShopSchedulingProblem>(this, fileName); break;
        case ProblemKind::TSP: LoadInstance<velmora::TravellingSalesmanProblem>(this, fileName); break;
        case ProblemKind::CVRP: LoadInstance<velmora::CapacitatedVehicleRoutingProblem>(this, fileName); break;
        }
    } catch (const std::exception& error) {
        ShowError(this, error);
    }
}

void MenuDialog::OnSaveData(wxCommandEvent&)
{
    wxFileDialog dialog(this, "Save As", wxEmptyString, wxEmptyString, instanceWildcard,
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const velmora::IData* data = MainFrame::Get()->CurrentData();
    if (data == nullptr)
        return;
    try {
        data->Save(ToLibraryString(dialog.GetPath()));
    } catch (const std::exception& error) {
        ShowError(this, error);
    }
}

void MenuDialog::OnBack(wxCommandEvent&)
{
    Destroy();
}
