// The filter behind IgnoreHastyKeys: installed on the application, so that it sees a key
// before the box's focus widget (its OK button) does.
#include "components/key_guard.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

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
        return key->isAutoRepeat() || shown_.elapsed() < guard_.count();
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

    QPointer<QWidget> box_;
    std::chrono::milliseconds guard_;
    QElapsedTimer shown_;
};

}  // namespace

void IgnoreHastyKeys(QWidget* box, std::chrono::milliseconds guard) {
    new HastyKeyFilter(box, guard);  // owned by the box
}

}  // namespace tumbix
