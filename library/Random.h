#ifndef VELMORA_RANDOM_H
#define VELMORA_RANDOM_H

#include <random>

namespace velmora {

// The low 32 bits of the system clock's nanoseconds since the epoch: the seed
// of every random source that the program itself builds.
unsigned int ClockSeed();

// The random source of random instance generation. Bounds may be given in
// either order.
class Random {
public:
    Random();                            // seeded from the clock
    explicit Random(unsigned int seed);  // a reproducible sequence

    // Uniform between the smaller and the larger bound.
    double UniformReal(double a, double b);
    // Uniform from the smaller to the larger bound, both included.
    int UniformInt(int a, int b);

private:
    std::minstd_rand0 engine;
};

} // namespace velmora

#endif
