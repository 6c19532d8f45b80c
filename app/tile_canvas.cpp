// The paint boxes' canvases and how they reach the screen.
#include "app/tile_canvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace tumbix {

// paintEvent copies from the canvas to every pixel of the region it is given, so Qt need not clear
// the area first.
TileCanvas::TileCanvas(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void TileCanvas::SetBoxSize(int width, int height) {
    // Rounds the device ratio to a whole factor of at least 1: a ratio of 1.5 gives 2, so a 320 by
    // 200 box holds a 640 by 400 canvas.
    scale_ = std::max(1, static_cast<int>(std::lround(devicePixelRatioF())));
    setFixedSize(width, height);
    canvas_ = QImage(width * scale_, height * scale_, QImage::Format_RGB32);
    canvas_.setDevicePixelRatio(scale_);
    canvas_.fill(Qt::black);
    dirty_ = rect();
    update();
}

void TileCanvas::DrawImage(int x, int y, const QImage& scaledTile) {
    // The tile's size is converted back to logical pixels: a tile 64 device pixels wide at scale 2
    // covers 32.
    const QRect square(x, y, scaledTile.width() / scale_, scaledTile.height() / scale_);
    if (!square.intersects(rect())) {
        return;  // hidden rows above the well, or outside the box
    }
    QPainter painter(&canvas_);
    painter.drawImage(square.topLeft(), scaledTile);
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
    // The region is cleared even while the box is hidden, because the pixels stay in the canvas
    // and any later paint copies them from there.
    dirty_ = QRegion();
}

void TileCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const QRect& r : event->region()) {
        painter.drawImage(r, canvas_, QRect(r.topLeft() * scale_, r.size() * scale_));
    }
    dirty_ -= event->region();
}

}  // namespace tumbix
