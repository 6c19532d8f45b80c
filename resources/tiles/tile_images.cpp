// Loading tile bitmaps from the embedded resources by name.
#include "resources/tiles/tile_images.h"

#include <array>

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

QString TileResourceName(TileDesign design, int index) {
    if (index < 0 || index >= static_cast<int>(kFruit.size())) {
        throw std::out_of_range("tile index " + std::to_string(index) + " is not 0 to 8");
    }
    const auto& names = design == TileDesign::Fruit ? kFruit : kBlocks;
    return QString::fromLatin1(names[static_cast<size_t>(index)]);
}

}  // namespace tumbix
