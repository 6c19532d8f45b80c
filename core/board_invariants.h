// What must hold of the well between steps, for tests, soaks and stress runs.
#pragma once

#include <string>

#include "core/board.h"

namespace tumbix {

// The frame is intact, rows -4 and -3 are empty, only codes 0 to 7 are in the well and every
// column is one gap-free stack on the floor. Returns an empty text when all hold, else what
// broke and where.
std::string BoardInvariantViolation(const Board& board);

}  // namespace tumbix
