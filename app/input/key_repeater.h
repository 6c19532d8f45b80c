// The game's own key repeat: while a move or drop key is held, it comes again after a delay and
// then at a steady pace, the latest held key first, whatever the desktop's repeat does.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <vector>

namespace tumbix {

class KeyRepeater : public QObject {
    Q_OBJECT
  public:
    // repeat: hands the held key (a virtual-key code) to the game once more; returns false
    // when the game no longer takes it (paused, over), which lets go of every key.
    explicit KeyRepeater(std::function<bool(int32_t vk)> repeat, QObject* parent = nullptr);

    void SetPace(int delayMs, int intervalMs);
    // The key went down (not a repeat of the desktop's): it repeats after the delay, and the
    // key held before it waits until it is let go.
    void Pressed(int32_t vk);
    // The key came up: the key held before it, if any, repeats again after the delay.
    void Released(int32_t vk);
    // Every key is let go: focus lost, the game paused or stopped.
    void ReleaseAll();

    bool Repeating() const { return timer_.isActive(); }

  private:
    void Fire();

    std::function<bool(int32_t)> repeat_;
    std::vector<int32_t> held_;  // oldest first
    QTimer timer_;
    int delayMs_ = 200;
    int intervalMs_ = 50;
};

}  // namespace tumbix
