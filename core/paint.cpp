// The full repaint of the well and the preview box.
#include "core/paint.h"

namespace tumbix {

// Paints in layers, so later draws cover earlier ones: black well, occupied board cells, the
// falling piece, then the black preview and the next piece. Empty cells are never drawn and stay
// black.
void FormPaint(const Game& game, PaintSurface& surface) {
    const Board& board = game.board();
    surface.FillWellBlack();
    for (int32_t y = 0; y < board.SizeY(); ++y) {
        for (int32_t x = 0; x < board.SizeX(); ++x) {
            if (const int32_t code = board.GetCell(x, y); code != kEmpty) {
                surface.DrawTile(x, y, code);
            }
        }
    }
    const bool inGame = game.State() != GameState::Idle;
    if (inGame) {
        const PiecePosition& p = game.position();
        for (int32_t i = 0; i < 3; ++i) {
            // Element 0 is the bottom cell, so element i is drawn i rows above p.y, covering rows
            // p.y down to p.y - 2.
            surface.DrawTile(p.x, p.y - i, game.queue().current[i]);
        }
    }
    surface.FillPreviewBlack();
    if (inGame && game.settings().Next) {
        for (int32_t i = 0; i < 3; ++i) {
            // The next piece is drawn reversed: preview slot 0 takes element 2, its top cell, and
            // slot 2 takes element 0, its bottom cell.
            surface.DrawPreviewTile(i, game.queue().next[2 - i]);
        }
    }
}

}  // namespace tumbix
