#pragma once
// A print that could not be done is the program's one failure type: the printing logic
// returns it and the window that asked shows it through showFailure.
#include "core/failure.h"

namespace printing {

using ::Failure;
using ::sqlFailure;

}  // namespace printing
