// The instance reader of the class, against the stream reference.

#include "FlowShopSchedulingProblem.h"
#include "ReaderFuzzer.h"

VELMORA_FUZZ_INSTANCE_READER(velmora::FlowShopSchedulingProblem)
