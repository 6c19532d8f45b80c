// The sound level dialog's controls, kept in step with each other.
#include "app/dialogs/volume_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include "sound/sound_player.h"

namespace tumbix {

// Builds the label, a slider and a spin box side by side, and OK, Cancel and a test button;
// tryLevel_ is kept and called with Percent() only when the slider is released or the test button
// is clicked.
VolumeDialog::VolumeDialog(int percent, std::function<void(int)> tryLevel, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      tryLevel_(std::move(tryLevel)) {
    setWindowTitle(tr("音量"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("効果音の大きさ(&V):"), this);
    layout->addWidget(label);

    auto* row = new QHBoxLayout;
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName(QStringLiteral("volumeSlider"));
    slider_->setRange(kMinVolume, kMaxVolume);
    slider_->setSingleStep(5);
    slider_->setPageStep(10);
    slider_->setTickInterval(10);
    slider_->setTickPosition(QSlider::TicksBelow);
    slider_->setMinimumWidth(200);
    number_ = new QSpinBox(this);
    number_->setObjectName(QStringLiteral("volumeNumber"));
    number_->setRange(kMinVolume, kMaxVolume);
    number_->setSingleStep(5);
    number_->setSuffix(QStringLiteral(" %"));
    // The label's &V shortcut moves the focus to the slider.
    label->setBuddy(slider_);
    row->addWidget(slider_);
    row->addWidget(number_);
    layout->addLayout(row);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* test = buttons->addButton(tr("試聴(&T)"), QDialogButtonBox::ActionRole);
    test->setObjectName(QStringLiteral("tryButton"));
    layout->addWidget(buttons);

    // The start value is set before the two controls are linked, so it is set once on each, with
    // no signals going between them.
    SetPercent(percent);
    // The two controls follow each other both ways. This does not loop, because Qt emits
    // valueChanged only when the value actually changes.
    connect(slider_, &QSlider::valueChanged, number_, &QSpinBox::setValue);
    connect(number_, &QSpinBox::valueChanged, slider_, &QSlider::setValue);
    // Heard once the player settles on a level, not at every step of a drag.
    const auto tryNow = [this] {
        // tryLevel_ may be empty; then nothing is played.
        if (tryLevel_) {
            tryLevel_(Percent());
        }
    };
    connect(slider_, &QSlider::sliderReleased, this, tryNow);
    connect(test, &QPushButton::clicked, this, tryNow);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

int VolumeDialog::Percent() const {
    // The spin box's value is the one reported; the slider always mirrors it.
    return number_->value();
}

void VolumeDialog::SetPercent(int percent) {
    number_->setValue(percent);
    // The slider takes the spin box's value after the spin box has clamped it to
    // kMinVolume..kMaxVolume. With a range of 0 to 100, SetPercent(150) leaves both controls at
    // 100.
    slider_->setValue(number_->value());
}

}  // namespace tumbix
