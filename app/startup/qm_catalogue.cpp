// Checking a compiled catalogue of texts before Qt reads it.
#include "app/startup/qm_catalogue.h"

#include <QtEndian>
#include <cstdint>
#include <cstring>
#include <set>

namespace tumbix {

namespace {

constexpr unsigned char kMagic[16] = {0x3C, 0xB8, 0x64, 0x18, 0xCA, 0xEF, 0x9C, 0x95,
                                      0xCD, 0x21, 0x1C, 0xBF, 0x60, 0xA1, 0xBD, 0xDD};

// The blocks of a catalogue, by their tag.
enum Block : uint8_t {
    kContexts = 0x2f,
    kHashes = 0x42,
    kMessages = 0x69,
    kNumerusRules = 0x88,
    kDependencies = 0x96,
    kLanguage = 0xa7,
};

// The parts of a message record, by their tag.
enum Part : uint8_t {
    kEnd = 1,
    kSourceText16 = 2,
    kTranslation = 3,
    kContext16 = 4,
    kObsolete1 = 5,
    kSourceText = 6,
    kContext = 7,
    kComment = 8,
    kObsolete2 = 9,
};

struct Span {
    const unsigned char* data = nullptr;
    size_t size = 0;
};

uint32_t Read32(const unsigned char* at) {
    return qFromBigEndian<quint32>(at);
}

uint16_t Read16(const unsigned char* at) {
    return qFromBigEndian<quint16>(at);
}

// Walks the message records one after the other; each must end with its end tag inside the
// block, every length field and what it counts lying inside it too.
QString CheckMessages(Span messages, std::set<uint32_t>& recordStarts) {
    size_t at = 0;
    while (at < messages.size) {
        recordStarts.insert(static_cast<uint32_t>(at));
        for (bool ended = false; !ended;) {
            if (at >= messages.size) {
                return QStringLiteral("a message runs past its block");
            }
            const uint8_t part = messages.data[at++];
            switch (part) {
                case kEnd:
                    ended = true;
                    break;
                case kObsolete1:
                    if (messages.size - at < 4) {
                        return QStringLiteral("a message runs past its block");
                    }
                    at += 4;
                    break;
                case kTranslation:
                case kSourceText:
                case kContext:
                case kComment: {
                    if (messages.size - at < 4) {
                        return QStringLiteral("a message runs past its block");
                    }
                    const uint32_t length = Read32(messages.data + at);
                    at += 4;
                    if (length > messages.size - at) {
                        return QStringLiteral("a text's length runs past its block");
                    }
                    if (part == kTranslation && length % 2 != 0) {
                        return QStringLiteral("a translation of an odd number of bytes");
                    }
                    at += length;
                    // A comment is looked at one byte past its length even when it is empty.
                    if (part == kComment && at >= messages.size) {
                        return QStringLiteral("a message runs past its block");
                    }
                    break;
                }
                default:
                    return QStringLiteral("a message part of unknown kind %1").arg(part);
            }
        }
    }
    return {};
}

QString CheckHashes(Span hashes, const std::set<uint32_t>& recordStarts) {
    if (hashes.size % 8 != 0) {
        return QStringLiteral("a hash table of %1 bytes, not whole entries").arg(hashes.size);
    }
    for (size_t at = 0; at < hashes.size; at += 8) {
        if (recordStarts.count(Read32(hashes.data + at + 4)) == 0) {
            return QStringLiteral("a hash table entry points at no message");
        }
    }
    return {};
}

// The contexts' hash table and the lists of names it points at.
QString CheckContexts(Span contexts) {
    if (contexts.data == nullptr) {
        return {};  // no context table: every context is looked up in the messages
    }
    if (contexts.size < 2) {
        return QStringLiteral("a context table without its size");
    }
    const size_t tableSize = Read16(contexts.data);
    const size_t poolStart = 2 + 2 * tableSize;
    if (tableSize == 0 || poolStart > contexts.size) {
        return QStringLiteral("a context table of a size that does not fit");
    }
    for (size_t slot = 0; slot < tableSize; ++slot) {
        const size_t offset = Read16(contexts.data + 2 + 2 * slot);
        if (offset == 0) {
            continue;
        }
        size_t at = poolStart + 2 * offset;
        for (;;) {
            if (at >= contexts.size) {
                return QStringLiteral("a context name runs past its block");
            }
            const size_t length = contexts.data[at++];
            if (length == 0) {
                break;
            }
            if (length > contexts.size - at) {
                return QStringLiteral("a context name runs past its block");
            }
            at += length;
        }
    }
    return {};
}

}  // namespace

QString CatalogueFault(const QByteArray& catalogue) {
    const auto* data = reinterpret_cast<const unsigned char*>(catalogue.constData());
    const size_t size = static_cast<size_t>(catalogue.size());
    if (size < sizeof kMagic || std::memcmp(data, kMagic, sizeof kMagic) != 0) {
        return QStringLiteral("not a catalogue of texts");
    }
    Span contexts, hashes, messages;
    // The blocks as Qt's reader walks them: a tag, a length, the bytes; a zero ends the list.
    size_t at = sizeof kMagic;
    while (size - at > 5) {
        const uint8_t tag = data[at];
        const uint32_t length = Read32(data + at + 1);
        at += 5;
        if (tag == 0 || length == 0) {
            break;
        }
        if (length > size - at) {
            return QStringLiteral("a block runs past the end of the file");
        }
        const Span block{data + at, length};
        switch (tag) {
            case kContexts:
                contexts = block;
                break;
            case kHashes:
                hashes = block;
                break;
            case kMessages:
                messages = block;
                break;
            case kNumerusRules:
            case kLanguage:
                break;
            case kDependencies:
                return QStringLiteral("it asks for other catalogues to be loaded");
            default:
                return QStringLiteral("a block of unknown kind %1").arg(tag);
        }
        at += length;
    }
    std::set<uint32_t> recordStarts;
    QString fault = CheckMessages(messages, recordStarts);
    if (fault.isEmpty()) {
        fault = CheckHashes(hashes, recordStarts);  // the messages' starts are known now
    }
    if (fault.isEmpty()) {
        fault = CheckContexts(contexts);
    }
    return fault;
}

}  // namespace tumbix
