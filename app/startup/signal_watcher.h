// Turns termination signals into a call on the window thread, through a self-pipe.
#pragma once

#include <QObject>
#include <functional>
#include <initializer_list>
#include <vector>

class QSocketNotifier;

namespace tumbix {

// While it lives, each of the given signals only writes its number into a pipe; the event
// loop of the thread that made the watcher reads it and calls onSignal there, where any work
// is allowed. A second signal of the same kind, arriving while the first is still being
// answered (or when the program no longer reads the pipe), has its default effect and ends
// the program at once. One watcher at a time.
class SignalWatcher : public QObject {
  public:
    SignalWatcher(std::initializer_list<int> numbers, std::function<void(int)> onSignal,
                  QObject* parent = nullptr);
    ~SignalWatcher() override;
    SignalWatcher(const SignalWatcher&) = delete;
    SignalWatcher& operator=(const SignalWatcher&) = delete;

  private:
    void ReadSignals();

    std::function<void(int)> onSignal_;
    int fds_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    std::vector<int> numbers_;
};

}  // namespace tumbix
