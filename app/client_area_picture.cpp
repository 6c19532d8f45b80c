// Building the client area off screen and taking its picture.
#include "app/client_area_picture.h"

#include <QPainter>
#include <QPalette>

#include "app/gothic_font.h"
#include "core/layout.h"

namespace tumbix {

// The widgets and their settings follow MainWindow::BuildClientArea and PlaceControls, so that
// the picture is the window's own.
ClientAreaPicture::ClientAreaPicture(int zoom) : zoom_(std::max(1, zoom)) {
    // clientArea_ owns the area through the unique_ptr, and each widget made below is parented to
    // it, so they all go when it goes. WA_DontShowOnScreen lets show() at the end lay the area out
    // without putting it on any screen.
    clientArea_ = std::make_unique<QWidget>();
    clientArea_->setAttribute(Qt::WA_DontShowOnScreen);
    clientArea_->setAutoFillBackground(true);
    QPalette palette = clientArea_->palette();
    // The background the area fills is given the Button colour, so what render() paints behind the
    // widgets is the button face.
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    clientArea_->setPalette(palette);

    wellCanvas_ = new TileCanvas(clientArea_.get());
    previewCanvas_ = new TileCanvas(clientArea_.get());
    // The preview box has a fixed 48 by 48 size, scaled by the zoom; only the well's box follows
    // the layout.
    previewCanvas_->SetBoxSize(48, 48, zoom_);

    counterPanel_ = new EtchedPanel(clientArea_.get());
    // Label i goes with box i, and box i starts with the text of counter i through the cast at 35,
    // so these texts must stand in Counter's order.
    const char* labelTexts[4] = {"得点", "消し", "総数", "連鎖"};
    for (size_t i = 0; i < 4; ++i) {
        counterLabels_[i] = new QLabel(QString::fromUtf8(labelTexts[i]), counterPanel_);
        auto* box = new QLineEdit(counterPanel_);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setTextMargins(0, 0, 0, 0);
        box->setText(QString::fromStdString(Counters().Text(static_cast<Counter>(i))));
        counterBoxes_[i] = box;
    }
    // The panel is disabled so that its boxes take no input. Its disabled palette is set to black
    // text on white so the boxes still read as ordinary fields.
    QPalette panelPalette = counterPanel_->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        panelPalette.setColor(QPalette::Disabled, role, Qt::black);
    }
    panelPalette.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
    counterPanel_->setPalette(panelPalette);
    counterPanel_->setEnabled(false);
    bevel_ = new SunkenBox(clientArea_.get());

    tiles_.LoadPieceImages(TileDesign{});
    // A starting layout; a later FitLayout for another well size replaces every geometry set here.
    FitLayout(8, 25);
    clientArea_->show();  // not on any screen: children are laid out and polished for render()
}

ClientAreaPicture::~ClientAreaPicture() = default;

void ClientAreaPicture::SetDesign(TileDesign design) {
    tiles_.LoadPieceImages(design);
}

// Every layout unit is multiplied by the zoom. For example, with zoom 2 a client width of 200
// becomes 400 pixels, and the bevel's line grows to 2 pixels.
void ClientAreaPicture::FitLayout(int32_t sizeX, int32_t sizeY) {
    const int z = zoom_;
    const WindowLayout l = LayoutFor(sizeX, sizeY);
    wellCanvas_->SetBoxSize(l.well.width, l.well.height, z);
    clientArea_->resize(l.clientWidth * z, l.clientHeight * z);
    bevel_->setGeometry(0, 0, l.clientWidth * z, l.clientHeight * z);
    bevel_->setLineWidth(z);
    wellCanvas_->move(l.well.left * z, l.well.top * z);
    previewCanvas_->move(l.preview.left * z, l.preview.top * z);
    counterPanel_->setGeometry(l.panel.left * z, l.panel.top * z, l.panel.width * z,
                               l.panel.height * z);
    counterPanel_->setFont(GothicFont(17 * z, false));
    const PanelLayout places = CounterPanelLayout();
    for (size_t i = 0; i < 4; ++i) {
        const Rect& label = places.label[i];
        counterLabels_[i]->setGeometry(label.left * z, label.top * z, label.width * z,
                                       label.height * z);
        const Rect& box = places.counter[i];
        counterBoxes_[i]->setGeometry(box.left * z, box.top * z, box.width * z, box.height * z);
        counterBoxes_[i]->setFont(GothicFont(15 * z, true));
    }
    // The bevel is lifted above the canvases so that its sunken edges lie over the well. Render's
    // clip relies on this.
    bevel_->raise();
    // Both flags are set, so the next Render repaints the whole picture at the new size and fonts.
    changed_ = true;
    panelChanged_ = true;
}

void ClientAreaPicture::DrawTile(int32_t x, int32_t y, int32_t k) {
    // Tile (x, y) lands at pixel (kTileSize*x, kTileSize*y) of the canvas before its scale. For
    // example, x = 3 starts three tiles in. The image is fetched at the canvas's own scale.
    wellCanvas_->DrawImage(kTileSize * x, kTileSize * y, tiles_.Scaled(k, wellCanvas_->Scale()));
    changed_ = true;
}

void ClientAreaPicture::DrawPreviewTile(int32_t i, int32_t k) {
    // Preview tiles all sit one tile in from the left, stacked by i.
    previewCanvas_->DrawImage(kTileSize, kTileSize * i, tiles_.Scaled(k, previewCanvas_->Scale()));
    changed_ = true;
}

void ClientAreaPicture::SetCounterText(Counter counter, const std::string& text) {
    QLineEdit* box = counterBoxes_[static_cast<size_t>(counter)];
    const QString shown = QString::fromStdString(text);
    // Setting the same text again changes nothing, so an unchanged counter does not force a full
    // repaint of the panel.
    if (box->text() != shown) {
        box->setText(shown);
        changed_ = true;
        panelChanged_ = true;
    }
}

// Reads the flag and clears it. A second call with no drawing in between returns false.
bool ClientAreaPicture::TakeChanged() {
    const bool changed = changed_;
    changed_ = false;
    return changed;
}

// The four box texts joined by single spaces, in counter order.
std::string ClientAreaPicture::CounterTexts() const {
    std::string texts;
    for (const QLineEdit* box : counterBoxes_) {
        // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) about a
        // concatenated temporary here.
        if (!texts.empty()) {
            texts.push_back(' ');
        }
        texts.append(box->text().toStdString());
    }
    return texts;
}

QImage ClientAreaPicture::RenderAll() {
    // An opaque format fits here, since the area fills its own background.
    QImage picture(clientArea_->size(), QImage::Format_RGB32);
    clientArea_->render(&picture);
    return picture;
}

QImage ClientAreaPicture::Render() {
    // A whole render happens when the panel changed or the size moved on. The still-empty last_
    // before the first render also fails the size test.
    if (panelChanged_ || last_.size() != clientArea_->size()) {
        last_ = RenderAll();
        panelChanged_ = false;
        return last_;
    }
    // Most changes are tiles: the canvases are copied in as their boxes paint them, inside
    // the sunken box's edges, which lie over the well.
    QPainter painter(&last_);
    // The clip stops the canvases from painting over the bevel's edges, which lie on top of the
    // well.
    painter.setClipRect(bevel_->contentsRect());
    painter.drawImage(wellCanvas_->pos(), wellCanvas_->Canvas());
    painter.drawImage(previewCanvas_->pos(), previewCanvas_->Canvas());
    // The painter is ended before last_ is handed out, so no painting is still open on it.
    painter.end();
    return last_;
}

}  // namespace tumbix
