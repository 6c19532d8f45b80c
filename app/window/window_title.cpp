// Title texts of the three game states.
#include "app/window/window_title.h"

#include "resources/titles.h"

namespace tumbix {

QString TitleText(GameState state) {
    return QString::fromStdString(TitleOf(state, false));
}

QString ReplayTitleText() {
    return QString::fromStdString(TitleOf(GameState::Idle, true));
}

}  // namespace tumbix
