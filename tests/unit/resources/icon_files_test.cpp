// The icons drawn at build time: every size shows the game's tiles with sharp pixels, and the
// scalable icon draws the same pixels as the picture it was made from.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QString>

#include "core/version.h"
#include "resources/tiles/tile_images.h"

namespace tumbix {
namespace {

const QString kIconDir = QStringLiteral(TUMBIX_ICON_DIR);
const QString kAppId = QStringLiteral(TUMBIX_APP_ID);

QImage Icon(int size) {
    return QImage(QStringLiteral("%1/%2x%2/apps/%3.png").arg(kIconDir).arg(size).arg(kAppId))
        .convertToFormat(QImage::Format_ARGB32);
}

QImage Tile(const char* name) {
    return LoadTileImage(QString::fromLatin1(name)).convertToFormat(QImage::Format_ARGB32);
}

// Part of an icon: the square at (left, top), `scale` icon pixels for each tile pixel, read
// back at one pixel per tile pixel; -1 when those pixels are not all the same.
QImage Shrunk(const QImage& icon, int left, int top, int scale, int size) {
    QImage out(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb first = icon.pixel(left + x * scale, top + y * scale);
            for (int dy = 0; dy < scale; ++dy) {
                for (int dx = 0; dx < scale; ++dx) {
                    if (icon.pixel(left + x * scale + dx, top + y * scale + dy) != first) {
                        ADD_FAILURE() << "blurred at " << x << "," << y;
                        return {};
                    }
                }
            }
            out.setPixel(x, y, first);
        }
    }
    return out;
}

TEST(IconFiles, TheSmallestIconIsTheFirstTile) {
    const QImage icon = Icon(16);
    ASSERT_EQ(icon.size(), QSize(16, 16));
    EXPECT_EQ(icon, Tile("STR"));
}

TEST(IconFiles, LargerIconsShowFourTilesEnlargedByWholeFactors) {
    // size, pixels per tile pixel, margin on each side
    const struct {
        int size, scale, margin;
    } cases[] = {{32, 1, 0}, {48, 1, 8}, {64, 2, 0}, {128, 4, 0}, {256, 8, 0}};
    const char* tiles[2][2] = {{"STR", "CHE"}, {"APG", "SUI"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const QImage icon = Icon(c.size);
        ASSERT_EQ(icon.size(), QSize(c.size, c.size));
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 2; ++column) {
                const int tile = 16 * c.scale;
                EXPECT_EQ(
                    Shrunk(icon, c.margin + column * tile, c.margin + row * tile, c.scale, 16),
                    Tile(tiles[row][column]))
                    << tiles[row][column];
            }
        }
        if (c.margin > 0) {
            EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "the margin is transparent";
        }
    }
}

TEST(IconFiles, TheScalableIconDrawsThePicturesPixels) {
    QFile file(QStringLiteral("%1/scalable/apps/%2.svg").arg(kIconDir, kAppId));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    const QImage picture = Icon(32);
    QImage drawn(picture.size(), QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    const QRegularExpression rect(
        R"re(<rect x="(\d+)" y="(\d+)" width="(\d+)" height="1" fill="(#[0-9a-f]{6})"/>)re");
    for (auto match = rect.globalMatch(svg); match.hasNext();) {
        const auto m = match.next();
        const QRgb colour = QColor(m.captured(4)).rgba();
        for (int x = m.captured(1).toInt(); x < m.captured(1).toInt() + m.captured(3).toInt();
             ++x) {
            drawn.setPixel(x, m.captured(2).toInt(), colour);
        }
    }
    EXPECT_TRUE(svg.contains(R"(viewBox="0 0 32 32")"));
    EXPECT_EQ(drawn, picture);
}

}  // namespace
}  // namespace tumbix
