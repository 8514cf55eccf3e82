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
// its messages end with such a name. A file dialog's path converted with
// ToLibraryString names the file that the user chose, whatever its bytes, and
// FromLibraryString turns a message back into the text that shows that path
// exactly as the file dialog gave it.
std::string ToLibraryString(const wxString& text);
wxString FromLibraryString(const std::string& text);

#endif
