// The marks of the symbol layer: their darker tones and their places on the drawings.
#include "resources/tiles/tile_marks.h"

namespace tumbix {

namespace {

struct NamedPlace {
    std::string_view name;
    MarkPlace place;
};

// On the fruit each mark sits on the body, clear of the highlight where it can be; on the
// blocks in the middle of the face.
constexpr std::array<NamedPlace, 14> kPlaces = {{
    {"APG", {7, 7}},
    {"APY", {5, 8}},
    {"CHE", {9, 10}},
    {"GRG", {5, 5}},
    {"GRR", {5, 7}},
    {"STR", {5, 7}},
    {"SUI", {5, 4}},
    {"RED", {5, 5}},
    {"YELLOW", {5, 5}},
    {"GREEN", {5, 5}},
    {"BLUE", {5, 5}},
    {"GRAY", {5, 5}},
    {"PINK", {5, 5}},
    {"RBLUE", {5, 5}},
}};

}  // namespace

uint8_t DarkerTone(uint8_t paletteIndex) {
    // Index order: black, maroon, green, olive, navy, purple, teal, silver, grey, red, lime,
    // yellow, blue, fuchsia, aqua, white. The bright colours have their half-bright partner in
    // the table; the half-bright ones only black below them.
    constexpr std::array<uint8_t, 16> kDarker = {0, 0, 0, 0, 0, 0, 0, 8, 0, 1, 2, 3, 4, 5, 6, 7};
    return paletteIndex < kDarker.size() ? kDarker[paletteIndex] : 0;
}

bool MarkPlaceOf(std::string_view tileName, MarkPlace& place) {
    for (const NamedPlace& named : kPlaces) {
        if (named.name == tileName) {
            place = named.place;
            return true;
        }
    }
    return false;
}

void AddMark(TileArt& art, std::string_view tileName, int colour) {
    MarkPlace place;
    if (art.bits != 4 || colour < 1 || colour > static_cast<int>(kMarks.size()) ||
        !MarkPlaceOf(tileName, place)) {
        return;
    }
    const auto& mark = kMarks[static_cast<size_t>(colour - 1)];
    for (int y = 0; y < kMarkSize; ++y) {
        for (int x = 0; x < kMarkSize; ++x) {
            const int px = place.x + x;
            const int py = place.y + y;
            if (mark[static_cast<size_t>(y)][static_cast<size_t>(x)] != '#' || px < 0 || py < 0 ||
                px >= kTilePixels || py >= kTilePixels) {
                continue;
            }
            uint8_t& pixel = art.pixels[static_cast<size_t>(py * kTilePixels + px)];
            pixel = DarkerTone(pixel);
        }
    }
}

}  // namespace tumbix
