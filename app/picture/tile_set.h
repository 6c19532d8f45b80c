// The nine tile images of the chosen design, prepared at the screen's scale.
#pragma once

#include <QImage>
#include <array>
#include <cstdint>

#include "core/settings_record.h"

namespace tumbix {

class TileSet {
  public:
    // Loads the design's nine images, the seven colours with the marks of the symbol layer when
    // symbols is on; squares already on screen keep the old images until they are drawn again.
    void LoadPieceImages(TileDesign design, bool symbols = false);
    // Tile k (0 blank, 1-7 colours, 8 bomb) enlarged by a whole factor without smoothing;
    // null for any other code.
    const QImage& Scaled(int32_t k, int scale);

  private:
    std::array<QImage, 9> images_;
    std::array<QImage, 9> scaled_;
    int scaledFor_ = 0;
};

}  // namespace tumbix
