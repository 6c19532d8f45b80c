// Building an animated GIF with giflib.
#include "app/export/gif_movie.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

namespace tumbix {

namespace {

// The rectangle of pixels in which two pictures of one size differ; empty when none does.
QRect ChangedArea(const QImage& before, const QImage& after) {
    // A top of -1 means no differing row has been found yet; left starts at the width so that
    // std::min can only lower it.
    int top = -1;
    int bottom = -1;
    int left = after.width();
    int right = -1;
    const size_t rowBytes = static_cast<size_t>(after.width()) * sizeof(QRgb);
    for (int y = 0; y < after.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        // Rows that match byte for byte are skipped. The pictures are Format_RGB32, so a row of
        // width pixels is width times 4 bytes.
        if (std::memcmp(a, b, rowBytes) == 0) {
            continue;
        }
        top = top < 0 ? y : top;
        bottom = y;
        int x = 0;
        // This scan stops inside the row, because memcmp has already shown that at least one pixel
        // differs. The scan from the right below stops for the same reason.
        while (a[x] == b[x]) {
            ++x;
        }
        left = std::min(left, x);
        x = after.width() - 1;
        while (a[x] == b[x]) {
            --x;
        }
        right = std::max(right, x);
    }
    // QRect built from two points includes both corners. If only pixel (3,5) changed, the result
    // is QRect(3,5,1,1).
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

int Square(int v) {
    return v * v;
}

// The place in colours of the colour nearest to colour (no dithering).
size_t Nearest(const std::vector<QRgb>& colours, QRgb colour) {
    size_t best = 0;
    // The largest possible distance is 3*255*255 = 195075, so the first colour always becomes
    // best. With an empty list the result is 0.
    int bestDistance = INT32_MAX;
    for (size_t i = 0; i < colours.size(); ++i) {
        const QRgb c = colours[i];
        const int distance = Square(qRed(c) - qRed(colour)) + Square(qGreen(c) - qGreen(colour)) +
                             Square(qBlue(c) - qBlue(colour));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

struct ByteSink {
    QByteArray bytes;
};

// giflib's output callback: everything written is appended to the sink, and returning length
// reports that all of it was taken.
int Append(GifFileType* gif, const GifByteType* data, int length) {
    static_cast<ByteSink*>(gif->UserData)
        ->bytes.append(reinterpret_cast<const char*>(data), length);
    return length;
}

}  // namespace

void GifMovie::Show(const QImage& picture, int64_t atMs) {
    // The picture is converted to RGB32 so that every scanline can be read as QRgb values.
    QImage rgb = picture.format() == QImage::Format_RGB32
                     ? picture
                     : picture.convertToFormat(QImage::Format_RGB32);
    // Every picture is cut to the movie's size by QImage::copy. Part of the rectangle can fall
    // outside the picture, and that part is filled with zero, which is black in RGB32.
    if (!previous_.isNull() && rgb.size() != previous_.size()) {
        rgb = rgb.copy(QRect(QPoint(0, 0), previous_.size()));
    } else if (pending_ && rgb.size() != pending_->picture.size()) {
        rgb = rgb.copy(QRect(QPoint(0, 0), pending_->picture.size()));
    }
    // The first picture is only held, because its delay is not known until the next picture comes.
    if (!pending_) {
        pending_ = Pending{rgb, atMs};
        return;
    }
    // Centis rounds to the nearest hundredth. Pending at 1004 ms gives 100. A picture at 1021 ms
    // gives 102, a delay of 2, so it is emitted. A picture at 1014 ms gives 101, a delay of 1, so
    // it is coalesced.
    const int64_t delayCs = Centis(atMs) - Centis(pending_->atMs);
    if (delayCs < kGifShortestDelayCs) {
        // Shown too briefly to be seen: the newer picture takes its place and its start.
        pending_->picture = rgb;
        ++coalesced_;
        return;
    }
    // A longer gap is capped at the format's 16-bit limit.
    Emit(pending_->picture, static_cast<int>(std::min<int64_t>(delayCs, kGifLongestDelayCs)));
    pending_ = Pending{rgb, atMs};
}

void GifMovie::Emit(const QImage& picture, int delayCs) {
    QRect area = picture.rect();
    if (!previous_.isNull()) {
        area = ChangedArea(previous_, picture);
        if (area.isEmpty()) {
            // Nothing to see changed: the frame on screen stays longer.
            Frame& last = frames_.back();
            last.delayCs = std::min(kGifLongestDelayCs, last.delayCs + delayCs);
            return;
        }
    }
    Frame frame;
    frame.area = area;
    frame.delayCs = delayCs;
    frame.colours.reserve(static_cast<size_t>(area.width()) * static_cast<size_t>(area.height()));
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        const auto* before = previous_.isNull()
                                 ? nullptr
                                 : reinterpret_cast<const QRgb*>(previous_.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            // A pixel the frame before already shows is left transparent: long runs of one
            // code are what the format's compression packs best.
            frame.colours.push_back(before != nullptr && before[x] == row[x] ? kUnchanged
                                                                             : NumberOf(row[x]));
        }
    }
    frames_.push_back(std::move(frame));
    // previous_ changes only when a frame is stored. Pictures that are dropped as unchanged are
    // therefore still compared with what is on screen.
    previous_ = picture;
}

uint16_t GifMovie::NumberOf(QRgb colour) {
    // Alpha is forced to opaque, so colours that differ only in alpha share a number.
    colour |= 0xff000000u;
    uint16_t number = 0;
    if (const auto found = number_.constFind(colour); found != number_.constEnd()) {
        number = found.value();
    } else if (colours_.size() < kUnchanged) {
        number = static_cast<uint16_t>(colours_.size());
        number_.insert(colour, number);
        colours_.push_back(colour);
        pixels_.push_back(0);
    } else {
        number = static_cast<uint16_t>(Nearest(colours_, colour));  // beyond any picture here
    }
    // Only pixels stored with a colour are counted. Transparent ones are not, and this count
    // orders the palette.
    ++pixels_[number];
    return number;
}

std::vector<QRgb> GifMovie::ChoosePalette(std::vector<uint8_t>& entryOf) const {
    // The most used colours, kept exactly; the transparent entry takes the last place.
    std::vector<size_t> byUse(colours_.size());
    for (size_t i = 0; i < byUse.size(); ++i) {
        byUse[i] = i;
    }
    // A stable sort keeps colours with equal counts in order of first use, so the palette is the
    // same on every run.
    std::stable_sort(byUse.begin(), byUse.end(),
                     [this](size_t a, size_t b) { return pixels_[a] > pixels_[b]; });
    // With 300 colours, 255 are kept and the other 45 are drawn as their nearest kept colour.
    const size_t kept = std::min(byUse.size(), kGifColours - 1);
    std::vector<QRgb> palette;
    entryOf.assign(colours_.size(), 0);
    for (size_t i = 0; i < kept; ++i) {
        entryOf[byUse[i]] = static_cast<uint8_t>(i);
        palette.push_back(colours_[byUse[i]]);
    }
    for (size_t i = kept; i < byUse.size(); ++i) {
        // The index found in a palette of at most 255 colours always fits in uint8_t.
        entryOf[byUse[i]] = static_cast<uint8_t>(Nearest(palette, colours_[byUse[i]]));
    }
    return palette;
}

QByteArray GifMovie::Finish(int64_t endMs, const std::function<bool(double)>& goOn) {
    if (pending_) {
        // The last picture is shown at least the shortest delay, even when endMs is at or before
        // its start.
        const int64_t delayCs = Centis(endMs) - Centis(pending_->atMs);
        Emit(pending_->picture, static_cast<int>(std::clamp<int64_t>(delayCs, kGifShortestDelayCs,
                                                                     kGifLongestDelayCs)));
        pending_.reset();
    }
    if (frames_.empty()) {
        return {};
    }
    std::vector<uint8_t> entryOf;
    const std::vector<QRgb> palette = ChoosePalette(entryOf);
    // The transparent entry directly follows the kept colours. With 3 colours it is entry 3.
    const auto transparent = static_cast<GifByteType>(palette.size());
    int bits = 1;
    // bits becomes the smallest power of two holding the colours plus the transparent entry, with
    // a minimum of 1. 3 colours + 1 = 4 gives 2 bits; 255 + 1 = 256 gives 8 bits.
    while ((size_t{1} << bits) < palette.size() + 1) {
        ++bits;
    }
    // Unused map entries are black.
    std::vector<GifColorType> entries(size_t{1} << bits, GifColorType{0, 0, 0});
    for (size_t i = 0; i < palette.size(); ++i) {
        entries[i] = {static_cast<GifByteType>(qRed(palette[i])),
                      static_cast<GifByteType>(qGreen(palette[i])),
                      static_cast<GifByteType>(qBlue(palette[i]))};
    }
    ColorMapObject* map = GifMakeMapObject(1 << bits, entries.data());
    ByteSink sink;
    int error = 0;
    GifFileType* gif = EGifOpen(&sink, Append, &error);
    bool ok = gif != nullptr && map != nullptr;
    if (ok) {
        // GIF89a for the frame delays. No looping extension: players then play it once.
        EGifSetGifVersion(gif, true);
        // previous_ holds the last emitted picture. Show cuts every picture to one size, so this
        // is the movie's size.
        ok = EGifPutScreenDesc(gif, previous_.width(), previous_.height(), bits, 0, map) == GIF_OK;
    }
    std::vector<GifPixelType> line;
    for (size_t f = 0; ok && f < frames_.size(); ++f) {
        const Frame& frame = frames_[f];
        if (goOn && !goOn(static_cast<double>(f) / static_cast<double>(frames_.size()))) {
            ok = false;
            break;
        }
        // Each frame is drawn over the one before: only the changed rectangle is stored.
        GraphicsControlBlock control{DISPOSE_DO_NOT, false, frame.delayCs, transparent};
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&control, extension);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) ==
                 GIF_OK &&
             EGifPutImageDesc(gif, frame.area.left(), frame.area.top(), frame.area.width(),
                              frame.area.height(), false, nullptr) == GIF_OK;
        // The pixels are read in the same row-by-row order in which Emit stored them.
        const uint16_t* colour = frame.colours.data();
        line.resize(static_cast<size_t>(frame.area.width()));
        for (int y = 0; ok && y < frame.area.height(); ++y) {
            for (GifPixelType& entry : line) {
                entry = *colour == kUnchanged ? transparent : entryOf[*colour];
                ++colour;
            }
            ok = EGifPutLine(gif, line.data(), frame.area.width()) == GIF_OK;
        }
    }
    // The file is closed even after a failure, so giflib's handle is let go. A failed close also
    // empties the result.
    if (gif != nullptr && EGifCloseFile(gif, &error) != GIF_OK) {
        ok = false;
    }
    GifFreeMapObject(map);
    return ok ? sink.bytes : QByteArray();
}

}  // namespace tumbix
