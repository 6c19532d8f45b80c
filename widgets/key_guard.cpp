// The filter behind IgnoreHastyKeys: installed on the application, so that it sees a key
// before the box's focus widget (its OK button) does.
#include "widgets/key_guard.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <map>

namespace tumbix {

namespace {

class HastyKeyFilter : public QObject {
  public:
    HastyKeyFilter(QWidget* box, std::chrono::milliseconds guard)
        : QObject(box), box_(box), guard_(guard) {
        shown_.start();
        qApp->installEventFilter(this);
    }
    ~HastyKeyFilter() override { qApp->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
            type != QEvent::ShortcutOverride) {
            return false;
        }
        if (!Aimed(receiver)) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool hasty =
            key->isAutoRepeat() || shown_.elapsed() < guard_.count() || QuickAgain(*key);
        if (type == QEvent::KeyRelease) {
            released_[key->key()] = {shown_.elapsed(), key->timestamp()};
        }
        return hasty;
    }

    // A press of a key let go only a moment ago: the window system's repeat of a held key
    // that Qt could not tell as one (it pairs a repeat's release and press only when both have
    // arrived). No hand presses a key again this fast. The window system's own times of the two
    // events count first: on a busy machine they may reach the program further apart than
    // they happened.
    bool QuickAgain(const QKeyEvent& key) const {
        if (key.type() != QEvent::KeyPress) {
            return false;
        }
        const auto it = released_.find(key.key());
        if (it == released_.end()) {
            return false;
        }
        const Release& release = it->second;
        const bool stamped = release.stamp != 0 && key.timestamp() >= release.stamp;
        return (stamped && key.timestamp() - release.stamp < kRepeatGapMs) ||
               shown_.elapsed() - release.arrived < kRepeatGapMs;
    }

  private:
    bool Aimed(QObject* receiver) const {
        if (box_.isNull()) {
            return false;
        }
        if (receiver == box_->windowHandle()) {
            return true;
        }
        auto* widget = qobject_cast<QWidget*>(receiver);
        return widget != nullptr && (widget == box_ || box_->isAncestorOf(widget));
    }

    static constexpr qint64 kRepeatGapMs = 40;

    struct Release {
        qint64 arrived;  // since the box appeared
        quint64 stamp;   // the window system's time of the event, 0 when it gave none
    };

    QPointer<QWidget> box_;
    std::chrono::milliseconds guard_;
    QElapsedTimer shown_;
    std::map<int, Release> released_;  // when each key was last let go
};

}  // namespace

void IgnoreHastyKeys(QWidget* box, std::chrono::milliseconds guard) {
    new HastyKeyFilter(box, guard);  // owned by the box
}

}  // namespace tumbix
