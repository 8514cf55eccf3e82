#ifndef VELMORA_GUI_MESSAGES_H
#define VELMORA_GUI_MESSAGES_H

// The one way the program reports anything to the user: a modal message box
// with an OK button, centred on the window that shows it.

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

// The library takes file names as narrow strings in the C library's encoding.
std::string ToLibraryString(const wxString& text);

#endif
