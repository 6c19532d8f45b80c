// The high-score table's window.
#include "app/dialogs/high_score_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <iterator>

#include "app/dialogs/daily_view.h"
#include "app/dialogs/record_clipboard.h"
#include "app/export/gif_export.h"
#include "app/export/gif_export_job.h"
#include "app/picture/gothic_font.h"
#include "records/high_score_cells.h"
#include "widgets/centered_message_box.h"
#include "widgets/live_texts.h"

namespace tumbix {

namespace {

constexpr int kColumns = static_cast<int>(kHighScoreColumns);
// The index in this list is also the index into the speeds {1, 2, 4} at 958 and 1077, so the two
// orders must agree.
constexpr const char* kSpeeds[] = {QT_TRANSLATE_NOOP("tumbix::HighScoreWindow", "1倍"),
                                   QT_TRANSLATE_NOOP("tumbix::HighScoreWindow", "2倍"),
                                   QT_TRANSLATE_NOOP("tumbix::HighScoreWindow", "4倍")};

// A cell in the UI's language.
QString CellText(size_t column, const std::string& cell) {
    // Word columns are looked up in the high-score text context, while numbers and dates pass
    // through unchanged.
    return WordColumn(column) ? QCoreApplication::translate(kHighScoreTextContext, cell.c_str())
                              : QString::fromStdString(cell);
}

}  // namespace

HighScoreWindow::HighScoreWindow(std::vector<Row> rows, std::optional<size_t> marked,
                                 QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      rows_(std::move(rows)) {
    // Closing deletes the window, so RequestReplay's close() ends it.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(GothicFont(15, false));

    // The table always has kHighScoreRows rows, however few games rows_ holds.
    table_ = NewRowTable(static_cast<int>(kHighScoreRows), kColumns, this);

    speed_ = new QComboBox(this);
    for (int i = 0; i < static_cast<int>(std::size(kSpeeds)); ++i) {
        // The items start blank; the LiveTexts callback below fills in their translated texts.
        speed_->addItem(QString());
    }
    replay_ = new QPushButton(this);
    replay_->setDefault(true);
    auto* close = new QPushButton(this);
    connect(replay_, &QPushButton::clicked, this, &HighScoreWindow::RequestReplay);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // A row is replayed with 再生, Return on the row, or a double click.
    connect(table_, &QTableWidget::activated, this, &HighScoreWindow::RequestReplay);
    connect(table_, &QTableWidget::itemSelectionChanged, this, &HighScoreWindow::OfferChosen);

    auto* buttons = new QHBoxLayout;
    auto* speedLabel = new QLabel(this);
    buttons->addWidget(speedLabel);
    buttons->addWidget(speed_);
    buttons->addStretch(1);
    buttons->addWidget(replay_);
    buttons->addWidget(close);
    // AddDailyTab creates tabs_, which the layout needs on the next lines.
    AddDailyTab();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(buttons);

    // Fill runs before AddExportButton, so export_ is still null during its OfferChosen; the null
    // test at 839 covers that.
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
        // Bounded by both rows_ and the table's row count.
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
}

// Created after the buttons, so that Tab goes from the table to them as it always has.
void HighScoreWindow::AddDailyTab() {
    // addTab takes table_ into the tab widget; table_ was made first with this window as its
    // parent.
    tabs_ = new QTabWidget(this);
    tabs_->addTab(table_, QString());
    daily_ = new DailyView(tabs_);
    tabs_->addTab(daily_, QString());
    QTableWidget* days = daily_->table();
    // Switching tabs changes which record is chosen, so the buttons are checked again.
    connect(tabs_, &QTabWidget::currentChanged, this, &HighScoreWindow::OfferChosen);
    connect(days, &QTableWidget::itemSelectionChanged, this, &HighScoreWindow::OfferChosen);
    connect(days, &QTableWidget::activated, this, &HighScoreWindow::RequestReplay);
    (new LiveTexts(this))->Set([this] {
        tabs_->setTabText(0, tr("ハイスコア"));
        tabs_->setTabText(1, tr("今日のゲーム"));
    });
}

void HighScoreWindow::SetDaily(const DailyResults& results, DayNumber today) {
    daily_->SetDays(results, today);
    OfferChosen();
}

// A record found among the high-score rows leaves the table as it is. Otherwise the daily tab is
// brought forward, but only when one of its days holds that record.
void HighScoreWindow::ChooseReplayed(const QString& record) {
    const std::string name = record.toStdString();
    for (const Row& row : rows_) {
        if (row.score.record == name) {
            return;  // its row in the table is chosen already
        }
    }
    if (daily_->ChooseResult(name)) {
        tabs_->setCurrentWidget(daily_);
    }
}

bool HighScoreWindow::DailyShown() const {
    return tabs_->currentWidget() == daily_;
}

// Empty when no row is chosen, when the row's game kept no record, or when the chosen day has no
// result.
std::string HighScoreWindow::ChosenRecord() const {
    if (DailyShown()) {
        const DailyDay* day = daily_->ChosenDay();
        return day != nullptr && day->result ? day->result->record : std::string();
    }
    const int row = table_->currentRow();
    return HasRecord(row) ? rows_[static_cast<size_t>(row)].score.record : std::string();
}

void HighScoreWindow::OfferChosen() {
    // Replay, export and both copy actions are offered together, on the same test.
    const bool chosen = !ChosenRecord().empty();
    replay_->setEnabled(chosen);
    if (export_ != nullptr) {
        // Export also stays off while an export job runs, so only one runs at a time.
        export_->setEnabled(chosen && !Exporting());
    }
    if (copyLink_ != nullptr) {
        copyLink_->setEnabled(chosen);
        copyResult_->setEnabled(chosen);
    }
}

void HighScoreWindow::Fill(std::optional<size_t> marked) {
    // Every row of the table is rebuilt. A row past rows_ shows only its rank in the first column;
    // for example, row index 5 shows "6".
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
            // The marked row is drawn in a bold copy of the window's font.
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
    OfferChosen();
}

bool HighScoreWindow::HasRecord(int row) const {
    // A game whose record could not be kept has its score here and nothing to replay.
    return row >= 0 && static_cast<size_t>(row) < rows_.size() &&
           !rows_[static_cast<size_t>(row)].score.record.empty();
}

// The minimum size holds every column and every row plus the frame on each side, so the whole
// table shows without scroll bars. The daily tab takes its height from this.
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

// An index out of range is ignored. Only the verified cell is rewritten.
void HighScoreWindow::SetVerified(size_t row, bool verified) {
    if (row >= rows_.size()) {
        return;
    }
    rows_[row].verified = verified;
    table_->item(static_cast<int>(row), static_cast<int>(kHighScoreVerifiedColumn))
        ->setText(CellText(kHighScoreVerifiedColumn, VerifiedCell(verified)));
}

// Spaces become underscores and colons become hyphens. For example, "a b:c" gives
// "tumbix-a_b-c.gif", and an empty date gives "tumbix-game.gif".
QString DefaultGifName(const std::string& date) {
    QString stamp = QString::fromStdString(date);
    stamp.replace(' ', '_').replace(':', '-');
    return QStringLiteral("tumbix-%1.gif").arg(stamp.isEmpty() ? QStringLiteral("game") : stamp);
}

// 書き出し... sits before 閉じる and is enabled whenever 再生 is.
void HighScoreWindow::AddExportButton(QHBoxLayout* buttons) {
    export_ = new QPushButton(this);
    (new LiveTexts(this))->Set([this] { export_->setText(tr("書き出し...")); });
    // Starts out matching replay_, since Fill has already run.
    export_->setEnabled(replay_->isEnabled());
    buttons->insertWidget(buttons->indexOf(replay_) + 1, export_);
    setTabOrder(replay_, export_);  // Tab goes along the buttons as they stand
    connect(export_, &QPushButton::clicked, this, &HighScoreWindow::ExportChosen);
    // By default the export is run by this same program; SetExportProgram replaces it.
    exportProgram_ = QCoreApplication::applicationFilePath();
    // The file chooser is held as a function so that the export can be given another one.
    chooseFile_ = [](QWidget* parent, const QString& suggested) {
        return QFileDialog::getSaveFileName(parent, tr("GIF に書き出し"), suggested,
                                            tr("GIF 画像 (*.gif)"));
    };
}

void HighScoreWindow::SetExportProgram(const QString& program) {
    exportProgram_ = program;
}

bool HighScoreWindow::Exporting() const {
    return exportJob_ != nullptr && exportJob_->Running();
}

void HighScoreWindow::SetExportSource(const QString& recordFolder, int zoom) {
    recordFolder_ = recordFolder;
    exportZoom_ = zoom;
}

void HighScoreWindow::ExportChosen() {
    const std::string record = ChosenRecord();
    // Nothing happens without a chosen record, without a record folder from SetExportSource, or
    // while an export runs.
    if (record.empty() || recordFolder_.isEmpty() || Exporting()) {
        return;
    }
    // A day's result is named for its day.
    const std::string date = DailyShown()
                                 ? DayText(daily_->ChosenDay()->day)
                                 : rows_[static_cast<size_t>(table_->currentRow())].score.date;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Falls back to the home folder when the platform gives no Pictures folder or it does not
    // exist.
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QDir::homePath();
    }
    const QString path = chooseFile_(this, QDir(folder).filePath(DefaultGifName(date)));
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty()) {
        return;
    }
    // std::max turns a current index of -1 into the first speed.
    const int speeds[] = {1, 2, 4};
    // The export runs beside the window: the game plays on and the player sees how far it has
    // come and may cancel it. It belongs to the game's window, not to the table: a new game
    // closes the table, and the export goes on all the same.
    QWidget* owner = parentWidget() != nullptr ? parentWidget() : this;
    export_->setEnabled(false);
    // The job and its progress dialog are children of owner, so they outlive this window's
    // deletion.
    auto* job = new GifExportJob(exportProgram_, owner);
    exportJob_ = job;
    auto* progress =
        new QProgressDialog(tr("GIF に書き出しています..."), tr("キャンセル"), 0, 1000, owner);
    exportProgress_ = progress;
    progress->setWindowTitle(tr("GIF に書き出し"));
    // Not modal: a modal window would hold the game's window too.
    progress->setWindowModality(Qt::NonModal);
    progress->setMinimumDuration(0);
    // With auto close and auto reset off, the dialog stays up until the finished handler hides it,
    // whatever value it reaches.
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    progress->setValue(0);
    connect(job, &GifExportJob::progressed, progress, &QProgressDialog::setValue);
    connect(progress, &QProgressDialog::canceled, job, &GifExportJob::Cancel);
    connect(job, &GifExportJob::finished, job,
            [table = QPointer<HighScoreWindow>(this), owner, job, progress, path](
                int status, const QString& message) {
                progress->hide();
                // The dialog and the job are deleted later, not at once, since the job is still
                // sending this signal.
                progress->deleteLater();
                job->deleteLater();
                // A cancelled export needs no word: the player asked for it, and nothing was
                // written.
                if (status != kGifExportStopped) {
                    // The notice belongs to the window if it still exists, otherwise to owner, and
                    // it is not modal.
                    OpenCenteredMessage(
                        table != nullptr ? static_cast<QWidget*>(table) : owner,
                        status == 0
                            ? tr("GIF に書き出しました\n%1").arg(QDir::toNativeSeparators(path))
                            : tr("GIF に書き出せません\n%1").arg(message),
                        status == 0 ? MessageType::Information : MessageType::Warning,
                        QMessageBox::Ok, [](ModalResult) {}, Qt::NonModal);
                }
                if (table != nullptr) {
                    table->ExportEnded(status);
                }
            });
    // The record's file is looked up in the record folder; the zoom comes from SetExportSource.
    job->Start(QDir(recordFolder_).filePath(QString::fromStdString(record)), path,
               {exportZoom_, speeds[std::max(0, speed_->currentIndex())]});
}

