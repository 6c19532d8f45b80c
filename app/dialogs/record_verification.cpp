// Record checks on a worker thread, their results queued back to the window thread.
#include "app/dialogs/record_verification.h"

#include <sys/stat.h>

#include <QFile>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include "session/verify.h"

namespace tumbix {

namespace {

// Where a worker posts its results: the receiver's stand-in while it lives, nothing after.
struct Mailbox {
    std::mutex mutex;
    QObject* context = nullptr;
};

// A child of the receiver, so that it goes with it; from then on nothing is posted.
class MailboxGuard : public QObject {
  public:
    MailboxGuard(std::shared_ptr<Mailbox> mailbox, QObject* receiver)
        : QObject(receiver), mailbox_(std::move(mailbox)) {
        mailbox_->context = this;
    }
    ~MailboxGuard() override {
        const std::lock_guard<std::mutex> lock(mailbox_->mutex);
        mailbox_->context = nullptr;
    }

  private:
    std::shared_ptr<Mailbox> mailbox_;
};

}  // namespace

bool RecordVerified(const RecordStore& store, const HighScore& row) {
    if (row.record.empty()) {
        return false;  // a score kept without its record proves nothing
    }
    const std::optional<std::string> text = store.ReadRecordText(row.record, nullptr);
    if (!text) {
        return false;
    }
    try {
        // Only what a record can hold is replayed: a hand-made file cannot keep the check
        // busy for long.
        return RowShowsReplay(row, VerifyReplay(ReadRecord(*text)));
    } catch (const std::exception&) {
        return false;  // a malformed record
    }
}

namespace {

// A row's check as it is asked for: the row's record as the file stands now (its place, size
// and times) and every field of the row. Each key is checked once for the program's life.
std::string KeyOf(const RecordStore& store, const HighScore& row) {
    struct stat info {};
    const std::string path = QFile::encodeName(store.RecordPath(row.record)).toStdString();
    if (row.record.empty() || ::stat(path.c_str(), &info) != 0) {
        return {};  // no file: checked (and failed) each time, which costs nothing
    }
    const GameSummary& g = row.game;
    std::ostringstream key;
    key << path << '\n'
        << info.st_dev << ' ' << info.st_ino << ' ' << info.st_size << ' ' << info.st_mtim.tv_sec
        << '.' << info.st_mtim.tv_nsec << ' ' << info.st_ctim.tv_sec << '.' << info.st_ctim.tv_nsec
        << '\n'
        << g.score << ' ' << g.keshi << ' ' << g.kazu << ' ' << g.longestChain << ' ' << g.sizeX
        << ' ' << g.sizeY << ' ' << g.bombs << ' ' << row.date;
    return key.str();
}

// Who waits for a check's result.
struct Waiter {
    std::shared_ptr<Mailbox> mailbox;
    std::function<void(size_t, bool)> onResult;
    size_t index = 0;
};

struct Job {
    std::string key;
    RecordStore store;
    HighScore row;
    std::vector<Waiter> waiters;
};

void Deliver(const Waiter& waiter, bool verified) {
    const std::lock_guard<std::mutex> lock(waiter.mailbox->mutex);
    if (waiter.mailbox->context == nullptr) {
        return;
    }
    QMetaObject::invokeMethod(
        waiter.mailbox->context,
        [onResult = waiter.onResult, index = waiter.index, verified] { onResult(index, verified); },
        Qt::QueuedConnection);
}

// One worker for the whole program: a record is replayed by one check at a time, and each
// row's record once, however often the table is opened; results are remembered.
class Checker {
  public:
    static Checker& Instance() {
        // Never destroyed: the worker may still wait on it while the program exits.
        static Checker* checker = new Checker;
        return *checker;
    }

    void Ask(const RecordStore& store, const HighScore& row, Waiter waiter) {
        std::unique_lock<std::mutex> lock(mutex_);
        const std::string key = KeyOf(store, row);
        if (!key.empty()) {
            if (const auto known = results_.find(key); known != results_.end()) {
                const bool verified = known->second;
                lock.unlock();
                Deliver(waiter, verified);
                return;
            }
            for (Job& job : queue_) {
                if (job.key == key) {
                    job.waiters.push_back(std::move(waiter));
                    return;
                }
            }
        }
        queue_.push_back(Job{key, store, row, {std::move(waiter)}});
        if (!started_) {
            started_ = true;
            std::thread([this] { Work(); }).detach();
        }
        wake_.notify_one();
    }

    int ChecksRun() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return checksRun_;
    }

  private:
    void Work() {
        for (;;) {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return !queue_.empty(); });
            // The job stays queued while it runs, so that the same row asked for meanwhile
            // waits for this check rather than starting another.
            Job& job = queue_.front();
            const RecordStore store = job.store;
            const HighScore row = job.row;
            lock.unlock();
            const bool verified = RecordVerified(store, row);
            lock.lock();
            ++checksRun_;
            Job done = std::move(queue_.front());
            queue_.pop_front();
            if (!done.key.empty()) {
                results_[done.key] = verified;
            }
            lock.unlock();
            for (const Waiter& waiter : done.waiters) {
                Deliver(waiter, verified);
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    std::map<std::string, bool> results_;
    bool started_ = false;
    int checksRun_ = 0;
};

}  // namespace

void VerifyInBackground(QObject* receiver, RecordStore store, std::vector<HighScore> rows,
                        std::function<void(size_t, bool)> onResult) {
    auto mailbox = std::make_shared<Mailbox>();
    new MailboxGuard(mailbox, receiver);
    for (size_t i = 0; i < rows.size(); ++i) {
        Checker::Instance().Ask(store, rows[i], Waiter{mailbox, onResult, i});
    }
}

int RecordChecksRun() {
    return Checker::Instance().ChecksRun();
}

}  // namespace tumbix
