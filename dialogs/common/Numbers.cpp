#include "Numbers.h"

#include <cwchar>
#include <stdexcept>

#include <wx/textctrl.h>

#include "Messages.h"

namespace {

// What a count field's text holds, read as ToULong in base 10 reads it (blanks
// first, then an optional sign and the digits) but without its wrap-around of
// a minus sign and its limit of 64 bits: a number is only ever too large.
struct CountText {
    unsigned int value = 0; // 0 for no number or a negative one
    bool tooLarge = false;  // the number exceeds maximumDataSize
    bool whole = false;     // the whole text is a count (and not too large)
};

CountText ScanCount(const wxString& text)
{
    CountText count;
    auto it = text.begin();
    while (it != text.end() && wxIsspace(*it))
        ++it;
    if (it != text.end() && (*it == '+' || *it == '-')) {
        if (*it == '-')
            return count;
        ++it;
    }
    const auto digits = it;
    unsigned long value = 0;
    for (; it != text.end() && *it >= '0' && *it <= '9'; ++it) {
        value = value * 10 + (*it - '0');
        if (value > maximumDataSize) {
            count.tooLarge = true;
            value = maximumDataSize + 1;
        }
    }
    if (count.tooLarge)
        return count;
    count.value = static_cast<unsigned int>(value);
    count.whole = it != digits && it == text.end();
    return count;
}

} // namespace

wxString DataSizeExceededMessage()
{
    return wxString::Format("The maximum data size exceeded. GUI supports data up to the size %d.",
                            static_cast<int>(maximumDataSize));
}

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
    const CountText scanned = ScanCount(text);
    count = scanned.whole ? scanned.value : 0;
    return scanned.whole;
}

unsigned int ReadCount(const wxString& text)
{
    const CountText scanned = ScanCount(text);
    if (scanned.tooLarge)
        throw std::invalid_argument(ToLibraryString(DataSizeExceededMessage()));
    return scanned.value;
}

unsigned int ReadCount(const wxTextCtrl* field)
{
    return ReadCount(field->GetValue());
}

double ReadReal(const wxString& text)
{
    double value = 0;
    if (text.ToDouble(&value))
        return value;
    // ToDouble refuses a text that is more than a number, and also one beyond
    // the range of a double, whose value it leaves alone: such a number would
    // pass for 0. The conversion itself reads the number that starts the text
    // (0 when none does) and gives an infinity of its sign for a number too
    // large, which the library then refuses; a number too small reads as 0.
    return std::wcstod(text.wc_str(), nullptr);
}

double ReadReal(const wxTextCtrl* field)
{
    return ReadReal(field->GetValue());
}