void HighScoreWindow::ExportEnded(int status) {
    // Only the pointer is dropped; the finished handler has already queued the dialog's deletion.
    exportProgress_.clear();  // on its way out
    // Re-enabled only if a record is still chosen, as replay_ shows.
    export_->setEnabled(replay_->isEnabled());
    emit exportEnded(status);
}

// On the table's own menu rather than beside 再生: the window keeps its size and its buttons.
void HighScoreWindow::AddShareActions() {
    copyLink_ = new QAction(this);
    copyResult_ = new QAction(this);
    // Ctrl+C copies the link, and Ctrl+Shift+C copies the result line with it.
    copyLink_->setShortcut(QKeySequence::Copy);
    copyResult_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    for (QTableWidget* table : {table_, daily_->table()}) {
        for (QAction* action : {copyLink_, copyResult_}) {
            // Both actions are added to both tables. As widget shortcuts, they fire only while
            // that table has the focus.
            action->setShortcutContext(Qt::WidgetShortcut);
            table->addAction(action);
        }
        // A right click lists the table's actions as its menu.
        table->setContextMenuPolicy(Qt::ActionsContextMenu);
        // The table itself takes Ctrl+C for a cell's text before any shortcut sees it.
        table->installEventFilter(this);
    }
    (new LiveTexts(this))->Set([this] {
        copyLink_->setText(tr("リンクをコピー"));
        copyResult_->setText(tr("結果をコピー"));
    });
    OfferChosen();
    connect(copyLink_, &QAction::triggered, this, [this] { CopyChosen(false); });
    connect(copyResult_, &QAction::triggered, this, [this] { CopyChosen(true); });
}

