// The harness must turn surprises into failures: a test that meets an
// unexpected dialog or a framework assertion fails and goes on, never hangs.

#include <gtest/gtest-spi.h>

#include "GuiTest.h"
#include "Messages.h"

namespace {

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
    EXPECT_NONFATAL_FAILURE(
        wxTEST_DIALOG(ShowMessage(nullptr, "text", "caption"), ExpectMessageBox("text")),
        "caption");
    EXPECT_NONFATAL_FAILURE(wxTEST_DIALOG(ShowMessage(nullptr, "other"), ExpectMessageBox("text")),
                            "other");
}

TEST(Harness, FrameworkAssertionsFail)
{
    EXPECT_NONFATAL_FAILURE(wxFAIL_MSG("broken invariant"), "broken invariant");
}

} // namespace
