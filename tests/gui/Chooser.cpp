// The GTK chooser behind the framework's file dialog, reached by path bytes.

#include <wx/filedlg.h>

#include <gtk/gtk.h>

#include "GuiTest.h"

namespace {

// The framework's handle of the dialog is the GTK chooser itself.
GtkFileChooser* ChooserOf(wxFileDialog* dialog)
{
    return GTK_FILE_CHOOSER(dialog->GetHandle());
}

// Copies a string that GTK hands over, then frees it; null gives an empty string.
std::string Owned(gchar* text)
{
    const std::string bytes = text != nullptr ? text : "";
    g_free(text);
    return bytes;
}

} // namespace

// Open choosers take the whole path; save choosers take folder and name apart: "/a/b.txt" gives
// folder "/a/" and name "b.txt".
void GoToInChooser(wxFileDialog* dialog, const std::string& path)
{
    GtkFileChooser* chooser = ChooserOf(dialog);
    if (!dialog->HasFlag(wxFD_SAVE)) {
        gtk_file_chooser_set_filename(chooser, path.c_str());
        return;
    }
    const std::string::size_type slash = path.rfind('/');
    ASSERT_NE(std::string::npos, slash) << "a save chooser needs a folder and a name";
    gtk_file_chooser_set_current_folder(chooser, path.substr(0, slash + 1).c_str());
    gtk_file_chooser_set_current_name(chooser, path.substr(slash + 1).c_str());
}

// Empty when the chooser names no file.
std::string PathInChooser(wxFileDialog* dialog)
{
    return Owned(gtk_file_chooser_get_filename(ChooserOf(dialog)));
}
