// The box is transparent inside its edges: a repaint of the inside alone draws nothing.
#include "widgets/sunken_box.h"

#include <QPaintEvent>
#include <QRegion>

namespace tumbix {

SunkenBox::SunkenBox(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setLineWidth(1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SunkenBox::paintEvent(QPaintEvent* event) {
    const QRegion edgeLines = QRegion(rect()) - QRegion(contentsRect());
    if (!event->region().intersects(edgeLines)) {
        return;  // none of the edge lines is being repainted
    }
    QFrame::paintEvent(event);
}

}  // namespace tumbix
