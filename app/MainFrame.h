#ifndef VELMORA_GUI_MAINFRAME_H
#define VELMORA_GUI_MAINFRAME_H

// The main window. It holds the whole application state: the kind of the open
// menu and one instance slot per problem kind. The menu and every dialog reach
// that state through MainFrame::Get().

#include "MainFrameBase.h"
#include "ProblemKind.h"

namespace velmora {
class IData;
class KnapsackProblem;
class BinPackingProblem;
class LinearAssignmentProblem;
class QuadraticAssignmentProblem;
class FlowShopSchedulingProblem;
class TravellingSalesmanProblem;
class CapacitatedVehicleRoutingProblem;
} // namespace velmora

class MainFrame : public MainFrameBase {
public:
    explicit MainFrame(wxWindow* parent);
    ~MainFrame() override;

    // The application's top window.
    static MainFrame* Get();

    // Owning slots, null while their kind has no instance. An instance lives
    // only while a menu is open: the menu deletes all of them when it closes.
    velmora::BinPackingProblem* bppData;
    velmora::KnapsackProblem* kpData;
    velmora::LinearAssignmentProblem* lapData;
    velmora::QuadraticAssignmentProblem* qapData;
    velmora::FlowShopSchedulingProblem* fsspData;
    velmora::TravellingSalesmanProblem* tspData;
    velmora::CapacitatedVehicleRoutingProblem* cvrpData;
    ProblemKind problemKind;

    // The slot that holds instances of `Problem` (one of the seven classes).
    template <class Problem>
    Problem*& Slot();

    // Stores a newly built instance in its kind's slot, deleting the previous
    // one. Build the new instance first, so that a failure keeps the old one.
    template <class Problem>
    void Replace(Problem* instance)
    {
        Problem*& slot = Slot<Problem>();
        if (slot != instance)
            delete slot;
        slot = instance;
    }

    // The instance of the current kind, or null.
    velmora::IData* CurrentData() const;

    // Deletes every instance and empties the slots.
    void DeleteAllData();

protected:
    void OnClose(wxCloseEvent& event) override;
    void OnKPButtonClick(wxCommandEvent& event) override;
    void OnKPButtonEnter(wxMouseEvent& event) override;
    void OnButtonLeave(wxMouseEvent& event) override;
    void OnBPPButtonClick(wxCommandEvent& event) override;
    void OnBPPButtonEnter(wxMouseEvent& event) override;
    void OnLAPButtonClick(wxCommandEvent& event) override;
    void OnLAPButtonEnter(wxMouseEvent& event) override;
    void OnQAPButtonClick(wxCommandEvent& event) override;
    void OnQAPButtonEnter(wxMouseEvent& event) override;
    void OnFSSPButtonClick(wxCommandEvent& event) override;
    void OnFSSPButtonEnter(wxMouseEvent& event) override;
    void OnTSPButtonClick(wxCommandEvent& event) override;
    void OnTSPButtonEnter(wxMouseEvent& event) override;
    void OnCVRPButtonClick(wxCommandEvent& event) override;
    void OnCVRPButtonEnter(wxMouseEvent& event) override;
    void OnAboutClick(wxCommandEvent& event) override;
    void OnAboutEnter(wxMouseEvent& event) override;
    void OnExitClick(wxCommandEvent& event) override;
    void OnExitEnter(wxMouseEvent& event) override;

private:
    void RunMenu(ProblemKind kind);
    void ShowDescription(ProblemKind kind);
};

template <> velmora::KnapsackProblem*& MainFrame::Slot<velmora::KnapsackProblem>();
template <> velmora::BinPackingProblem*& MainFrame::Slot<velmora::BinPackingProblem>();
template <> velmora::LinearAssignmentProblem*& MainFrame::Slot<velmora::LinearAssignmentProblem>();
template <> velmora::QuadraticAssignmentProblem*& MainFrame::Slot<velmora::QuadraticAssignmentProblem>();
template <> velmora::FlowShopSchedulingProblem*& MainFrame::Slot<velmora::FlowShopSchedulingProblem>();
template <> velmora::TravellingSalesmanProblem*& MainFrame::Slot<velmora::TravellingSalesmanProblem>();
template <> velmora::CapacitatedVehicleRoutingProblem*& MainFrame::Slot<velmora::CapacitatedVehicleRoutingProblem>();

#endif
