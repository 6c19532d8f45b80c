// WindowPlacement: the window's place on its screen and the zoom the screen holds.
#include "app/window/window_placement.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "core/layout.h"
#include "settings/settings_store.h"
#include "widgets/box_placement.h"
#include "widgets/live_texts.h"

namespace tumbix {

namespace {

QString Text(const char* source) {
    return QCoreApplication::translate("tumbix::MainWindow", source);
}

Rect RectOf(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

}  // namespace

bool PlatformPlacesWindows(const QString& platformName) {
    return !platformName.startsWith(QLatin1String("wayland"));
}

WindowPlacement::WindowPlacement(QWidget& window, const ClientAreaWidgets& area,
                                 ComfortOptions& comfort, SettingsStore& store)
    : QObject(&window), window_(window), area_(area), comfort_(comfort), store_(store) {
    // A screen that goes away may take the window with it.
    connect(qApp, &QGuiApplication::screenRemoved, this, [this] { KeepOnScreenSoon(); });
}

void WindowPlacement::PlaceAtStart() {
    // Centred by default, for the window's designed size: the default well plus the menu, at
    // the zoom it will be shown at there.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const ZoomedWindow designed = ZoomExtent({8, 25});
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const int z = ZoomToShow(comfort_.zoom, designed, area.width(), area.height());
    const Rect centred = CentredIn(RectOf(screen), designed.clientWidth * z,
                                   designed.clientHeight * z + designed.fixedHeight);
    // Where the window system places windows itself (native Wayland), the stored place is
    // neither used nor overwritten with a position that cannot be known.
    if (!PlatformPlacesWindows(QGuiApplication::platformName())) {
        return;
    }
    const WindowPosition pos = ReadWindowPosition(store_, centred.top, centred.left);
    placedAt_ = QPoint(pos.Left, pos.Top);
    window_.move(*placedAt_);
}

bool WindowPlacement::SavePlace(std::string* failure) const {
    // Top first, then Left; a store that cannot be used is forgotten.
    return !PlatformPlacesWindows(QGuiApplication::platformName()) ||
           SaveWindowPosition(store_, window_.y(), window_.x(), failure);
}

void WindowPlacement::BuildZoomMenu(QMenu* zoom, LiveTexts& texts) {
    texts.Set([zoom] {
        zoom->setTitle(Text(QT_TRANSLATE_NOOP("tumbix::MainWindow", "表示の大きさ(&Z)")));
    });
    auto* group = new QActionGroup(zoom);
    for (const int value : kZooms) {
        QAction* action = zoom->addAction(QString());
        texts.Set([action, value] {
            action->setText(Text(QT_TRANSLATE_NOOP("tumbix::MainWindow", "%1倍")).arg(value));
        });
        action->setCheckable(true);
        action->setChecked(value == zoom_);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, value] { SetZoom(value); });
        action->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + value)));
        window_.addAction(action);
        zoomActions_[static_cast<size_t>(value - 1)] = action;
    }
    // A greyed zoom says why it cannot be chosen.
    zoom->setToolTipsVisible(true);
    connect(zoom, &QMenu::aboutToShow, this, &WindowPlacement::UpdateZoomChoices);
}

void WindowPlacement::SetZoom(int zoom) {
    if (zoom != comfort_.zoom) {
        const ComfortOptions before = comfort_;
        comfort_.zoom = zoom;
        if (const auto failure = SaveComfortOptions(store_, before, comfort_);
            failure && saveFailed_) {
            saveFailed_(*failure);
        }
    }
    ShowZoom(zoom);
}

void WindowPlacement::FitWell(int32_t sizeX, int32_t sizeY) {
    const bool newSize = wellSize_.x != sizeX || wellSize_.y != sizeY;
    wellSize_ = {sizeX, sizeY};
    const WindowLayout l = LayoutFor(sizeX, sizeY);
    area_.well->SetBoxSize(l.well.width, l.well.height, zoom_);
    PlaceControls();
    if (newSize) {
        FitZoomToScreen();  // a bigger well may not fit the screen at this zoom any more
    }
}

void WindowPlacement::PlaceControls() {
    area_.area->setFixedSize(PlaceClientAreaWidgets(area_, wellSize_.x, wellSize_.y, zoom_));
    // A bigger well grows the window right and down from its corner: keep it on the screen.
    KeepOnScreenSoon();
}

void WindowPlacement::Centre() {
    if (window_.isMinimized()) {
        window_.showNormal();
    }
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    const QRect frame = window_.frameGeometry();
    const Rect centred = CentredIn(RectOf(desktop), frame.width(), frame.height());
    window_.move(std::max(0, centred.left), std::max(0, centred.top));
}

