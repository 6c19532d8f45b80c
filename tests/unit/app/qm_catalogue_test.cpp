// A compiled catalogue of texts is checked before Qt reads it: the program's own passes, a
// damaged one is refused with its fault, and whatever passes can be read and looked up in
// without reading outside it.
#include "app/startup/qm_catalogue.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtEndian>
#include <random>
#include <utility>
#include <vector>

namespace tumbix {
namespace {

QByteArray ReadAll(const char* path) {
    QFile file(QString::fromUtf8(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll();
}

// Every (context, source text) of a .ts file: what the program asks its catalogue for.
std::vector<std::pair<QByteArray, QByteArray>> SourceTexts(const QByteArray& ts) {
    std::vector<std::pair<QByteArray, QByteArray>> texts;
    QXmlStreamReader xml(ts);
    QByteArray context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText().toUtf8();
        } else if (xml.name() == QLatin1String("source")) {
            // Control characters stand as <byte value="xd"/> inside the text.
            QString source;
            while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement &&
                                     xml.name() == QLatin1String("source"))) {
                if (xml.isCharacters()) {
                    source += xml.text();
                } else if (xml.isStartElement() && xml.name() == QLatin1String("byte")) {
                    source += QChar(xml.attributes().value("value").mid(1).toUShort(nullptr, 16));
                }
            }
            texts.emplace_back(context, source.toUtf8());
        }
    }
    return texts;
}

QByteArray Be32(uint32_t value) {
    QByteArray bytes(4, '\0');
    qToBigEndian<quint32>(value, bytes.data());
    return bytes;
}

QByteArray Block(uint8_t tag, const QByteArray& body) {
    return QByteArray(1, static_cast<char>(tag)) + Be32(static_cast<uint32_t>(body.size())) + body;
}

// A small catalogue of one message: source "A" in context "C", translated "B".
struct Parts {
    QByteArray hashes = Be32(0x12345678) + Be32(0);
    QByteArray messages = QByteArray("\x03", 1) + Be32(2) + QByteArray("\0B", 2) +
                          QByteArray("\x06", 1) + Be32(1) + "A" + QByteArray("\x07", 1) + Be32(1) +
                          "C" + QByteArray("\x01", 1);
    QByteArray extra;
    QByteArray Build() const {
        static const char magic[] =
            "\x3C\xB8\x64\x18\xCA\xEF\x9C\x95\xCD\x21\x1C\xBF\x60\xA1\xBD\xDD";
        return QByteArray(magic, 16) + Block(0x42, hashes) + Block(0x69, messages) + extra;
    }
};

TEST(CatalogueFault, TheProgramsOwnCataloguesPass) {
    for (const char* path : {TUMBIX_EN_CATALOGUE, TUMBIX_JA_CATALOGUE}) {
        EXPECT_EQ(CatalogueFault(ReadAll(path)).toStdString(), "") << path;
    }
    EXPECT_EQ(CatalogueFault(Parts().Build()).toStdString(), "");
}

TEST(CatalogueFault, DamagedCataloguesAreRefusedWithTheirFault) {
    struct Case {
        const char* label;
        QByteArray catalogue;
        const char* fault;
    };
    Parts hashOutside;
    hashOutside.hashes = Be32(1) + Be32(4000);
    Parts hashInsideARecord;
    hashInsideARecord.hashes = Be32(1) + Be32(3);
    Parts partialHash;
    partialHash.hashes = Be32(1) + Be32(0) + Be32(2);
    Parts longText;
    longText.messages.replace(1, 4, Be32(0xFFFFFFF0));
    Parts oddTranslation;
    oddTranslation.messages = QByteArray("\x03", 1) + Be32(1) + "B" + QByteArray("\x01", 1);
    Parts unended;
    unended.messages.chop(1);
    Parts unknownPart;
    unknownPart.messages[0] = '\x20';
    Parts noContextSize;
    noContextSize.extra = Block(0x2f, Be32(0).left(2) + QByteArray(4, '\0'));
    Parts contextPastEnd;
    contextPastEnd.extra = Block(0x2f, QByteArray("\x00\x01\x00\x09", 4) + QByteArray(4, '\0'));
    Parts dependency;
    dependency.extra = Block(0x96, QByteArray(8, 'x'));
    Parts blockPastEnd = Parts();
    QByteArray pastEnd = blockPastEnd.Build();
    pastEnd.chop(3);
    const Case cases[] = {
        {"empty", QByteArray(), "not a catalogue of texts"},
        {"another file", QByteArray("<?xml version"), "not a catalogue of texts"},
        {"cut short", pastEnd, "a block runs past the end of the file"},
        {"a hash beyond the messages", hashOutside.Build(),
         "a hash table entry points at no message"},
        {"a hash into a record", hashInsideARecord.Build(),
         "a hash table entry points at no message"},
        {"half an entry", partialHash.Build(), "a hash table of 12 bytes, not whole entries"},
        {"a text longer than its block", longText.Build(), "a text's length runs past its block"},
        {"an odd translation", oddTranslation.Build(), "a translation of an odd number of bytes"},
        {"a record without its end", unended.Build(), "a message runs past its block"},
        {"an unknown part", unknownPart.Build(), "a message part of unknown kind 32"},
        {"a context table of size 0", noContextSize.Build(),
         "a context table of a size that does not fit"},
        {"a context past its block", contextPastEnd.Build(), "a context name runs past its block"},
        {"a dependency", dependency.Build(), "it asks for other catalogues to be loaded"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CatalogueFault(c.catalogue).toStdString(), c.fault) << c.label;
    }
}

// The program's catalogue with ten bytes changed, over and over: what the check lets through
// is read by Qt and asked for every text the program uses, which must neither crash nor read
// outside the file (the sanitizer builds run this too).
TEST(CatalogueFault, WhatPassesIsReadSafelyWhateverTheDamage) {
    const QByteArray original = ReadAll(TUMBIX_EN_CATALOGUE);
    const auto texts = SourceTexts(ReadAll(TUMBIX_EN_TS));
    ASSERT_GT(texts.size(), 100u);
    QTranslator whole;
    ASSERT_TRUE(whole.load(reinterpret_cast<const uchar*>(original.constData()),
                           static_cast<int>(original.size())));
    for (const auto& [context, source] : texts) {
        EXPECT_FALSE(whole.translate(context.constData(), source.constData()).isEmpty())
            << "the undamaged catalogue translates " << source.constData();
    }
    ASSERT_GT(original.size(), 1000);
    int refused = 0;
    constexpr int kSeeds = 300;
    for (int seed = 0; seed < kSeeds; ++seed) {
        std::mt19937 random(static_cast<unsigned>(seed));
        QByteArray damaged = original;
        std::uniform_int_distribution<qsizetype> at(16, damaged.size() - 1);
        for (int i = 0; i < 10; ++i) {
            damaged[at(random)] = static_cast<char>(random() & 0xFF);
        }
        if (!CatalogueFault(damaged).isEmpty()) {
            ++refused;
            continue;
        }
        QTranslator translator;
        if (!translator.load(reinterpret_cast<const uchar*>(damaged.constData()),
                             static_cast<int>(damaged.size()))) {
            continue;
        }
        for (const auto& [context, source] : texts) {
            (void)translator.translate(context.constData(), source.constData());
        }
    }
    // Most damage is seen; what is not is harmless (the loop above got through it).
    EXPECT_GT(refused, kSeeds / 2);
    std::printf("refused %d of %d damaged catalogues\n", refused, kSeeds);
}

}  // namespace
}  // namespace tumbix
