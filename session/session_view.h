// What the session asks of a front end: the window, the browser page, the simulator's trace
// and test fakes each implement it.
#pragma once

#include <cstdint>
#include <string>

#include "core/game_host.h"
#include "core/game_state.h"
#include "core/sound_effect.h"

namespace tumbix {

// None of these calls blocks, and none calls back into the session but where it says so.
class SessionView {
  public:
    virtual ~SessionView() = default;

    // --- The game's picture and sounds ---

    // Draws tile image k (0 blank, 1-7 colours, 8 bomb) at cell (x, y) of the well; cells in
    // the hidden rows (y < 0) are clipped.
    virtual void DrawTile(int32_t x, int32_t y, int32_t k) = 0;
    // Draws tile image k at row i (0 top to 2 bottom) of the preview box's middle column.
    virtual void DrawPreviewTile(int32_t i, int32_t k) = 0;
    // Fits the picture to a well of sizeX by sizeY cells.
    virtual void FitLayout(int32_t sizeX, int32_t sizeY) = 0;
    // A counter's text has changed to text.
    virtual void SetCounterText(Counter counter, const std::string& text) = 0;
    // The session is about to wait (a pause, a sound played to its end, the notice): what was
    // drawn so far goes on the screen now, so that each step of a chain is seen. The wait
    // itself is the Wake's.
    virtual void Flush() = 0;
    // Starts a sound effect and returns how long it plays, in milliseconds (0 when nothing
    // plays); the session waits that long after a synchronous one.
    virtual int32_t PlayEffect(SoundEffect effect, bool synchronous) = 0;
    virtual void Beep(BeepKind kind) = 0;
    // The game state, and with it the title, has changed.
    virtual void ShowState(GameState state) = 0;
    // Shows the game-over notice; the front end calls Session::NoticeClosed once it is closed.
    virtual void ShowGameOver() = 0;
    // The notice is no longer waited for (the session finished its step at once): close it.
    virtual void DismissGameOver() {}
    virtual void Minimise() = 0;
    // Restores the window if it is minimised and centres it on the desktop.
    virtual void Centre() = 0;

    // --- The session's own news; a front end takes what it needs ---

    // A command of the front end's own that waited for a step or a dialog may act now; the
    // front end carries it out (and may call into the session while it does).
    virtual void RunCommand(int /*command*/) {}
    // A step of the game (a tick, a key, a command) has ended, and so has any input it held.
    virtual void StepEnded() {}
    // Stop, or Start from Idle, has emptied the well and zeroed the counters.
    virtual void BoardCleared() {}
    // A replay has come to its end (complete) or was stopped; the board still shows where it
    // ended until the front end calls Session::LeaveReplay.
    virtual void ReplayEnded(bool /*complete*/) {}
    // The game failed on an error that nothing handled; the step it was in was abandoned.
    virtual void ReportError(const std::string& /*message*/) {}
};

}  // namespace tumbix
