// Reading and writing the store's file: values kept as text, untouched lines kept as they were.
#include "settings/settings_file_format.h"

#include <QFileDevice>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/settings_record.h"

namespace tumbix {

namespace {

constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");

// Where the read keeps the whole file as it was, for the write to copy what it does not set.
// No line of a file can give a key with a line break in it.
const QString& FileImageKey() {
    static const QString key = QStringLiteral("\n file image");
    return key;
}

// Whether the keys of a section are values of the store: the sections of the option table
// (the window position is kept under Setup too), the player's own keys and the address that
// shared games link to (Online). Keys of any other section stay in the file image only, copied
// as they are: a big hand-kept file then costs no entries in QSettings' tables, which it
// copies on every write.
bool IsStoreSection(const QString& section) {
    static const QSet<QString> sections = [] {
        QSet<QString> names;
        for (const StoredOption& option : StoredOptions()) {
            names.insert(QString::fromUtf8(option.section.data(),
                                           static_cast<qsizetype>(option.section.size())));
        }
        names.insert(QStringLiteral("Bindings"));
        names.insert(QStringLiteral("Online"));
        return names;
    }();
    return sections.contains(section);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

QByteArrayView Trimmed(QByteArrayView text) {
    while (!text.isEmpty() && IsBlank(text.front())) {
        text = text.sliced(1);
    }
    while (!text.isEmpty() && IsBlank(text.back())) {
        text.chop(1);
    }
    return text;
}

enum class LineKind { Other, Section, Key };

// One line of the file, by its place in the file's bytes.
struct Line {
    size_t index = 0;      // counted from 0
    qsizetype begin = 0;   // its first byte
    qsizetype end = 0;     // the end of its text, before "\r\n", "\n" or "\r"
    qsizetype next = 0;    // where the next line begins
    qsizetype equals = 0;  // a key line's first '='
    LineKind kind = LineKind::Other;
    QString section;  // a header's section, or the section a key line belongs to
    QString key;      // a key line's "Section/Key", in the store's sections only
};

// Walks the lines of a file one at a time, so that a big file costs no table of its lines.
class LineWalker {
  public:
    explicit LineWalker(const QByteArray& data)
        : data_(data), pos_(data.startsWith(kByteOrderMark) ? kByteOrderMark.size() : 0) {}

    // The next line, or false at the end of the file.
    bool Next(Line& line) {
        if (pos_ >= data_.size()) {
            return false;
        }
        line.index = index_++;
        line.begin = pos_;
        line.end = NextBreak();
        line.next = line.end;
        if (line.next < data_.size()) {
            const bool crlf = data_[line.next] == '\r' && line.next + 1 < data_.size() &&
                              data_[line.next + 1] == '\n';
            line.next += crlf ? 2 : 1;
        }
        pos_ = line.next;
        line.kind = LineKind::Other;
        line.key.clear();
        const QByteArrayView text(data_.constData() + line.begin, line.end - line.begin);
        const QByteArrayView trimmed = Trimmed(text);
        if (trimmed.isEmpty() || trimmed.front() == ';' || trimmed.front() == '#') {
            line.section = section_;  // a blank line or a comment
            return true;
        }
        const qsizetype close = trimmed.indexOf(']');
        if (trimmed.front() == '[' && close > 0) {
            section_ = QString::fromUtf8(Trimmed(trimmed.sliced(1, close - 1)));
            line.kind = LineKind::Section;
            line.section = section_;
            return true;
        }
        line.section = section_;
        const qsizetype equals = text.indexOf('=');
        const QByteArrayView key = equals < 0 ? QByteArrayView() : Trimmed(text.first(equals));
        if (!key.isEmpty()) {
            line.kind = LineKind::Key;
            line.equals = line.begin + equals;
            if (IsStoreSection(section_)) {  // no other key is ever looked up
                line.key = section_ + QLatin1Char('/') + QString::fromUtf8(key);
            }
        }
        return true;
    }

  private:
    // Where the line at pos_ ends: its first '\r' or '\n', or the end of the file. Each kind
    // is looked for again only once passed, so a file without any '\r' is still read in one go.
    qsizetype NextBreak() { return std::min(Find('\n', newline_), Find('\r', carriage_)); }
    qsizetype Find(char c, qsizetype& cached) const {
        if (cached < pos_) {
            const qsizetype at = data_.indexOf(c, pos_);
            cached = at < 0 ? data_.size() : at;
        }
        return cached;
    }

    const QByteArray& data_;
    qsizetype pos_;
    qsizetype newline_ = -1;
    qsizetype carriage_ = -1;
    size_t index_ = 0;
    QString section_;
};

QByteArrayView ValueOf(const QByteArray& data, const Line& line) {
    return QByteArrayView(data.constData() + line.equals + 1, line.end - line.equals - 1);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The inside of a quoted value with its escapes resolved, or nothing when it is not a valid
// quoted text (a bare quote, an unknown escape): then the value is taken as typed.
std::optional<QString> Unquote(QByteArrayView inside) {
    QByteArray utf8;
    utf8.reserve(inside.size());
    QString text;
    const auto flush = [&] {
        text += QString::fromUtf8(utf8);
        utf8.clear();
    };
    qsizetype i = 0;
    while (i < inside.size()) {
        const char c = inside[i++];
        if (c == '"') {
            return std::nullopt;
        }
        if (c != '\\') {
            utf8 += c;
            continue;
        }
        if (i == inside.size()) {
            return std::nullopt;
        }
        const char e = inside[i++];
        const char* const simple = "\\\\\"\"''??a\ab\bf\fn\nr\rt\tv\v";
        bool found = false;
        for (const char* s = simple; *s != '\0'; s += 2) {
            if (e == s[0]) {
                utf8 += s[1];
                found = true;
                break;
            }
        }
        if (found) {
            continue;
        }
        // \x with hex digits or \ with octal digits: a character code, as many digits as follow.
        const int base = e == 'x' ? 16 : (e >= '0' && e <= '7') ? 8 : 0;
        if (base == 0) {
            return std::nullopt;
        }
        char32_t code = base == 8 ? static_cast<char32_t>(e - '0') : 0;
        int digits = base == 8 ? 1 : 0;
        while (i < inside.size()) {
            const int d = HexDigit(inside[i]);
            if (d < 0 || d >= base) {
                break;
            }
            code = code * static_cast<char32_t>(base) + static_cast<char32_t>(d);
            ++digits;
            ++i;
            if (code > 0x10FFFF) {
                return std::nullopt;
            }
        }
        if (digits == 0 || (code >= 0xD800 && code <= 0xDFFF)) {
            return std::nullopt;
        }
        flush();
        text += QString::fromUcs4(&code, 1);
    }
    flush();
    return text;
}

bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

}  // namespace

QByteArray EncodeSettingsValue(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    bool quoted = !utf8.isEmpty() && (IsBlank(utf8.front()) || IsBlank(utf8.back()));
    quoted = quoted || (utf8.size() >= 2 && utf8.front() == '"' && utf8.back() == '"');
    for (const char c : utf8) {
        quoted = quoted || IsControl(static_cast<unsigned char>(c));
    }
    if (!quoted) {
        return utf8;
    }
    QByteArray out = "\"";
    bool afterCode = false;  // a hex digit right after \xHH would join the code: escape it too
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') {
            out += '\\';
            out += c;
            afterCode = false;
        } else if (c == '\n' || c == '\r' || c == '\t') {
            out += c == '\n' ? "\\n" : c == '\r' ? "\\r" : "\\t";
            afterCode = false;
        } else if (IsControl(u) || (afterCode && HexDigit(c) >= 0)) {
            static const char hex[] = "0123456789abcdef";
            out += "\\x";
            out += hex[u >> 4];
            out += hex[u & 0xF];
            afterCode = true;
        } else {
            out += c;
            afterCode = false;
        }
    }
    out += '"';
    return out;
}

QString DecodeSettingsValue(QByteArrayView raw) {
    if (raw.size() >= 2 && raw.front() == '"' && raw.back() == '"') {
        if (std::optional<QString> text = Unquote(raw.sliced(1, raw.size() - 2))) {
            return *text;
        }
    }
    return QString::fromUtf8(raw);
}

bool ReadSettingsFile(QIODevice& device, QSettings::SettingsMap& map) {
    const QByteArray data = device.readAll();
    LineWalker walker(data);
    for (Line line; walker.Next(line);) {
        if (line.kind == LineKind::Key && IsStoreSection(line.section)) {
            // A key named twice is read from its last line, as INI readers do.
            map.insert(line.key, DecodeSettingsValue(ValueOf(data, line)));
        }
    }
    map.insert(FileImageKey(), data);
    return true;
}

bool WriteSettingsFile(QIODevice& device, const QSettings::SettingsMap& map) {
    const QByteArray image = map.value(FileImageKey()).toByteArray();

    // The line each key is read from, and the line after which a section's new keys go: its
    // last key line, or its last header when it has no keys. The line end of new lines is
    // that of the first line, so a file kept with "\r\n" stays so.
    QHash<QString, size_t> readFrom;
    QHash<QString, size_t> sectionEnd;
    QHash<QString, bool> sectionHasKeys;
    QByteArray lineEnd = "\n";
    LineWalker scan(image);
    for (Line line; scan.Next(line);) {
        if (line.index == 0 && line.next > line.end) {
            lineEnd = image.mid(line.end, line.next - line.end);
        }
        if (line.kind == LineKind::Key) {
            if (IsStoreSection(line.section)) {
                readFrom.insert(line.key, line.index);
            }
            sectionEnd.insert(line.section, line.index);
            sectionHasKeys.insert(line.section, true);
        } else if (line.kind == LineKind::Section && !sectionHasKeys.value(line.section)) {
            sectionEnd.insert(line.section, line.index);
        }
    }
    // Keys the file does not have yet, by section, in the map's order.
    QList<QString> newSections;
    QHash<QString, QList<QString>> newKeys;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (it.key() == FileImageKey() || readFrom.contains(it.key())) {
            continue;
        }
        const qsizetype slash = it.key().indexOf(QLatin1Char('/'));
        const QString section = slash < 0 ? QString() : it.key().left(slash);
        if (!newKeys.contains(section)) {
            newSections.append(section);
        }
        newKeys[section].append(it.key());
    }

