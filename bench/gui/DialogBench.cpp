// Times what a user does in the creation, editing and evaluation dialogs at the
// largest size the program accepts, and the menu's "Load Data" and "Save Data"
// of the largest file of each kind. It drives the real windows through their
// real handlers, so it needs a display: run it under Xvfb (bench/README.md).
//
//     dialog_bench [--runs N] [--only KIND]
//
// N runs of everything (default 5), or only of one kind (KP, BPP, LAP, QAP,
// FSSP, TSP, CVRP); prints the median and the maximum of each action in
// milliseconds. The exit status is non-zero when anything went wrong.

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include <wx/app.h>
#include <wx/msgdlg.h>

#include "BinPackingProblem.h"
#include "CapacitatedVehicleRoutingProblem.h"
#include "Driving.h"
#include "FlowShopSchedulingProblem.h"
#include "GuiProgram.h"
#include "KnapsackProblem.h"
#include "LinearAssignmentProblem.h"
#include "MainFrame.h"
#include "MenuDialog.h"
#include "QuadraticAssignmentProblem.h"
#include "ScheduleGenerator.h"
#include "ScratchDir.h"
#include "TravellingSalesmanProblem.h"

namespace {

using namespace velmora;

constexpr unsigned int largest = 300;

// Each kind with its largest file, 300 elements (the flow shop: 300 jobs on
// 300 machines) of real values, whose 17-digit texts are the longest the grids
// show (every knapsack object fits, so that any schedule evaluates), and the
// labels of its creation dialog's count fields, into each of which "300" is
// typed. The dialogs are the ones the kind's menu opens. The creation dialog's
// other fields are filled alike for every kind: "1" in each minimum, "100" in
// each maximum and "1000" in the rest (capacities, depot coordinates).
struct Kind {
    ProblemKind kind;
    const char* name;
    void (*writeLargest)(const std::string& fileName);
    std::vector<const char*> countLabels;
};

using File = const std::string&;

const Kind kinds[] = {
    {ProblemKind::KP, "KP",
     [](File f) { KnapsackProblem(largest, 3000, 1, 10, 1, 100, false).Save(f); },
     {"Number of objects:"}},
    {ProblemKind::BPP, "BPP",
     [](File f) { BinPackingProblem(largest, 100, 1, 60, false).Save(f); },
     {"Number of objects:"}},
    {ProblemKind::LAP, "LAP",
     [](File f) { LinearAssignmentProblem(largest, 0, 1000, false).Save(f); },
     {"Number of objects:"}},
    {ProblemKind::QAP, "QAP",
     [](File f) { QuadraticAssignmentProblem(largest, 0, 1000, 0, 1000, 0, 1000, false).Save(f); },
     {"Number of objects:"}},
    {ProblemKind::FSSP, "FSSP",
     [](File f) { FlowShopSchedulingProblem(largest, largest, 1, 1000, false).Save(f); },
     {"Number of jobs:", "Number of machines:"}},
    {ProblemKind::TSP, "TSP",
     [](File f) { TravellingSalesmanProblem(largest, -1000, 1000, false).Save(f); },
     {"Number of cities:"}},
    {ProblemKind::CVRP, "CVRP",
     [](File f) {
         CapacitatedVehicleRoutingProblem(largest, 100, 1, 60, -1000, 1000, false).Save(f);
     },
     {"Number of customers:"}},
};

const Kind& KindOf(ProblemKind kind)
{
    for (const Kind& k : kinds)
        if (k.kind == kind)
            return k;
    throw std::logic_error("a kind without its largest file");
}

std::string ClassName(const wxDialog& dialog)
{
    const char* mangled = typeid(dialog).name();
    int status = 0;
    char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    const std::string result = status == 0 ? name : mangled;
    std::free(name);
    return result;
}

// Whether every grid of `dialog` has the largest size, and, if `filled`, a
// value in its last cell.
bool AtLargest(wxDialog* dialog, const std::string& when, bool filled)
{
    for (wxGrid* grid : Grids(dialog)) {
        const int rows = grid->GetNumberRows();
        const int cols = grid->GetNumberCols();
        if (static_cast<unsigned int>(std::max(rows, cols)) != largest
            || (filled && grid->GetCellValue(rows - 1, cols - 1).empty())) {
            Fail(dialog->GetTitle().utf8_string() + ": a grid of " + std::to_string(rows) + " x "
                 + std::to_string(cols) + (filled ? " cells, the last empty," : " cells") + " "
                 + when);
            return false;
        }
    }
    return true;
}

wxString FieldText(const wxString& label)
{
    if (label.StartsWith("Min"))
        return "1";
    if (label.StartsWith("Max"))
        return "100";
    return "1000";
}

// The figures of one run, kept only if the run had no failure.
class Run {
public:
    // The window's name may be given once it is known.
    explicit Run(Figures& figures, std::string window = "")
        : figures(figures), window(std::move(window))
    {
    }
    ~Run()
    {
        if (Failures() == failuresBefore)
            for (const Sample& sample : samples)
                figures.Add(window, sample.action, sample.painted, sample.handled);
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    void SetWindow(const std::string& name) { window = name; }

    void Add(const std::string& action, double painted, double handled = -1)
    {
        samples.push_back({action, painted, handled});
    }

    // Settles, then times `act` until `targets` were drawn again (with no
    // targets: until it returned): from its start or, for an action that
    // begins with a file dialog, from the moment the user chose the file. The
    // chooser's closing counts: the handlers close it before they work.
    template <class Act>
    bool Timed(const std::string& action, std::vector<Repaint::Target> targets, Act act,
               const ModalAnswers* chooser = nullptr)
    {
        Settle();
        Repaint repaint(std::move(targets));
        const double start = Now();
        act();
        const double returned = Now();
        double from = start;
        if (chooser != nullptr) {
            if (chooser->ChosenAt() < start) {
                Fail(action + " ran no file dialog");
                return false;
            }
            from = chooser->ChosenAt();
        }
        if (!repaint.Wait(action))
            return false;
        Add(action, Now() - from, returned - from);
        return true;
    }

private:
    struct Sample {
        std::string action;
        double painted;
        double handled;
    };
    Figures& figures;
    std::string window;
    int failuresBefore = Failures();
    std::vector<Sample> samples;
};

class Bench {
public:
    Bench(int runs, std::string only) : runs(runs), only(std::move(only))
    {
        for (const Kind& kind : kinds)
            kind.writeLargest(LargestFile(kind.kind));
        frame = new MainFrame(nullptr);
        wxTheApp->SetTopWindow(frame);
        frame->Show();
        menu = new MenuDialog(frame);
        menu->Show();
        WatchPaints(frame);
        WatchPaints(menu);
        Settle();
    }

