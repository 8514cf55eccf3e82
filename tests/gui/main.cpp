// The GUI tests' own program: a GUI application object (so that GTK starts),
// framework logs and assertions turned into test output and failures, and a
// last-resort hook for modal dialogs that no test expected.

#include <wx/app.h>
#include <wx/log.h>

#include "GuiTest.h"

namespace {

class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

void FailOnAssert(const wxString& file, int line, const wxString& function,
                  const wxString& condition, const wxString& message)
{
    ADD_FAILURE_AT(Utf8(file).c_str(), line)
        << "wx assertion \"" << Utf8(condition) << "\" in " << Utf8(function) << ": "
        << Utf8(message);
}

// Runs after the hooks of wxTEST_DIALOG and ModalDriver, so it sees only the
// dialogs that nothing answers.
class UnexpectedDialogHook : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dialog) override
    {
        if (dialog == DialogRunningForReal())
            return wxID_NONE;
        wxString text = dialog->GetTitle();
        if (wxMessageDialog* box = dynamic_cast<wxMessageDialog*>(dialog))
            text = box->GetMessage();
        ADD_FAILURE() << "unexpected modal dialog \"" << Utf8(text) << "\"";
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);

    wxApp::SetInstance(new TestApp);
    int wxArgc = 1;
    char* wxArgv[] = {argv[0], nullptr};
    if (!wxEntryStart(wxArgc, wxArgv) || !wxTheApp->CallOnInit()) {
        fprintf(stderr, "cannot start the GUI (is there a display?)\n");
        return 1;
    }
    // A logged error would otherwise pop up a modal box when idle.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxSetAssertHandler(FailOnAssert);
    UnexpectedDialogHook unexpectedDialogs;
    unexpectedDialogs.Register();

    const int result = RUN_ALL_TESTS();

    unexpectedDialogs.Unregister();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
