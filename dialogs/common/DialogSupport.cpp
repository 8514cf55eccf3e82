#include "DialogSupport.h"

#include <algorithm>
#include <limits>

namespace {

const unsigned int maxElements = 300;
const int realPrecision = 15;

wxFloatingPointValidator<double> RealValidator(double min, double max)
{
    wxFloatingPointValidator<double> validator(realPrecision, nullptr, wxNUM_VAL_DEFAULT);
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
    validator.SetRange(1, maxElements);
    return validator;
}

wxFloatingPointValidator<double> NonNegativeRealValidator()
{
    return RealValidator(0, std::numeric_limits<double>::max());
}

wxFloatingPointValidator<double> CoordinateValidator()
{
    return RealValidator(-std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
}
