// InputRouter: which key or button is play, which is a command, which is a replay's, and the
// game's own repeat of held moves.
#include "app/input/input_router.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>
#include <cstdio>

#include "app/input/key_codes.h"
#include "app/input/key_repeater.h"
#include "session/session.h"

namespace tumbix {

InputRouter::InputRouter(QWidget& window, const Session& session, Targets targets,
                         const SettingsStore& store)
    : QObject(&window), window_(window), session_(session), targets_(std::move(targets)) {
    std::vector<std::string> problems;
    bindings_ = LoadKeyBindings(store, &problems);
    for (const std::string& problem : problems) {
        std::fprintf(stderr, "tumbix: %s\n", problem.c_str());
    }
    // Held keys repeat at the game's pace while the game takes them.
    repeater_ = new KeyRepeater(
        [this](int32_t vk) {
            if (session_.game().State() != GameState::Playing || session_.Replaying() || closed_) {
                return false;
            }
            targets_.play(vk >= kBoundRepeatBase ? InputMessage::BoundKey(vk - kBoundRepeatBase)
                                                 : InputMessage::Key(vk));
            return true;
        },
        this);
}

void InputRouter::SetBindings(KeyBindings bindings) {
    bindings_ = std::move(bindings);
    repeater_->ReleaseAll();
}

void InputRouter::SetRepeat(bool own, int delayMs, int intervalMs) {
    ownRepeat_ = own;
    repeater_->ReleaseAll();
    repeater_->SetPace(delayMs, intervalMs);
}

void InputRouter::ReleaseAll() {
    repeater_->ReleaseAll();
}

void InputRouter::Event(QObject* receiver, QEvent* event) {
    // A key press reaches a window first and is then passed on to its focus widget; take it
    // once, at the window, whichever of the program's windows has the focus.
    const bool press = event->type() == QEvent::KeyPress;
    if ((!press && event->type() != QEvent::KeyRelease) || !receiver->isWindowType() || closed_) {
        return;
    }
    // The help window stands in for a separate text viewer, and a key pressed to bind it is
    // not play either.
    if (targets_.notPlay(receiver)) {
        return;
    }
    Key(receiver, *static_cast<QKeyEvent*>(event), press);
}

void InputRouter::Key(QObject* receiver, const QKeyEvent& key, bool press) {
    // A replay takes no play input; its own keys act on the main window only, with nothing
    // open over it.
    if (session_.Replaying()) {
        if (press && NothingOverTheWindow(receiver)) {
            targets_.replayKey(key.key());
        }
        return;
    }
    // The player's own keys: a bound key acts as its action (Start, Stop and Pause through
    // the menu's shortcuts), and a key that a listed action took from another does nothing.
    if (const std::optional<BoundInput> input = InputOfKeyEvent(key)) {
        const InputMeaning meaning = MeaningOf(*input, bindings_, session_.settings());
        if (meaning.kind == InputMeaning::Kind::Bound) {
            if (IsPlayAction(meaning.action) &&
                boundKeysSeen_.Accept(input->code, press, key.isAutoRepeat(), key.timestamp())) {
                BoundPlay(meaning.action, press, key.isAutoRepeat(), ownRepeat_);
            }
            return;
        }
        if (meaning.kind == InputMeaning::Kind::Unbound) {
            return;
        }
    }
    const int32_t vk = VirtualKeyOf(key);
    if (vk == 0 || !keysSeen_.Accept(vk, press, key.isAutoRepeat(), key.timestamp())) {
        return;
    }
    // The boss key belongs to the main window alone: an Escape that a menu, a popup or a
    // dialog takes to close itself only closes it.
    if (press && IsBossKey(vk) && !NothingOverTheWindow(receiver)) {
        return;
    }
    // With the game's own repeat, the desktop's repeats of a move or drop key are let go:
    // the repeater follows the key down and up instead.
    if (ownRepeat_ && Repeatable(ActionOfKey(vk, session_.settings()))) {
        if (key.isAutoRepeat()) {
            return;
        }
        if (press) {
            repeater_->Pressed(vk);
        } else {
            repeater_->Released(vk);
        }
    }
    if (press) {
        targets_.play(InputMessage::Key(vk));
    }
}

void InputRouter::BoundPlay(BindableAction bound, bool press, bool autoRepeat, bool ownRepeat) {
    const int32_t code = ActionCodeOf(bound);
    if (ownRepeat && Repeatable(ActionFromCode(code))) {
        if (autoRepeat) {
            return;
        }
        if (press) {
            repeater_->Pressed(kBoundRepeatBase + code);
        } else {
            repeater_->Released(kBoundRepeatBase + code);
        }
    }
    if (press) {
        targets_.play(InputMessage::BoundKey(code));
    }
}

void InputRouter::Pad(int32_t buttons, uint16_t x, uint16_t y) {
    if (capture_) {
        capture_(buttons);
    }
    targets_.play(InputMessage::Joy(RuleButtons(buttons, bindings_), x, y));
    const int32_t changed = buttons ^ padButtonsDown_;
    padButtonsDown_ = buttons;
    if (changed == 0 || closed_ || session_.Replaying()) {
        return;
    }
    for (int number = 1; number <= kMaxPadButtons; ++number) {
        const int32_t bit = 1 << (number - 1);
        if ((changed & bit) == 0) {
            continue;
        }
        const InputMeaning meaning =
            MeaningOf(BoundInput::Button(number), bindings_, session_.settings());
        if (meaning.kind != InputMeaning::Kind::Bound) {
            continue;
        }
        const bool press = (buttons & bit) != 0;
        if (IsPlayAction(meaning.action)) {
            // A pad has no repeat of its own: a held button repeats at the game's pace.
            BoundPlay(meaning.action, press, false, true);
        } else if (press && QApplication::activeModalWidget() == nullptr &&
                   QApplication::activePopupWidget() == nullptr) {
            // As the menu's shortcut would, and only where it would.
            targets_.command(meaning.action);
        }
    }
}

bool InputRouter::IsBossKey(int32_t vk) const {
    return vk == kVkEscape || ActionOfKey(vk, session_.settings()) == KeyAction::PauseMinimise;
}

bool InputRouter::NothingOverTheWindow(const QObject* receiver) const {
    // An open menu or popup takes its keys through the window that has the focus, the main
    // window's own: the open popup tells them apart.
    return receiver == window_.windowHandle() && QApplication::activePopupWidget() == nullptr &&
           QApplication::activeModalWidget() == nullptr;
}

bool InputRouter::Repeatable(KeyAction action) {
    return action == KeyAction::Left || action == KeyAction::Right || action == KeyAction::DropOne;
}

}  // namespace tumbix
