// The instance reader of the class, against the stream reference.

#include "KnapsackProblem.h"
#include "ReaderFuzzer.h"

VELMORA_FUZZ_INSTANCE_READER(velmora::KnapsackProblem)
