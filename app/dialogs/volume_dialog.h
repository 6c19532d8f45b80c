// The sound level dialog: a slider and a number from 0 to 100 %, heard as they change.
#pragma once

#include <QDialog>
#include <functional>

class QSlider;
class QSpinBox;

namespace tumbix {

class VolumeDialog : public QDialog {
    Q_OBJECT
  public:
    // tryLevel plays a sound at the level given, when the player lets go of the slider or
    // presses the test button.
    VolumeDialog(int percent, std::function<void(int)> tryLevel, QWidget* parent);

    int Percent() const;
    void SetPercent(int percent);

  private:
    std::function<void(int)> tryLevel_;
    QSlider* slider_ = nullptr;
    QSpinBox* number_ = nullptr;
};

}  // namespace tumbix
