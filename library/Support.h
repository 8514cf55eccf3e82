#ifndef VELMORA_SUPPORT_H
#define VELMORA_SUPPORT_H

// Small rules that several problem classes share.

#include "IData.h"

namespace velmora {
namespace support {

// True when the schedule holds every number from 1 to n exactly once.
bool IsPermutation(const Schedule& schedule, unsigned int n);

// Integer mode of Generate: truncates toward zero to a 32-bit signed integer
// and returns it as a double; values outside that range (and NaN) become
// -2147483648.
double TruncateToInt(double value);

} // namespace support
} // namespace velmora

#endif
