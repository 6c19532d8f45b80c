// The tiles told apart without colour: the fruit differ in silhouette, and with the symbol
// layer every kind differs in shape under simulated protanopia, deuteranopia and tritanopia
// (Machado, Oliveira and Fernandes 2009, severity 1, on linear sRGB; distances CIE76 in Lab
// D65). The closest colour pairs of each design are printed as figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "resources/tiles/tile_art.h"
#include "resources/tiles/tile_marks.h"

namespace tumbix {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

struct Vision {
    const char* name;
    Matrix matrix;
};

const Vision kVisions[] = {
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}}},
};

struct Lab {
    double l, a, b;
};

double Linear(uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The colour as seen with that vision, in Lab.
Lab Seen(const Rgb& rgb, const Vision& vision) {
    const double in[3] = {Linear(rgb.red), Linear(rgb.green), Linear(rgb.blue)};
    double lin[3];
    for (int i = 0; i < 3; ++i) {
        const auto& row = vision.matrix[static_cast<size_t>(i)];
        lin[i] = std::clamp(row[0] * in[0] + row[1] * in[1] + row[2] * in[2], 0.0, 1.0);
    }
    const double x = (0.4124 * lin[0] + 0.3576 * lin[1] + 0.1805 * lin[2]) / 0.95047;
    const double y = 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2];
    const double z = (0.0193 * lin[0] + 0.1192 * lin[1] + 0.9505 * lin[2]) / 1.08883;
    const auto f = [](double t) {
        return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double DeltaE(const Lab& p, const Lab& q) {
    return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b);
}

double DeltaE(uint8_t p, uint8_t q, const Vision& vision) {
    return DeltaE(Seen(kStandardPalette[p], vision), Seen(kStandardPalette[q], vision));
}

TileArt Drawing(const std::string& name) {
    std::ifstream in(std::string(TUMBIX_TILE_ART_DIR) + "/" + name + ".txt", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return ParseTileArt(text);
}

// The tile kinds of a design in the order of their cell codes, 1 to 7, then the bomb.
const std::vector<std::string> kFruit = {"APG", "APY", "CHE", "GRG", "GRR", "STR", "SUI", "BOU"};
const std::vector<std::string> kBlocks = {"RED",  "YELLOW", "GREEN", "BLUE",
                                          "GRAY", "PINK",   "RBLUE", "BOU"};

constexpr int kTileArea = kTilePixels * kTilePixels;

// Non-background pixels: what a tile shows on the black well, whatever its colours.
int SilhouetteDifference(const TileArt& p, const TileArt& q) {
    int differ = 0;
    for (size_t i = 0; i < p.pixels.size(); ++i) {
        differ += (p.pixels[i] != 0) != (q.pixels[i] != 0);
    }
    return differ;
}

// The tile's own colour: the one most of its visible pixels have.
uint8_t FaceColour(const TileArt& art) {
    std::array<int, 16> count{};
    for (uint8_t index : art.pixels) {
        ++count[index];
    }
    count[0] = 0;
    return static_cast<uint8_t>(std::max_element(count.begin(), count.end()) - count.begin());
}

// Below this distance two colours count as one for the shape a viewer makes out.
constexpr double kSameColour = 10.0;

// The shape a viewer makes out of a tile, colour aside: each pixel as background (no different
// from black), face (no different from the tile's own colour) or detail (anything else).
std::array<int, kTileArea> Shape(const TileArt& art, uint8_t face, const Vision& vision) {
    std::array<int, kTileArea> shape{};
    for (size_t i = 0; i < art.pixels.size(); ++i) {
        const uint8_t p = art.pixels[i];
        shape[i] = DeltaE(p, 0, vision) < kSameColour      ? 0
                   : DeltaE(p, face, vision) < kSameColour ? 1
                                                           : 2;
    }
    return shape;
}

int ShapeDifference(const std::array<int, kTileArea>& p, const std::array<int, kTileArea>& q) {
    int differ = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        differ += p[i] != q[i];
    }
    return differ;
}

struct Kind {
    std::string name;
    TileArt art;
    uint8_t face;
};

std::vector<Kind> Kinds(const std::vector<std::string>& names, bool symbols) {
    std::vector<Kind> kinds;
    for (size_t i = 0; i < names.size(); ++i) {
        TileArt art = Drawing(names[i]);
        const uint8_t face = FaceColour(art);
        if (symbols) {
            AddMark(art, names[i], static_cast<int>(i) + 1);
        }
        kinds.push_back({names[i], art, face});
    }
    return kinds;
}

// The smallest difference in shape between two kinds of a design, with that vision.
struct Closest {
    int pixels = kTileArea;
    std::string pair;
};

Closest ClosestShapes(const std::vector<Kind>& kinds, const Vision& vision) {
    Closest closest;
    for (size_t i = 0; i < kinds.size(); ++i) {
        for (size_t j = i + 1; j < kinds.size(); ++j) {
            const int d = ShapeDifference(Shape(kinds[i].art, kinds[i].face, vision),
                                          Shape(kinds[j].art, kinds[j].face, vision));
            if (d < closest.pixels) {
                closest = {d, kinds[i].name + "-" + kinds[j].name};
            }
        }
    }
    return closest;
}

TEST(TileShapes, EveryTwoFruitAndTheBombDifferInSilhouetteByATenthOfTheTile) {
    const std::vector<Kind> kinds = Kinds(kFruit, false);
    int least = kTileArea;
    for (size_t i = 0; i < kinds.size(); ++i) {
        for (size_t j = i + 1; j < kinds.size(); ++j) {
            const int d = SilhouetteDifference(kinds[i].art, kinds[j].art);
            least = std::min(least, d);
            EXPECT_GE(d * 10, kTileArea) << kinds[i].name << " and " << kinds[j].name
                                         << " share all but " << d << " pixels of silhouette";
        }
    }
    std::cout << "[figures] fruit silhouettes: the closest two differ in " << least << " of "
              << kTileArea << " pixels\n";
}

TEST(TileShapes, SimulationMatchesKnownDistances) {
    // Lime and yellow, as the tiles draw them: far apart for normal vision, close under
    // protanopia (the confusion the symbol layer is for), clearly apart under tritanopia.
    const uint8_t lime = 10, yellow = 11, red = 9, maroon = 1;
    EXPECT_NEAR(DeltaE(lime, yellow, kVisions[0]), 66.3, 0.2);
    EXPECT_NEAR(DeltaE(lime, yellow, kVisions[1]), 8.3, 0.2);
    EXPECT_NEAR(DeltaE(lime, yellow, kVisions[2]), 19.6, 0.2);
    EXPECT_NEAR(DeltaE(lime, yellow, kVisions[3]), 59.4, 0.2);
    // A darker tone stays apart from its colour in every vision: it differs in lightness.
    for (const Vision& vision : kVisions) {
        EXPECT_GT(DeltaE(red, maroon, vision), 30) << vision.name;
    }
}

TEST(TileShapes, MarksDifferFromEachOther) {
    for (size_t i = 0; i < kMarks.size(); ++i) {
        for (size_t j = i + 1; j < kMarks.size(); ++j) {
            int differ = 0;
            for (int y = 0; y < kMarkSize; ++y) {
                for (int x = 0; x < kMarkSize; ++x) {
                    differ += (kMarks[i][y][x] == '#') != (kMarks[j][y][x] == '#');
                }
            }
            EXPECT_GE(differ, 11) << "marks of colours " << i + 1 << " and " << j + 1;
        }
    }
}

TEST(TileShapes, WithoutSymbolsTheBlocksDifferOnlyInColour) {
    // The reason for the layer: seven equal shapes.
    for (const Vision& vision : kVisions) {
        EXPECT_EQ(ClosestShapes(Kinds(kBlocks, false), vision).pixels, 0) << vision.name;
    }
}

// With the symbol layer, any two kinds of a design differ in shape by at least this many
// pixels for every vision: as much as the two closest marks differ, so every mark is seen whole.
constexpr int kLeastShapeDifference = 11;

TEST(TileShapes, WithSymbolsEveryTwoKindsDifferInShapeForEveryVision) {
    std::ostringstream figures;
    figures << std::fixed << std::setprecision(1);
    for (const auto* names : {&kFruit, &kBlocks}) {
        const std::vector<Kind> kinds = Kinds(*names, true);
        const char* design = names == &kFruit ? "fruit" : "blocks";
        for (const Vision& vision : kVisions) {
            SCOPED_TRACE(std::string(design) + ", " + vision.name);
            for (size_t i = 0; i < kinds.size(); ++i) {
                for (size_t j = i + 1; j < kinds.size(); ++j) {
                    const int d = ShapeDifference(Shape(kinds[i].art, kinds[i].face, vision),
                                                  Shape(kinds[j].art, kinds[j].face, vision));
                    EXPECT_GE(d, kLeastShapeDifference) << kinds[i].name << "-" << kinds[j].name;
                }
            }
            // The figures: the three closest pairs by the colour of their faces (among kinds
            // of different colours: some fruit share theirs and differ only in shape), and the
            // closest pair by shape.
            std::vector<std::pair<double, std::string>> pairs;
            int sameColour = 0;
            for (size_t i = 0; i < kinds.size(); ++i) {
                for (size_t j = i + 1; j < kinds.size(); ++j) {
                    if (kinds[i].face == kinds[j].face) {
                        ++sameColour;
                        continue;
                    }
                    pairs.emplace_back(DeltaE(kinds[i].face, kinds[j].face, vision),
                                       kinds[i].name + "-" + kinds[j].name);
                }
            }
            std::sort(pairs.begin(), pairs.end());
            figures << "[figures] " << std::left << std::setw(7) << design << std::setw(13)
                    << vision.name << "closest colours:";
            for (size_t k = 0; k < 3; ++k) {
                figures << ' ' << pairs[k].second << " dE " << pairs[k].first;
            }
            figures << " (" << sameColour << " pairs share one)";
            const Closest shape = ClosestShapes(kinds, vision);
            figures << "; closest shapes: " << shape.pair << " " << shape.pixels << " px\n";
        }
    }
    std::cout << figures.str();
}

TEST(TileShapes, MarksUseTheDarkerToneOfWhatIsUnderThem) {
    const std::vector<Kind> kinds = Kinds(kBlocks, false);
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(kinds[i].name);
        TileArt marked = kinds[i].art;
        AddMark(marked, kinds[i].name, static_cast<int>(i) + 1);
        MarkPlace place;
        ASSERT_TRUE(MarkPlaceOf(kinds[i].name, place));
        std::set<uint8_t> markColours;
        int changed = 0;
        for (int y = 0; y < kTilePixels; ++y) {
            for (int x = 0; x < kTilePixels; ++x) {
                if (marked.At(x, y) == kinds[i].art.At(x, y)) {
                    continue;
                }
                ++changed;
                markColours.insert(marked.At(x, y));
                EXPECT_GE(x, place.x);
                EXPECT_LT(x, place.x + kMarkSize);
                EXPECT_GE(y, place.y);
                EXPECT_LT(y, place.y + kMarkSize);
            }
        }
        // On a block the mark lies on the face alone, in the shade of the bevel's lower edge.
        EXPECT_EQ(markColours, std::set<uint8_t>{kinds[i].art.At(14, 14)});
        int marked_in_drawing = 0;
        for (const auto& row : kMarks[i]) {
            marked_in_drawing += static_cast<int>(std::count(row.begin(), row.end(), '#'));
        }
        EXPECT_EQ(changed, marked_in_drawing);
    }
    // The empty cell and the bomb carry no mark; nor does a colour outside 1 to 7.
    for (const char* name : {"BLABL", "BOU"}) {
        TileArt art = Drawing(name);
        const TileArt before = art;
        AddMark(art, name, 1);
        EXPECT_EQ(art.pixels, before.pixels) << name;
    }
    for (int colour : {0, 8, -1}) {
        TileArt art = Drawing("RED");
        const TileArt before = art;
        AddMark(art, "RED", colour);
        EXPECT_EQ(art.pixels, before.pixels) << colour;
    }
}

}  // namespace
}  // namespace tumbix
