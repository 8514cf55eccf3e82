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

#include <exception>
#include <string>
#include <vector>

#include <wx/filedlg.h>
#include <wx/grid.h>

#include "DialogSupport.h"
#include "GridSupport.h"
#include "IData.h"
#include "MainFrame.h"
#include "Numbers.h"
#include "ScheduleGenerator.h"

template <class Problem>
struct EvaluationRules {
    // One item of "Evaluate as:" (shown untranslated) and the objective
    // function behind it, plain and writing the solution file.
    struct Objective {
        const char* name;
        double (*evaluate)(const Problem& instance, const velmora::Schedule& schedule);
        double (*evaluateAndSave)(const Problem& instance, const velmora::Schedule& schedule,
                                  const std::string& fileName);
    };

    // The number of objects, jobs, cities or customers: the grid's columns.
    unsigned int (*elementCount)(const Problem& instance);
    // Knapsack schedules select objects: "Generate Schedule" draws a subset,
    // the grid is emptied before a schedule is written into it, and one
    // filled cell is enough to evaluate. Other schedules are permutations
    // that fill every cell.
    bool selection;
    // Shown with the caption "Wrong schedule" when a loaded schedule fails
    // the instance's IsValidSchedule.
    const char* wrongScheduleMessage;
    std::vector<Objective> objectives;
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
            SetUpScheduleColumns(this->scheduleGrid, rules.elementCount(*instance));
        for (const auto& objective : rules.objectives)
            this->evaluateAsChoice->Append(wxString(objective.name));
        this->evaluateAsChoice->SetSelection(0);
    }

    void OnGenerateSchedule(wxCommandEvent&) override
    {
        if (rules.selection)
            this->scheduleGrid->ClearGrid();
        if (const Problem* instance = Instance()) {
            ReportingFailures(this, [&] {
                velmora::ScheduleGenerator generator;
                const unsigned int n = rules.elementCount(*instance);
                WriteSchedule(this->scheduleGrid, rules.selection ? generator.RandomSubset(n)
                                                                  : generator.RandomPermutation(n));
            });
        }
        ClearResult();
    }

    void OnLoadSchedule(wxCommandEvent&) override
    {
        wxFileDialog fileDialog(this, "Open File", wxEmptyString, wxEmptyString, scheduleWildcard,
                                wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        if (fileDialog.ShowModal() != wxID_OK)
            return;
        const Problem* instance = Instance();
        if (!instance)
            return;
        ReportingToResult([&] {
            velmora::ScheduleGenerator generator;
            const velmora::Schedule schedule = generator.Load(ToLibraryString(fileDialog.GetPath()));
            if (!instance->IsValidSchedule(schedule)) {
                ShowMessage(this, rules.wrongScheduleMessage, "Wrong schedule");
                return;
            }
            if (rules.selection)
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
        event.Enable(rules.selection ? AnyCellFilled(this->scheduleGrid)
                                     : AllCellsFilled(this->scheduleGrid));
    }

    void OnEvaluateToFile(wxCommandEvent&) override
    {
        wxFileDialog fileDialog(this, "Save As", wxEmptyString, wxEmptyString, scheduleWildcard,
                                wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
        if (fileDialog.ShowModal() != wxID_OK)
            return;
        const Problem* instance = Instance();
        if (!instance)
            return;
        const velmora::Schedule schedule = ReadSchedule(this->scheduleGrid);
        if (const auto* objective = SelectedObjective()) {
            ReportingToResult([&] {
                ShowResult(objective->evaluateAndSave(*instance, schedule,
                                                      ToLibraryString(fileDialog.GetPath())));
            });
        }
    }

    void OnBack(wxCommandEvent&) override { this->Destroy(); }

private:
    static constexpr const char* scheduleWildcard = "Text File (*.txt)|*.txt";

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
