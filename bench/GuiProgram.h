#ifndef VELMORA_BENCH_GUIPROGRAM_H
#define VELMORA_BENCH_GUIPROGRAM_H

// The start and end of a benchmark program that drives real windows: a GUI
// application object, so that GTK starts (wxEntryStart alone makes a console
// program), with no command line but the program's name, and framework logs
// sent to the standard error rather than to a modal box when idle.

#include <cstdio>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

class GuiProgram {
public:
    explicit GuiProgram(char* programName)
    {
        wxApp::SetInstance(new App);
        int argc = 1;
        char* argv[] = {programName, nullptr};
        started = wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
        if (!started) {
            std::fprintf(stderr, "cannot start the GUI (is there a display?)\n");
            return;
        }
        delete wxLog::SetActiveTarget(new wxLogStderr);
    }
    ~GuiProgram()
    {
        if (!started)
            return;
        wxTheApp->OnExit();
        wxEntryCleanup();
    }
    GuiProgram(const GuiProgram&) = delete;
    GuiProgram& operator=(const GuiProgram&) = delete;

    bool Started() const { return started; }

private:
    class App : public wxApp {
    public:
        bool OnInit() override { return true; }
    };

    bool started = false;
};

#endif
