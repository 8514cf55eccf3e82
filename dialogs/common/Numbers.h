#ifndef VELMORA_GUI_NUMBERS_H
#define VELMORA_GUI_NUMBERS_H

// How the dialogs show numbers and read them back. Every double is shown in
// fixed-point notation with 17 digits after the point, counts as plain
// decimal integers. Reading a real never fails: a text that holds no number at
// its start gives 0, a number beyond the range of a double an infinity, and
// the library's validation then decides.
//
// Counts are the one exception: the grids are built for at most
// maximumDataSize elements, so a count field's text beyond it (typed text is
// filtered, but a pasted one is not) shapes no grid, and reading it for
// Generate, Create or Done throws instead of handing the library a size that
// the windows cannot show.

#include <wx/string.h>

class wxTextCtrl;

// The most objects, jobs, machines, cities or customers an instance may have
// in the program: loading refuses larger files, the count fields larger counts.
const unsigned int maximumDataSize = 300;

// "The maximum data size exceeded. GUI supports data up to the size 300."
wxString DataSizeExceededMessage();

wxString FormatReal(double value);
wxString FormatCount(unsigned int count);

// Whether the whole text is a count from 0 to maximumDataSize; `count`
// receives it, or 0 when the text is none. This is what shapes a grid: only
// such a text gives it rows or columns.
bool ParseCount(const wxString& text, unsigned int& count);

// The count that starts the text, as Generate, Create and Done use it: 0 when
// no number starts the text or it has a minus sign (which the conversion would
// wrap around to a huge value). A number above maximumDataSize, however long,
// throws std::invalid_argument with DataSizeExceededMessage(), which the
// dialogs' failure handling shows like any library message.
unsigned int ReadCount(const wxString& text);
unsigned int ReadCount(const wxTextCtrl* field);

double ReadReal(const wxString& text);
double ReadReal(const wxTextCtrl* field);

#endif
