// A game record as a link to the browser edition, and back.
#include "records/record_link.h"

#include <zlib.h>

#include <array>
#include <cstdint>

#include "records/record_reader.h"

namespace tumbix {

namespace {

// The base64url alphabet: the character at index i stands for the 6-bit value i, both for
// EncodeBase64Url and for ValueOf.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// A raw deflate stream (no zlib header or checksum), as the browser's 'deflate-raw' reads and
// writes it.
constexpr int kRawWindowBits = -15;

// Compresses in a single call. The output is sized by deflateBound for this input, so Z_FINISH can
// end the stream at once, and any status other than Z_STREAM_END counts as failure.
std::optional<std::string> Deflate(std::string_view bytes) {
    z_stream stream{};
    // Negative window bits select a raw stream. The highest compression level and memory level 9
    // favour the shortest link over speed.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kRawWindowBits, 9,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        return std::nullopt;
    }
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&stream, Z_FINISH);
    // Trims the bound-sized buffer down to the bytes actually written.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (status != Z_STREAM_END) {
        return std::nullopt;
    }
    return out;
}

// Inflates at most `largest` bytes: a small link may not unpack into more than a record can
// hold.
std::optional<std::string> Inflate(std::string_view bytes, size_t largest, std::string* why) {
    z_stream stream{};
    if (inflateInit2(&stream, kRawWindowBits) != Z_OK) {
        *why = "the record cannot be unpacked (out of memory)";
        return std::nullopt;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::string out;
    // Output is taken in 16 KiB chunks and checked against largest after each one, so a small link
    // that expands hugely is stopped at most one chunk past the limit.
    std::array<char, 16384> chunk{};
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        // Errors such as Z_DATA_ERROR leave the loop with a status other than Z_STREAM_END, and
        // these are reported as damage below.
        if (status != Z_OK && status != Z_STREAM_END) {
            break;
        }
        out.append(chunk.data(), chunk.size() - stream.avail_out);
        if (out.size() > largest) {
            inflateEnd(&stream);
            *why = "the link holds a record larger than any game record";
            return std::nullopt;
        }
        // With Z_OK, all input used and output room left, no more data can arrive. Turning the
        // status into an error ends the loop instead of calling inflate again to no end.
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            status = Z_BUF_ERROR;  // the data ends before its stream does
        }
    }
    // The record counts as whole only if the stream ended and used every input byte. Input left
    // after Z_STREAM_END means trailing data.
    const bool whole = status == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    if (!whole) {
        *why = status == Z_STREAM_END ? "the link has data after its record"
                                      : "the link's record is damaged (it does not unpack)";
        return std::nullopt;
    }
    return out;
}

// Finds a character by linear search. Anything outside the alphabet, padding '=' included, gives
// -1.
int ValueOf(char c) {
    for (int i = 0; i < 64; ++i) {
        if (kAlphabet[i] == c) {
            return i;
        }
    }
    return -1;
}

}  // namespace

// Shifts 8 bits per byte into an accumulator and writes a character whenever 6 are held. Any 2 or
// 4 bits left over are padded with zeros. Example: "M" (01001101) gives 010011, which is 'T', then
// 01 padded to 010000, which is 'Q', so the result is "TQ".
std::string EncodeBase64Url(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() * 4 + 2) / 3);
    uint32_t bits = 0;
    int count = 0;
    for (const char c : bytes) {
        bits = (bits << 8) | static_cast<unsigned char>(c);
        count += 8;
        while (count >= 6) {
            count -= 6;
            out += kAlphabet[(bits >> count) & 63];
        }
    }
    if (count > 0) {
        out += kAlphabet[(bits << (6 - count)) & 63];
    }
    return out;
}

std::optional<std::string> DecodeBase64Url(std::string_view text) {
    // Every 4 characters hold 3 bytes. A fifth character adds only 6 bits, never a whole byte, so
    // no encoder ends a text that way.
    if (text.size() % 4 == 1) {
        return std::nullopt;  // no byte count leaves one character over
    }
    std::string out;
    out.reserve(text.size() * 3 / 4);
    uint32_t bits = 0;
    int count = 0;
    for (const char c : text) {
        const int value = ValueOf(c);
        if (value < 0) {
            return std::nullopt;
        }
        bits = (bits << 6) | static_cast<uint32_t>(value);
        count += 6;
        // Each character adds 6 bits, and a byte is written as soon as 8 are held. The low count
        // bits are kept for the next character.
        if (count >= 8) {
            count -= 8;
            out += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    // After the last character, 0, 2 or 4 bits remain, and the encoder writes them as zeros, so
    // each byte string has exactly one accepted text. "TR" decodes to "M" but leaves 0001 and is
    // refused.
    if ((bits & ((1u << count) - 1)) != 0) {
        return std::nullopt;  // the last character's spare bits are not zero
    }
    return out;
}

std::optional<std::string> MakeRecordLink(std::string_view address, std::string_view record,
                                          std::string* why) {
    std::string unasked;
    // why falls back to a local string, so every failing branch can write a reason without
    // checking for null.
    why = why ? why : &unasked;
    // Drops any fragment the address already has, so the link's first '#' is the one that starts
    // kRecordLinkMark, which is where RecordOfLink looks.
    address = address.substr(0, address.find('#'));
    const std::optional<std::string> packed = Deflate(record);
    if (!packed) {
        *why = "the record cannot be packed";
        return std::nullopt;
    }
    std::string link =
        std::string(address) + std::string(kRecordLinkMark) + EncodeBase64Url(*packed);
    // The limit applies to the whole link, address included, so a long page address leaves less
    // room for the record.
    if (link.size() > kLargestRecordLink) {
        *why = "the link would be " + std::to_string(link.size()) + " characters, more than the " +
               std::to_string(kLargestRecordLink) + " a browser or a chat carries safely";
        return std::nullopt;
    }
    return link;
}

bool IsRecordLink(std::string_view text) {
    return text.find(kRecordLinkMark) != std::string_view::npos;
}

std::optional<std::string> RecordOfLink(std::string_view link, std::string* why) {
    std::string unasked;
    why = why ? why : &unasked;
    // Only the first '#' is examined, and the mark must begin exactly there.
    const size_t mark = link.find('#');
    if (mark == std::string_view::npos ||
        link.substr(mark, kRecordLinkMark.size()) != kRecordLinkMark) {
        *why = "the address holds no record (no #r=)";
        return std::nullopt;
    }
    const std::string_view payload = link.substr(mark + kRecordLinkMark.size());
    if (payload.empty()) {
        *why = "the link's record is empty";
        return std::nullopt;
    }
    const std::optional<std::string> packed = DecodeBase64Url(payload);
    if (!packed) {
        *why = "the link's record is damaged (not base64url)";
        return std::nullopt;
    }
    // The unpacked text is bounded by kMaxRecordFileBytes, the same limit a record file is read
    // under. Inflate writes its own reason into why.
    return Inflate(*packed, kMaxRecordFileBytes, why);
}

}  // namespace tumbix
