// The dialog where a player gives each action its own keys and pad button.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <optional>

#include "app/input/key_bindings.h"
#include "core/settings_record.h"

class QGridLayout;
class QLabel;
class QPushButton;
class QToolButton;

namespace tumbix {

class SlotButton;

class KeyBindingDialog : public QDialog {
    Q_OBJECT
  public:
    // settings gives the keys the actions have without bindings (the key table's choices).
    KeyBindingDialog(const KeyBindings& bindings, const SettingsRecord& settings,
                     QWidget* parent = nullptr);

    KeyBindings Result() const { return bindings_; }

    // The slots of a row: the two keys and the pad button.
    enum Slot { FirstKey, SecondKey, PadButton };
    static constexpr int kSlotCount = 3;

  public slots:
    // The pad's pressed buttons (bit 0 = button 1), on every poll: a button that goes down
    // while the pad slot waits is taken.
    void PadButtons(int32_t buttons);

  private:
    struct Row {
        QLabel* label = nullptr;
        std::array<SlotButton*, kSlotCount> slotButtons{};
        std::array<QToolButton*, kSlotCount> clears{};
        QPushButton* defaults = nullptr;
        QLabel* effective = nullptr;
    };
    struct Capture {
        BindableAction action;
        Slot slot;
    };

    static QString ActionLabel(BindableAction action);
    static QString PlainActionLabel(BindableAction action);

    void BuildRow(QGridLayout* grid, int gridRow, BindableAction action);
    // What a slot shows: the listed input, or for an action not listed the one it has now.
    std::optional<BoundInput> SlotInput(BindableAction action, Slot slot) const;
    void SetSlot(BindableAction action, Slot slot, std::optional<BoundInput> input);
    void StartCapture(BindableAction action, Slot slot);
    void StopCapture();
    void CaptureKey(const QKeyEvent& event);
    void Refresh();
    Row& RowOf(BindableAction action) { return rows_[static_cast<size_t>(action)]; }

    KeyBindings bindings_;
    SettingsRecord settings_;
    std::array<Row, kBindableActionCount> rows_{};
    std::optional<Capture> capture_;
    int32_t padDown_ = 0;  // the buttons down at the last poll
    QLabel* status_ = nullptr;
    QLabel* conflicts_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace tumbix
