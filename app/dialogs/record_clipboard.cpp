// Copy link and Copy result: a record read, made into a link, and put on the clipboard.
#include "app/dialogs/record_clipboard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <optional>

#include "records/record_header.h"
#include "records/record_link.h"
#include "records/record_store.h"
#include "widgets/centered_message_box.h"
#include "widgets/live_texts.h"

namespace tumbix {

// The texts belong to the high-score window, where the player first meets them.
void CopyRecordLink(QWidget* parent, const QString& path, const QString& site,
                    const ResultOfRecord& result) {
    std::string why;
    const std::optional<std::string> record =
        ReadRecordFile(QFile::encodeName(path).toStdString(), &why);
    std::optional<std::string> link;
    if (record) {
        link = MakeRecordLink(site.toStdString(), *record, &why);
    }
    if (!link) {
        QString message =
            QCoreApplication::translate("tumbix::HighScoreWindow", "リンクを作れません\n%1")
                .arg(QString::fromStdString(why));
        if (record) {
            // Too long for a link: the file itself goes to the clipboard, for a mail or a
            // chat that takes files.
            auto* data = new QMimeData;
            data->setUrls({QUrl::fromLocalFile(path)});
            data->setText(QDir::toNativeSeparators(path));
            QGuiApplication::clipboard()->setMimeData(data);
            message += QLatin1Char('\n') +
                       QCoreApplication::translate("tumbix::HighScoreWindow",
                                                   "代わりに記録のファイルをコピーしました\n%1")
                           .arg(QDir::toNativeSeparators(path));
        }
        OpenCenteredMessage(parent, message, MessageType::Warning, QMessageBox::Ok,
                            [](ModalResult) {});
        return;
    }
    const QString text = QString::fromStdString(*link);
    QGuiApplication::clipboard()->setText(result ? result(*record, text) : text);
}

QString DailyResultText(const std::string& day, int64_t score, int64_t longestChain,
                        const QString& link) {
    return QCoreApplication::translate("tumbix::HighScoreWindow",
                                       "Tumbix 今日のゲーム %1\n得点 %2  最長連鎖 %3\n%4")
        .arg(QString::fromStdString(day))
        .arg(score)
        .arg(longestChain)
        .arg(link);
}

void OfferRecordCopies(QMessageBox* notice, const QString& path, const QString& site) {
    QPushButton* copyLink = notice->addButton(QString(), QMessageBox::ActionRole);
    QPushButton* copyResult = notice->addButton(QString(), QMessageBox::ActionRole);
    (new LiveTexts(notice))->Set([copyLink, copyResult] {
        copyLink->setText(QCoreApplication::translate("tumbix::HighScoreWindow", "リンクをコピー"));
        copyResult->setText(QCoreApplication::translate("tumbix::HighScoreWindow", "結果をコピー"));
    });
    // OK stays the button Return and Escape press, as on every other notice.
    notice->setDefaultButton(QMessageBox::Ok);
    notice->setEscapeButton(QMessageBox::Ok);
    // The notice's own close comes first (this is connected after it, and Qt calls slots in
    // the order they were connected): the session ends the game and its record is closed
    // whole before it is read.
    QObject::connect(notice, &QDialog::finished, notice,
                     [notice, copyLink, copyResult, path, site] {
                         QAbstractButton* clicked = notice->clickedButton();
                         if (clicked != copyLink && clicked != copyResult) {
                             return;
                         }
                         ResultOfRecord result;
                         if (clicked == copyResult) {
                             result = [](std::string_view record, const QString& link) {
                                 const RecordHeader header = ReadRecordHeader(record);
                                 return DailyResultText(header.daily, header.score.value_or(0),
                                                        header.longestChain.value_or(0), link);
                             };
                         }
                         CopyRecordLink(notice->parentWidget(), path, site, result);
                     });
}

}  // namespace tumbix
