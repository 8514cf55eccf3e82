#include "FileDialogs.h"

#include <memory>

#include <wx/filedlg.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include "Messages.h"

namespace {

#ifdef __WXGTK__
struct GFreeText {
    void operator()(gchar* text) const { g_free(text); }
};
using GText = std::unique_ptr<gchar, GFreeText>;
#endif

// The framework decodes the chooser's path as UTF-8 and gives no path at all
// for one that is not, such as a file in a folder named with other bytes. The
// chooser itself still holds every byte of it, so the path is taken from there.
// A file with no local path (a remote place that the system has not mounted)
// cannot be opened or written by name: the user is told which one, as the
// chooser's location field writes it, and nothing is chosen. No file at all
// chooses nothing either.
std::optional<std::string> PathInChooser(wxWindow* parent, wxFileDialog& dialog)
{
#ifdef __WXGTK__
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog.GetHandle());
    if (const GText path{gtk_file_chooser_get_filename(chooser)})
        return std::string(path.get());
    if (const GText uri{gtk_file_chooser_get_uri(chooser)}) {
        GFile* file = g_file_new_for_uri(uri.get());
        const GText shown{g_file_get_parse_name(file)};
        g_object_unref(file);
        ShowMessage(parent, "Error opening file " + wxString::FromUTF8(shown.get()));
    }
#else
    (void)parent;
    (void)dialog;
#endif
    return std::nullopt;
}

std::optional<std::string> ChooseFile(wxWindow* parent, const wxString& title, long style)
{
    wxFileDialog dialog(parent, title, wxEmptyString, wxEmptyString, "Text File (*.txt)|*.txt",
                        style);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    const wxString path = dialog.GetPath();
    if (path.empty())
        return PathInChooser(parent, dialog);
    return ToLibraryString(path);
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
