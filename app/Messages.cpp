/*
 * Implements the message helpers: every message goes through one modal OK box, and library text
 * crosses the C library's encoding both ways.
 */
#include "Messages.h"

#include <wx/strconv.h>

void ShowMessage(wxWindow* parent, const wxString& text, const wxString& caption)
{
    wxMessageDialog dialog(parent, text, caption, wxOK | wxCENTRE);
    dialog.ShowModal();
}

void ShowError(wxWindow* parent, const std::exception& error)
{
    ShowMessage(parent, wxString(error.what(), wxConvLibc));
}

std::string ToLibraryString(const wxString& text)
{
    return text.ToStdString(wxConvLibc);
}
