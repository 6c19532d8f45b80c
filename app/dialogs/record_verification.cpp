// Record checks on a worker thread, their results queued back to the window thread.
#include "app/dialogs/record_verification.h"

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
    const std::optional<std::string> text = store.ReadRecordText(row.record, nullptr);
    if (!text) {
        return false;
    }
    try {
        // Only what a record can hold is replayed: a hand-made file cannot keep the check
        // busy for long.
        ReplayScript script = ReadRecord(*text);
        const std::string counters = script.finalCounters;
        return !counters.empty() && VerifyReplay(std::move(script)).status == 0 &&
               std::stoll(counters.substr(0, counters.find(' '))) == row.game.score;
    } catch (const std::exception&) {
        return false;  // a malformed record, or no number where the score should be
    }
}

void VerifyInBackground(QObject* receiver, RecordStore store, std::vector<HighScore> rows,
                        std::function<void(size_t, bool)> onResult) {
    auto mailbox = std::make_shared<Mailbox>();
    new MailboxGuard(mailbox, receiver);
    // Detached: a close or a signal never waits for a check that may take long.
    std::thread([mailbox, store = std::move(store), rows = std::move(rows),
                 onResult = std::move(onResult)] {
        for (size_t i = 0; i < rows.size(); ++i) {
            const bool verified = RecordVerified(store, rows[i]);
            const std::lock_guard<std::mutex> lock(mailbox->mutex);
            if (mailbox->context == nullptr) {
                return;
            }
            QMetaObject::invokeMethod(
                mailbox->context, [onResult, i, verified] { onResult(i, verified); },
                Qt::QueuedConnection);
        }
    }).detach();
}

}  // namespace tumbix
