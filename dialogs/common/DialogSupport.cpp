#include "DialogSupport.h"

#include <algorithm>
#include <limits>

#include "Numbers.h"

namespace {

// The framework's default for doubles: what the creation dialogs' fields keep.
const int typedPrecision = 15;
// What FormatReal shows. A validator tidies its field's text to its precision
// when the field loses the focus; with as many digits as are shown, tidying a
// value that FormatReal wrote leaves it exactly as it is.
const int shownPrecision = 17;

wxFloatingPointValidator<double> RealValidator(double min, double max, int precision)
{
    wxFloatingPointValidator<double> validator(precision, nullptr, wxNUM_VAL_DEFAULT);
    validator.SetRange(min, max);
    return validator;
}

} // namespace

void SetLabelMinWidth(wxWindow* label, int width)
{
    // Measured in the label's own font: before the window is shown, its best
    // size may not reflect a font set on it yet.
    const int textWidth = label->GetTextExtent(label->GetLabel()).x;
    label->SetMinSize(wxSize(std::max({width, textWidth, label->GetBestSize().x}), -1));
}

wxIntegerValidator<unsigned int> CountValidator()
{
    wxIntegerValidator<unsigned int> validator(nullptr, wxNUM_VAL_DEFAULT);
    validator.SetRange(1, maximumDataSize);
    return validator;
}

wxFloatingPointValidator<double> NonNegativeRealValidator()
{
    return RealValidator(0, std::numeric_limits<double>::max(), typedPrecision);
}

wxFloatingPointValidator<double> CoordinateValidator()
{
    return RealValidator(-std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                         typedPrecision);
}

wxFloatingPointValidator<double> EditingValueValidator()
{
    return RealValidator(0, std::numeric_limits<double>::max(), shownPrecision);
}

wxFloatingPointValidator<double> EditingCoordinateValidator()
{
    return RealValidator(-std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                         shownPrecision);
}
