// Build-time generator: draws the program's icon from the game's own tiles, as PNG files in
// the hicolor sizes and as a scalable SVG of the same pixels.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QString>
#include <array>
#include <iostream>

#include "resources/tiles/tile_images.h"

namespace tumbix {
namespace {

constexpr int kTile = 16;
// The picture: two rows of two tiles from the fruit design, the one the game starts with.
// The first tile alone is the smallest icon.
constexpr int kTilesAcross = 2;
constexpr std::array<const char*, kTilesAcross* kTilesAcross> kTiles = {"STR", "CHE", "APG", "SUI"};
constexpr std::array<int, 6> kSizes = {16, 32, 48, 64, 128, 256};

QImage Picture() {
    QImage picture(kTile * kTilesAcross, kTile * kTilesAcross, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    for (int i = 0; i < static_cast<int>(kTiles.size()); ++i) {
        painter.drawImage((i % kTilesAcross) * kTile, (i / kTilesAcross) * kTile,
                          LoadTileImage(QString::fromLatin1(kTiles[i])));
    }
    return picture;
}

// The picture at the largest whole-number scale that fits, centred, so that every tile
// pixel stays a sharp square; a size smaller than the picture shows its first tile.
QImage IconOfSize(const QImage& picture, int size) {
    const QImage source = size < picture.width() ? picture.copy(0, 0, kTile, kTile) : picture;
    const int scale = size / source.width();
    const QImage scaled =
        source.scaled(source.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.drawImage((size - scaled.width()) / 2, (size - scaled.height()) / 2, scaled);
    return icon;
}

// One rectangle for each run of equal pixels in a row.
QByteArray Svg(const QImage& picture) {
    QByteArray svg;
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
               "viewBox=\"0 0 %1 %2\" shape-rendering=\"crispEdges\">\n")
               .arg(picture.width())
               .arg(picture.height())
               .toUtf8();
    for (int y = 0; y < picture.height(); ++y) {
        int x = 0;
        while (x < picture.width()) {
            const QRgb colour = picture.pixel(x, y);
            int end = x + 1;
            while (end < picture.width() && picture.pixel(end, y) == colour) {
                ++end;
            }
            if (qAlpha(colour) != 0) {
                svg += QStringLiteral(
                           "<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"1\" "
                           "fill=\"%4\"/>\n")
                           .arg(x)
                           .arg(y)
                           .arg(end - x)
                           .arg(QColor(colour).name())
                           .toUtf8();
            }
            x = end;
        }
    }
    svg += "</svg>\n";
    return svg;
}

bool Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool WritePng(const QString& path, const QImage& image) {
    QDir().mkpath(QFileInfo(path).path());
    return image.save(path, "PNG");
}

}  // namespace
}  // namespace tumbix

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_icons HICOLOR_DIR APP_ID\n";
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString id = QString::fromLocal8Bit(argv[2]);
    try {
        const QImage picture = tumbix::Picture();
        for (const int size : tumbix::kSizes) {
            const QString path = QStringLiteral("%1/%2x%2/apps/%3.png").arg(root).arg(size).arg(id);
            if (!tumbix::WritePng(path, tumbix::IconOfSize(picture, size))) {
                std::cerr << "make_icons: cannot write " << path.toStdString() << '\n';
                return 1;
            }
        }
        const QString svg = QStringLiteral("%1/scalable/apps/%2.svg").arg(root, id);
        if (!tumbix::Write(svg, tumbix::Svg(picture))) {
            std::cerr << "make_icons: cannot write " << svg.toStdString() << '\n';
            return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << "make_icons: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
