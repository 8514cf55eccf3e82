/*
 * Helpers that let a benchmark press a wxWidgets program's buttons and time how long its windows
 * take to redraw. Every watched window reports its paints to the live Repaint objects.
 * Repaint::Wait runs a nested event loop until each of its targets has been painted. Settle and
 * RunIdle run loops that a LoopTimer ends. ModalAnswers answers each modal dialog: file choosers
 * get a path, and one armed dialog gets its driver from a timer. Failures are printed and counted
 * rather than thrown, and Figures gathers each window's and action's timings to print medians.
 */
#include "Driving.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <set>

#include <wx/evtloop.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/utils.h>

namespace {

// Converts the chosen clock's seconds and nanoseconds to fractional milliseconds, e.g. 2 s and
// 500000 ns give 2000.5.
double Milliseconds(clockid_t clock)
{
    timespec now;
    clock_gettime(clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Counts every Fail; a caller can compare it before and after a piece of work to learn whether
// that work failed.
int failures = 0;

// Windows whose paint and destroy handlers are already bound, so that watching a window twice
// binds it once; destroyed windows leave the set.
std::set<wxWindow*> watched;
// Every Repaint alive, in order of construction; each paint is offered to all of them.
std::vector<Repaint*> waiting;
// When any watched window last painted; Settle waits until this is 100 ms old.
double lastPaint = 0;

// Ends a nested event loop after `milliseconds`, from inside it.
class LoopTimer : public wxTimer {
public:
    // Starts itself on construction; with no `done` the first tick ends the loop, otherwise every
    // tick asks `done`.
    LoopTimer(wxEventLoopBase& loop, std::function<bool()> done, int milliseconds, bool repeat)
        : loop(loop), done(std::move(done))
    {
        Start(milliseconds, repeat ? wxTIMER_CONTINUOUS : wxTIMER_ONE_SHOT);
    }
    void Notify() override
    {
        if (!done || done()) {
            Stop();
            loop.ScheduleExit();
        }
    }

private:
    wxEventLoopBase& loop;
    std::function<bool()> done;
};

// The loop in which a Repaint waits, ended by the paint it waits for.
wxEventLoopBase* repaintLoop = nullptr;

// Depth first, each child right after its parent, so that a field comes after the label placed
// before it. FieldAfterLabel and EditableFields rely on this order.
void Flatten(wxWindow* parent, std::vector<wxWindow*>& windows)
{
    for (wxWindow* child : parent->GetChildren()) {
        windows.push_back(child);
        // A grid's own windows (its editor's control among them) are not
        // controls of the dialog.
        if (!dynamic_cast<wxGrid*>(child))
            Flatten(child, windows);
    }
}

std::vector<wxWindow*> Flat(wxWindow* parent)
{
    std::vector<wxWindow*> windows;
    Flatten(parent, windows);
    return windows;
}

// Skip lets the window's own handler still draw. The loop runs over a copy of `waiting`, so a
// Repaint created or destroyed during it does not disturb the iteration.
void OnPaint(wxPaintEvent& event)
{
    event.Skip();
    lastPaint = Now();
    wxWindow* window = static_cast<wxWindow*>(event.GetEventObject());
    const wxRegion region = window->GetUpdateRegion();
    for (Repaint* repaint : std::vector<Repaint*>(waiting))
        repaint->Painted(window, region);
}

void OnDestroy(wxWindowDestroyEvent& event)
{
    event.Skip();
    watched.erase(static_cast<wxWindow*>(event.GetEventObject()));
}

// Unlike Flatten, this descends into grids, so the paints of a grid's cell window are seen too.
void Watch(wxWindow* window)
{
    if (watched.insert(window).second) {
        window->Bind(wxEVT_PAINT, OnPaint);
        window->Bind(wxEVT_DESTROY, OnDestroy);
    }
    for (wxWindow* child : window->GetChildren())
        Watch(child);
}

} // namespace

// Monotonic, so a change of the wall clock cannot skew a timing.
double Now()
{
    return Milliseconds(CLOCK_MONOTONIC);
}

// CPU time used by the whole process, in milliseconds.
double CpuNow()
{
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

// Never stops the benchmark: callers return early themselves, and the exit status comes from
// Failures.
void Fail(const std::string& message)
{
    std::fprintf(stderr, "FAILED: %s\n", message.c_str());
    ++failures;
}

int Failures()
{
    return failures;
}

void WatchPaints(wxWindow* topLevel)
{
    Watch(topLevel);
}

Repaint::Repaint(std::vector<Target> targets) : pending(std::move(targets))
{
    waiting.push_back(this);
}

Repaint::~Repaint()
{
    waiting.erase(std::remove(waiting.begin(), waiting.end(), this), waiting.end());
}

// A target is met when its own window paints and either its area is empty, so that any paint
// counts, or the update region overlaps the area at least partly. Once none remain, the loop Wait
// runs is told to exit.
void Repaint::Painted(wxWindow* window, const wxRegion& region)
{
    pending.erase(std::remove_if(pending.begin(), pending.end(),
                                 [&](const Target& target) {
                                     return target.window == window
                                            && (target.area.IsEmpty()
                                                || region.Contains(target.area) != wxOutRegion);
                                 }),
                  pending.end());
    if (pending.empty() && repaintLoop != nullptr)
        repaintLoop->ScheduleExit();
}

// A repaint that happened during the action already emptied `pending`, and then no loop runs.
// Otherwise the loop ends at the last awaited paint, or after 10 s, which counts as a failure.
bool Repaint::Wait(const std::string& what)
{
    if (!pending.empty()) {
        wxGUIEventLoop loop;
        LoopTimer timeout(loop, nullptr, 10000, false);
        repaintLoop = &loop;
        loop.Run();
        repaintLoop = nullptr;
    }
    if (!pending.empty())
        Fail("no repaint after " + what);
    return pending.empty();
}

// GetRect is in the parent's coordinates, so the target is the parent's paint over the control's
// rectangle.
Repaint::Target AreaOf(wxWindow* control)
{
    return {control->GetParent(), control->GetRect()};
}

// An empty area: any paint of a grid's cell window counts.
std::vector<Repaint::Target> GridCells(wxWindow* parent)
{
    std::vector<Repaint::Target> targets;
    for (wxGrid* grid : Grids(parent))
        targets.push_back({grid->GetGridWindow(), wxRect()});
    return targets;
}

// Runs events for at least 250 ms and until no paint has come for 100 ms, checked every 5 ms.
// Paints that keep arriving every 50 ms end it at the 3000 ms cap.
void Settle()
{
    const double start = Now();
    wxGUIEventLoop loop;
    LoopTimer quiet(
        loop,
        [start] {
            const double now = Now();
            return (now - start >= 250 && now - lastPaint >= 100) || now - start >= 3000;
        },
        5, true);
    loop.Run();
}

// Lets events run undisturbed for the given time, e.g. 1.5 s becomes a one-shot 1500 ms timer.
void RunIdle(double seconds)
{
    wxGUIEventLoop loop;
    LoopTimer end(loop, nullptr, static_cast<int>(seconds * 1000), false);
    loop.Run();
}

ModalAnswers::ModalAnswers()
{
    Register();
}

ModalAnswers::~ModalAnswers()
{
    Unregister();
}

// Arms one dialog: the next modal dialog that `matching` accepts is driven by `driver`.
void ModalAnswers::Drive(std::function<bool(wxDialog*)> matching,
                         std::function<void(wxDialog*)> driver)
{
    matches = std::move(matching);
    drive = std::move(driver);
    drove = false;
}

// File dialogs are never shown: the pending path is set and wxID_OK is returned. The armed dialog
// returns wxID_NONE, so it runs modally as usual while a 1 ms timer starts its driver. Any other
// dialog fails and is cancelled.
int ModalAnswers::Enter(wxDialog* dialog)
{
    if (wxFileDialog* chooser = dynamic_cast<wxFileDialog*>(dialog)) {
        if (nextPath.empty()) {
            Fail("a file dialog that the benchmark did not expect");
            return wxID_CANCEL;
        }
        // GTK takes the path asynchronously.
        const wxString path = wxString::FromUTF8(nextPath);
        chooser->SetPath(path);
        const double start = Now();
        // Polls for up to 5 s, letting events run, until the chooser reports the path.
        while (chooser->GetPath() != path && Now() - start < 5000) {
            wxYield();
            wxMilliSleep(1);
        }
        nextPath.clear();
        // The program's handlers keep their chooser until they return.
        chooser->Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& event) {
            event.Skip();
            chooserClosedFrom = Now();
        });
        chosenAt = Now();
        chooserClosedFrom = 0;
        if (chooser->GetPath() != path) {
            Fail("the file dialog did not take " + path.utf8_string());
            return wxID_CANCEL;
        }
        return wxID_OK;
    }
    // Only one dialog per Drive, and not while another driven one is still running.
    if (matches && running == nullptr && matches(dialog)) {
        matches = nullptr;
        running = dialog;
        enteredAt = Now();
        WatchPaints(dialog);
        std::vector<Repaint::Target> targets = GridCells(dialog);
        targets.push_back({dialog, wxRect()});
        firstPaint = std::make_unique<Repaint>(std::move(targets));
        StartOnce(1);
        return wxID_NONE;
    }
    wxString text = dialog->GetTitle();
    if (wxMessageDialog* box = dynamic_cast<wxMessageDialog*>(dialog))
        text = box->GetMessage();
    Fail("unexpected modal dialog \"" + text.utf8_string() + "\"");
    return wxID_CANCEL;
}

void ModalAnswers::Exit(wxDialog* dialog)
{
    if (dialog == running)
        running = nullptr;
}

// Runs from a timer rather than from CallAfter: idle processing deletes the
// windows closed with Destroy(), and the program's dialogs live on the stack
// of the handler that runs them until ShowModal returns. For the same reason
// a driver must not let events run after it closed its dialog.
void ModalAnswers::Notify()
{
    // The driver is moved out first so that it runs only once. A dialog it left modal is ended, so
    // that ShowModal returns and the benchmark goes on.
    if (running == nullptr)
        return;
    wxDialog* dialog = running;
    drove = true;
    const auto driver = std::move(drive);
    drive = nullptr;
    driver(dialog);
    if (running == dialog && dialog->IsModal()) {
        Fail("the driver left \"" + dialog->GetTitle().utf8_string() + "\" open");
        dialog->EndModal(wxID_CANCEL);
    }
}

wxButton* FindButton(wxWindow* parent, const wxString& label)
{
    for (wxWindow* window : Flat(parent))
        if (wxButton* button = dynamic_cast<wxButton*>(window))
            if (button->GetLabel() == label)
                return button;
    return nullptr;
}

// The update-UI pass makes the enabled state reflect the current data before it is checked.
wxButton* EnabledButton(wxWindow* parent, const wxString& label)
{
    wxButton* button = FindButton(parent, label);
    if (button == nullptr) {
        Fail("no button \"" + label.utf8_string() + "\"");
        return nullptr;
    }
    wxGetTopLevelParent(button)->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    if (!button->IsEnabled()) {
        Fail("\"" + label.utf8_string() + "\" is disabled");
        return nullptr;
    }
    return button;
}

// Sends the button event straight to the button, so the handler has run, modal loops included, by
// the time Click returns.
void Click(wxButton* button)
{
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
}

// Appends at the end, as a keystroke after the existing text would.
void TypeAtEnd(wxTextCtrl* field, const wxString& character)
{
    field->SetInsertionPointEnd();
    field->WriteText(character);
}

// GetCellEditor hands out a reference, which DecRef gives back while the grid keeps the editor and
// its control.
void BeginCellEdit(wxGrid* grid, int row, int col, const wxString& text)
{
    grid->SetGridCursor(row, col);
    grid->MakeCellVisible(row, col);
    grid->EnableCellEditControl();
    wxGridCellEditor* editor = grid->GetCellEditor(row, col);
    wxControl* control = editor->GetControl();
    editor->DecRef();
    if (wxTextCtrl* field = dynamic_cast<wxTextCtrl*>(control)) {
        field->SetValue(text);
    } else if (wxSpinCtrl* spin = dynamic_cast<wxSpinCtrl*>(control)) {
        long number = 0;
        text.ToLong(&number);
        spin->SetValue(static_cast<int>(number));
    } else {
        Fail("a cell editor that the benchmark cannot type into");
    }
}

// Closing the editor is what stores its value in the cell.
void Commit(wxGrid* grid)
{
    grid->DisableCellEditControl();
}

// The first text control after the static text with exactly this label, e.g. the field after "Cost
// function value:".
wxTextCtrl* FieldAfterLabel(wxWindow* parent, const wxString& label)
{
    const std::vector<wxWindow*> windows = Flat(parent);
    auto it = std::find_if(windows.begin(), windows.end(), [&](wxWindow* window) {
        return dynamic_cast<wxStaticText*>(window) && window->GetLabel() == label;
    });
    for (; it != windows.end(); ++it)
        if (wxTextCtrl* field = dynamic_cast<wxTextCtrl*>(*it))
            return field;
    Fail("no field labelled \"" + label.utf8_string() + "\"");
    return nullptr;
}

// Pairs each editable text control with the last static text before it; read-only fields are
// skipped, and a field before any label gets an empty label.
std::vector<std::pair<wxString, wxTextCtrl*>> EditableFields(wxWindow* parent)
{
    std::vector<std::pair<wxString, wxTextCtrl*>> fields;
    wxString label;
    for (wxWindow* window : Flat(parent)) {
        if (dynamic_cast<wxStaticText*>(window))
            label = window->GetLabel();
        else if (wxTextCtrl* field = dynamic_cast<wxTextCtrl*>(window))
            if (field->IsEditable())
                fields.emplace_back(label, field);
    }
    return fields;
}

std::vector<wxGrid*> Grids(wxWindow* parent)
{
    std::vector<wxGrid*> grids;
    for (wxWindow* window : Flat(parent))
        if (wxGrid* grid = dynamic_cast<wxGrid*>(window))
            grids.push_back(grid);
    return grids;
}

// Rows keep the order of their first sample; a negative `handled`, the default, means none was
// measured.
void Figures::Add(const std::string& window, const std::string& action, double painted,
                  double handled)
{
    auto row = std::find_if(rows.begin(), rows.end(), [&](const Row& r) {
        return r.window == window && r.action == action;
    });
    if (row == rows.end())
        row = rows.insert(rows.end(), Row{window, action, {}, {}});
    row->painted.push_back(painted);
    if (handled >= 0)
        row->handled.push_back(handled);
}

namespace {

// Takes a copy to sort: {3,1,2} gives 2, and {4,1,3,2} gives (2+3)/2 = 2.5.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

// The handled column appears only on rows that recorded a handled time.
void Figures::Print(const std::string& caption) const
{
    std::printf("\n%s\n", caption.c_str());
    std::printf("%-28s %-34s %4s %9s %9s %9s\n", "window", "action", "runs", "median", "max",
                "handled");
    for (const Row& row : rows) {
        std::printf("%-28s %-34s %4zu %9.1f %9.1f", row.window.c_str(), row.action.c_str(),
                    row.painted.size(), Median(row.painted),
                    *std::max_element(row.painted.begin(), row.painted.end()));
        if (!row.handled.empty())
            std::printf(" %9.1f", Median(row.handled));
        std::printf("\n");
    }
    std::fflush(stdout);
}

