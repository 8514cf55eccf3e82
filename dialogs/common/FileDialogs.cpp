#include "FileDialogs.h"

#include <wx/filedlg.h>

#include "Messages.h"

namespace {

std::optional<std::string> ChooseFile(wxWindow* parent, const wxString& title, long style)
{
    wxFileDialog dialog(parent, title, wxEmptyString, wxEmptyString, "Text File (*.txt)|*.txt",
                        style);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return ToLibraryString(dialog.GetPath());
}

} // namespace

std::optional<std::string> ChooseFileToOpen(wxWindow* parent)
{
    return ChooseFile(parent, "Open File", wxFD_OPEN | wxFD_FILE_MUST_EXIST);
}

std::optional<std::string> ChooseFileToSave(wxWindow* parent)
{
    return ChooseFile(parent, "Save As", wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
}
