// WindowPlacement: where the main window stands and how big it is drawn: its place at start
// and at close, kept on its screen, and the zoom that screen holds.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "app/picture/client_area.h"
#include "app/window/comfort_options.h"
#include "core/rect.h"

class QAction;
class QMenu;
class QWidget;

namespace tumbix {

class LiveTexts;
class SettingsStore;

// Whether a program may read and set its windows' positions on this Qt platform: X11 lets it,
// a native Wayland session does not (Qt reads every position there as 0,0).
bool PlatformPlacesWindows(const QString& platformName);

class WindowPlacement : public QObject {
  public:
    // Places window, whose client area is area; the zoom chosen is comfort's, kept in store.
    WindowPlacement(QWidget& window, const ClientAreaWidgets& area, ComfortOptions& comfort,
                    SettingsStore& store);

    // Puts the window where it was left, else centred for its designed size.
    void PlaceAtStart();
    // Writes the frame's place for the next start; false with a reason when the store fails.
    bool SavePlace(std::string* failure) const;

    // The zoom menu's choices, Ctrl+1 to Ctrl+4 on the window.
    void BuildZoomMenu(QMenu* menu, LiveTexts& texts);
    QAction* ZoomAction(int zoom) const { return zoomActions_[static_cast<size_t>(zoom - 1)]; }
    // Chooses a zoom and keeps it for the next start; shows it, or the largest that fits.
    void SetZoom(int zoom);
    // Who is told when a chosen zoom cannot be stored.
    void OnSaveFailed(std::function<void(const std::string&)> told) {
        saveFailed_ = std::move(told);
    }
    int Zoom() const { return zoom_; }

    // The board was fitted to a well of this size: the client area follows, and a bigger well
    // may not fit the screen at this zoom any more.
    void FitWell(int32_t sizeX, int32_t sizeY);
    // Shows the chosen zoom, or the largest that fits the window's screen when it does not.
    void FitZoomToScreen();
    // Moves the window to the middle of the desktop, restored if it was minimised.
    void Centre();
    // One of the window's own events (expose, move, resize) came through.
    void WindowEvent(int eventType);

  private:
    std::function<void(const std::string&)> saveFailed_;
    void SettlePlacement();
    // Moves the whole frame the least distance that puts it on the available area of its
    // screen (soon, once the window system has caught up with the last change).
    void KeepOnScreenSoon();
    void KeepOnScreen();
    // Places the client area's controls for the well's size at the zoom.
    void PlaceControls();
    // Shows the window at a zoom, the stored choice untouched.
    void ShowZoom(int zoom);
    // Greys the zooms whose window does not fit the screen, and checks the one shown.
    void UpdateZoomChoices();
    // The window's size at each zoom, for the well of this size.
    ZoomedWindow ZoomExtent(Point wellSize) const;
    // The area the window may cover: the available area of the screen it is on.
    QRect AvailableArea() const;

    QWidget& window_;
    const ClientAreaWidgets& area_;
    ComfortOptions& comfort_;
    SettingsStore& store_;
    int zoom_ = 1;  // the zoom shown
    std::array<QAction*, 4> zoomActions_{};
    Point wellSize_{8, 25};            // in cells, as the last board reset fitted the layout
    bool keepOnScreenPending_ = true;  // a frame check is due: at start, after a fit
    bool zoomFitsFrame_ = false;       // the zoom shown was fitted with the window's frame
    // Where the window's frame was placed at start, until the window manager's frame is known.
    std::optional<QPoint> placedAt_;
};

}  // namespace tumbix
