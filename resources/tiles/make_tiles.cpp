// Build-time generator: turns the tile drawings (art/NAME.txt) into NAME.bmp files.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "resources/tiles/tile_art.h"
#include "resources/tiles/tile_bmp.h"

namespace fs = std::filesystem;

namespace tumbix {
namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // No path in the message, since MakeTile puts the path in front of every complaint.
        throw TileArtError("cannot be read");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Checked after the write, so a file that could not be opened is reported here too.
    if (!out) {
        throw TileArtError("cannot write " + path.string());
    }
}

// The bitmap takes the drawing's file name: art/APG.txt becomes APG.bmp.
bool MakeTile(const fs::path& art, const fs::path& outDir) {
    try {
        const TileArt tile = ParseTileArt(ReadFile(art));
        WriteFile(outDir / (art.stem().string() + ".bmp"), EncodeBmp(tile));
        return true;
    } catch (const std::exception& error) {
        std::cerr << "make_tiles: " << art.string() << ": " << error.what() << '\n';
        return false;
    }
}

}  // namespace
}  // namespace tumbix

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: make_tiles OUTPUT_DIR DRAWING.txt...\n";
        return 2;
    }
    const fs::path outDir = argv[1];
    std::error_code error;
    // The error_code form reports failure instead of throwing. A directory that already exists is
    // not an error.
    fs::create_directories(outDir, error);
    bool ok = !error;
    if (error) {
        std::cerr << "make_tiles: cannot create " << outDir.string() << ": " << error.message()
                  << '\n';
    }
    // Stops at the first drawing that fails; bitmaps already written stay. The exit status is 2
    // for usage, 1 for any failure and 0 for success.
    for (int i = 2; ok && i < argc; ++i) {
        ok = tumbix::MakeTile(argv[i], outDir);
    }
    return ok ? 0 : 1;
}
