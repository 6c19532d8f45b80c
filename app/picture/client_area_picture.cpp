// Building the client area off screen and taking its picture.
#include "app/picture/client_area_picture.h"

#include <QPainter>
#include <QPalette>

#include "app/picture/client_area.h"
#include "core/layout.h"

namespace tumbix {

ClientAreaPicture::ClientAreaPicture(int zoom) : zoom_(std::max(1, zoom)) {
    clientArea_ = std::make_unique<QWidget>();
    clientArea_->setAttribute(Qt::WA_DontShowOnScreen);
    widgets_ = BuildClientAreaWidgets(clientArea_.get(), zoom_);
    // The source texts: a picture of the game reads as the game's own window.
    const char* labelTexts[4] = {"得点", "消し", "総数", "連鎖"};
    for (size_t i = 0; i < 4; ++i) {
        widgets_.labels[i]->setText(QString::fromUtf8(labelTexts[i]));
        widgets_.boxes[i]->setText(
            QString::fromStdString(Counters().Text(static_cast<Counter>(i))));
    }
    tiles_.LoadPieceImages(TileDesign{});
    FitLayout(8, 25);
    clientArea_->show();  // not on any screen: children are laid out and polished for render()
}

ClientAreaPicture::~ClientAreaPicture() = default;

void ClientAreaPicture::SetDesign(TileDesign design) {
    tiles_.LoadPieceImages(design);
}

void ClientAreaPicture::FitLayout(int32_t sizeX, int32_t sizeY) {
    const WindowLayout l = LayoutFor(sizeX, sizeY);
    widgets_.well->SetBoxSize(l.well.width, l.well.height, zoom_);
    clientArea_->resize(PlaceClientAreaWidgets(widgets_, sizeX, sizeY, zoom_));
    changed_ = true;
    panelChanged_ = true;
}

void ClientAreaPicture::DrawTile(int32_t x, int32_t y, int32_t k) {
    widgets_.well->DrawImage(kTileSize * x, kTileSize * y,
                             tiles_.Scaled(k, widgets_.well->Scale()));
    changed_ = true;
}

void ClientAreaPicture::DrawPreviewTile(int32_t i, int32_t k) {
    widgets_.preview->DrawImage(kTileSize, kTileSize * i,
                                tiles_.Scaled(k, widgets_.preview->Scale()));
    changed_ = true;
}

void ClientAreaPicture::SetCounterText(Counter counter, const std::string& text) {
    QLineEdit* box = widgets_.boxes[static_cast<size_t>(counter)];
    const QString shown = QString::fromStdString(text);
    if (box->text() != shown) {
        box->setText(shown);
        changed_ = true;
        panelChanged_ = true;
    }
}

bool ClientAreaPicture::TakeChanged() {
    const bool changed = changed_;
    changed_ = false;
    return changed;
}

std::string ClientAreaPicture::CounterTexts() const {
    std::string texts;
    for (const QLineEdit* box : widgets_.boxes) {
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
    QImage picture(clientArea_->size(), QImage::Format_RGB32);
    clientArea_->render(&picture);
    return picture;
}

QImage ClientAreaPicture::Render() {
    if (panelChanged_ || last_.size() != clientArea_->size()) {
        last_ = RenderAll();
        panelChanged_ = false;
        return last_;
    }
    // Most changes are tiles: the canvases are copied in as their boxes paint them, inside
    // the sunken box's edges, which lie over the well.
    QPainter painter(&last_);
    painter.setClipRect(widgets_.bevel->contentsRect());
    painter.drawImage(widgets_.well->pos(), widgets_.well->Canvas());
    painter.drawImage(widgets_.preview->pos(), widgets_.preview->Canvas());
    painter.end();
    return last_;
}

}  // namespace tumbix