// Ctrl+C on either table is always consumed, even while copying is disabled, so the table never
// copies a cell's text in its place.
bool HighScoreWindow::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == table_ || watched == daily_->table()) && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        if (copyLink_->isEnabled()) {
            copyLink_->trigger();
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void HighScoreWindow::CopyChosen(bool withResult) {
    const std::string record = ChosenRecord();
    if (record.empty() || recordFolder_.isEmpty()) {
        return;
    }
    // Left empty when only the link is wanted.
    ResultOfRecord result;
    if (withResult && DailyShown()) {
        // The day is copied into the callback, so it does not depend on the view's list of days
        // afterwards.
        const DailyDay day = *daily_->ChosenDay();
        result = [day](std::string_view, const QString& link) {
            return DailyResultText(DayText(day.day), day.result->score, day.result->longestChain,
                                   link);
        };
    } else if (withResult) {
        // The chosen row's game is copied into the callback in the same way.
        const HighScore game = rows_[static_cast<size_t>(table_->currentRow())].score;
        result = [game](std::string_view, const QString& link) { return ResultText(game, link); };
    }
    CopyRecordLink(this, QDir(recordFolder_).filePath(QString::fromStdString(record)), linkSite_,
                   result);
}

// Three lines: the date, then the score and longest chain, then the link.
QString ResultText(const HighScore& game, const QString& link) {
    return HighScoreWindow::tr("Tumbix %1\n得点 %2  最長連鎖 %3\n%4")
        .arg(QString::fromStdString(game.date))
        .arg(game.game.score)
        .arg(game.game.longestChain)
        .arg(link);
}

void HighScoreWindow::RequestReplay() {
    const std::string record = ChosenRecord();
    if (record.empty()) {
        return;
    }
    const int speeds[] = {1, 2, 4};
    // The chosen speed index picks 1, 2 or 4, and -1 is taken as the first. The window closes
    // after the request, which deletes it.
    emit replayRequested(QString::fromStdString(record),
                         speeds[std::max(0, speed_->currentIndex())]);
    close();
}

}  // namespace tumbix
