// The instance reader of the class, against the stream reference.

#include "BinPackingProblem.h"
#include "ReaderFuzzer.h"

VELMORA_FUZZ_INSTANCE_READER(velmora::BinPackingProblem)
