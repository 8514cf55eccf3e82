#ifndef VELMORA_GUI_MESSAGES_H
#define VELMORA_GUI_MESSAGES_H

// The one way the program reports anything to the user: a modal message box
// with an OK button, centred on the window that shows it. Also the one way
// text crosses between the windows and the library, whose strings are narrow.

#include <exception>
#include <string>

#include <wx/msgdlg.h>
#include <wx/string.h>

class wxWindow;

// `text` and `caption` are shown as they are (no translation lookup).
void ShowMessage(wxWindow* parent, const wxString& text,
                 const wxString& caption = wxMessageBoxCaptionStr);

// Shows the library's message of `error` unchanged, with the default caption.
void ShowError(wxWindow* parent, const std::exception& error);

// The library takes file names as the bytes that the file system stores, and
// its messages end with such a name. ToLibraryString gives the bytes of a path
// that the framework's text holds, and FromLibraryString turns a message back
// into text that shows the name, bytes that are not UTF-8 included (the
// framework's file-name conversion keeps them, so the two are each other's
// inverse).
std::string ToLibraryString(const wxString& text);
wxString FromLibraryString(const std::string& text);

#endif
