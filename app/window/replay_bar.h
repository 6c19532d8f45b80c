// ReplayBar: a replay's controls above the well: pause, step back and forth by landing, pace,
// end; shown only while a replay runs, so that the window is as designed otherwise.
#pragma once

#include <QWidget>
#include <functional>

class QComboBox;
class QToolButton;

namespace tumbix {

class LiveTexts;

class ReplayBar : public QWidget {
  public:
    // What the controls ask for; the bar shows what it is then told (ShowPaused, ShowSpeed).
    struct Requests {
        std::function<void()> togglePause;
        std::function<void(int direction)> step;  // -1 back, +1 forward, by landing
        std::function<void(int speed)> speed;     // 1, 2 or 4 times the recorded pace
        std::function<void()> end;
    };

    ReplayBar(Requests requests, LiveTexts& texts, QWidget* parent);

    // A replay starts at this speed: running, so the steps are greyed; the bar shows.
    void Start(int speed);
    void ShowPaused(bool paused);
    void ShowSpeed(int speed);
    // A key on the main window during a replay: Right, Left, 1, 2, 4, Escape act as the
    // controls do (P is the menu's Pause). False for any other key.
    bool Key(int qtKey);

  private:
    Requests requests_;
    QToolButton* pause_ = nullptr;
    QToolButton* back_ = nullptr;
    QToolButton* forward_ = nullptr;
    QComboBox* speed_ = nullptr;
};

}  // namespace tumbix
