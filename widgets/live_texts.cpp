// LiveTexts: setting a window's texts again when the language changes.
#include "widgets/live_texts.h"

#include <QEvent>
#include <QWidget>

namespace tumbix {

LiveTexts::LiveTexts(QWidget* owner) : QObject(owner) {
    owner->installEventFilter(this);
}

void LiveTexts::Set(std::function<void()> set) {
    set();
    setters_.push_back(std::move(set));
}

bool LiveTexts::eventFilter(QObject* watched, QEvent* event) {
    // Qt sends the change to every top-level window and from each to its children: the
    // window's own copy is the one to act on.
    if (event->type() == QEvent::LanguageChange && watched == parent()) {
        for (const auto& set : setters_) {
            set();
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tumbix
