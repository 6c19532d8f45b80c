// Tool: renders all sixteen tiles from the resources, enlarged, side by side into one PNG; below
// them the same tiles with the marks of the symbol layer.
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <iostream>

#include "resources/tiles/tile_images.h"

namespace {

constexpr int kScale = 8;
constexpr int kGap = 4;

// Fruit design first, then the blocks: the order of the design table.
const QStringList kNames = {"BLABL", "APG", "APY",    "CHE",   "GRG",  "GRR",  "STR",  "SUI",
                            "BOU",   "RED", "YELLOW", "GREEN", "BLUE", "GRAY", "PINK", "RBLUE"};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tile_sheet OUTPUT.png\n";
        return 2;
    }
    const int cell = 16 * kScale + kGap;
    QImage sheet(cell * static_cast<int>(kNames.size()) + kGap, 2 * cell + kGap,
                 QImage::Format_RGB32);
    // A mid grey backdrop, so that the black of the tiles shows where each one ends.
    sheet.fill(QColor(0x40, 0x40, 0x40));
    try {
        QPainter painter(&sheet);
        for (int i = 0; i < kNames.size(); ++i) {
            const QImage tile = tumbix::LoadTileImage(kNames[i]);
            painter.drawImage(QRect(kGap + i * cell, kGap, 16 * kScale, 16 * kScale), tile);
            // The colour of a tile is its place in its design: 1 to 7 after BLABL and after BOU.
            const int colour = i < 9 ? i : i - 8;
            const QImage marked = tumbix::LoadMarkedTileImage(kNames[i], colour);
            painter.drawImage(QRect(kGap + i * cell, cell + kGap, 16 * kScale, 16 * kScale),
                              marked);
        }
    } catch (const std::exception& error) {
        std::cerr << "tile_sheet: " << error.what() << '\n';
        return 1;
    }
    if (!sheet.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::cerr << "tile_sheet: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
