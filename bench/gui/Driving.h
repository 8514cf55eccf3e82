#ifndef VELMORA_BENCH_GUI_DRIVING_H
#define VELMORA_BENCH_GUI_DRIVING_H

// Driving the program's real windows in-process, under Xvfb, for timing: what
// a user does (a button press, a keystroke, a committed cell, a file chosen)
// and waiting until the windows it changed have been drawn again.
//
// An action's time runs from the user's input to the end of the paint that
// shows its result, so it includes the toolkit's wait for its next frame (up
// to one frame of about 17 ms); the "repaint" reference row measures that
// wait alone.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/modalhook.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

// Milliseconds of wall-clock time and of the process's CPU time.
double Now();
double CpuNow();

// Every failure is reported on stderr at once and makes the program's exit
// status non-zero; the figures of the run in which it happened are dropped.
void Fail(const std::string& message);
int Failures();

// Counts the paint events of a top-level window and of every window below it,
// with the region each one drew.
void WatchPaints(wxWindow* topLevel);

// A wait for windows to be drawn again, over a given part of them or all of
// them: construct it before the action, call Wait() after it.
class Repaint {
public:
    struct Target {
        wxWindow* window;
        wxRect area; // in the window's client coordinates; empty: anywhere
    };

    explicit Repaint(std::vector<Target> targets);
    ~Repaint();
    Repaint(const Repaint&) = delete;
    Repaint& operator=(const Repaint&) = delete;

    // Processes events until every target was drawn since construction;
    // false (and a failure) after several seconds without it.
    bool Wait(const std::string& what);

    // Called by the paint watch.
    void Painted(wxWindow* window, const wxRegion& region);

private:
    std::vector<Target> pending;
};

// The part of its parent's client area that a child control covers: GTK draws
// native controls as part of their parent window.
Repaint::Target AreaOf(wxWindow* control);
// The cell area of every grid below `parent`.
std::vector<Repaint::Target> GridCells(wxWindow* parent);

// Lets events run for a quarter of a second, and until no watched window was
// drawn for a while, as between two actions of a user: the next action starts
// from a quiet screen, its own paints are not confused with those of the
// previous one, and GTK's animations of the last change (its style
// transitions last about 200 ms, and each of their frames delays the next
// paint) are over.
void Settle();

// Runs the event loop for `seconds`, as when nobody does anything.
void RunIdle(double seconds);

// Answers the modal dialogs that the program runs. A file dialog chooses the
// path given to ChooseFile, as a user would, and returns OK without being
// shown; the next dialog for which Drive was called runs for real, and its
// driver is called from inside its modal loop. Any other modal dialog is a
// failure: it is reported and cancelled.
class ModalAnswers : public wxModalDialogHook, private wxTimer {
public:
    ModalAnswers();
    ~ModalAnswers() override;

    void ChooseFile(const std::string& path) { nextPath = path; }
    // When the user's choice was made in the last file dialog, and when that
    // chooser began to be destroyed (0 while it lives). The chooser's time is
    // the user's: an action's time starts at the choice, and GTK's closing of
    // the chooser at the end of the handler (about 8 ms) is not counted.
    double ChosenAt() const { return chosenAt; }
    double ChooserClosedFrom() const { return chooserClosedFrom; }

    // `matches` recognises the dialog; `drive` must close it as a user would.
    void Drive(std::function<bool(wxDialog*)> matches, std::function<void(wxDialog*)> drive);
    // Whether the last driven dialog ran its driver.
    bool Drove() const { return drove; }
    // When the driven dialog's ShowModal began (it was built), and the wait
    // for its first paint: of the dialog and of the cells of all its grids.
    double EnteredAt() const { return enteredAt; }
    Repaint& FirstPaint() { return *firstPaint; }

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    void Notify() override;

    std::string nextPath;
    double chosenAt = 0;
    double chooserClosedFrom = 0;
    std::function<bool(wxDialog*)> matches;
    std::function<void(wxDialog*)> drive;
    wxDialog* running = nullptr;
    bool drove = false;
    double enteredAt = 0;
    std::unique_ptr<Repaint> firstPaint;
};

// The button `label` below `parent` if a user could press it now, that is,
// enabled after the interface was updated as it is when idle; otherwise null
// and a failure.
wxButton* EnabledButton(wxWindow* parent, const wxString& label);
// Presses a button as the framework reports a click.
void Click(wxButton* button);

// Types one character at the end of a text field: one text change, as a
// keystroke makes.
void TypeAtEnd(wxTextCtrl* field, const wxString& character);

// Starts editing a cell with the grid's editor and puts `text` into the
// editor's control, as a user typing it; Commit() ends the edit as the Enter
// key does.
void BeginCellEdit(wxGrid* grid, int row, int col, const wxString& text);
void Commit(wxGrid* grid);

// Controls found below `parent` by their class and text, in creation order.
wxButton* FindButton(wxWindow* parent, const wxString& label);
// The text field that follows the static text `label`.
wxTextCtrl* FieldAfterLabel(wxWindow* parent, const wxString& label);
// Every labelled text field that the user can edit, with its label.
std::vector<std::pair<wxString, wxTextCtrl*>> EditableFields(wxWindow* parent);
std::vector<wxGrid*> Grids(wxWindow* parent);

// Median and maximum of several runs of each action, printed as a table.
class Figures {
public:
    // `painted`: until the result was drawn; `handled`: until the program's
    // handler returned to the event loop (negative: not measured).
    void Add(const std::string& window, const std::string& action, double painted,
             double handled = -1);
    void Print(const std::string& caption) const;

private:
    struct Row {
        std::string window;
        std::string action;
        std::vector<double> painted;
        std::vector<double> handled;
    };
    std::vector<Row> rows;
};

#endif
