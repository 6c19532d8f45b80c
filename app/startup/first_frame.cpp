// Watches for the main window's first painted exposure.
#include "app/startup/first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <ctime>

namespace tumbix {

namespace {

// Sees the exposure before the window paints it; the queued call runs after the paint and
// the flush that the same event carries out.
class FirstExposeWatch : public QObject {
  public:
    FirstExposeWatch(QWindow* window, std::function<void()> then)
        : QObject(window), window_(window), then_(std::move(then)) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Expose && window_->isExposed() && !seen_) {
            seen_ = true;
            window_->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                then_();
                deleteLater();
            });
        }
        return false;
    }

  private:
    QWindow* window_;
    std::function<void()> then_;
    bool seen_ = false;
};

}  // namespace

void AfterFirstFrame(QWidget& window, std::function<void()> then) {
    window.winId();  // makes sure the native window exists to be watched
    QWindow* handle = window.window()->windowHandle();
    handle->installEventFilter(new FirstExposeWatch(handle, std::move(then)));
}

void ReportFirstPaint() {
    if (qEnvironmentVariableIsEmpty("TUMBIX_REPORT_FIRST_PAINT")) {
        return;
    }
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::printf("first_paint_realtime_ns=%lld\n",
                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
}

}  // namespace tumbix
