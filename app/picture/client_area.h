// The main window's client area: the well and preview canvases, the counter panel with its
// labels and boxes, and the sunken box over their edges, built and placed by the 1x layout's
// rules times a zoom. The window shows it; the GIF export takes pictures of one off screen.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <array>
#include <cstdint>

#include "app/picture/tile_canvas.h"
#include "widgets/etched_panel.h"
#include "widgets/sunken_box.h"

namespace tumbix {

class LiveTexts;

struct ClientAreaWidgets {
    QWidget* area = nullptr;
    TileCanvas* well = nullptr;
    TileCanvas* preview = nullptr;
    EtchedPanel* panel = nullptr;
    std::array<QLabel*, 4> labels{};
    std::array<QLineEdit*, 4> boxes{};  // Score, Keshi, Kazu, Rensa
    SunkenBox* bevel = nullptr;
};

// Builds the widgets into area (which gets the button face as its background). The labels
// and boxes are left empty for the caller's texts.
ClientAreaWidgets BuildClientAreaWidgets(QWidget* area, int zoom);

// The labels' texts in the UI's language, set again when it changes, and each counter box named
// after its counter.
void NameClientAreaWidgets(const ClientAreaWidgets& widgets, LiveTexts& texts);

// Places and sizes every widget for a well of sizeX x sizeY cells at the zoom; returns the
// client area's size, which the caller gives the area. The canvases keep their pictures: a
// new well size or zoom is the caller's to give them (TileCanvas::SetBoxSize, SetZoom).
QSize PlaceClientAreaWidgets(const ClientAreaWidgets& widgets, int32_t sizeX, int32_t sizeY,
                             int zoom);

}  // namespace tumbix
