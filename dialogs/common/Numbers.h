#ifndef VELMORA_GUI_NUMBERS_H
#define VELMORA_GUI_NUMBERS_H

// How the dialogs show numbers and read them back. Every double is shown in
// fixed-point notation with 17 digits after the point, counts as plain
// decimal integers. Reading back never fails: a text that holds no number at
// its start gives 0, and the library's validation then decides.

#include <wx/string.h>

class wxTextCtrl;

wxString FormatReal(double value);
wxString FormatCount(unsigned int count);

// Whether the whole text is a decimal count that fits 32 bits; `count`
// receives the value as converted (0 for no number or one that does not fit).
bool ParseCount(const wxString& text, unsigned int& count);

// The count as converted, whether or not the whole text is a number.
unsigned int ReadCount(const wxString& text);
unsigned int ReadCount(const wxTextCtrl* field);

double ReadReal(const wxString& text);
double ReadReal(const wxTextCtrl* field);

#endif
