// The signal handler writes one byte into a pipe; a socket notifier reads it on the window thread.
#include "app/startup/signal_watcher.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <vector>

namespace tumbix {

namespace {

std::atomic<int> writeEnd{-1};

// Only async-signal-safe calls: the byte goes into the pipe, nothing else happens here.
extern "C" void OnSignal(int number) {
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(number);
    const int fd = writeEnd.load(std::memory_order_relaxed);
    if (fd >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = saved;
}

}  // namespace

SignalWatcher::SignalWatcher(std::initializer_list<int> numbers, std::function<void(int)> onSignal,
                             QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal)), numbers_(numbers) {
    // Non-blocking at both ends: a full pipe drops a byte rather than stopping the handler.
    if (::pipe2(fds_, O_CLOEXEC | O_NONBLOCK) != 0) {
        fds_[0] = fds_[1] = -1;
        return;  // without a pipe the signals keep their default effect
    }
    writeEnd.store(fds_[1]);
    notifier_ = new QSocketNotifier(fds_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SignalWatcher::ReadSignals);
    for (const int number : numbers_) {
        struct sigaction action {};
        action.sa_handler = &OnSignal;
        sigemptyset(&action.sa_mask);
        // SA_RESETHAND: once caught, the next one of its kind has the default effect again.
        action.sa_flags = SA_RESTART | SA_RESETHAND;
        ::sigaction(number, &action, nullptr);
    }
}

SignalWatcher::~SignalWatcher() {
    if (fds_[1] < 0) {
        return;
    }
    for (const int number : numbers_) {
        ::signal(number, SIG_DFL);
    }
    writeEnd.store(-1);
    delete notifier_;
    ::close(fds_[0]);
    ::close(fds_[1]);
}

void SignalWatcher::ReadSignals() {
    unsigned char numbers[16];
    for (;;) {
        const ssize_t got = ::read(fds_[0], numbers, sizeof numbers);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return;
        }
        for (ssize_t i = 0; i < got; ++i) {
            onSignal_(numbers[i]);
        }
    }
}

}  // namespace tumbix
