#include "Numbers.h"

#include <limits>

#include <wx/textctrl.h>

wxString FormatReal(double value)
{
    return wxString::FromDouble(value, 17);
}

wxString FormatCount(unsigned int count)
{
    return wxString::Format("%d", count);
}

bool ParseCount(const wxString& text, unsigned int& count)
{
    // ToULong accepts a minus sign and wraps around ("-1" reads as the largest
    // value); a value that does not fit a count is no count at all, rather
    // than a small number that it would alias after truncation.
    unsigned long value = 0;
    const bool whole = text.ToULong(&value, 10);
    if (value > std::numeric_limits<unsigned int>::max()) {
        count = 0;
        return false;
    }
    count = static_cast<unsigned int>(value);
    return whole;
}

unsigned int ReadCount(const wxString& text)
{
    unsigned int count = 0;
    ParseCount(text, count);
    return count;
}

unsigned int ReadCount(const wxTextCtrl* field)
{
    return ReadCount(field->GetValue());
}

double ReadReal(const wxString& text)
{
    // ToDouble keeps what it read from the start of the text even when the
    // text is more than a number, and leaves the value alone when no number
    // starts it: that case reads as 0.
    double value = 0;
    text.ToDouble(&value);
    return value;
}

double ReadReal(const wxTextCtrl* field)
{
    return ReadReal(field->GetValue());
}
