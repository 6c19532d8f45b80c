// The store's file format: [Section] headers and Key=value lines whose values stay text.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QSettings>
#include <QString>

namespace tumbix {

// QSettings' own INI handling reads "a,b" as a list and drops comment lines on every write,
// so the store reads and writes this format instead (same file name, same layout for plain
// values):
//  - a value is the text after the first '=' up to the end of its line, exactly as typed;
//  - a value written in double quotes with backslash escapes ("a\"b\n") is read unquoted, as
//    earlier versions wrote values with commas or blanks at either end;
//  - a line ends at "\r\n", "\n" or a "\r" alone;
//  - lines starting with ';' or '#' are comments;
//  - only the sections of the option table (Setup, Game, Key, Sound), Bindings and Online
//    hold values for QSettings; keys of other sections, or before the first header, are kept
//    as lines only;
//  - a write keeps every line it does not set byte for byte: comments, unknown keys and
//    sections, blank lines, line ends. A changed value is rewritten in its own line, a new one
//    goes after the last key of its section, a new section at the end of the file.
// A value as it appears after '=': as is when it reads back unchanged, otherwise in quotes
// with escapes (control characters, blanks at either end, or double quotes at both ends).
QByteArray EncodeSettingsValue(const QString& text);
// The text of what follows '=' on a line (without the line end).
QString DecodeSettingsValue(QByteArrayView raw);

// Reads the values of the file on device into map, with the whole file kept for the write.
bool ReadSettingsFile(QIODevice& device, QSettings::SettingsMap& map);
// Writes the file for map to device; false unless every byte reached it (a file's buffer that
// cannot be flushed, on a full disk, counts as not written).
bool WriteSettingsFile(QIODevice& device, const QSettings::SettingsMap& map);

}  // namespace tumbix
