// HighScoreWindow, "ハイスコア": the ten best games with their counters, the daily games in a tab
// of their own, and the replay of one.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "records/daily_results.h"
#include "records/high_scores.h"

class QAction;
class QComboBox;
class QHBoxLayout;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace tumbix {

class DailyView;
class GifExportJob;

class HighScoreWindow : public QDialog {
    Q_OBJECT
  public:
    // A row is verified when its record replays to the counters the record states and the
    // row's Score is the score it ends with; until its check says so it shows 未検証.
    // marked: the rank of a game just entered.
    struct Row {
        HighScore score;
        bool verified = false;
    };
    HighScoreWindow(std::vector<Row> rows, std::optional<size_t> marked, QWidget* parent);
    // Shows the table anew: after a game that entered it, marked is its rank.
    void SetRows(std::vector<Row> rows, std::optional<size_t> marked);

    // The daily games' tab: the days played, and the streak as it stands on `today`.
    void SetDaily(const DailyResults& results, DayNumber today);
    // Back from the replay of `record`: a day's result that has no row in the table is chosen
    // in its own tab.
    void ChooseReplayed(const QString& record);

    QTableWidget* table() const { return table_; }
    QTabWidget* tabs() const { return tabs_; }
    DailyView* dailyView() const { return daily_; }
    QPushButton* replayButton() const { return replay_; }
    QComboBox* speedChoice() const { return speed_; }
    QPushButton* exportButton() const { return export_; }

    // Where 書き出し... finds the rows' records, and the zoom of the GIF it writes.
    void SetExportSource(const QString& recordFolder, int zoom);
    // The program that exports (--export-gif), by default the running one; tests name the
    // game's own.
    void SetExportProgram(const QString& program);
    // The export's progress while one runs, with its Cancel.
    QProgressDialog* exportProgress() const { return exportProgress_; }
    // Asks where to write the GIF, offering suggested; an empty answer cancels. The file
    // dialog unless replaced (tests).
    using FileChooser = std::function<QString(QWidget* parent, const QString& suggested)>;
    void SetFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

    // The result of a row's check, as it arrives.
    void SetVerified(size_t row, bool verified);

    // The page that copied links open (ADDRESS#r=...).
    void SetLinkSite(const QString& site) { linkSite_ = site; }
    // The tables' own menu (and their keys, Ctrl+C and Ctrl+Shift+C): the chosen row's game (a
    // day's result in the daily tab) as a link, or as a short result with the link, put on the
    // clipboard. A record too long for a link is put there as its file instead, and a message
    // box says why.
    QAction* copyLinkAction() const { return copyLink_; }
    QAction* copyResultAction() const { return copyResult_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  signals:
    // The player asked for the replay of a row's record, at 1, 2 or 4 times its pace.
    void replayRequested(const QString& record, int speed);
    // An export ended (status as --export-gif's) and its result is shown.
    void exportEnded(int status);

  private:
    void Fill(std::optional<size_t> marked);
    // Sizes the table to show every column and row whole.
    void FitTable();
    void RequestReplay();
    // Whether the row is one with a record to replay and export.
    bool HasRecord(int row) const;
    bool DailyShown() const;
    // The record of the game chosen in the tab shown; empty when it has none.
    std::string ChosenRecord() const;
    // 再生, 書き出し... and the copies are offered for a chosen game with a record.
    void OfferChosen();
    void AddDailyTab();
    void AddExportButton(QHBoxLayout* buttons);
    void ExportChosen();
    void ExportEnded(int status);
    bool Exporting() const;
    void AddShareActions();
    void CopyChosen(bool withResult);

    std::vector<Row> rows_;
    QTableWidget* table_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    DailyView* daily_ = nullptr;
    QComboBox* speed_ = nullptr;
    QPushButton* replay_ = nullptr;
    QPushButton* export_ = nullptr;
    QString recordFolder_;
    int exportZoom_ = 1;
    QString exportProgram_;
    QPointer<GifExportJob> exportJob_;
    QPointer<QProgressDialog> exportProgress_;
    FileChooser chooseFile_;
    QString linkSite_;
    QAction* copyLink_ = nullptr;
    QAction* copyResult_ = nullptr;
};

// The text Copy result puts on the clipboard: the game's date, score and longest chain, and
// the link, in the UI's language.
QString ResultText(const HighScore& game, const QString& link);

// The GIF's default file name for a game started at date ("YYYY-MM-DD HH:MM:SS"):
// "tumbix-YYYY-MM-DD_HH-MM-SS.gif".
QString DefaultGifName(const std::string& date);

}  // namespace tumbix
