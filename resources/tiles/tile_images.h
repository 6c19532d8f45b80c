// The sixteen tile bitmaps embedded as Qt resources (":/tiles/NAME"), and the design table.
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <stdexcept>

#include "core/settings_record.h"

namespace tumbix {

// A tile image that is not among the program's resources.
class TileResourceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The bitmap resource of that name ("APG", "BLABL", ...), as decoded by Qt: 16 x 16, indexed
// colours. Throws TileResourceError for a name the program does not hold; never returns a
// null image.
QImage LoadTileImage(const QString& resourceName);

// The tile with the mark of the symbol layer drawn in (tile_marks.h): the bitmap resource of
// that name with the mark of colour 1 to 7 in the darker tone of each pixel under it. A tile
// without a mark (the empty cell, the bomb, any other colour) comes back as the resource.
QImage LoadMarkedTileImage(const QString& resourceName, int colour);

// The resource shown for tile index 0 (empty) to 8 (bomb) in a design. Throws
// std::out_of_range for an index outside 0 to 8.
QString TileResourceName(TileDesign design, int index);

}  // namespace tumbix
