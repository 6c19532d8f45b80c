// The binding dialog: slots that take the next key or pad button, and what each action has.
#include "app/dialogs/key_binding_dialog.h"

#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <bit>
#include <functional>
#include <utility>

namespace tumbix {

// A slot's button. While it waits for an input it takes every key itself, Tab, Return and
// the arrows too, before focus moves, a default button or a shortcut can act on them.
class SlotButton : public QPushButton {
  public:
    // A slot button is built with no callbacks; BuildRow sets keyPressed and focusLost before any
    // wait can start, and both are called unchecked.
    explicit SlotButton(QWidget* parent) : QPushButton(parent) {}

    // Set by StartCapture and cleared by StopCapture; while true, event() takes key presses and
    // releases and Refresh leaves the button's prompt text alone.
    bool waiting = false;
    std::function<void(const QKeyEvent&)> keyPressed;
    std::function<void()> focusLost;

  protected:
    // Only auto-repeated presses match, so the first press of Space or Return still clicks the
    // button, or is captured while it waits, and its repeats do nothing.
    static bool ClicksButton(const QKeyEvent& key) {
        return key.isAutoRepeat() && (key.key() == Qt::Key_Space || key.key() == Qt::Key_Return ||
                                      key.key() == Qt::Key_Enter || key.key() == Qt::Key_Select);
    }

