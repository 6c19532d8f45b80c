// Loading tile bitmaps from the embedded resources by name.
#include "resources/tiles/tile_images.h"

#include <array>

#include "resources/tiles/tile_art.h"
#include "resources/tiles/tile_marks.h"

namespace tumbix {

namespace {

// Index 0 is the empty cell and 8 the bomb in both designs; 1 to 7 are the colours.
constexpr std::array<const char*, 9> kFruit = {"BLABL", "APG", "APY", "CHE", "GRG",
                                               "GRR",   "STR", "SUI", "BOU"};
constexpr std::array<const char*, 9> kBlocks = {"BLABL", "RED",  "YELLOW", "GREEN", "BLUE",
                                                "GRAY",  "PINK", "RBLUE",  "BOU"};

}  // namespace

QImage LoadTileImage(const QString& resourceName) {
    // An empty name or one with a path in it would reach other resources or the resource root.
    if (resourceName.isEmpty() || resourceName.contains(QLatin1Char('/'))) {
        throw TileResourceError("no tile image named \"" + resourceName.toStdString() + "\"");
    }
    QImage image(QStringLiteral(":/tiles/") + resourceName, "BMP");
    if (image.isNull()) {
        throw TileResourceError("no tile image named \"" + resourceName.toStdString() + "\"");
    }
    return image;
}

QImage LoadMarkedTileImage(const QString& resourceName, int colour) {
    const QImage plain = LoadTileImage(resourceName);
    // The mark works on the palette indexes of the drawing: the decoded pixels are matched
    // back to the standard table, which every 4-bit tile uses.
    TileArt art;
    art.bits = 4;
    for (int y = 0; y < kTilePixels; ++y) {
        for (int x = 0; x < kTilePixels; ++x) {
            const QRgb rgb = plain.pixel(x, y);
            uint8_t index = 0;
            for (size_t i = 0; i < kStandardPalette.size(); ++i) {
                const Rgb& c = kStandardPalette[i];
                if (qRed(rgb) == c.red && qGreen(rgb) == c.green && qBlue(rgb) == c.blue) {
                    index = static_cast<uint8_t>(i);
                }
            }
            art.pixels[static_cast<size_t>(y * kTilePixels + x)] = index;
        }
    }
    TileArt marked = art;
    AddMark(marked, resourceName.toStdString(), colour);
    if (marked.pixels == art.pixels) {
        return plain;
    }
    QImage image = plain.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < kTilePixels; ++y) {
        for (int x = 0; x < kTilePixels; ++x) {
            const Rgb c = kStandardPalette[marked.At(x, y)];
            image.setPixel(x, y, qRgb(c.red, c.green, c.blue));
        }
    }
    return image;
}

QString TileResourceName(TileDesign design, int index) {
    if (index < 0 || index >= static_cast<int>(kFruit.size())) {
        throw std::out_of_range("tile index " + std::to_string(index) + " is not 0 to 8");
    }
    const auto& names = design == TileDesign::Fruit ? kFruit : kBlocks;
    return QString::fromLatin1(names[static_cast<size_t>(index)]);
}

}  // namespace tumbix