    ~Bench()
    {
        menu->Destroy();
        frame->Destroy();
        Settle();
    }

    void RunAll()
    {
        for (int i = 0; i < runs; ++i) {
            Run run(menuFigures, "menu");
            run.Timed("repaint (reference)", {{menu, wxRect()}}, [&] { menu->Refresh(); });
        }
        for (const Kind& kind : kinds) {
            if (!Selected(kind.kind))
                continue;
            for (int i = 0; i < runs; ++i)
                Creation(kind);
            for (int i = 0; i < runs; ++i)
                Editing(kind);
            for (int i = 0; i < runs; ++i)
                Evaluation(kind);
        }
        for (const Kind& kind : kinds) {
            if (!Selected(kind.kind))
                continue;
            for (int i = 0; i < runs; ++i)
                LoadAndSave(kind);
        }
        dialogFigures.Print("Dialogs at their largest size, milliseconds from the user's action "
                            "to the end of its repaint (handled: until the handler returned; "
                            "idle: CPU per second of doing nothing, and one idle round)");
        menuFigures.Print("Menu, largest file of each kind, milliseconds from the file chosen "
                          "to the end of the repaint (Save Data draws nothing: until its "
                          "handler returned)");
    }

private:
    bool Selected(ProblemKind kind) const { return only.empty() || only == KindOf(kind).name; }

    std::string LargestFile(ProblemKind kind) const
    {
        return dir.File(std::string("largest-") + KindOf(kind).name + ".txt");
    }

    void ShowMenu(ProblemKind kind)
    {
        frame->problemKind = kind;
        menu->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    }

    // The current kind's slot holds its largest instance, loaded as a user
    // would (not timed).
    void LoadLargest(ProblemKind kind)
    {
        ShowMenu(kind);
        answers.ChooseFile(LargestFile(kind));
        if (wxButton* load = EnabledButton(menu, "Load Data"))
            Click(load);
        if (frame->CurrentData() == nullptr)
            Fail("the largest " + std::string(KindOf(kind).name) + " file did not load");
    }

