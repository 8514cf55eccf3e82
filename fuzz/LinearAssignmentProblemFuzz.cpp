// The instance reader of the class, against the stream reference.

#include "LinearAssignmentProblem.h"
#include "ReaderFuzzer.h"

VELMORA_FUZZ_INSTANCE_READER(velmora::LinearAssignmentProblem)
