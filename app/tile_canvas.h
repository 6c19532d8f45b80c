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

    // Resizes the box; the canvas starts black. Pixels are device pixels times a whole
    // scale factor, so tiles stay sharp on high-density screens.
    void SetBoxSize(int width, int height);
    // Copies a tile prepared at the canvas's scale with its top-left corner at (x, y) in
    // logical pixels; what falls outside the box is clipped.
    void DrawImage(int x, int y, const QImage& scaledTile);
    void FillBlack();
    // Puts what was drawn since the last flush on the screen now.
    void Flush();

    int Scale() const { return scale_; }
    const QImage& Canvas() const { return canvas_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage canvas_;
    QRegion dirty_;
    int scale_ = 1;
};

}  // namespace tumbix
