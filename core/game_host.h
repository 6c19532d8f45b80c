// What the game asks of its surroundings: the window, the simulator and test fakes implement it.
#pragma once

#include <cstdint>
#include <string>

#include "core/game_state.h"
#include "core/sound_effect.h"

namespace tumbix {

enum class Counter { Score, Keshi, Kazu, Rensa };
enum class BeepKind { Warning, Information };

// None of these calls blocks. Where the rules wait (a pause, a sound played to its end, the
// game-over notice), the host is told here and the game's step hands back what it waits for
// (see StepStatus); the host resumes the step once that is over.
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
    // A pause of ms milliseconds (0 or more) begins: what was drawn goes on the screen now.
    virtual void Pause(int32_t ms) = 0;
    // Starts a sound effect; the step waits for the end of a synchronous one.
    virtual void PlayEffect(SoundEffect effect, bool synchronous) = 0;
    virtual void Beep(BeepKind kind) = 0;
    // The game state, and with it the window title, has changed.
    virtual void ShowState(GameState state) = 0;
    // Shows the game-over notice; the step waits until it is closed.
    virtual void ShowGameOver() = 0;
    // Minimises the main window.
    virtual void Minimise() = 0;
    // Restores the window if it is minimised and centres it on the desktop.
    virtual void Centre() = 0;
    // The time of day in universal time, in milliseconds since midnight.
    virtual uint32_t ClockMs() = 0;
};

}  // namespace tumbix
