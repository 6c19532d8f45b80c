// The high-score table's window.
#include "app/dialogs/high_score_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <iterator>

#include "app/export/gif_export.h"
#include "app/export/gif_export_job.h"
#include "app/picture/gothic_font.h"
#include "records/high_score_cells.h"
#include "records/record_link.h"
#include "records/record_store.h"
#include "widgets/centered_message_box.h"
#include "widgets/live_texts.h"

namespace tumbix {

namespace {

constexpr int kColumns = static_cast<int>(kHighScoreColumns);
constexpr const char* kSpeeds[] = {QT_TRANSLATE_NOOP("tumbix::HighScoreWindow", "1倍"),
                                   QT_TRANSLATE_NOOP("tumbix::HighScoreWindow", "2倍"),
                                   QT_TRANSLATE_NOOP("tumbix::HighScoreWindow", "4倍")};

// A cell in the UI's language.
QString CellText(size_t column, const std::string& cell) {
    return WordColumn(column) ? QCoreApplication::translate(kHighScoreTextContext, cell.c_str())
                              : QString::fromStdString(cell);
}

}  // namespace

HighScoreWindow::HighScoreWindow(std::vector<Row> rows, std::optional<size_t> marked,
                                 QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      rows_(std::move(rows)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(GothicFont(15, false));

    table_ = new QTableWidget(static_cast<int>(kHighScoreRows), kColumns, this);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setFocusPolicy(Qt::StrongFocus);
    // Rows are chosen with the arrows; Tab leaves the table for the buttons below.
    table_->setTabKeyNavigation(false);

    speed_ = new QComboBox(this);
    for (int i = 0; i < static_cast<int>(std::size(kSpeeds)); ++i) {
        speed_->addItem(QString());
    }
    replay_ = new QPushButton(this);
    replay_->setDefault(true);
    auto* close = new QPushButton(this);
    connect(replay_, &QPushButton::clicked, this, &HighScoreWindow::RequestReplay);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // A row is replayed with 再生, Return on the row, or a double click.
    connect(table_, &QTableWidget::activated, this, &HighScoreWindow::RequestReplay);
    connect(table_, &QTableWidget::itemSelectionChanged, this,
            [this] { replay_->setEnabled(HasRecord(table_->currentRow())); });

    auto* buttons = new QHBoxLayout;
    auto* speedLabel = new QLabel(this);
    buttons->addWidget(speedLabel);
    buttons->addWidget(speed_);
    buttons->addStretch(1);
    buttons->addWidget(replay_);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addLayout(buttons);

    Fill(marked);
    AddExportButton(buttons);
    AddShareActions();
    (new LiveTexts(this))->Set([this, close, speedLabel] {
        setWindowTitle(tr("ハイスコア"));
        QStringList headers;
        for (const char* header : kHighScoreHeaders) {
            headers << tr(header);
        }
        table_->setHorizontalHeaderLabels(headers);
        for (int i = 0; i < speed_->count(); ++i) {
            speed_->setItemText(i, tr(kSpeeds[i]));
        }
        replay_->setText(tr("再生"));
        close->setText(tr("閉じる"));
        speedLabel->setText(tr("速さ"));
        for (size_t r = 0; r < rows_.size() && r < kHighScoreRows; ++r) {
            const int row = static_cast<int>(r);
            const HighScoreCells cells = CellsOf(r, rows_[r].score, rows_[r].verified);
            for (size_t c = 0; c < kHighScoreColumns; ++c) {
                if (WordColumn(c)) {
                    table_->item(row, static_cast<int>(c))->setText(CellText(c, cells[c]));
                }
            }
        }
        FitTable();
    });
}

void HighScoreWindow::SetRows(std::vector<Row> rows, std::optional<size_t> marked) {
    rows_ = std::move(rows);
    Fill(marked);
    export_->setEnabled(replay_->isEnabled());
    copyLink_->setEnabled(replay_->isEnabled());
    copyResult_->setEnabled(replay_->isEnabled());
}

void HighScoreWindow::Fill(std::optional<size_t> marked) {
    for (size_t r = 0; r < kHighScoreRows; ++r) {
        QStringList cells;
        if (r < rows_.size()) {
            const HighScoreCells texts = CellsOf(r, rows_[r].score, rows_[r].verified);
            for (size_t c = 0; c < kHighScoreColumns; ++c) {
                cells << CellText(c, texts[c]);
            }
        } else {
            cells = {QString::number(r + 1)};
        }
        for (int c = 0; c < kColumns; ++c) {
            auto* item = new QTableWidgetItem(c < cells.size() ? cells[c] : QString());
            item->setTextAlignment(c == static_cast<int>(kHighScoreDateColumn)
                                       ? Qt::AlignLeft | Qt::AlignVCenter
                                       : Qt::AlignCenter);
            if (marked && *marked == r) {
                QFont bold = font();
                bold.setBold(true);
                item->setFont(bold);
            }
            table_->setItem(static_cast<int>(r), c, item);
        }
    }
    // The new game is the row that is chosen, so 再生 replays it at once.
    const int chosen = marked ? static_cast<int>(*marked) : (rows_.empty() ? -1 : 0);
    table_->setCurrentCell(chosen, 0);
    replay_->setEnabled(HasRecord(chosen));
}

bool HighScoreWindow::HasRecord(int row) const {
    // A game whose record could not be kept has its score here and nothing to replay.
    return row >= 0 && static_cast<size_t>(row) < rows_.size() &&
           !rows_[static_cast<size_t>(row)].score.record.empty();
}

void HighScoreWindow::FitTable() {
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
    int width = 0;
    for (int c = 0; c < table_->columnCount(); ++c) {
        width += table_->columnWidth(c);
    }
    int height = table_->horizontalHeader()->height();
    for (int r = 0; r < table_->rowCount(); ++r) {
        height += table_->rowHeight(r);
    }
    table_->setMinimumSize(width + 2 * table_->frameWidth(), height + 2 * table_->frameWidth());
}

void HighScoreWindow::SetVerified(size_t row, bool verified) {
    if (row >= rows_.size()) {
        return;
    }
    rows_[row].verified = verified;
    table_->item(static_cast<int>(row), static_cast<int>(kHighScoreVerifiedColumn))
        ->setText(CellText(kHighScoreVerifiedColumn, VerifiedCell(verified)));
}

QString DefaultGifName(const std::string& date) {
    QString stamp = QString::fromStdString(date);
    stamp.replace(' ', '_').replace(':', '-');
    return QStringLiteral("tumbix-%1.gif").arg(stamp.isEmpty() ? QStringLiteral("game") : stamp);
}

// 書き出し... sits before 閉じる and is enabled whenever 再生 is.
void HighScoreWindow::AddExportButton(QHBoxLayout* buttons) {
    export_ = new QPushButton(this);
    (new LiveTexts(this))->Set([this] { export_->setText(tr("書き出し...")); });
    export_->setEnabled(replay_->isEnabled());
    buttons->insertWidget(buttons->indexOf(replay_) + 1, export_);
    setTabOrder(replay_, export_);  // Tab goes along the buttons as they stand
    connect(export_, &QPushButton::clicked, this, &HighScoreWindow::ExportChosen);
    connect(table_, &QTableWidget::itemSelectionChanged, this,
            [this] { export_->setEnabled(replay_->isEnabled() && !exportJob_->Running()); });
    exportJob_ = new GifExportJob(QCoreApplication::applicationFilePath(), this);
    chooseFile_ = [](QWidget* parent, const QString& suggested) {
        return QFileDialog::getSaveFileName(parent, tr("GIF に書き出し"), suggested,
                                            tr("GIF 画像 (*.gif)"));
    };
}

void HighScoreWindow::SetExportProgram(const QString& program) {
    delete exportJob_;
    exportJob_ = new GifExportJob(program, this);
}

void HighScoreWindow::SetExportSource(const QString& recordFolder, int zoom) {
    recordFolder_ = recordFolder;
    exportZoom_ = zoom;
}

void HighScoreWindow::ExportChosen() {
    const int row = table_->currentRow();
    if (!HasRecord(row) || recordFolder_.isEmpty() || exportJob_->Running()) {
        return;
    }
    const HighScore& game = rows_[static_cast<size_t>(row)].score;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QDir::homePath();
    }
    const QString path = chooseFile_(this, QDir(folder).filePath(DefaultGifName(game.date)));
    if (path.isEmpty()) {
        return;
    }
    const int speeds[] = {1, 2, 4};
    // The export runs beside the window: the game plays on, the table stays open, and the
    // player sees how far it has come and may cancel it.
    export_->setEnabled(false);
    exportProgress_ =
        new QProgressDialog(tr("GIF に書き出しています..."), tr("キャンセル"), 0, 1000, this);
    exportProgress_->setWindowTitle(tr("GIF に書き出し"));
    // Not modal: a modal window would hold the game's window too, which is this one's parent.
    exportProgress_->setWindowModality(Qt::NonModal);
    exportProgress_->setMinimumDuration(0);
    exportProgress_->setAutoClose(false);
    exportProgress_->setAutoReset(false);
    exportProgress_->setValue(0);
    connect(exportJob_, &GifExportJob::progressed, exportProgress_, &QProgressDialog::setValue);
    connect(exportProgress_, &QProgressDialog::canceled, exportJob_, &GifExportJob::Cancel);
    disconnect(exportJob_, &GifExportJob::finished, this, nullptr);
    connect(
        exportJob_, &GifExportJob::finished, this,
        [this, path](int status, const QString& message) { ExportEnded(status, message, path); });
    exportJob_->Start(QDir(recordFolder_).filePath(QString::fromStdString(game.record)), path,
                      {exportZoom_, speeds[std::max(0, speed_->currentIndex())]});
}

void HighScoreWindow::ExportEnded(int status, const QString& message, const QString& path) {
    if (exportProgress_) {
        exportProgress_->hide();
        exportProgress_->deleteLater();
        exportProgress_.clear();
    }
    export_->setEnabled(replay_->isEnabled());
    // A cancelled export needs no word: the player asked for it, and nothing was written.
    if (status != kGifExportStopped) {
        OpenCenteredMessage(
            this,
            status == 0 ? tr("GIF に書き出しました\n%1").arg(QDir::toNativeSeparators(path))
                        : tr("GIF に書き出せません\n%1").arg(message),
            status == 0 ? MessageType::Information : MessageType::Warning, QMessageBox::Ok,
            [](ModalResult) {}, Qt::NonModal);
    }
    emit exportEnded(status);
}

// On the table's own menu rather than beside 再生: the window keeps its size and its buttons.
void HighScoreWindow::AddShareActions() {
    copyLink_ = new QAction(this);
    copyResult_ = new QAction(this);
    copyLink_->setShortcut(QKeySequence::Copy);
    copyResult_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    for (QAction* action : {copyLink_, copyResult_}) {
        action->setShortcutContext(Qt::WidgetShortcut);
        table_->addAction(action);
    }
    table_->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The table itself takes Ctrl+C for a cell's text before any shortcut sees it.
    table_->installEventFilter(this);
    (new LiveTexts(this))->Set([this] {
        copyLink_->setText(tr("リンクをコピー"));
        copyResult_->setText(tr("結果をコピー"));
    });
    const auto offer = [this] {
        const bool chosen = replay_->isEnabled();
        copyLink_->setEnabled(chosen);
        copyResult_->setEnabled(chosen);
    };
    offer();
    connect(table_, &QTableWidget::itemSelectionChanged, this, offer);
    connect(copyLink_, &QAction::triggered, this, [this] { CopyChosen(false); });
    connect(copyResult_, &QAction::triggered, this, [this] { CopyChosen(true); });
}

bool HighScoreWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        if (copyLink_->isEnabled()) {
            copyLink_->trigger();
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void HighScoreWindow::CopyChosen(bool withResult) {
    const int row = table_->currentRow();
    if (!HasRecord(row) || recordFolder_.isEmpty()) {
        return;
    }
    const HighScore& game = rows_[static_cast<size_t>(row)].score;
    const QString path = QDir(recordFolder_).filePath(QString::fromStdString(game.record));
    std::string why;
    const std::optional<std::string> record =
        ReadRecordFile(QFile::encodeName(path).toStdString(), &why);
    std::optional<std::string> link;
    if (record) {
        link = MakeRecordLink(linkSite_.toStdString(), *record, &why);
    }
    if (!link) {
        QString message = tr("リンクを作れません\n%1").arg(QString::fromStdString(why));
        if (record) {
            // Too long for a link: the file itself goes to the clipboard, for a mail or a
            // chat that takes files.
            auto* data = new QMimeData;
            data->setUrls({QUrl::fromLocalFile(path)});
            data->setText(QDir::toNativeSeparators(path));
            QGuiApplication::clipboard()->setMimeData(data);
            message += QLatin1Char('\n') + tr("代わりに記録のファイルをコピーしました\n%1")
                                               .arg(QDir::toNativeSeparators(path));
        }
        OpenCenteredMessage(this, message, MessageType::Warning, QMessageBox::Ok,
                            [](ModalResult) {});
        return;
    }
    const QString text = QString::fromStdString(*link);
    QGuiApplication::clipboard()->setText(withResult ? ResultText(game, text) : text);
}

QString ResultText(const HighScore& game, const QString& link) {
    return HighScoreWindow::tr("Tumbix %1\n得点 %2  最長連鎖 %3\n%4")
        .arg(QString::fromStdString(game.date))
        .arg(game.game.score)
        .arg(game.game.longestChain)
        .arg(link);
}

void HighScoreWindow::RequestReplay() {
    const int row = table_->currentRow();
    if (!HasRecord(row)) {
        return;
    }
    const int speeds[] = {1, 2, 4};
    emit replayRequested(QString::fromStdString(rows_[static_cast<size_t>(row)].score.record),
                         speeds[std::max(0, speed_->currentIndex())]);
    close();
}

}  // namespace tumbix
