// ReplayBar: a replay's controls above the well: pause, step back and forth by landing, pace,
// end; shown only while a replay runs, so that the window is as designed otherwise.
#pragma once

#include <QWidget>
#include <functional>

#include "session/session.h"

class QComboBox;
class QToolButton;

namespace tumbix {

class LiveTexts;

class ReplayBar : public QWidget {
  public:
    // What the window does for the bar.
    struct Window {
        std::function<Now()> now;
        std::function<void(Wake)> arm;  // resume the session when it says
        std::function<void()> redraw;   // the picture and the counters, rebuilt from the game
        std::function<void()> stop;     // the menu's Stop
    };

    // The controls act on session's replay; parent is the main window, whose title tells a
    // paused replay.
    ReplayBar(Session& session, Window window, LiveTexts& texts, QWidget* parent);

    // A replay has started: running, so the steps are greyed; the bar shows.
    void Start();
    void PauseReplay(bool paused);
    // The bar and the window's title show whether the replay is paused.
    void ShowPause();
    // One landing back (-1) or forward (+1), from a paused replay.
    void StepReplay(int direction);
    // 1, 2 or 4 times the recorded pace.
    void SetReplaySpeed(int speed);
    // A key on the main window during a replay: Right, Left, 1, 2, 4, Escape act as the
    // controls do (P is the menu's Pause). False for any other key.
    bool Key(int qtKey);

  private:
    Session& session_;
    Window window_;
    QToolButton* pause_ = nullptr;
    QToolButton* back_ = nullptr;
    QToolButton* forward_ = nullptr;
    QComboBox* speed_ = nullptr;
};

}  // namespace tumbix
