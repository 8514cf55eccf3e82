#include "DialogSupport.h"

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
