// Notices whether code under test opens a named pipe for reading, without letting it hang.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>

namespace tumbix::test {

// Opening a pipe for writing without blocking succeeds only while a reader has it open, and
// lets a reader that waits in open() go on to the end of the data. Opening it for reading
// without blocking lets a writer that waits in open() go on, and a read then fails with EAGAIN
// while that writer has it open. So code that would wait on the pipe forever is released, and
// the test fails on what it saw instead of hanging. A released writer may find no reader left:
// SIGPIPE is ignored while a watch is made, so that it gets an error instead.
class PipeWatch {
  public:
    explicit PipeWatch(std::string path) : path_(std::move(path)) {
        std::signal(SIGPIPE, SIG_IGN);
        thread_ = std::thread([this] { Run(); });
    }
    ~PipeWatch() {
        stop_ = true;
        thread_.join();
    }
    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;

    // Whether a reader had the pipe open at some moment so far.
    bool Opened() const { return opened_; }

  private:
    void Run() {
        while (!stop_) {
            const int writer = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) {
                opened_ = true;  // a reader had it open
                ::close(writer);
            }
            const int reader = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (reader >= 0) {
                char byte = 0;
                const ssize_t got = ::read(reader, &byte, 1);
                if (got > 0 || (got < 0 && errno == EAGAIN)) {
                    opened_ = true;  // a writer had it open
                }
                ::close(reader);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    std::string path_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> opened_{false};
    std::thread thread_;  // started last, once the members it reads are made
};

}  // namespace tumbix::test
