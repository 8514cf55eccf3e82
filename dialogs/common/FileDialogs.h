#ifndef VELMORA_GUI_FILEDIALOGS_H
#define VELMORA_GUI_FILEDIALOGS_H

// The file dialogs of "Load Data", "Save Data", "Load Schedule" and "Evaluate
// To File": text files only, no default folder or name, titles and wildcard
// shown as they are (no translation lookup). Only OK gives a file: any other
// answer gives none, and the caller does nothing. The file is given as the
// bytes of its path on disk, whatever they are (folders and files named in
// other encodings than UTF-8 too), ready for the library.

#include <optional>
#include <string>

class wxWindow;

// "Open File", for a file that exists.
std::optional<std::string> ChooseFileToOpen(wxWindow* parent);
// "Save As", asking before it overwrites a file.
std::optional<std::string> ChooseFileToSave(wxWindow* parent);

#endif
