// Checks translation sources (.ts) as lupdate left them: every text of a language other than
// the source language has a finished translation, no entry is left over from texts the code no
// longer has, and each translation keeps its source's access key and placeholders.
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>

namespace {

// One message entry of the file, filled in piece by piece as the reader passes its elements;
// context is the last <name> read before the message began.
struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;  // "", "unfinished", "vanished" or "obsolete"
};

// The text of the element the reader is on; <byte value="xd"/> stands for that character.
QString ElementText(QXmlStreamReader& reader) {
    // The text is gathered until the element's own end, including characters on either side of any
    // <byte> elements inside it.
    QString text;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isCharacters()) {
            text += reader.text();
        } else if (reader.isStartElement() && reader.name() == QLatin1String("byte")) {
            bool ok = false;
            // mid(1) drops the leading 'x' and the rest is read as hex; a value that does not
            // parse adds '?' instead of dropping the character.
            const uint code = reader.attributes().value("value").mid(1).toUInt(&ok, 16);
            text += QChar(ok ? static_cast<char16_t>(code) : u'?');
        } else if (reader.isEndElement() && reader.name() != QLatin1String("byte")) {
            break;
        }
    }
    return text;
}

// The access key: the character after a single '&' ("&&" is a plain ampersand), lower-cased.
QString AccessKey(const QString& text) {
    // The bound i + 1 < size means a '&' as the last character gives no key; a text without a
    // single '&' gives an empty key, so two such texts compare equal.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&') {
            // "Save && &Quit": the first '&' is followed by '&', so i skips past both; the next
            // '&' then yields "q".
            if (text[i + 1] == u'&') {
                ++i;
                continue;
            }
            return text[i + 1].toLower();
        }
    }
    return {};
}

// Each "%" followed by one digit or by 'd'; "%10" counts as "%1". Sorting lets a translation
// reorder them: "%2 of %1" and "%1 de %2" both give ["%1", "%2"].
QStringList Placeholders(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("%(\\d|d)"));
    QStringList found;
    for (const auto& match : pattern.globalMatch(text)) {
        found << match.captured();
    }
    std::sort(found.begin(), found.end());
    return found;
}

QString Shown(const Message& m) {
    // A copy, as replace() changes the string it is called on; escaping CR and LF keeps each
    // report on one line.
    QString source = m.source;
    return QStringLiteral("%1 \"%2\"")
        .arg(m.context, source.replace(u'\r', "\\r").replace(u'\n', "\\n"));
}

// Returns 0 only for a readable, well-formed file with at least one text and no problems, 1
// otherwise.
int Check(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot be read\n", qPrintable(path));
        return 1;
    }
    QXmlStreamReader reader(&file);
    QString language;
    QString sourceLanguage;
    QString context;
    std::vector<Message> messages;
    while (!reader.atEnd()) {
        // Only start elements matter here; ElementText and readElementText consume the text and
        // end of the elements they are called on.
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (reader.name() == QLatin1String("TS")) {
            language = reader.attributes().value("language").toString();
            sourceLanguage = reader.attributes().value("sourcelanguage").toString();
        } else if (reader.name() == QLatin1String("name")) {
            context = reader.readElementText();
        } else if (reader.name() == QLatin1String("message")) {
            // source and translation are empty until their elements follow.
            messages.push_back({context, {}, {}, {}});
        } else if (reader.name() == QLatin1String("source") && !messages.empty()) {
            messages.back().source = ElementText(reader);
        } else if (reader.name() == QLatin1String("translation") && !messages.empty()) {
            // The type attribute is read first: once ElementText has run, the reader is past the
            // start element and its attributes.
            messages.back().type = reader.attributes().value("type").toString();
            messages.back().translation = ElementText(reader);
        }
    }
    if (reader.hasError()) {
        std::fprintf(stderr, "%s: not a translation source: %s\n", qPrintable(path),
                     qPrintable(reader.errorString()));
        return 1;
    }
    // Only the part before '_' is compared, so a "de_AT" file with source language "de" counts as
    // the source catalogue.
    const bool sourceItself = language.section(u'_', 0, 0) == sourceLanguage.section(u'_', 0, 0);
    int problems = 0;
    const auto report = [&](const Message& m, const char* what) {
        std::fprintf(stderr, "%s: %s: %s\n", qPrintable(path), qPrintable(Shown(m)), what);
        ++problems;
    };
    for (const Message& m : messages) {
        // Left-over entries are reported in every catalogue, the source language's included,
        // before anything else is looked at.
        if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete")) {
            report(m, "the code no longer has this text (run the lupdate step)");
        } else if (sourceItself) {
            continue;  // the source language's catalogue translates nothing
        } else if (m.type == QLatin1String("unfinished") || m.translation.isEmpty()) {
            report(m, "has no finished translation");
        } else if (AccessKey(m.source) != AccessKey(m.translation)) {
            report(m, qPrintable(
                          QStringLiteral("the access key is not kept: \"%1\"").arg(m.translation)));
        } else if (Placeholders(m.source) != Placeholders(m.translation)) {
            report(m, qPrintable(
                          QStringLiteral("the placeholders differ: \"%1\"").arg(m.translation)));
        }
    }
    std::printf("%s (%s): %zu texts, %d problems\n", qPrintable(path), qPrintable(language),
                messages.size(), problems);
    // A file without a single message fails as well.
    return problems == 0 && !messages.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The first argument is the program itself.
    const QStringList files = app.arguments().mid(1);
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: ts_check FILE.ts...\n");
        return 2;
    }
    // Exit status 2 is kept for a usage error; otherwise any failing file makes the status 1 while
    // every file is still checked.
    int status = 0;
    for (const QString& file : files) {
        status |= Check(file);
    }
    return status;
}
