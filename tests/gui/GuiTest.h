#ifndef VELMORA_GUI_TESTS_GUITEST_H
#define VELMORA_GUI_TESTS_GUITEST_H

// Shared harness of the in-process GUI tests. Include this header instead of
// wx/testing.h: it installs a dialog hook that fails the test, rather than
// hanging, when a modal dialog appears that no expectation answers.
//
// Answering modal dialogs:
//     wxTEST_DIALOG(Click(button),
//                   ExpectFileDialog("/tmp/x.txt").Checking("Open File", wildcard, wxFD_OPEN),
//                   ExpectMessageBox("Error opening file /tmp/x.txt"));
// Expectations are consumed in order, also by dialogs nested in a dialog that
// an ExpectDialog callback drives.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "ScratchDir.h"

// The stock hook leaves an unanswered dialog to really run modally, which
// hangs a test under Xvfb; this one reports it as a test failure and cancels it.
class FailingTestingModalHook;
#define wxTEST_DIALOG_HOOK_CLASS FailingTestingModalHook
#include <wx/testing.h>

inline std::string Utf8(const wxString& text)
{
    return text.utf8_string();
}

class FailingTestingModalHook : public wxTestingModalHook {
public:
    FailingTestingModalHook(const char* file, int line, const char* function)
        : wxTestingModalHook(file, line, function), file(file), line(line)
    {
    }

protected:
    int Enter(wxDialog* dialog) override
    {
        const int result = wxTestingModalHook::Enter(dialog);
        return result == wxID_NONE ? wxID_CANCEL : result;
    }

    void ReportFailure(const wxString& message) override
    {
        ADD_FAILURE_AT(file, line) << Utf8(message);
    }

private:
    const char* file;
    int line;
};

// The one dialog that a ModalDriver lets run for real; the harness's global
// hook (tests/gui/main.cpp) fails and cancels every other unanswered dialog.
inline wxDialog*& DialogRunningForReal()
{
    static wxDialog* dialog = nullptr;
    return dialog;
}

// A message box with the given text and caption (by default the framework's
// default caption) and only an OK button, optionally with the given parent.
class ExpectMessageBox : public wxExpectModalBase<wxMessageDialog, ExpectMessageBox> {
public:
    explicit ExpectMessageBox(const wxString& text,
                              const wxString& caption = wxMessageBoxCaptionStr)
        : text(text), caption(caption)
    {
    }

    ExpectMessageBox From(wxWindow* expectedParent) const
    {
        ExpectMessageBox copy(*this);
        copy.parent = expectedParent;
        return copy;
    }

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_EQ(Utf8(text), Utf8(dialog->GetMessage()));
        EXPECT_EQ(Utf8(caption), Utf8(dialog->GetCaption()));
        const long buttons = wxOK | wxCANCEL | wxYES_NO | wxHELP;
        EXPECT_EQ(long(wxOK), dialog->GetMessageDialogStyle() & buttons);
        EXPECT_TRUE(dialog->GetMessageDialogStyle() & wxCENTRE);
        if (parent != nullptr) {
            EXPECT_EQ(parent, dialog->GetParent());
        }
        return wxID_OK;
    }

    wxString GetDefaultDescription() const override
    {
        return "message box \"" + text + "\"";
    }

private:
    wxString text;
    wxString caption;
    wxWindow* parent = nullptr;
};

// The GTK chooser inside a file dialog (Chooser.cpp), reached with the bytes
// of a path as the file system stores them, as a user reaches them by clicking:
// an Open chooser selects the existing file, a Save chooser goes to its folder
// and takes its name as typed text (so the name, not the folder, must be UTF-8).
void GoToInChooser(wxFileDialog* dialog, const std::string& path);
// The bytes of the path that the chooser holds, or "" when it holds none.
std::string PathInChooser(wxFileDialog* dialog);

// A file dialog that the user leaves with OK after choosing `path`, or with
// another answer (wxID_CANCEL). On GTK the chooser takes the path
// asynchronously, so this waits until GetPath() returns it.
class ExpectFileDialog : public wxExpectModalBase<wxFileDialog, ExpectFileDialog> {
public:
    explicit ExpectFileDialog(const wxString& path, int answer = wxID_OK)
        : path(path), answer(answer)
    {
    }

    // OK after going to the file of these bytes in the chooser itself: the
    // road to folders and files whose names are not UTF-8, which the path
    // text of the framework cannot carry.
    static ExpectFileDialog InChooser(const std::string& bytes)
    {
        ExpectFileDialog expectation(wxString::From8BitData(bytes.data(), bytes.size()));
        expectation.bytes = bytes;
        return expectation;
    }

    // Also checks the title, the wildcard, that the given style flags are set
    // and that the dialog starts with no default folder or file name.
    ExpectFileDialog Checking(const wxString& expectedTitle, const wxString& expectedWildcard,
                              long expectedFlags) const
    {
        ExpectFileDialog copy(*this);
        copy.checked = true;
        copy.title = expectedTitle;
        copy.wildcard = expectedWildcard;
        copy.flags = expectedFlags;
        return copy;
    }

