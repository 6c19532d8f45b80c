// Notices whether code under test opens a named pipe for reading, without letting it hang.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace tumbix::test {

// Opening a pipe for writing without blocking succeeds only while a reader has it open, and
// lets a reader that waits in open() go on to the end of the data. So code that would wait on
// the pipe forever is released, and the test fails on what it saw instead of hanging.
class PipeWatch {
  public:
    explicit PipeWatch(std::string path) : path_(std::move(path)), thread_([this] { Run(); }) {}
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
            const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                opened_ = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    std::string path_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> opened_{false};
    std::thread thread_;
};

}  // namespace tumbix::test
