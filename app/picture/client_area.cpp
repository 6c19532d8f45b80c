// Building and placing the client area's widgets.
#include "app/picture/client_area.h"

#include <QPalette>
#include <QStyle>

#include "app/picture/gothic_font.h"
#include "core/layout.h"

namespace tumbix {

namespace {

// The inner margin Qt's line edit keeps around its text, at every zoom.
constexpr int kLineEditMargin = 2;

}  // namespace

ClientAreaWidgets BuildClientAreaWidgets(QWidget* area, int zoom) {
    ClientAreaWidgets w;
    w.area = area;
    area->setAutoFillBackground(true);
    QPalette palette = area->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    area->setPalette(palette);

    w.well = new TileCanvas(area);
    w.preview = new TileCanvas(area);
    w.preview->SetBoxSize(48, 48, zoom);

    w.panel = new EtchedPanel(area);
    // The 1x fonts until the placement: a label's text may be measured before it.
    w.panel->setFont(GothicFont(kLabelFontPixels, false));
    for (size_t i = 0; i < 4; ++i) {
        w.labels[i] = new QLabel(w.panel);
        auto* box = new QLineEdit(w.panel);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setFont(GothicFont(kCounterFontPixels, true));
        box->setTextMargins(0, 0, 0, 0);
        w.boxes[i] = box;
    }
    // The panel is disabled so its boxes can be neither focused nor edited; its texts stay
    // black on white, as a counter should read.
    QPalette panelPalette = w.panel->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        panelPalette.setColor(QPalette::Disabled, role, Qt::black);
    }
    panelPalette.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
    w.panel->setPalette(panelPalette);
    w.panel->setEnabled(false);

    // The lowered box around the client area, drawn over the edges of the well.
    w.bevel = new SunkenBox(area);
    return w;
}

QSize PlaceClientAreaWidgets(const ClientAreaWidgets& w, int32_t sizeX, int32_t sizeY, int zoom) {
    // The layout's rules at 1x, every place and size times the zoom.
    const int z = zoom;
    const WindowLayout l = LayoutFor(sizeX, sizeY);
    w.bevel->setGeometry(0, 0, l.clientWidth * z, l.clientHeight * z);
    w.bevel->setLineWidth(z);
    w.well->move(l.well.left * z, l.well.top * z);
    w.preview->move(l.preview.left * z, l.preview.top * z);
    w.panel->setGeometry(l.panel.left * z, l.panel.top * z, l.panel.width * z, l.panel.height * z);
    w.panel->setFont(GothicFont(kLabelFontPixels * z, false));
    const PanelLayout places = CounterPanelLayout();
    for (size_t i = 0; i < 4; ++i) {
        const Rect& label = places.label[i];
        w.labels[i]->setGeometry(label.left * z, label.top * z, label.width * z, label.height * z);
        const Rect& box = places.counter[i];
        w.boxes[i]->setGeometry(box.left * z, box.top * z, box.width * z, box.height * z);
        w.boxes[i]->setFont(GothicFont(kCounterFontPixels * z, true));
        // The box's frame and its inner margin keep their size at every zoom: the text's
        // inset grows by the rest, so the digits sit in their box as they do at 1x.
        const int inset =
            (z - 1) *
            (kLineEditMargin + w.boxes[i]->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
        w.boxes[i]->setTextMargins(inset, 0, 0, 0);
    }
    w.bevel->raise();
    return {l.clientWidth * z, l.clientHeight * z};
}

}  // namespace tumbix