    // Runs `action` once the path is chosen, before the program reads it.
    ExpectFileDialog Then(std::function<void()> action) const
    {
        ExpectFileDialog copy(*this);
        copy.afterChoosing = std::move(action);
        return copy;
    }

protected:
    int OnInvoked(wxFileDialog* dialog) const override
    {
        if (checked) {
            EXPECT_EQ(Utf8(title), Utf8(dialog->GetMessage()));
            EXPECT_EQ(Utf8(wildcard), Utf8(dialog->GetWildcard()));
            EXPECT_EQ(flags, dialog->GetWindowStyleFlag() & flags);
            EXPECT_EQ("", Utf8(dialog->GetDirectory()));
            EXPECT_EQ("", Utf8(dialog->GetFilename()));
        }
        if (answer == wxID_OK) {
            if (bytes)
                GoToInChooser(dialog, *bytes);
            else
                dialog->SetPath(path);
            wxStopWatch waited;
            while (Held(dialog) != Wanted() && waited.Time() < 5000) {
                wxYield();
                wxMilliSleep(1);
            }
            EXPECT_EQ(Wanted(), Held(dialog));
        }
        if (afterChoosing)
            afterChoosing();
        return answer;
    }

    wxString GetDefaultDescription() const override
    {
        return "file dialog for \"" + path + "\"";
    }

private:
    // The path to choose and the one the dialog holds, both as bytes when
    // chosen in the chooser itself, else as the framework's text in UTF-8.
    std::string Wanted() const { return bytes ? *bytes : Utf8(path); }
    std::string Held(wxFileDialog* dialog) const
    {
        return bytes ? PathInChooser(dialog) : Utf8(dialog->GetPath());
    }

    wxString path;
    std::optional<std::string> bytes;
    int answer;
    bool checked = false;
    wxString title;
    wxString wildcard;
    long flags = 0;
    std::function<void()> afterChoosing;
};

// Any dialog class, constructed but not shown: `onShown` may inspect and drive
// it (nested dialogs are answered by the expectations that follow) and returns
// what ShowModal() returns.
template <class Dialog>
class ExpectDialog : public wxExpectModalBase<Dialog, ExpectDialog<Dialog>> {
public:
    explicit ExpectDialog(std::function<int(Dialog*)> onShown) : onShown(std::move(onShown)) {}

protected:
    int OnInvoked(Dialog* dialog) const override { return onShown(dialog); }

private:
    std::function<int(Dialog*)> onShown;
};

// Lets the next dialog of class Dialog run really modally (shown, with idle
// updates) and calls `drive` from inside its modal loop. `drive` must close the
// dialog, as a user would; if it does not, the test fails and the dialog ends.
//
// `drive` runs from a timer rather than from CallAfter: idle processing deletes
// pending objects right after the pending calls, and a stack dialog that
// `drive` closed with Destroy() must not be deleted before ShowModal returns.
template <class Dialog>
class ModalDriver : public wxModalDialogHook, private wxTimer {
public:
    explicit ModalDriver(std::function<void(Dialog*)> drive) : drive(std::move(drive))
    {
        Register();
    }
    ~ModalDriver() override { DialogRunningForReal() = nullptr; }

    bool Ran() const { return ran; }

protected:
    int Enter(wxDialog* dialog) override
    {
        Dialog* own = dynamic_cast<Dialog*>(dialog);
        if (own == nullptr || ran)
            return wxID_NONE;
        ran = true;
        running = own;
        DialogRunningForReal() = dialog;
        StartOnce(10);
        return wxID_NONE;
    }
    void Exit(wxDialog* dialog) override
    {
        if (dialog == running)
            running = nullptr;
    }

private:
    void Notify() override
    {
        if (running == nullptr)
            return;
        Dialog* dialog = running;
        drive(dialog);
        if (running == dialog && dialog->IsModal()) {
            ADD_FAILURE() << "the dialog was left open";
            dialog->EndModal(wxID_CANCEL);
        }
    }

    std::function<void(Dialog*)> drive;
    Dialog* running = nullptr;
    bool ran = false;
};

// Lets pending events and deletions run.
inline void Pump()
{
    for (int i = 0; i < 5; ++i)
        wxYield();
}

// The first control of class T below `parent`, in creation order, whose label
// is `label`; or, with no label given, the first control of class T.
template <class T>
T* FindControl(wxWindow* parent, const wxString* label = nullptr)
{
    for (wxWindow* child : parent->GetChildren()) {
        if (T* control = dynamic_cast<T*>(child))
            if (label == nullptr || control->GetLabel() == *label)
                return control;
        if (T* found = FindControl<T>(child, label))
            return found;
    }
    return nullptr;
}

inline wxButton* FindButton(wxWindow* parent, const wxString& label)
{
    return FindControl<wxButton>(parent, &label);
}

// Presses an enabled button as a user would (a user cannot press a disabled one).
inline void Click(wxButton* button)
{
    ASSERT_NE(nullptr, button);
    ASSERT_TRUE(button->IsEnabled()) << Utf8(button->GetLabel());
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
}

// The keyboard focus leaving a window, as when the user moves on.
inline void LoseFocus(wxWindow* window)
{
    wxFocusEvent lost(wxEVT_KILL_FOCUS, window->GetId());
    lost.SetEventObject(window);
    window->ProcessWindowEvent(lost);
}

// A key as a field receives it from the keyboard; whether the field's
// validator let it through.
inline bool KeyGetsThrough(wxWindow* field, wxChar key)
{
    wxKeyEvent event(wxEVT_CHAR);
    event.m_keyCode = key;
    event.m_uniChar = key;
    event.SetEventObject(field);
    field->GetEventHandler()->ProcessEvent(event);
    return event.GetSkipped();
}

// The mouse pointer entering or leaving a window.
inline void SendMouse(wxWindow* window, wxEventType type)
{
    wxMouseEvent event(type);
    event.SetEventObject(window);
    event.SetId(window->GetId());
    window->ProcessWindowEvent(event);
}

#endif