void WindowPlacement::WindowEvent(int eventType) {
    const bool moved = eventType == QEvent::Expose || eventType == QEvent::Move;
    if (moved) {
        SettlePlacement();
        UpdateZoomChoices();  // moved to another screen, the zooms on offer may differ
    }
    if (eventType == QEvent::Resize) {
        // The window changes size only by a layout fit (a new well size, a zoom), and the
        // window system may apply the new size after the fit's own check has run on the old
        // one: every new size is checked again.
        keepOnScreenPending_ = true;
    }
    if (keepOnScreenPending_ && (moved || eventType == QEvent::Resize)) {
        QTimer::singleShot(0, this, &WindowPlacement::KeepOnScreen);
    }
}

void WindowPlacement::SettlePlacement() {
    // Before the window is shown its frame is unknown, so the window manager may put the
    // inside of the window where the frame should go. Once the frame is there, put the frame
    // on the stored place, so that what is written at close is what was read at start.
    if (!placedAt_ || window_.frameGeometry() == window_.geometry()) {
        return;
    }
    const QPoint wanted = *placedAt_;
    placedAt_.reset();
    if (window_.frameGeometry().topLeft() != wanted) {
        window_.move(wanted);
    }
    // A stored place from another screen or another scale may lie off this one.
    KeepOnScreenSoon();
}

void WindowPlacement::KeepOnScreenSoon() {
    // Until the window manager has framed the window and the layout has given it its size,
    // its frame is not known: the check waits for the window's next move, resize or exposure.
    keepOnScreenPending_ = true;
    if (window_.isVisible()) {
        QTimer::singleShot(0, this, &WindowPlacement::KeepOnScreen);
    }
}

void WindowPlacement::KeepOnScreen() {
    if (!keepOnScreenPending_ || !window_.isVisible() || window_.isMinimized()) {
        return;
    }
    // Framed now, or framed never (a platform without decorations): this check is the one.
    if (window_.frameGeometry() != window_.geometry() ||
        QGuiApplication::platformName() == QLatin1String("offscreen")) {
        keepOnScreenPending_ = false;
        if (!zoomFitsFrame_) {
            // The zoom was chosen for the window without its frame: the frame may not fit.
            zoomFitsFrame_ = true;
            FitZoomToScreen();
        }
    }
    UpdateZoomChoices();
    const QRect frame = window_.frameGeometry();
    const QRect area = AvailableArea();
    if (area.isEmpty()) {
        return;
    }
    const Point at = KeepInside(RectOf(frame), RectOf(area));
    if (at.x != frame.x() || at.y != frame.y()) {
        window_.move(at.x, at.y);
    }
}

void WindowPlacement::ShowZoom(int zoom) {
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

void WindowPlacement::FitZoomToScreen() {
    const QRect area = AvailableArea();
    ShowZoom(ZoomToShow(comfort_.zoom, ZoomExtent(wellSize_), area.width(), area.height()));
}

void WindowPlacement::UpdateZoomChoices() {
    const QRect area = AvailableArea();
    const ZoomedWindow extent = ZoomExtent(wellSize_);
    for (const int zoom : kZooms) {
        QAction* action = ZoomAction(zoom);
        if (action == nullptr) {
            continue;
        }
        // 1x stays on offer whatever the screen: the window has no smaller size.
        const bool fits =
            zoom == kZooms.front() || ZoomFits(zoom, extent, area.width(), area.height());
        action->setEnabled(fits);
        action->setToolTip(
            fits ? QString()
                 : Text(QT_TRANSLATE_NOOP("tumbix::MainWindow", "この画面には収まりません")));
        action->setChecked(zoom == zoom_);
    }
}

ZoomedWindow WindowPlacement::ZoomExtent(Point wellSize) const {
    const WindowLayout l = LayoutFor(wellSize.x, wellSize.y);
    ZoomedWindow extent{l.clientWidth, l.clientHeight, 0, 0};
    if (const QWidget* menuBar = window_.layout()->menuBar()) {
        extent.fixedHeight = menuBar->sizeHint().height();
    }
    // The window manager's frame, once it has framed the window: its margins, which hold
    // while the window changes size (the frame's geometry lags behind the window's then, and
    // their difference may even be negative, which would let every zoom fit).
    if (window_.isVisible() && window_.windowHandle() != nullptr) {
        const QMargins frame = window_.windowHandle()->frameMargins();
        extent.fixedWidth += std::max(0, frame.left()) + std::max(0, frame.right());
        extent.fixedHeight += std::max(0, frame.top()) + std::max(0, frame.bottom());
    }
    return extent;
}

QRect WindowPlacement::AvailableArea() const {
    QScreen* screen = nullptr;
    if (window_.isVisible() || !placedAt_) {
        const QRect frame = window_.frameGeometry();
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
