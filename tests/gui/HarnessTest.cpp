// The harness must turn surprises into failures: a test that meets an
// unexpected dialog or a framework assertion fails and goes on, never hangs.

#include <gtest/gtest-spi.h>

#include "GuiTest.h"
#include "Messages.h"

namespace {

// The first call meets no expectation, so the harness's global hook fails and cancels it. The
// second meets an expectation for a file dialog, which the testing hook reports as a message box
// shown unexpectedly. The third expects a box that is never shown, reported when wxTEST_DIALOG
// ends. Each failure is nonfatal, so the test goes on.
TEST(Harness, UnexpectedDialogsFailAndAreCancelled)
{
    EXPECT_NONFATAL_FAILURE(ShowMessage(nullptr, "surprise"),
                            "unexpected modal dialog \"surprise\"");
    EXPECT_NONFATAL_FAILURE(
        wxTEST_DIALOG(ShowMessage(nullptr, "surprise"), ExpectFileDialog("/tmp/x.txt")),
        "A message box \"surprise\" was shown unexpectedly");
    EXPECT_NONFATAL_FAILURE(wxTEST_DIALOG((void)0, ExpectMessageBox("never")),
                            "Expected message box \"never\" was not shown.");
}

TEST(Harness, MessageBoxExpectationChecksTextAndCaption)
{
    // The box is answered with OK even when the checks fail; the failure message names the
    // mismatching caption, or the text "other" that was shown instead.
    EXPECT_NONFATAL_FAILURE(
        wxTEST_DIALOG(ShowMessage(nullptr, "text", "caption"), ExpectMessageBox("text")),
        "caption");
    EXPECT_NONFATAL_FAILURE(wxTEST_DIALOG(ShowMessage(nullptr, "other"), ExpectMessageBox("text")),
                            "other");
}

TEST(Harness, FileDialogExpectationChecksTitleWildcardFlagsAndDefaults)
{
    const wxString wildcard = "Text File (*.txt)|*.txt";
    const long style = wxFD_OPEN | wxFD_FILE_MUST_EXIST;
    // A real wxFileDialog built on the stack from the given arguments; the expectation answers it,
    // so ShowModal returns without the dialog appearing.
    auto open = [&](const wxString& title, const wxString& folder, const wxString& file,
                    const wxString& filter, long flags) {
        wxFileDialog dialog(nullptr, title, folder, file, filter, flags);
        dialog.ShowModal();
    };
    auto expectation = [&] {
        // Cancelling skips choosing a path, so only the Checking comparisons can fail.
        return ExpectFileDialog("", wxID_CANCEL).Checking("Open File", wildcard, style);
    };
    wxTEST_DIALOG(open("Open File", "", "", wildcard, style), expectation());
    const struct {
        const char* title;
        const char* folder;
        const char* file;
        const char* filter;
        long flags;
        const char* failure;
    } wrong[] = {
        {"Open", "", "", "Text File (*.txt)|*.txt", style, "Open"},
        {"Open File", "", "", "*.txt", style, "*.txt"},
        {"Open File", "", "", "Text File (*.txt)|*.txt", wxFD_OPEN, "GetWindowStyleFlag"},
        {"Open File", "/tmp", "", "Text File (*.txt)|*.txt", style, "/tmp"},
        {"Open File", "", "a.txt", "Text File (*.txt)|*.txt", style, "a.txt"},
    };
    for (const auto& c : wrong) {
        EXPECT_NONFATAL_FAILURE(
            wxTEST_DIALOG(open(c.title, c.folder, c.file, c.filter, c.flags), expectation()),
            c.failure);
    }
}

TEST(Harness, FrameworkAssertionsFail)
{
    // This passes only if a framework assertion reaches the test as a nonfatal failure carrying
    // its message, rather than aborting the run or stopping it in a dialog.
    EXPECT_NONFATAL_FAILURE(wxFAIL_MSG("broken invariant"), "broken invariant");
}

} // namespace
