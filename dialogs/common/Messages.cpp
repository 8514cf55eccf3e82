#include "Messages.h"

#include <wx/strconv.h>

void ShowMessage(wxWindow* parent, const wxString& text, const wxString& caption)
{
    wxMessageDialog dialog(parent, text, caption, wxOK | wxCENTRE);
    dialog.ShowModal();
}

void ShowError(wxWindow* parent, const std::exception& error)
{
    ShowMessage(parent, FromLibraryString(error.what()));
}

// The program never sets the process locale (numbers must keep the point), so
// wxConvLibc works in the "C" locale and fails on every byte beyond ASCII.
// File dialogs decode names with wxConvFileName instead: on GTK it is UTF-8,
// or the encoding that G_FILENAME_ENCODING or the user's locale names, and it
// keeps bytes that are no valid UTF-8 as private-use characters, so that
// encoding a path with it again gives back the bytes of the name on disk.
std::string ToLibraryString(const wxString& text)
{
    const wxCharBuffer bytes = text.mb_str(*wxConvFileName);
    if (bytes.data() == nullptr)
        return text.utf8_string();
    return std::string(bytes.data(), bytes.length());
}

wxString FromLibraryString(const std::string& text)
{
    const wxString converted(text.data(), *wxConvFileName, text.size());
    if (converted.empty() && !text.empty())
        return wxString(text.data(), wxConvISO8859_1, text.size());
    return converted;
}
