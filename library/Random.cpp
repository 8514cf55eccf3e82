#include "Random.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace velmora {

unsigned int ClockSeed()
{
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<unsigned int>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count());
}

Random::Random()
    : Random(ClockSeed())
{
}

Random::Random(unsigned int seed)
    : engine(seed)
{
}

double Random::UniformReal(double a, double b)
{
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    // Bounds of opposite sign near the largest double span more than a double
    // can hold; the distribution would then yield infinities or NaN.
    if (std::isinf(hi - lo) && std::isfinite(lo) && std::isfinite(hi))
        return 2 * std::uniform_real_distribution<double>(lo / 2, hi / 2)(engine);
    return std::uniform_real_distribution<double>(lo, hi)(engine);
}

int Random::UniformInt(int a, int b)
{
    return std::uniform_int_distribution<int>(std::min(a, b), std::max(a, b))(engine);
}

} // namespace velmora
