// The program's entry point, its application object and the factory that the
// framework calls to create it. This file stays out of the library of windows
// so that the GUI tests can link every window with their own application.

#include <wx/app.h>
#include <wx/log.h>

#include "MainFrame.h"

class MainApp : public wxApp {
public:
    // Deliberately does not call wxApp::OnInit: the program takes no command
    // line, so the framework must not parse one.
    bool OnInit() override
    {
        SetTopWindow(new MainFrame(nullptr));
        GetTopWindow()->Show(true);
        return true;
    }
};

// The factory checks the framework's build options against the signature of
// the headers this program was compiled with.
wxIMPLEMENT_APP_NO_MAIN(MainApp);

int main(int argc, char** argv)
{
    wxSetAssertHandler(nullptr);
    wxLog::SetLogLevel(wxLOG_Info);
    // GTK needs the program name to start; the arguments themselves are
    // ignored, so they never reach the framework.
    static char fallbackName[] = "velmora-gui";
    char* gtkArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    int gtkArgc = 1;
    return wxEntry(gtkArgc, gtkArgv);
}
