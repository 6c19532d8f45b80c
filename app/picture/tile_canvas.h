// A rectangle of the client area with its own off-screen canvas: drawing goes into the
// canvas at once, and painting only copies the canvas to the screen.
#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>

namespace tumbix {

class TileCanvas : public QWidget {
    Q_OBJECT
  public:
    explicit TileCanvas(QWidget* parent);

    // Resizes the box to width x height pixels of the game's layout, shown zoom times as big;
    // the canvas starts black. Its pixels are the screen's device pixels, so tiles enlarged by
    // the whole factor Scale() stay sharp.
    void SetBoxSize(int width, int height, int zoom = 1);
    // Shows the box zoom times as big as the layout, keeping what is drawn.
    void SetZoom(int zoom);
    // Copies a tile prepared at Scale() with its top-left corner at (x, y) of the game's
    // layout; what falls outside the box is clipped.
    void DrawImage(int x, int y, const QImage& scaledTile);
    void FillBlack();
    // Puts what was drawn since the last flush on the screen now.
    void Flush();

    // Canvas pixels to one pixel of the layout: the zoom times the screen's own factor.
    int Scale() const { return deviceScale_ * zoom_; }
    int Zoom() const { return zoom_; }
    const QImage& Canvas() const { return canvas_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage canvas_;
    QRegion dirty_;
    int layoutWidth_ = 0;
    int layoutHeight_ = 0;
    int deviceScale_ = 1;
    int zoom_ = 1;
};

}  // namespace tumbix
