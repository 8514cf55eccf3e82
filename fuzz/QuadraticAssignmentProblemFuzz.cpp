// The instance reader of the class, against the stream reference.

#include "QuadraticAssignmentProblem.h"
#include "ReaderFuzzer.h"

VELMORA_FUZZ_INSTANCE_READER(velmora::QuadraticAssignmentProblem)
