// Tile images by design and their whole-factor enlargements.
#include "app/picture/tile_set.h"

#include "resources/tiles/tile_images.h"

namespace tumbix {

void TileSet::LoadPieceImages(TileDesign design, bool symbols) {
    // The blank and the bomb first, then the seven colours of the design. The marks go into
    // the 16-pixel drawings, so they are enlarged with the tiles, pixel for pixel.
    for (int index : {0, 8, 1, 2, 3, 4, 5, 6, 7}) {
        const QString name = TileResourceName(design, index);
        const QImage image = symbols ? LoadMarkedTileImage(name, index) : LoadTileImage(name);
        images_[index] = image.convertToFormat(QImage::Format_RGB32);
    }
    scaledFor_ = 0;
}

const QImage& TileSet::Scaled(int32_t k, int scale) {
    static const QImage kNone;
    if (k < 0 || k > 8) {
        return kNone;
    }
    if (scale != scaledFor_) {
        for (size_t i = 0; i < images_.size(); ++i) {
            scaled_[i] = images_[i].scaled(images_[i].size() * scale, Qt::IgnoreAspectRatio,
                                           Qt::FastTransformation);
            scaled_[i].setDevicePixelRatio(scale);
        }
        scaledFor_ = scale;
    }
    return scaled_[k];
}

}  // namespace tumbix
