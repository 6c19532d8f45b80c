// Title texts of the three game states.
#include "app/window/window_title.h"

#include "resources/string_table.h"

namespace tumbix {

QString TitleText(GameState state) {
    const std::string_view base = LoadStr(kStrBaseTitle);
    QString title = QString::fromUtf8(base.data(), static_cast<qsizetype>(base.size()));
    switch (state) {
        case GameState::Idle:
            break;
        case GameState::Playing:
            title += QStringLiteral("-Play-");
            break;
        case GameState::Paused:
            title += QStringLiteral("-Pause-");
            break;
    }
    return title;
}

QString ReplayTitleText() {
    return TitleText(GameState::Idle) + QStringLiteral("-Replay-");
}

}  // namespace tumbix