    // Opens the dialog of the current kind that the menu's `button` runs,
    // whose title begins with `family`, and calls `drive` inside its modal
    // loop once it has painted; `drive` ends with Close(). Returns when the
    // dialog is gone and the menu has been drawn again.
    template <class Drive>
    void Open(Run& run, const wxString& button, const wxString& family, Drive drive)
    {
        wxButton* opener = EnabledButton(menu, button);
        if (opener == nullptr)
            return;
        Settle();
        closing.reset();
        double start = 0;
        // Whatever the button runs, except a message box.
        auto runByButton = [](wxDialog* dialog) {
            return dynamic_cast<wxMessageDialog*>(dialog) == nullptr;
        };
        answers.Drive(runByButton, [&](wxDialog* opened) {
            if (!opened->GetTitle().StartsWith(family)) {
                Fail(button.utf8_string() + " opened \"" + opened->GetTitle().utf8_string() + "\"");
                return;
            }
            run.SetWindow(ClassName(*opened));
            if (!answers.FirstPaint().Wait("open"))
                return;
            run.Add("open", Now() - start, answers.EnteredAt() - start);
            run.Timed("repaint grids (reference)", GridCells(opened), [&] {
                for (wxGrid* grid : Grids(opened))
                    grid->GetGridWindow()->Refresh();
            });
            drive(opened);
        });
        start = Now();
        Click(opener);
        if (!answers.Drove()) {
            Fail(button.utf8_string() + " opened no dialog");
            return;
        }
        if (closing && closing->repaint.Wait(closing->action))
            run.Add(closing->action, Now() - closing->start, closing->handled);
    }

    // Presses the button that closes the dialog; the time runs until the menu
    // below it has been drawn again. Nothing may run after it in the driver.
    void Close(wxWindow* dialog, const std::string& action)
    {
        wxButton* button = EnabledButton(dialog, action);
        if (button == nullptr)
            return;
        Settle();
        closing = std::make_unique<Closing>(action, menu);
        Click(button);
        closing->handled = Now() - closing->start;
    }

    // Idle with the focus where a cursor blinks, if the dialog has such a
    // field: the blinking is what wakes an idle dialog.
    void Idle(Run& run, wxDialog* dialog)
    {
        const auto fields = EditableFields(dialog);
        dialog->Raise();
        if (!fields.empty())
            fields.front().second->SetFocus();
        Settle();
        const double seconds = 1.5;
        const double cpu = CpuNow();
        RunIdle(seconds);
        run.Add("idle: CPU per second", (CpuNow() - cpu) / seconds);
        std::vector<double> rounds;
        for (int i = 0; i < 5; ++i) {
            const double start = Now();
            wxTheApp->ProcessIdle();
            rounds.push_back(Now() - start);
        }
        std::sort(rounds.begin(), rounds.end());
        run.Add("idle: one round", rounds[rounds.size() / 2]);
    }

    void EditOneCell(Run& run, wxDialog* dialog)
    {
        wxGrid* grid = Grids(dialog).front();
        // A value that differs from the one the cell holds, so that the edit is
        // a change, and small enough for every kind's limits.
        BeginCellEdit(grid, 0, 0, wxString::Format("%d.25", 1 + edits++ % 50));
        run.Timed("edit one cell", {{grid->GetGridWindow(), wxRect()}}, [&] { Commit(grid); });
    }

    void Creation(const Kind& kind)
    {
        Run run(dialogFigures);
        ShowMenu(kind.kind);
        Open(run, "Create Data", "Create Data ", [&](wxDialog* dialog) {
            std::vector<wxTextCtrl*> counts;
            for (const char* label : kind.countLabels)
                counts.push_back(FieldAfterLabel(dialog, label));
            for (const auto& [label, field] : EditableFields(dialog))
                if (std::find(counts.begin(), counts.end(), field) == counts.end())
                    field->SetValue(FieldText(label));
            for (size_t i = 0; i < counts.size(); ++i) {
                if (counts[i] == nullptr)
                    return;
                TypeAtEnd(counts[i], "3");
                TypeAtEnd(counts[i], "0");
                const std::string action = counts.size() == 1
                                               ? "type count"
                                               : std::string("type ") + kind.countLabels[i];
                if (!run.Timed(action, GridCells(dialog), [&] { TypeAtEnd(counts[i], "0"); }))
                    return;
            }
            if (!AtLargest(dialog, "after typing the counts", false))
                return;
            wxButton* generate = EnabledButton(dialog, "Generate");
            if (generate == nullptr
                || !run.Timed("Generate", GridCells(dialog), [&] { Click(generate); })
                || !AtLargest(dialog, "after Generate", true))
                return;
            EditOneCell(run, dialog);
            Idle(run, dialog);
            Close(dialog, "Create");
        });
        if (frame->CurrentData() == nullptr)
            Fail(std::string("Create stored no ") + kind.name + " instance");
    }

    void Editing(const Kind& kind)
    {
        Run run(dialogFigures);
        LoadLargest(kind.kind);
        Open(run, "Edit Data", "Edit Data ", [&](wxDialog* dialog) {
            if (!AtLargest(dialog, "when opened", true))
                return;
            EditOneCell(run, dialog);
            Idle(run, dialog);
            Close(dialog, "Done");
        });
        Open(run, "Edit Data", "Edit Data ", [&](wxDialog* dialog) { Close(dialog, "Back"); });
    }

