// The daily view: the days of DailyResults as rows of a table, and the streak above them.
#include "app/dialogs/daily_view.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>

#include "widgets/live_texts.h"

namespace tumbix {

namespace {

constexpr std::array<const char*, 6> kHeaders = {
    QT_TRANSLATE_NOOP("tumbix::DailyView", "日付"),
    QT_TRANSLATE_NOOP("tumbix::DailyView", "得点"),
    QT_TRANSLATE_NOOP("tumbix::DailyView", "最長連鎖"),
    QT_TRANSLATE_NOOP("tumbix::DailyView", "練習の最高得点"),
    QT_TRANSLATE_NOOP("tumbix::DailyView", "その最長連鎖"),
    QT_TRANSLATE_NOOP("tumbix::DailyView", "練習回数")};
constexpr int kColumns = static_cast<int>(kHeaders.size());
// Rows the view shows at the least; the tab is as tall as the high-score table, and the view
// fills it. Fewer than that table's ten, so the table's tab keeps its size.
constexpr int kRowsShown = 5;

// A day's cells: a game the day lacks (a day of practice whose result line was lost, or no
// practice) shows a dash.
std::array<QString, kColumns> CellsOf(const DailyDay& day) {
    const QString none = QStringLiteral("-");
    const auto score = [&](const std::optional<DailyGame>& game) {
        return game ? QString::number(game->score) : none;
    };
    const auto chain = [&](const std::optional<DailyGame>& game) {
        return game ? QString::number(game->longestChain) : none;
    };
    return {QString::fromStdString(DayText(day.day)),
            score(day.result),
            chain(day.result),
            score(day.bestPractice),
            chain(day.bestPractice),
            QString::number(day.practices)};
}

}  // namespace

DailyView::DailyView(QWidget* parent) : QWidget(parent) {
    streak_ = new QLabel(this);
    table_ = NewRowTable(0, kColumns, this);
    setFocusProxy(table_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(streak_);
    layout->addWidget(table_, 1);

    (new LiveTexts(this))->Set([this] {
        QStringList headers;
        for (const char* header : kHeaders) {
            headers << tr(header);
        }
        table_->setHorizontalHeaderLabels(headers);
        streak_->setText(tr("連続 %1 日").arg(streakDays_));
        FitColumns();
    });
}

void DailyView::SetDays(const DailyResults& results, DayNumber today) {
    days_ = results.Days();
    streakDays_ = results.Streak(today);
    streak_->setText(tr("連続 %1 日").arg(streakDays_));
    Fill();
}

void DailyView::Fill() {
    table_->clearContents();
    table_->setRowCount(static_cast<int>(days_.size()));
    for (size_t r = 0; r < days_.size(); ++r) {
        const std::array<QString, kColumns> cells = CellsOf(days_[r]);
        for (int c = 0; c < kColumns; ++c) {
            auto* item = new QTableWidgetItem(cells[static_cast<size_t>(c)]);
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            table_->setItem(static_cast<int>(r), c, item);
        }
    }
    table_->setCurrentCell(days_.empty() ? -1 : 0, 0);
    FitColumns();
}

void DailyView::FitColumns() {
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
    int width = 0;
    for (int c = 0; c < table_->columnCount(); ++c) {
        width += table_->columnWidth(c);
    }
    // Wide enough for every column; a scroll bar for the days beyond those shown.
    const int rowHeight = table_->verticalHeader()->defaultSectionSize();
    table_->setMinimumSize(
        width + 2 * table_->frameWidth(),
        table_->horizontalHeader()->height() + kRowsShown * rowHeight + 2 * table_->frameWidth());
}

const DailyDay* DailyView::ChosenDay() const {
    const int row = table_->currentRow();
    return row >= 0 && static_cast<size_t>(row) < days_.size() ? &days_[static_cast<size_t>(row)]
                                                               : nullptr;
}

bool DailyView::ChooseResult(const std::string& record) {
    for (size_t r = 0; r < days_.size(); ++r) {
        if (!record.empty() && days_[r].result && days_[r].result->record == record) {
            table_->setCurrentCell(static_cast<int>(r), 0);
            return true;
        }
    }
    return false;
}

QTableWidget* NewRowTable(int rows, int columns, QWidget* parent) {
    auto* table = new QTableWidget(rows, columns, parent);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setFocusPolicy(Qt::StrongFocus);
    table->setTabKeyNavigation(false);
    return table;
}

QString DailyStandingLine(DailyStanding standing) {
    // The day's result is the first daily game of the day only.
    return standing == DailyStanding::Result
               ? DailyView::tr("今日のゲームの結果になりました")
               : DailyView::tr("今日のゲームの練習でした（結果は最初の１回）");
}

}  // namespace tumbix
