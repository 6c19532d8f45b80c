// The full repaint of the well and the preview box, rebuilt from the game's state.
#pragma once

#include <cstdint>

#include "core/game.h"

namespace tumbix {

// Where a full repaint draws: the two paint boxes.
class PaintSurface {
  public:
    virtual ~PaintSurface() = default;
    virtual void FillWellBlack() = 0;
    virtual void FillPreviewBlack() = 0;
    virtual void DrawTile(int32_t x, int32_t y, int32_t k) = 0;
    virtual void DrawPreviewTile(int32_t i, int32_t k) = 0;
};

// The window system asked for a repaint: the visible cells of the board; in Playing and
// Paused also the falling piece and, with Next on, the next piece. Idle shows the board
// (after a game over, the final one) with neither piece nor preview.
void FormPaint(const Game& game, PaintSurface& surface);

}  // namespace tumbix