    void Evaluation(const Kind& kind)
    {
        Run run(dialogFigures);
        LoadLargest(kind.kind);
        const std::string schedule = dir.File("schedule.txt");
        const std::string solution = dir.File("solution.txt");
        Open(run, "Evaluate", "Evaluate ", [&](wxDialog* dialog) {
            wxGrid* grid = Grids(dialog).front();
            wxTextCtrl* result = FieldAfterLabel(dialog, "Cost function value:");
            if (result == nullptr || !AtLargest(dialog, "when opened", false))
                return;
            // Every element in order: a schedule that every member accepts.
            std::vector<unsigned int> all(grid->GetNumberCols());
            std::iota(all.begin(), all.end(), 1);
            ScheduleGenerator().Save(all, schedule);

            // Generate Schedule clears the value, so that each evaluation is
            // seen to show its own.
            auto generate = [&](bool timed) {
                wxButton* button = EnabledButton(dialog, "Generate Schedule");
                if (button == nullptr)
                    return false;
                if (timed)
                    return run.Timed("Generate Schedule", {{grid->GetGridWindow(), wxRect()}},
                                     [&] { Click(button); });
                Click(button);
                return true;
            };
            auto evaluate = [&](const char* label, const std::string& file) {
                wxButton* button = EnabledButton(dialog, label);
                if (button == nullptr)
                    return false;
                if (file.empty())
                    return run.Timed(label, {AreaOf(result)}, [&] { Click(button); });
                answers.ChooseFile(file);
                return run.Timed(label, {AreaOf(result)}, [&] { Click(button); }, &answers);
            };
            if (!generate(true) || !evaluate("Evaluate", "") || !generate(false)
                || !evaluate("Evaluate To File", solution))
                return;
            wxButton* load = EnabledButton(dialog, "Load Schedule");
            if (load == nullptr)
                return;
            answers.ChooseFile(schedule);
            if (!run.Timed("Load Schedule", {{grid->GetGridWindow(), wxRect()}},
                           [&] { Click(load); }, &answers))
                return;
            Idle(run, dialog);
            Close(dialog, "Back");
        });
    }

    void LoadAndSave(const Kind& kind)
    {
        Run run(menuFigures, std::string("menu, ") + kind.name);
        ShowMenu(kind.kind);
        frame->DeleteAllData();
        menu->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        const std::string file = LargestFile(kind.kind);
        answers.ChooseFile(file);
        wxButton* load = EnabledButton(menu, "Load Data");
        // The buttons that need an instance are enabled: the menu is drawn again.
        if (load == nullptr
            || !run.Timed("Load Data", {{menu, wxRect()}}, [&] { Click(load); }, &answers))
            return;
        if (frame->CurrentData() == nullptr) {
            Fail(std::string("Load Data of the largest ") + kind.name + " file loaded nothing");
            return;
        }
        wxButton* save = EnabledButton(menu, "Save Data");
        if (save == nullptr)
            return;
        const std::string saved = dir.File("saved.txt");
        std::filesystem::remove(saved);
        answers.ChooseFile(saved);
        if (!run.Timed("Save Data", {}, [&] { Click(save); }, &answers))
            return;
        if (ReadFile(saved) != ReadFile(file))
            Fail(std::string("Save Data of the largest ") + kind.name
                 + " file wrote another file than the one loaded");
    }

    struct Closing {
        Closing(std::string action, wxWindow* menu)
            : action(std::move(action)), repaint({{menu, wxRect()}})
        {
        }
        std::string action;
        double start = Now();
        double handled = 0;
        Repaint repaint;
    };

    int runs;
    std::string only;
    ScratchDir dir;
    ModalAnswers answers;
    Figures dialogFigures;
    Figures menuFigures;
    MainFrame* frame = nullptr;
    MenuDialog* menu = nullptr;
    std::unique_ptr<Closing> closing;
    int edits = 0;
};

void ReportAssert(const wxString& file, int line, const wxString&, const wxString& condition,
                  const wxString& message)
{
    Fail("wx assertion \"" + condition.utf8_string() + "\" at " + file.utf8_string() + ":"
         + std::to_string(line) + ": " + message.utf8_string());
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 5;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--only" && i + 1 < argc) {
            only = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--runs N] [--only KP|BPP|LAP|QAP|FSSP|TSP|CVRP]\n",
                         argv[0]);
            return 2;
        }
    }

    const GuiProgram program(argv[0]);
    if (!program.Started())
        return 1;
    wxSetAssertHandler(ReportAssert);
    {
        Bench bench(runs, only);
        bench.RunAll();
    }
    return Failures() == 0 ? 0 : 1;
}
