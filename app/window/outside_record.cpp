// Reading a record from outside the games folder.
#include "app/window/outside_record.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <sstream>

#include "records/record_link.h"
#include "records/record_store.h"
#include "session/verify.h"

namespace tumbix {

// Takes a path, a file: URL or a share link. On any failure script stays empty and why holds the
// reason.
OutsideRecord ReadOutsideRecord(const QString& fileOrLink) {
    OutsideRecord record;
    const std::string source = fileOrLink.toStdString();
    // An existing file under the given text is read as a file, even when the text looks like a
    // link.
    const bool link = IsRecordLink(source) && !QFileInfo::exists(fileOrLink);
    QString path = fileOrLink;
    if (!link && fileOrLink.startsWith(QLatin1String("file:"))) {
        path = QUrl(fileOrLink).toLocalFile();
    }
    // A link is named by its address alone: the record after it is thousands of characters.
    record.shown =
        link ? QString::fromStdString(source.substr(0, source.find(kRecordLinkMark)) + "#r=...")
             : path;
    std::optional<std::string> text =
        link ? RecordOfLink(source, &record.why)
             : ReadRecordFile(QFile::encodeName(path).toStdString(), &record.why);
    if (text) {
        std::istringstream in(*text);
        // The record must verify before it is parsed, and a failed check keeps the verifier's
        // message.
        const VerifyResult verified = VerifyRecord(in);
        if (verified.status != 0) {
            record.why = verified.message;
        } else {
            try {
                record.script = ReadRecord(*text);
            } catch (const ScriptError& e) {
                // Parse errors carry the line number of the record.
                record.why = "line " + std::to_string(e.line()) + ": " + e.what();
            }
        }
    }
    return record;
}

}  // namespace tumbix
