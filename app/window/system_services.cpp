// The services the program's main window runs on: the system's timer, store, sound and folder.
#include <QStandardPaths>

#include "app/sdl/sdl_loader.h"
#include "app/window/main_window.h"
#include "sound/lazy_sound_player.h"

namespace tumbix {

MainWindowServices SystemServices() {
    MainWindowServices services;
    services.timerDevice = SystemTimerDevice();
    services.store = std::make_unique<SettingsStore>();
    // SDL and the sound libraries load in the background once the player starts using the
    // window (see MainWindow::eventFilter), or at the first sound.
    services.openSound = [] { return std::make_unique<LazySoundPlayer>(&OpenSoundThroughSdl); };
    services.dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return services;
}

}  // namespace tumbix
