// What the game asks of its surroundings: the window, the simulator and test fakes implement it.
#pragma once

#include <cstdint>
#include <string>

#include "core/game_state.h"

namespace tumbix {

enum class Counter { Score, Keshi, Kazu, Rensa };
enum class BeepKind { Warning, Information };

// Sound effect numbers.
inline constexpr int kEraseEffect = 1;
inline constexpr int kBombEffect = 2;
inline constexpr int kLandingEffect = 3;

class GameHost {
  public:
    virtual ~GameHost() = default;

    // Draws tile image k (0 blank, 1-7 colours, 8 bomb) at cell (x, y) of the well; cells in
    // the hidden rows (y < 0) are clipped.
    virtual void DrawTile(int32_t x, int32_t y, int32_t k) = 0;
    // Draws tile image k at row i (0 top to 2 bottom) of the preview box's middle column.
    virtual void DrawPreviewTile(int32_t i, int32_t k) = 0;
    // Fits the window and its controls to a well of sizeX by sizeY cells.
    virtual void FitLayout(int32_t sizeX, int32_t sizeY) = 0;
    // A counter box's text has changed to text.
    virtual void SetCounterText(Counter counter, const std::string& text) = 0;
    // Blocks for ms milliseconds (0 or more); what was drawn must be on screen first.
    virtual void Pause(int32_t ms) = 0;
    // Plays sound effect 1-3; a synchronous effect returns when the sound has ended.
    virtual void PlayEffect(int effect, bool synchronous) = 0;
    virtual void Beep(BeepKind kind) = 0;
    // The game state, and with it the window title, has changed.
    virtual void ShowState(GameState state) = 0;
    // Shows the modal game-over notice and returns when it is closed.
    virtual void ShowGameOver() = 0;
    // Minimises the main window.
    virtual void Minimise() = 0;
    // Restores the window if it is minimised and centres it on the desktop.
    virtual void Centre() = 0;
    // The time of day in universal time, in milliseconds since midnight.
    virtual uint32_t ClockMs() = 0;
};

}  // namespace tumbix
