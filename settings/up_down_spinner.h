// UpDownSpinner: the small up-down spinner that steps a number shown in a read-only edit beside it.
#pragma once

#include <QWidget>
#include <cstdint>

class QLineEdit;
class QToolButton;

namespace tumbix {

// Two stacked arrow buttons that step Position by Increment between Min and Max, stopping at the
// ends (no wrap). The associated edit always shows Position; while the edit has the focus the
// up and down arrow keys step as the buttons do.
class UpDownSpinner : public QWidget {
    Q_OBJECT

  public:
    explicit UpDownSpinner(QWidget* parent = nullptr);

    void SetRange(int32_t min, int32_t max);
    int32_t Min() const { return min_; }
    int32_t Max() const { return max_; }
    void SetIncrement(int32_t step) { increment_ = step; }
    int32_t Increment() const { return increment_; }

    // A value outside the range is pulled to its nearer end, as the spinner can show no other.
    void SetPosition(int32_t value);
    int32_t Position() const { return position_; }

    void SetAssociate(QLineEdit* edit);
    QLineEdit* Associate() const { return associate_; }

    // One step up (count > 0) or down (count < 0) per unit of count.
    void Step(int count);

    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

  signals:
    void positionChanged(int32_t position);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    void ShowPosition();

    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
    QLineEdit* associate_ = nullptr;
    int32_t min_ = 0;
    int32_t max_ = 100;
    int32_t increment_ = 1;
    int32_t position_ = 0;
};

}  // namespace tumbix
