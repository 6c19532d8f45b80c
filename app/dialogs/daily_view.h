// DailyView, the high-score window's 今日のゲーム tab: each day played with its result and best
// practice, the newest first, and the streak of days.
#pragma once

#include <QWidget>
#include <vector>

#include "records/daily_results.h"

class QLabel;
class QTableWidget;

namespace tumbix {

class DailyView : public QWidget {
    Q_OBJECT
  public:
    explicit DailyView(QWidget* parent);

    // Shows the days anew, the newest chosen, and the streak as it stands on `today`.
    void SetDays(const DailyResults& results, DayNumber today);
    // The day of the chosen row, if a row is chosen.
    const DailyDay* ChosenDay() const;
    // Chooses the day whose result is kept in `record`; whether one is.
    bool ChooseResult(const std::string& record);

    // No bigger than it must be: the high-score table sizes the tabs, and the days fill them.
    QSize sizeHint() const override { return minimumSizeHint(); }

    QTableWidget* table() const { return table_; }
    QLabel* streakLabel() const { return streak_; }

  private:
    void Fill();
    void FitColumns();

    std::vector<DailyDay> days_;
    int64_t streakDays_ = 0;
    QTableWidget* table_ = nullptr;
    QLabel* streak_ = nullptr;
};

// A read-only table of whole rows, as the high-score window's tabs show them: one row chosen
// with the arrows or the mouse, Tab on to the buttons below.
QTableWidget* NewRowTable(int rows, int columns, QWidget* parent);

// The line a daily game's game-over notice adds: what the game counts for.
QString DailyStandingLine(DailyStanding standing);

}  // namespace tumbix
