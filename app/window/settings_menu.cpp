// The settings menu's choices, acted on and stored.
#include "app/window/settings_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMessageBox>
#include <QWindow>
#include <algorithm>

#include "app/dialogs/key_binding_dialog.h"
#include "app/dialogs/volume_dialog.h"
#include "app/input/input_router.h"
#include "app/language/ui_language.h"
#include "app/picture/tile_set.h"
#include "session/session.h"
#include "settings/settings_dialog.h"
#include "settings/settings_store.h"
#include "sound/sound_output.h"
#include "widgets/centered_message_box.h"

namespace tumbix {

SettingsMenu::SettingsMenu(ComfortOptions& comfort, SettingsStore& store, Session& session,
                           SoundOutput& sound, TileSet& tiles, InputRouter& router,
                           const MenuActions& actions, Window window)
    : comfort_(comfort),
      store_(store),
      session_(session),
      sound_(sound),
      tiles_(tiles),
      router_(router),
      actions_(actions),
      window_(std::move(window)) {
    // The stored key repeat is handed to the router here, so the game's own repeat or the
    // desktop's acts from construction on, before any menu choice is made.
    router_.SetRepeat(comfort_.ownRepeat, comfort_.repeatDelayMs, comfort_.repeatIntervalMs);
}

// Each choice calls back through this, so the menus built from these choices must not outlive this
// object; the task hook is the window's own, passed on unchanged.
void SettingsMenu::Offer(MenuChoices& choices) {
    choices.task = window_.task;
    choices.keyRepeat = [this](bool own, int delay, int interval) {
        SetKeyRepeat(own, delay, interval);
    };
    choices.symbols = [this](bool on) { SetSymbols(on); };
    choices.language = [this](const std::string& language) { SetLanguage(language); };
}

void SettingsMenu::RunSettings() {
    SettingsDialogHooks hooks;
    // The stored design number is turned into a design by DesignOfStored, and the symbol layer the
    // player chose at present is kept.
    hooks.LoadPieceImages = [this](int32_t design) {
        tiles_.LoadPieceImages(DesignOfStored(design), comfort_.symbols);
    };
    hooks.WarningBeep = [this] { sound_.Beep(BeepKind::Warning); };
    hooks.ShowHelp = window_.showHelp;
    SettingsDialog dialog(session_.settings(), store_, std::move(hooks), window_.parent);
    window_.runModal([&dialog] { dialog.exec(); });
    // Whichever way the dialog was left: a new well size takes effect here, and the empty well
    // is drawn in the current design.
    window_.resetBoard();
}

// Only a game in the Playing state that is not a replay is paused; the pause goes through the
// Pause action, indexed by the Command's value, rather than straight to the session.
void SettingsMenu::PauseForDialog() {
    if (session_.game().State() == GameState::Playing && !session_.Replaying()) {
        actions_[static_cast<size_t>(Command::Pause)]->trigger();
    }
}

void SettingsMenu::ChooseBindings() {
    PauseForDialog();
    KeyBindingDialog dialog(router_.Bindings(), session_.settings(), window_.parent);
    // Binding() compares against this pointer, and it is set back to null below before the dialog
    // on the stack goes away.
    bindingDialog_ = &dialog;
    // Pad buttons go to the open dialog instead of the game; the capture is cleared right after
    // the dialog ends, because the callback holds a reference to that dialog.
    router_.CapturePad([&dialog](int32_t buttons) { dialog.PadButtons(buttons); });
    bool accepted = false;
    window_.runModal([&] { accepted = dialog.exec() == QDialog::Accepted; });
    router_.CapturePad(nullptr);
    bindingDialog_ = nullptr;
    // A cancelled dialog, or an OK with the same bindings as now, stores and changes nothing.
    if (!accepted || dialog.Result() == router_.Bindings()) {
        return;
    }
    try {
        SaveKeyBindings(store_, router_.Bindings(), dialog.Result());
    } catch (const RegistryError& error) {
        // The keys still act for this session; the player learns they will not be kept.
        window_.runModal([&] {
            CenteredMessageDlg(window_.parent,
                               QCoreApplication::translate(
                                   "tumbix::MainWindow", "キー割り当てを保存できませんでした。\n%1")
                                   .arg(QString::fromStdString(error.what())),
                               MessageType::Error, QMessageBox::Ok, 0);
        });
    }
    // The catch does not return, so the new bindings act even when they could not be stored.
    router_.SetBindings(dialog.Result());
    // The Start, Stop and Pause actions take the new keys as their shortcuts.
    ApplyBindings(actions_, router_.Bindings(), session_.settings());
}

bool SettingsMenu::Binding(const QObject* receiver) const {
    // With no binding dialog open the pointer is null and every receiver answers false.
    return bindingDialog_ && receiver == bindingDialog_->windowHandle();
}

void SettingsMenu::ChooseVolume() {
    PauseForDialog();
    // Trying a level only plays it through the sound output and leaves comfort_ alone; on Cancel,
    // before is set again so the level heard goes back to it.
    const int before = comfort_.volume;
    VolumeDialog dialog(
        before, [this](int percent) { sound_.Try(percent, session_.settings()); }, window_.parent);
    bool accepted = false;
    window_.runModal([&] { accepted = dialog.exec() == QDialog::Accepted; });
    SetVolume(accepted ? dialog.Percent() : before);
}

void SettingsMenu::SetVolume(int percent) {
    const ComfortOptions before = comfort_;
    // A level outside the range is clamped to its nearest end before it is heard or stored, e.g.
    // 130 becomes kMaxVolume.
    comfort_.volume = std::clamp(percent, kMinVolume, kMaxVolume);
    sound_.SetVolume(comfort_.volume);
    StoreComfort(before);
}

void SettingsMenu::SetKeyRepeat(bool own, int delayMs, int intervalMs) {
    const ComfortOptions before = comfort_;
    comfort_.ownRepeat = own;
    comfort_.repeatDelayMs = delayMs;
    comfort_.repeatIntervalMs = intervalMs;
    router_.SetRepeat(own, delayMs, intervalMs);
    StoreComfort(before);
}

void SettingsMenu::SetSymbols(bool on) {
    const ComfortOptions before = comfort_;
    comfort_.symbols = on;
    // The design comes from the session's settings record, so only the symbol layer changes.
    tiles_.LoadPieceImages(DesignOfStored(session_.settings().Bmp), on);
    StoreComfort(before);
    // The picture is rebuilt from the game between steps; a step that waits keeps its picture
    // until it ends.
    window_.task(kTaskRepaint);
}

void SettingsMenu::SetLanguage(const std::string& language) {
    const ComfortOptions before = comfort_;
    comfort_.language = language;
    StoreComfort(before);
    // The stored choice may differ while the language shown stays the same, e.g. "" on a desktop
    // already showing that language; then nothing is installed again.
    const QString shown = ChosenLanguage(QString::fromStdString(language));
    if (shown != CurrentLanguage()) {
        InstallLanguage(shown);  // every open window sets its texts again
    }
}

void SettingsMenu::StoreComfort(const ComfortOptions& before) {
    // The options from before and after are both passed, so only what changed is written; a
    // failure comes back as its text and is shown.
    if (const auto failure = SaveComfortOptions(store_, before, comfort_)) {
        TellSaveFailure(*failure);
    }
}

void SettingsMenu::TellSaveFailure(const std::string& failure) {
    // The choice holds for this session; the player learns it will not be kept.
    window_.runModal([&] {
        CenteredMessageDlg(
            window_.parent,
            QCoreApplication::translate("tumbix::MainWindow", "設定を保存できませんでした\n%1")
                .arg(QString::fromStdString(failure)),
            MessageType::Error, QMessageBox::Ok, 0);
    });
}

}  // namespace tumbix
