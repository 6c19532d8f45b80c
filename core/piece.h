// Pieces and the queue of three slots they come from.
#pragma once

#include <array>
#include <cstdint>

namespace tumbix {

// Three cell codes: element 0 the bottom cell, 1 the middle, 2 the top.
using Piece = std::array<int32_t, 3>;

inline constexpr Piece kBombPiece = {8, 8, 8};

struct PieceQueue {
    Piece current{};    // the falling piece (after a landing: the one that landed last)
    Piece next{};       // shown in the preview box
    Piece afterNext{};  // never shown
};

// Column of the piece and row of its bottom cell; it covers (x, y), (x, y-1), (x, y-2).
struct PiecePosition {
    int32_t x = 0;
    int32_t y = 0;
};

}  // namespace tumbix
