#ifndef VELMORA_GUI_EVALUATIONDIALOG_H
#define VELMORA_GUI_EVALUATIONDIALOG_H

// What the seven evaluation dialogs share: every handler. A problem's
// evaluation dialog derives from EvaluationDialog<its layout class, its
// problem class> and hands over its EvaluationRules: the element count, the
// kind of its schedules, the "Wrong schedule" message and the "Evaluate as:"
// items with the library functions behind them.
//
// The dialog keeps no schedule and no copy of the instance: the schedule is
// the text of the grid's cells, the value the text of the result field, and
// each handler fetches the instance from the main window anew. Nothing here
// changes the instance.
//
// How to add a member: dialogs/README.md.

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include <wx/grid.h>

#include "DialogSupport.h"
#include "FileDialogs.h"
#include "GridSupport.h"
#include "IData.h"
#include "MainFrame.h"
#include "Numbers.h"
#include "ScheduleGenerator.h"

// What a schedule is: a selection of elements (the knapsack's objects), drawn
// with RandomSubset, written into an emptied grid, evaluable as soon as one
// cell is filled; or a permutation of all n elements (every other problem),
// drawn with RandomPermutation, evaluable once every cell is filled.
enum class ScheduleKind { selection, permutation };

// One item of "Evaluate as:" (shown untranslated) and the library's objective
// function behind it, plain and writing the solution file, given as member
// functions of the problem class, e.g.
//     {"Linear sum assignment problem", &LinearAssignmentProblem::EvaluateSum,
//      &LinearAssignmentProblem::EvaluateSumAndSave}
// An objective that counts (the bin packing's number of bins) is shown as a
// double like every other value.
template <class Problem>
struct EvaluationObjective {
    template <class Value>
    EvaluationObjective(const char* name,
                        Value (Problem::*evaluate)(const velmora::Schedule&) const,
                        Value (Problem::*evaluateAndSave)(const velmora::Schedule&,
                                                          const std::string&) const)
        : name(name),
          evaluate([evaluate](const Problem& instance, const velmora::Schedule& schedule) {
              return static_cast<double>((instance.*evaluate)(schedule));
          }),
          evaluateAndSave([evaluateAndSave](const Problem& instance,
                                            const velmora::Schedule& schedule,
                                            const std::string& fileName) {
              return static_cast<double>((instance.*evaluateAndSave)(schedule, fileName));
          })
    {
    }

    const char* name;
    std::function<double(const Problem&, const velmora::Schedule&)> evaluate;
    std::function<double(const Problem&, const velmora::Schedule&, const std::string&)>
        evaluateAndSave;
};

// Everything an evaluation member adds to the family, e.g.
//     const EvaluationRules<KnapsackProblem> knapsackRules = {
//         &KnapsackProblem::GetNumberOfObjects, ScheduleKind::selection,
//         "Schedule must contain values from 1 to n where n is number of objects.",
//         {{"Knapsack problem", &KnapsackProblem::Evaluate, &KnapsackProblem::EvaluateAndSave}},
//     };
template <class Problem>
struct EvaluationRules {
    using Objective = EvaluationObjective<Problem>;

    // The number of objects, jobs, cities or customers: the grid's columns.
    unsigned int (Problem::*elementCount)() const;
    ScheduleKind schedules;
    // Shown with the caption "Wrong schedule" when a loaded schedule fails
    // the instance's IsValidSchedule.
    const char* wrongScheduleMessage;
    // The items of "Evaluate as:", in order.
    std::vector<Objective> objectives;

    unsigned int ElementCount(const Problem& instance) const { return (instance.*elementCount)(); }
    bool Selection() const { return schedules == ScheduleKind::selection; }
};

// The schedule grid's columns for n elements: numbered 1 to n, each cell
// edited as a whole number from 1 to n.
void SetUpScheduleColumns(wxGrid* grid, unsigned int n);

// The numbers of the filled cells, left to right. A cell that is not a
// whole number (an empty one included) is skipped and leaves no gap; the
// library's objective function validates the rest.
velmora::Schedule ReadSchedule(const wxGrid* grid);

// Writes entry k into cell (0, k); cells beyond the schedule keep their text.
void WriteSchedule(wxGrid* grid, const velmora::Schedule& schedule);

