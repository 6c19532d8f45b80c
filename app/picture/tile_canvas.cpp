// The paint boxes' canvases and how they reach the screen.
#include "app/picture/tile_canvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tumbix {

TileCanvas::TileCanvas(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void TileCanvas::SetBoxSize(int width, int height, int zoom) {
    deviceScale_ = std::max(1, static_cast<int>(std::lround(devicePixelRatioF())));
    zoom_ = std::max(1, zoom);
    layoutWidth_ = width;
    layoutHeight_ = height;
    setFixedSize(width * zoom_, height * zoom_);
    canvas_ = QImage(width * Scale(), height * Scale(), QImage::Format_RGB32);
    canvas_.setDevicePixelRatio(deviceScale_);
    canvas_.fill(Qt::black);
    dirty_ = rect();
    update();
}

void TileCanvas::SetZoom(int zoom) {
    zoom = std::max(1, zoom);
    if (zoom == zoom_) {
        return;
    }
    // Every pixel of the picture becomes a square of the new size: nothing is redrawn, so
    // the box shows exactly what it showed, bigger or smaller.
    QImage resized =
        canvas_.scaled(layoutWidth_ * deviceScale_ * zoom, layoutHeight_ * deviceScale_ * zoom,
                       Qt::IgnoreAspectRatio, Qt::FastTransformation);
    resized.setDevicePixelRatio(deviceScale_);
    zoom_ = zoom;
    canvas_ = std::move(resized);
    setFixedSize(layoutWidth_ * zoom_, layoutHeight_ * zoom_);
    dirty_ = rect();
    update();
}

void TileCanvas::DrawImage(int x, int y, const QImage& scaledTile) {
    const QRect square(x * zoom_, y * zoom_, scaledTile.width() / deviceScale_,
                       scaledTile.height() / deviceScale_);
    if (!square.intersects(rect())) {
        return;  // hidden rows above the well, or outside the box
    }
    // Into the square itself: the tile's pixels are the canvas's, whatever ratio it carries.
    QPainter painter(&canvas_);
    painter.drawImage(QRectF(square), scaledTile);
    dirty_ += square;
    update(square);
}

void TileCanvas::FillBlack() {
    canvas_.fill(Qt::black);
    dirty_ = rect();
    update();
}

void TileCanvas::Flush() {
    if (!dirty_.isEmpty() && isVisible()) {
        repaint(dirty_);
    }
    dirty_ = QRegion();
}

void TileCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const QRect& r : event->region()) {
        painter.drawImage(r, canvas_, QRect(r.topLeft() * deviceScale_, r.size() * deviceScale_));
    }
    dirty_ -= event->region();
}

}  // namespace tumbix