    QByteArray out;
    out.reserve(image.size() + 4096);
    if (image.startsWith(kByteOrderMark)) {
        out += kByteOrderMark;
    }
    const qsizetype start = out.size();
    const auto endLine = [&] {
        if (out.size() > start && !out.endsWith('\n') && !out.endsWith('\r')) {
            out += lineEnd;
        }
    };
    const auto addKeys = [&](const QString& section) {
        for (const QString& key : newKeys.take(section)) {
            endLine();
            out += (section.isEmpty() ? key : key.mid(section.size() + 1)).toUtf8();
            out += '=';
            out += EncodeSettingsValue(map.value(key).toString());
            out += lineEnd;
        }
    };

    if (!sectionEnd.contains(QString())) {
        addKeys(QString());  // keys outside every section go before the first header
    }
    LineWalker walker(image);
    for (Line line; walker.Next(line);) {
        const QByteArrayView whole(image.constData() + line.begin, line.next - line.begin);
        const bool stored = line.kind == LineKind::Key && IsStoreSection(line.section);
        const auto value = stored ? map.constFind(line.key) : map.constEnd();
        if (!stored) {
            out += whole;  // headers, comments, blank lines, keys of other sections
        } else if (value == map.constEnd()) {
            // a removed key goes with all its lines
        } else if (readFrom.value(line.key) != line.index ||
                   DecodeSettingsValue(ValueOf(image, line)) == value->toString()) {
            out += whole;
        } else {
            // The key as it was typed, the new value, the line's own end.
            out += QByteArrayView(image.constData() + line.begin, line.equals + 1 - line.begin);
            out += EncodeSettingsValue(value->toString());
            out += QByteArrayView(image.constData() + line.end, line.next - line.end);
        }
        if (line.kind != LineKind::Other &&
            sectionEnd.value(line.section, SIZE_MAX) == line.index) {
            addKeys(line.section);
        }
    }
    for (const QString& section : newSections) {
        if (!newKeys.contains(section)) {
            continue;
        }
        endLine();
        if (out.size() > start && !out.endsWith("\n\n") && !out.endsWith("\n\r\n") &&
            !out.endsWith("\r\r")) {
            out += lineEnd;  // a blank line between sections
        }
        out += '[' + section.toUtf8() + ']' + lineEnd;
        addKeys(section);
    }
    if (device.write(out) != out.size()) {
        return false;
    }
    // A file device keeps what it was given in a buffer: a full disk shows only when that
    // buffer goes out, and a save that did not check it would go on as if all was written.
    auto* file = qobject_cast<QFileDevice*>(&device);
    return file == nullptr || file->flush();
}

}  // namespace tumbix
