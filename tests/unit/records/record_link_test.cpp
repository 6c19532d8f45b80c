// Records as links to the page and back: every kept record survives the trip byte for byte, a
// changed record comes back changed and fails its check, and a damaged or oversized link is
// refused with a reason.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "records/record_link.h"
#include "records/record_reader.h"
#include "session/verify.h"

namespace tumbix {
namespace {

constexpr char kSite[] = "https://kelpor.invalid/tumbix/play/";

std::vector<std::filesystem::path> KeptRecords() {
    std::vector<std::filesystem::path> paths;
    for (const auto& entry :
         std::filesystem::directory_iterator(TUMBIX_SOURCE_DIR "/tests/sim/records")) {
        if (entry.path().extension() == ".tsim") {
            paths.push_back(entry.path());
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::string TextOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

VerifyResult Verify(const std::string& record) {
    std::istringstream in(record);
    return VerifyRecord(in);
}

std::string LinkOf(const std::string& record) {
    std::string why;
    const std::optional<std::string> link = MakeRecordLink(kSite, record, &why);
    EXPECT_TRUE(link) << why;
    return link.value_or("");
}

TEST(RecordLink, KeptRecordsTravelWholeAndStillVerify) {
    const auto paths = KeptRecords();
    ASSERT_GE(paths.size(), 3u);
    for (const auto& path : paths) {
        SCOPED_TRACE(path.filename().string());
        const std::string record = TextOf(path);
        const std::string link = LinkOf(record);
        EXPECT_EQ(link.rfind(std::string(kSite) + "#r=", 0), 0u);
        EXPECT_TRUE(IsRecordLink(link));
        // Only characters an address carries without escaping.
        EXPECT_EQ(link.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                         "0123456789-_:/.#="),
                  std::string::npos);
        // The point of packing: a record is several times its link's length.
        EXPECT_LT(link.size() * 2, record.size() + 200);
        std::string why;
        const std::optional<std::string> back = RecordOfLink(link, &why);
        ASSERT_TRUE(back) << why;
        EXPECT_EQ(*back, record);
        EXPECT_EQ(Verify(*back).status, 0) << Verify(*back).message;
    }
}

TEST(RecordLink, AnAddressFragmentIsReplacedNotKept) {
    const std::string link = LinkOf("size 1 21\n");
    const std::string again =
        *MakeRecordLink(std::string(kSite) + "#r=old", "size 1 21\n", nullptr);
    EXPECT_EQ(again, link);
}

// A one-character change anywhere in a record travels as faithfully as the record itself, and
// the check on opening catches it.
TEST(RecordLink, AChangedRecordArrivesChangedAndFailsItsCheck) {
    const std::string record = TextOf(KeptRecords().front());
    const size_t counters = record.rfind("#= counters ");
    ASSERT_NE(counters, std::string::npos);
    std::string changed = record;
    char& digit = changed[counters + std::string("#= counters ").size() + 4];
    digit = digit == '9' ? '8' : static_cast<char>(digit + 1);
    std::string why;
    const std::optional<std::string> back = RecordOfLink(LinkOf(changed), &why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(*back, changed);
    const VerifyResult result = Verify(*back);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.message.find("counters"), std::string::npos) << result.message;
}

// A character changed in the link itself gives a damaged link or, when it still unpacks, a
// record that is not the one sent: never the record unchanged.
TEST(RecordLink, AChangedLinkNeverOpensAsTheSentRecord) {
    const std::string record = TextOf(KeptRecords().front());
    const std::string link = LinkOf(record);
    const size_t start = link.find("#r=") + 3;
    std::mt19937 random(31);
    for (int i = 0; i < 200; ++i) {
        std::string changed = link;
        const size_t at = start + random() % (link.size() - start);
        changed[at] = changed[at] == 'A' ? 'B' : 'A';
        std::string why;
        const std::optional<std::string> back = RecordOfLink(changed, &why);
        if (back) {
            EXPECT_NE(*back, record) << "at " << at;
        } else {
            EXPECT_FALSE(why.empty());
        }
    }
}

TEST(RecordLink, DamagedLinksAreRefusedWithTheReason) {
    const std::string good = LinkOf(TextOf(KeptRecords().front()));
    const std::string payload = good.substr(good.find("#r=") + 3);
    struct Case {
        std::string link;
        std::string reason;
    };
    const Case cases[] = {
        {kSite, "no #r="},
        {std::string(kSite) + "#x=" + payload, "no #r="},
        {std::string(kSite) + "#r=", "empty"},
        {std::string(kSite) + "#r=" + payload + "=", "not base64url"},
        {std::string(kSite) + "#r=" + payload.substr(0, 10) + "+" + payload.substr(11),
         "not base64url"},
        {std::string(kSite) + "#r=" + payload.substr(0, 10) + " " + payload.substr(11),
         "not base64url"},
        {std::string(kSite) + "#r=" + payload.substr(0, payload.size() / 2 / 4 * 4), "damaged"},
        {std::string(kSite) + "#r=" + EncodeBase64Url("not deflate at all, just text"), "damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link.substr(0, 80));
        std::string why;
        EXPECT_FALSE(RecordOfLink(c.link, &why));
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
}

TEST(RecordLink, Base64UrlIsExactBothWays) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    // RFC 4648's vectors, without padding, and the two characters base64url changes.
    const Case cases[] = {
        {"", ""},           {"f", "Zg"},          {"fo", "Zm8"},          {"foo", "Zm9v"},
        {"foob", "Zm9vYg"}, {"fooba", "Zm9vYmE"}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff", "-_8"}};
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeBase64Url(c.bytes), c.text);
        EXPECT_EQ(DecodeBase64Url(c.text), c.bytes) << c.text;
    }
    // One character left over, or spare bits set, is no encoding of any bytes.
    for (const char* text : {"Z", "Zm9vY", "Zh", "Zm9", "Zm9vYn"}) {
        EXPECT_FALSE(DecodeBase64Url(text)) << text;
    }
    EXPECT_EQ(DecodeBase64Url("Zm8"), "fo");
}

TEST(RecordLink, ALinkOverTheLimitIsRefusedWithItsLength) {
    // Bytes that do not pack: the link grows by four characters for every three.
    std::mt19937 random(7);
    std::string noise;
    while (noise.size() < kLargestRecordLink * 3 / 4) {
        noise += static_cast<char>(random() & 0xFF);
    }
    std::string why;
    EXPECT_FALSE(MakeRecordLink(kSite, noise, &why));
    EXPECT_NE(why.find("more than the 32768"), std::string::npos) << why;
    // Just under the limit still goes.
    noise.resize(kLargestRecordLink * 3 / 4 - 200);
    const std::optional<std::string> link = MakeRecordLink(kSite, noise, &why);
    ASSERT_TRUE(link) << why;
    EXPECT_LE(link->size(), kLargestRecordLink);
    EXPECT_EQ(RecordOfLink(*link, &why), noise);
}

// A raw deflate stream of `count` zeros, made a piece at a time: a link of a few kilobytes
// that would unpack to more than a record may hold.
std::string DeflatedZeros(size_t count) {
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY),
              Z_OK);
    std::string zeros(size_t{1} << 20, '\0');
    std::string out;
    std::array<char, 65536> chunk{};
    for (size_t left = count; left > 0;) {
        const size_t piece = std::min(left, zeros.size());
        left -= piece;
        stream.next_in = reinterpret_cast<Bytef*>(zeros.data());
        stream.avail_in = static_cast<uInt>(piece);
        do {
            stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
            stream.avail_out = static_cast<uInt>(chunk.size());
            deflate(&stream, left == 0 ? Z_FINISH : Z_NO_FLUSH);
            out.append(chunk.data(), chunk.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return out;
}

TEST(RecordLink, ALinkUnpackingBeyondAnyRecordIsRefused) {
    const std::string link =
        std::string(kSite) + "#r=" + EncodeBase64Url(DeflatedZeros(kMaxRecordFileBytes + 1));
    std::string why;
    EXPECT_FALSE(RecordOfLink(link, &why));
    EXPECT_NE(why.find("larger than any game record"), std::string::npos) << why;
}

}  // namespace
}  // namespace tumbix