template <class Layout, class Problem>
class EvaluationDialog : public Layout {
protected:
    EvaluationDialog(wxWindow* parent, const wxString& title, const EvaluationRules<Problem>& rules)
        : Layout(parent, wxID_ANY, title, wxDefaultPosition, problemDialogSize,
                 problemDialogStyle),
          rules(rules)
    {
        if (const Problem* instance = Instance())
            SetUpScheduleColumns(this->scheduleGrid, rules.ElementCount(*instance));
        for (const auto& objective : rules.objectives)
            this->evaluateAsChoice->Append(wxString(objective.name));
        this->evaluateAsChoice->SetSelection(0);
    }

    void OnGenerateSchedule(wxCommandEvent&) override
    {
        if (rules.Selection())
            this->scheduleGrid->ClearGrid();
        if (const Problem* instance = Instance()) {
            ReportingFailures(this, [&] {
                velmora::ScheduleGenerator generator;
                const unsigned int n = rules.ElementCount(*instance);
                WriteSchedule(this->scheduleGrid, rules.Selection()
                                                      ? generator.RandomSubset(n)
                                                      : generator.RandomPermutation(n));
            });
        }
        ClearResult();
    }

    void OnLoadSchedule(wxCommandEvent&) override
    {
        const std::optional<std::string> fileName = ChooseFileToOpen(this);
        if (!fileName)
            return;
        const Problem* instance = Instance();
        if (!instance)
            return;
        ReportingToResult([&] {
            velmora::ScheduleGenerator generator;
            const velmora::Schedule schedule = generator.Load(*fileName);
            if (!instance->IsValidSchedule(schedule)) {
                ShowMessage(this, rules.wrongScheduleMessage, "Wrong schedule");
                return;
            }
            if (rules.Selection())
                this->scheduleGrid->ClearGrid();
            WriteSchedule(this->scheduleGrid, schedule);
        });
    }

    void OnEvaluateAsChanged(wxCommandEvent&) override { ClearResult(); }

    void OnEvaluate(wxCommandEvent&) override
    {
        const Problem* instance = Instance();
        if (!instance)
            return;
        const velmora::Schedule schedule = ReadSchedule(this->scheduleGrid);
        if (const auto* objective = SelectedObjective())
            ReportingToResult([&] { ShowResult(objective->evaluate(*instance, schedule)); });
    }

    void OnUpdateEvaluate(wxUpdateUIEvent& event) override
    {
        event.Enable(rules.Selection() ? AnyCellFilled(this->scheduleGrid)
                                     : AllCellsFilled(this->scheduleGrid));
    }

    void OnEvaluateToFile(wxCommandEvent&) override
    {
        const std::optional<std::string> fileName = ChooseFileToSave(this);
        if (!fileName)
            return;
        const Problem* instance = Instance();
        if (!instance)
            return;
        const velmora::Schedule schedule = ReadSchedule(this->scheduleGrid);
        if (const auto* objective = SelectedObjective()) {
            ReportingToResult([&] {
                ShowResult(objective->evaluateAndSave(*instance, schedule, *fileName));
            });
        }
    }

    void OnBack(wxCommandEvent&) override { this->Destroy(); }

private:
    const Problem* Instance() const { return MainFrame::Get()->template Slot<Problem>(); }

    // The item chosen in "Evaluate as:", or null after telling the user that
    // the choice matches none.
    const typename EvaluationRules<Problem>::Objective* SelectedObjective()
    {
        const int index = this->evaluateAsChoice->GetSelection();
        if (index < 0 || static_cast<size_t>(index) >= rules.objectives.size()) {
            ShowMessage(this, "Unknown evaluate as choice.");
            return nullptr;
        }
        return &rules.objectives[index];
    }

    void ShowResult(double value) { this->costFunctionValueText->ChangeValue(FormatReal(value)); }
    void ClearResult() { this->costFunctionValueText->ChangeValue(wxEmptyString); }

    // A library failure clears the shown value before its message appears.
    template <class Work>
    void ReportingToResult(Work&& work)
    {
        try {
            work();
        } catch (const std::exception& error) {
            ClearResult();
            ShowError(this, error);
        }
    }

    const EvaluationRules<Problem>& rules;
};

#endif
