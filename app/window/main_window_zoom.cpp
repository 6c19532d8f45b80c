// The main window's zoom against its screen: the zoom shown, and the choices the screen holds.
#include <QAction>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "app/window/main_window.h"
#include "core/layout.h"

namespace tumbix {

void MainWindow::ShowZoom(int zoom) {
    if (zoom != zoom_) {
        zoom_ = zoom;
        // The canvases keep their pictures, enlarged or reduced: a game under way, even one
        // waiting in a chain, goes on as it was.
        area_.well->SetZoom(zoom);
        area_.preview->SetZoom(zoom);
        PlaceControls();
    }
    UpdateZoomChoices();
}

void MainWindow::FitZoomToScreen() {
    const QRect area = AvailableArea();
    ShowZoom(ZoomToShow(comfort_.zoom, ZoomExtent(wellSize_), area.width(), area.height()));
}

void MainWindow::UpdateZoomChoices() {
    const QRect area = AvailableArea();
    const ZoomedWindow extent = ZoomExtent(wellSize_);
    for (const int zoom : kZooms) {
        QAction* action = zoomAction(zoom);
        if (action == nullptr) {
            continue;
        }
        // 1x stays on offer whatever the screen: the window has no smaller size.
        const bool fits =
            zoom == kZooms.front() || ZoomFits(zoom, extent, area.width(), area.height());
        action->setEnabled(fits);
        action->setToolTip(fits ? QString() : tr("この画面には収まりません"));
        action->setChecked(zoom == zoom_);
    }
}

ZoomedWindow MainWindow::ZoomExtent(Point wellSize) const {
    const WindowLayout l = LayoutFor(wellSize.x, wellSize.y);
    ZoomedWindow extent{l.clientWidth, l.clientHeight, 0, 0};
    if (const QWidget* menuBar = layout()->menuBar()) {
        extent.fixedHeight = menuBar->sizeHint().height();
    }
    // The window manager's frame, once it has framed the window: its margins, which hold
    // while the window changes size (the frame's geometry lags behind the window's then, and
    // their difference may even be negative, which would let every zoom fit).
    if (isVisible() && windowHandle() != nullptr) {
        const QMargins frame = windowHandle()->frameMargins();
        extent.fixedWidth += std::max(0, frame.left()) + std::max(0, frame.right());
        extent.fixedHeight += std::max(0, frame.top()) + std::max(0, frame.bottom());
    }
    return extent;
}

QRect MainWindow::AvailableArea() const {
    QScreen* screen = nullptr;
    if (isVisible() || !placedAt_) {
        const QRect frame = frameGeometry();
        screen = QGuiApplication::screenAt(frame.center());
        if (screen == nullptr) {
            screen = QGuiApplication::screenAt(frame.topLeft());
        }
    } else {
        screen = QGuiApplication::screenAt(*placedAt_);  // where the window is about to go
    }
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();  // wholly off every screen
    }
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

}  // namespace tumbix
