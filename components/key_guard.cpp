// The filter behind IgnoreHastyKeys: installed on the application, so that it sees a key
// before the box's focus widget (its OK button) does.
#include "components/key_guard.h"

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
            released_[key->key()] = shown_.elapsed();
        }
        return hasty;
    }

    // A press of a key let go only a moment ago: the window system's repeat of a held key
    // that Qt could not tell as one (it pairs a repeat's release and press only when both have
    // arrived). No hand presses a key again this fast.
    bool QuickAgain(const QKeyEvent& key) const {
        if (key.type() != QEvent::KeyPress) {
            return false;
        }
        const auto it = released_.find(key.key());
        return it != released_.end() && shown_.elapsed() - it->second < kRepeatGapMs;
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

    QPointer<QWidget> box_;
    std::chrono::milliseconds guard_;
    QElapsedTimer shown_;
    std::map<int, qint64> released_;  // when each key was last let go, since the box appeared
};

}  // namespace

void IgnoreHastyKeys(QWidget* box, std::chrono::milliseconds guard) {
    new HastyKeyFilter(box, guard);  // owned by the box
}

}  // namespace tumbix