    // This check comes before the waiting branch, so a held Space or Return is not captured again
    // as a new key during a wait either.
    bool event(QEvent* event) override {
        // Space or Return held on after it was taken repeats: its presses must not click the
        // slot into waiting again.
        if (event->type() == QEvent::KeyPress && ClicksButton(*static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        if (waiting) {
            switch (event->type()) {
                case QEvent::ShortcutOverride:  // the key comes as a key press instead
                case QEvent::KeyRelease:
                    event->accept();
                    return true;
                case QEvent::KeyPress:
                    event->accept();
                    // Hands the press to the dialog's CaptureKey, which may end the wait or keep
                    // it with a message.
                    keyPressed(*static_cast<QKeyEvent*>(event));
                    return true;
                default:
                    break;
            }
        }
        return QPushButton::event(event);
    }

    void focusOutEvent(QFocusEvent* event) override {
        // Another window in front for a while does not end the wait; the focus going to
        // another control of the dialog does.
        if (waiting && event->reason() != Qt::ActiveWindowFocusReason &&
            event->reason() != Qt::PopupFocusReason) {
            // The dialog's StopCapture, which clears waiting and restores the slot's text.
            focusLost();
        }
        QPushButton::focusOutEvent(event);
    }
};

namespace {

// Used only to choose the message shown when a lone modifier is refused.
bool IsModifierKey(int key) {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Meta:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
            return true;
        default:
            return false;
    }
}

bool IsKey(const BoundInput& input) {
    return input.kind == BoundInput::Kind::Key;
}

// The n-th input of a kind in a list, the keys and the buttons counted apart.
std::optional<BoundInput> NthOfKind(const std::vector<BoundInput>& inputs, bool keys, size_t n) {
    for (const BoundInput& input : inputs) {
        // n counts down only on inputs of the wanted kind: for [Key A, Button 1, Key B] with keys
        // and n = 1, A takes n to 0, the button is skipped, and B is returned.
        if (IsKey(input) == keys && n-- == 0) {
            return input;
        }
    }
    // Fewer inputs of that kind than n + 1 leaves the slot empty.
    return std::nullopt;
}

}  // namespace

KeyBindingDialog::KeyBindingDialog(const KeyBindings& bindings, const SettingsRecord& settings,
                                   QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      bindings_(bindings),
      settings_(settings) {
    setWindowTitle(tr("キー割り当て"));
    auto* layout = new QVBoxLayout(this);
    // As big as its contents and no bigger, as the other dialogs: stretching it only spreads
    // the grid apart. It still grows when a longer key name or another language needs it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* grid = new QGridLayout;
    // Columns: 0 action, 1 and 3 the key slots, 5 the pad slot, 2, 4 and 6 their clear buttons, 7
    // the row's defaults button and 8 the current inputs; the empty headers leave the clear and
    // defaults columns unlabelled.
    const QStringList headers = {tr("操作"),   tr("キー 1"), {}, tr("キー 2"),        {},
                                 tr("パッド"), {},           {}, tr("現在の割り当て")};
    for (int column = 0; column < headers.size(); ++column) {
        if (!headers[column].isEmpty()) {
            grid->addWidget(new QLabel(headers[column], this), 0, column);
        }
    }
    layout->addLayout(grid);
    for (size_t i = 0; i < kBindableActions.size(); ++i) {
        // Grid row 0 holds the headers, so action i goes to row i + 1.
        BuildRow(grid, static_cast<int>(i) + 1, kBindableActions[i]);
    }
    // The current inputs take whatever room the dialog gets.
    grid->setColumnStretch(8, 1);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);
    layout->addWidget(status_);
    conflicts_ = new QLabel(this);
    conflicts_->setObjectName(QStringLiteral("conflicts"));
    conflicts_->setWordWrap(true);
    // The conflicts label alone is drawn in red.
    QPalette warning = conflicts_->palette();
    warning.setColor(QPalette::WindowText, Qt::red);
    conflicts_->setPalette(warning);
    layout->addWidget(conflicts_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* allDefaults =
        buttons->addButton(tr("すべて既定に戻す(&A)"), QDialogButtonBox::ResetRole);
    allDefaults->setObjectName(QStringLiteral("allDefaults"));
    // Kept so that Refresh can disable OK while any input is bound twice.
    ok_ = buttons->button(QDialogButtonBox::Ok);
    layout->addWidget(buttons);
    connect(allDefaults, &QPushButton::clicked, this, [this] {
        StopCapture();
        // A default-constructed KeyBindings replaces everything the player listed in this dialog.
        bindings_ = {};
        Refresh();
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Must follow the rows and ok_ being created, since Refresh writes to every row's widgets and
    // to ok_.
    Refresh();
}

QString KeyBindingDialog::ActionLabel(BindableAction action) {
    switch (action) {
        case BindableAction::Left:
            return tr("左へ移動(&L)");
        case BindableAction::Right:
            return tr("右へ移動(&R)");
        case BindableAction::DropOne:
            return tr("1段落とす(&O)");
        case BindableAction::Drop:
            return tr("一番下まで落とす(&B)");
        case BindableAction::RotateUp:
            return tr("上回転(&U)");
        case BindableAction::RotateDown:
            return tr("下回転(&D)");
        case BindableAction::Start:
            return tr("開始・再開(&G)");
        case BindableAction::Stop:
            return tr("中止(&S)");
        case BindableAction::Pause:
            return tr("一時停止(&P)");
    }
    // Not reached for the enum's listed values.
    return {};
}

QString KeyBindingDialog::PlainActionLabel(BindableAction action) {
    // Removes a bracketed access key such as "(&L)" whole, or a lone "&" before any character, so
    // "左へ移動(&L)" becomes "左へ移動" for the conflict messages.
    static const QRegularExpression accessKey(QStringLiteral("\\(&.\\)|&(?=.)"));
    return ActionLabel(action).remove(accessKey);
}

void KeyBindingDialog::BuildRow(QGridLayout* grid, int gridRow, BindableAction action) {
    Row& row = RowOf(action);
    // The action's binding name gives the widgets their object names, such as slot_NAME_0,
    // slot_NAME_pad and clear_NAME_1.
    const QString name = QString::fromUtf8(kBindingNames[static_cast<size_t>(action)].data(),
                                           kBindingNames[static_cast<size_t>(action)].size());
    row.label = new QLabel(ActionLabel(action), this);
    grid->addWidget(row.label, gridRow, 0);
    for (int i = 0; i < kSlotCount; ++i) {
        const auto slot = static_cast<Slot>(i);
        const QString suffix = slot == PadButton ? QStringLiteral("pad") : QString::number(i);
        auto* button = new SlotButton(this);
        button->setObjectName(QStringLiteral("slot_%1_%2").arg(name, suffix));
        button->setAutoDefault(false);
        // Wide enough for the prompt StartCapture puts on it, plus four characters' room.
        button->setMinimumWidth(
            button->fontMetrics().horizontalAdvance(tr("キーを押してください")) +
            button->fontMetrics().averageCharWidth() * 4);
        button->setToolTip(slot == PadButton ? tr("押してからパッドのボタンを押すと割り当てます")
                                             : tr("押してからキーを押すと割り当てます"));
        button->keyPressed = [this](const QKeyEvent& event) { CaptureKey(event); };
        button->focusLost = [this] { StopCapture(); };
        connect(button, &QPushButton::clicked, this, [this, action, slot] {
            // Clicking the slot that is already waiting cancels its wait; clicking any other slot
            // moves the wait there.
            if (capture_ && capture_->action == action && capture_->slot == slot) {
                StopCapture();
            } else {
                StartCapture(action, slot);
            }
        });
        auto* clear = new QToolButton(this);
        clear->setObjectName(QStringLiteral("clear_%1_%2").arg(name, suffix));
        clear->setText(QStringLiteral("×"));
        clear->setToolTip(tr("外す"));
        clear->setAccessibleName(tr("外す"));
        connect(clear, &QToolButton::clicked, this, [this, action, slot] {
            StopCapture();
            // Clearing lists the action if it was not listed, then removes the slot's input.
            SetSlot(action, slot, std::nullopt);
        });
        row.slotButtons[static_cast<size_t>(i)] = button;
        row.clears[static_cast<size_t>(i)] = clear;
        grid->addWidget(button, gridRow, 1 + 2 * i);
        grid->addWidget(clear, gridRow, 2 + 2 * i);
    }
    // The row label's access key focuses the row's first key slot.
    row.label->setBuddy(row.slotButtons[FirstKey]);
    row.defaults = new QPushButton(tr("既定に戻す"), this);
    row.defaults->setObjectName(QStringLiteral("defaults_%1").arg(name));
    row.defaults->setAutoDefault(false);
    connect(row.defaults, &QPushButton::clicked, this, [this, action] {
        StopCapture();
        // Resetting the optional unlists the action, so it falls back to the inputs
        // EffectiveInputs gives it from the bindings and settings.
        bindings_.Listed(action).reset();
        Refresh();
    });
    grid->addWidget(row.defaults, gridRow, 7);
    row.effective = new QLabel(this);
    row.effective->setObjectName(QStringLiteral("effective_%1").arg(name));
    grid->addWidget(row.effective, gridRow, 8);
}

std::optional<BoundInput> KeyBindingDialog::SlotInput(BindableAction action, Slot slot) const {
    const auto& listed = bindings_.Listed(action);
    const std::vector<BoundInput> inputs =
        listed ? *listed : EffectiveInputs(action, bindings_, settings_);
    // Keys and pad buttons are counted separately, so FirstKey and SecondKey are the first and
    // second keys and PadButton is the first button.
    return slot == PadButton ? NthOfKind(inputs, false, 0)
                             : NthOfKind(inputs, true, static_cast<size_t>(slot));
}

void KeyBindingDialog::SetSlot(BindableAction action, Slot slot, std::optional<BoundInput> input) {
    auto& listed = bindings_.Listed(action);
    // Only the shown slots are copied, so effective inputs beyond two keys and one button are not
    // kept in the new list.
    if (!listed) {
        // The action is listed from now on, with what the player saw in its slots.
        std::vector<BoundInput> start;
        for (const Slot shown : {FirstKey, SecondKey, PadButton}) {
            if (const auto have = SlotInput(action, shown)) {
                start.push_back(*have);
            }
        }
        listed = std::move(start);
    }
    std::vector<BoundInput> keys;
    std::vector<BoundInput> pads;
    // Split by kind so the slot's index counts only inputs of its own kind.
    for (const BoundInput& have : *listed) {
        (IsKey(have) ? keys : pads).push_back(have);
    }
    std::vector<BoundInput>& part = slot == PadButton ? pads : keys;
    const size_t index = slot == PadButton ? 0 : static_cast<size_t>(slot);
    if (input) {
        // An input the action has in another slot changes places with this slot's.
        const auto there = std::find(part.begin(), part.end(), *input);
        if (there != part.end() && index < part.size()) {
            std::swap(*there, part[index]);
        } else if (there != part.end()) {
            // The input is already there but the slot is past the list's end, so it moves to the
            // end of its kind.
            part.erase(there);
            part.push_back(*input);
        } else if (index < part.size()) {
            part[index] = *input;
        } else {
            part.push_back(*input);
        }
    } else if (index < part.size()) {
        part.erase(part.begin() + static_cast<std::ptrdiff_t>(index));
    }
    // The list is stored keys first, then buttons, each kind in slot order.
    keys.insert(keys.end(), pads.begin(), pads.end());
    listed = std::move(keys);
    Refresh();
}

void KeyBindingDialog::StartCapture(BindableAction action, Slot slot) {
    // Ends any other wait first, so at most one slot waits at a time.
    StopCapture();
    capture_ = Capture{action, slot};
    SlotButton* button = RowOf(action).slotButtons[static_cast<size_t>(slot)];
    button->waiting = true;
    // Key events now go to this button, and focus leaving it for another control ends the wait
    // through focusOutEvent.
    button->setFocus(Qt::OtherFocusReason);
    button->setText(slot == PadButton ? tr("ボタンを押してください") : tr("キーを押してください"));
    status_->setText(slot == PadButton
                         ? tr("割り当てるパッドのボタンを押してください。Esc で取り消します。")
                         : tr("割り当てるキーを押してください。Esc で取り消します。"));
}

void KeyBindingDialog::StopCapture() {
    if (!capture_) {
        return;
    }
    // Cleared before Refresh so that Refresh puts the slot's input back in place of the prompt.
    RowOf(capture_->action).slotButtons[static_cast<size_t>(capture_->slot)]->waiting = false;
    capture_.reset();
    status_->clear();
    Refresh();
}

void KeyBindingDialog::CaptureKey(const QKeyEvent& event) {
    if (!capture_) {
        return;
    }
    // Escape cancels a wait in either kind of slot and is never bound.
    if (event.key() == Qt::Key_Escape) {
        StopCapture();
        return;
    }
    if (capture_->slot == PadButton) {
        return;  // the pad slot waits for a button; a key only cancels
    }
    const std::optional<BoundInput> input = InputOfKeyEvent(event);
    // The reason shown is chosen from the event itself in this order: a lone modifier, then Ctrl,
    // Alt or Meta held, then F1, then any other key.
    if (!input) {
        // The wait goes on; the player learns why this key was not taken.
        if (IsModifierKey(event.key())) {
            status_->setText(tr("Shift、Ctrl、Alt などは単独では割り当てられません。"));
        } else if ((event.modifiers() &
                    (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
            status_->setText(tr("Ctrl、Alt、Meta と一緒に押したキーは割り当てられません。"));
        } else if (event.key() == Qt::Key_F1) {
            status_->setText(tr("F1 はヘルプのキーなので割り当てられません。"));
        } else {
            status_->setText(tr("このキーは割り当てられません。"));
        }
        return;
    }
    // Copied because StopCapture resets capture_ before SetSlot needs the action and slot.
    const Capture done = *capture_;
    StopCapture();
    SetSlot(done.action, done.slot, input);
}

void KeyBindingDialog::PadButtons(int32_t buttons) {
    // Only buttons that were up at the last poll count: with padDown_ 0b001 and buttons 0b101,
    // pressed is 0b100.
    const auto pressed = static_cast<uint32_t>(buttons & ~padDown_);
    // Updated on every poll, waiting or not, so a button already held when a wait starts is not
    // taken until it is released and pressed again.
    padDown_ = buttons;
    if (!capture_ || capture_->slot != PadButton || pressed == 0) {
        return;
    }
    // The lowest newly pressed bit wins, numbered from 1: countr_zero(0b100) is 2, so button 3.
    const int number = std::countr_zero(pressed) + 1;
    if (number > kMaxPadButtons) {
        // A button past kMaxPadButtons is ignored and the wait goes on.
        return;
    }
    const Capture done = *capture_;
    StopCapture();
    SetSlot(done.action, done.slot, BoundInput::Button(number));
}

void KeyBindingDialog::Refresh() {
    const std::vector<BindingConflict> conflicts = ConflictsOf(bindings_);
    const auto inConflict = [&conflicts](const BoundInput& input) {
        return std::any_of(conflicts.begin(), conflicts.end(),
                           [&input](const BindingConflict& c) { return c.input == input; });
    };
    for (const BindableAction action : kBindableActions) {
        Row& row = RowOf(action);
        const bool listed = bindings_.Listed(action).has_value();
        for (int i = 0; i < kSlotCount; ++i) {
            const auto slot = static_cast<Slot>(i);
            SlotButton* button = row.slotButtons[static_cast<size_t>(i)];
            const std::optional<BoundInput> input = SlotInput(action, slot);
            // Only listed actions mark conflicts in their slots; an unlisted action's inputs are
            // shown plain.
            const bool conflict = listed && input && inConflict(*input);
            button->setProperty("conflict", conflict);
            // Starts from the dialog's palette on every refresh, so a slot that was red returns to
            // normal once its conflict is gone.
            QPalette palette = this->palette();
            if (conflict) {
                palette.setColor(QPalette::ButtonText, Qt::red);
            }
            button->setPalette(palette);
            if (!button->waiting) {
                button->setText(input ? InputLabel(*input) : QStringLiteral("—"));
            }
            row.clears[static_cast<size_t>(i)]->setEnabled(input.has_value());
        }
        row.defaults->setEnabled(listed);
        QStringList labels;
        // Lists every input the action has, which can be more than its three slots show.
        for (const BoundInput& input : EffectiveInputs(action, bindings_, settings_)) {
            labels << InputLabel(input);
        }
        row.effective->setText(labels.isEmpty() ? tr("(なし)") : labels.join(QStringLiteral(", ")));
    }
    QStringList lines;
    for (const BindingConflict& conflict : conflicts) {
        lines << tr("「%1」が「%2」と「%3」の両方に割り当てられています。")
                     .arg(InputLabel(conflict.input), PlainActionLabel(conflict.first),
                          PlainActionLabel(conflict.second));
    }
    conflicts_->setText(lines.join(QLatin1Char('\n')));
    // OK stays disabled while any input is bound to two actions.
    ok_->setEnabled(conflicts.empty());
}

}  // namespace tumbix
