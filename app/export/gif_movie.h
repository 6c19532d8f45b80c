// An animated GIF built from the pictures of a game as they change: one global palette of the
// colours used, each frame only the rectangle that changed with its unchanged pixels
// transparent, delays in the format's hundredths of a second, played once.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tumbix {

// Players show a frame delay of 0 or 1 hundredths as 10: no frame is shown shorter than this.
inline constexpr int kGifShortestDelayCs = 2;
// A GIF's palette holds at most 256 colours.
inline constexpr size_t kGifColours = 256;
// Delays are 16-bit hundredths of a second.
inline constexpr int kGifLongestDelayCs = 65535;

class GifMovie {
  public:
    // The picture is on screen from atMs (ms from the start; never earlier than the last
    // one's). The movie's size is the first picture's; a later picture of another size is
    // cut or padded with black at the right and bottom.
    void Show(const QImage& picture, int64_t atMs);
    // The movie ends at endMs: the last picture stays until then (at least the shortest
    // delay). Returns the GIF file's bytes. goOn, when given, is told the share of the frames
    // written (0 to 1) before each one; when it answers false the result is empty.
    QByteArray Finish(int64_t endMs, const std::function<bool(double)>& goOn = {});

    int FrameCount() const { return static_cast<int>(frames_.size()); }
    // Colours seen. The palette keeps 255 of them and a transparent entry; when there are more
    // (the counters' smoothed text can bring them), the rarest by pixels are drawn as the
    // nearest kept colour, without dithering.
    int ColourCount() const { return static_cast<int>(colours_.size()); }
    // Pictures shown for less than the shortest delay and so left out.
    int Coalesced() const { return coalesced_; }

  private:
    struct Frame {
        QRect area;
        std::vector<uint16_t> colours;  // area's pixels, row by row: kUnchanged or a colour's
        int delayCs = 0;                // number in colours_
    };
    static constexpr uint16_t kUnchanged = 0xffff;
    struct Pending {
        QImage picture;
        int64_t atMs = 0;
    };

    void Emit(const QImage& picture, int delayCs);
    uint16_t NumberOf(QRgb colour);
    // The palette's colours and each colour number's entry in it.
    std::vector<QRgb> ChoosePalette(std::vector<uint8_t>& entryOf) const;
    static int64_t Centis(int64_t ms) { return (ms + 5) / 10; }

    std::optional<Pending> pending_;
    QImage previous_;  // the picture of the last frame emitted
    std::vector<Frame> frames_;
    QHash<QRgb, uint16_t> number_;
    std::vector<QRgb> colours_;     // by number, in order of first use
    std::vector<uint64_t> pixels_;  // how many stored pixels have each colour
    int coalesced_ = 0;
};

}  // namespace tumbix
