// SunkenBox: the lowered box drawn over the edges of whatever lies beneath it, with nothing
// drawn inside. It covers the whole client area, so a tile painted anywhere in the well would
// repaint it too: a repaint that touches none of its edge lines is left out.
#pragma once

#include <QFrame>

class QPaintEvent;
class QWidget;

namespace tumbix {

class SunkenBox : public QFrame {
    Q_OBJECT

  public:
    explicit SunkenBox(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tumbix
