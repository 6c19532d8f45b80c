// The main window's menus and the tray's, built from their tables.
#include "app/window/window_menus.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSystemTrayIcon>
#include <QWidget>

#include "app/window/comfort_options.h"
#include "app/window/window_placement.h"
#include "resources/string_table.h"
#include "resources/tiles/tile_images.h"
#include "widgets/live_texts.h"

namespace tumbix {

namespace {

// The menus' texts belong with the window's.
QString Text(const char* source) {
    // The context matches the one the QT_TRANSLATE_NOOP markings below use, so every marked text
    // is found in the window's translations.
    return QCoreApplication::translate("tumbix::MainWindow", source);
}

// The menu as one table: where each command sits, its text and its shortcut. Plain data, so
// that nothing runs for it before main. Each text keeps its access key in every language.
struct MenuEntry {
    Command command;
    int menu;  // 0 the game menu, 1 the settings menu
    const char* text;
    int shortcut;  // a Qt::Key, 0 for none
    // Puts a separator in the menu just above this entry.
    bool separatorBefore;
};

// The table's order is the order within each menu. Any Command left out of it keeps a null slot in
// the actions BuildMenus returns, since those start value-initialised.
constexpr MenuEntry kMenu[] = {
    {Command::Start, 0, QT_TRANSLATE_NOOP("tumbix::MainWindow", "開始(&G)"), Qt::Key_G, false},
    {Command::Stop, 0, QT_TRANSLATE_NOOP("tumbix::MainWindow", "中止(&S)"), Qt::Key_S, false},
    {Command::Pause, 0, QT_TRANSLATE_NOOP("tumbix::MainWindow", "一時停止(&P)"), Qt::Key_P, false},
    {Command::Daily, 0, QT_TRANSLATE_NOOP("tumbix::MainWindow", "今日のゲーム(&D)"), 0, true},
    {Command::HighScores, 0, QT_TRANSLATE_NOOP("tumbix::MainWindow", "ハイスコア(&H)..."), 0, true},
    {Command::Exit, 0, QT_TRANSLATE_NOOP("tumbix::MainWindow", "終了(&X)"), 0, true},
    {Command::Settings, 1, QT_TRANSLATE_NOOP("tumbix::MainWindow", "設定(&S)..."), 0, false},
    {Command::Help, 1, QT_TRANSLATE_NOOP("tumbix::MainWindow", "ヘルプ(&H)"), Qt::Key_F1, true},
    {Command::About, 1, QT_TRANSLATE_NOOP("tumbix::MainWindow", "バージョン情報(&A)..."), 0, false},
};

// The menu's commands that the player may bind, and their actions.
constexpr std::pair<Command, BindableAction> kBindableCommands[] = {
    {Command::Start, BindableAction::Start},
    {Command::Stop, BindableAction::Stop},
    {Command::Pause, BindableAction::Pause},
};

// A submenu whose title follows the language.
QMenu* Submenu(QMenu* menu, LiveTexts& texts, const char* title) {
    // The title starts empty and is set by the setter registered with texts, which builds it again
    // from the translation.
    QMenu* submenu = menu->addMenu(QString());
    texts.Set([submenu, title] { submenu->setTitle(Text(title)); });
    return submenu;
}

// Checkable choices, one of a group at a time, each acting through choose(value).
template <typename Values, typename Choose>
void Choices(QMenu* submenu, LiveTexts& texts, const Values& values, int current,
             const char* format, Choose choose) {
    // A QActionGroup is exclusive by default, so checking one value unchecks the others; the group
    // is owned by the submenu.
    auto* group = new QActionGroup(submenu);
    for (const int value : values) {
        QAction* action = submenu->addAction(QString());
        // format must be a string that lives on, such as a literal, since only its pointer is
        // kept; "%1 ms" with 500 reads "500 ms" once translated.
        texts.Set([action, format, value] { action->setText(Text(format).arg(value)); });
        action->setCheckable(true);
        action->setChecked(value == current);
        group->addAction(action);
        // The connection uses the submenu as its context, so it ends when the submenu is
        // destroyed.
        QObject::connect(action, &QAction::triggered, submenu, [choose, value] { choose(value); });
    }
}

// An entry whose text follows the language; tests find it by name.
QAction* Entry(QMenu* menu, LiveTexts& texts, const char* text, const char* name) {
    QAction* action = menu->addAction(QString());
    texts.Set([action, text] { action->setText(Text(text)); });
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

void BuildComfortMenu(QMenu* menu, LiveTexts& texts, const ComfortOptions& comfort,
                      WindowPlacement& placement, const MenuChoices& choices) {
    // The zoom submenu is handed over untitled; the placement sets its title and choices.
    placement.BuildZoomMenu(menu->addMenu(QString()), texts);

    QMenu* repeat =
        Submenu(menu, texts, QT_TRANSLATE_NOOP("tumbix::MainWindow", "キーリピート(&R)"));
    auto* kind = new QActionGroup(repeat);
    // The desktop's repeat comes first, then the game's own.
    for (const bool own : {false, true}) {
        QAction* action = repeat->addAction(QString());
        texts.Set([action, own] {
            action->setText(
                own ? Text(QT_TRANSLATE_NOOP("tumbix::MainWindow", "ゲームのリピート"))
                    : Text(QT_TRANSLATE_NOOP("tumbix::MainWindow", "デスクトップのリピート")));
        });
        action->setCheckable(true);
        action->setChecked(own == comfort.ownRepeat);
        kind->addAction(action);
        // comfort is captured by reference and read when the entry is chosen, so switching the
        // kind of repeat keeps the delay and interval chosen earlier; comfort must therefore
        // outlive the menu.
        QObject::connect(action, &QAction::triggered, repeat, [&comfort, choices, own] {
            choices.keyRepeat(own, comfort.repeatDelayMs, comfort.repeatIntervalMs);
        });
    }
    repeat->addSeparator();
    QMenu* delay =
        Submenu(repeat, texts, QT_TRANSLATE_NOOP("tumbix::MainWindow", "リピートまで(&D)"));
    // Only the value current at build time is checked here; later choices change the check through
    // the exclusive group.
    Choices(delay, texts, kRepeatDelays, comfort.repeatDelayMs,
            QT_TRANSLATE_NOOP("tumbix::MainWindow", "%1 ms"), [&comfort, choices](int ms) {
                // A new delay keeps the repeat kind and interval as they stand in comfort at that
                // moment.
                choices.keyRepeat(comfort.ownRepeat, ms, comfort.repeatIntervalMs);
            });
    QMenu* interval =
        Submenu(repeat, texts, QT_TRANSLATE_NOOP("tumbix::MainWindow", "リピート間隔(&I)"));
    Choices(interval, texts, kRepeatIntervals, comfort.repeatIntervalMs,
            QT_TRANSLATE_NOOP("tumbix::MainWindow", "%1 ms"), [&comfort, choices](int ms) {
                choices.keyRepeat(comfort.ownRepeat, comfort.repeatDelayMs, ms);
            });

    QAction* symbols = Entry(menu, texts, QT_TRANSLATE_NOOP("tumbix::MainWindow", "記号を表示(&M)"),
                             "symbolsAction");
    symbols->setCheckable(true);
    symbols->setChecked(comfort.symbols);
    // toggled hands the new checked state straight to the symbols choice.
    QObject::connect(symbols, &QAction::toggled, menu, choices.symbols);
    // Dialogs of the window's own: they wait, as the settings do, for a step to end.
    QAction* volume =
        Entry(menu, texts, QT_TRANSLATE_NOOP("tumbix::MainWindow", "音量(&V)..."), "volumeAction");
    // The volume dialog is asked for as a task, not opened here, so that it waits as commands do
    // for a step or dialog to end.
    QObject::connect(volume, &QAction::triggered, menu,
                     [choices] { choices.task(kTaskChooseVolume); });
    QAction* bindings =
        Entry(menu, texts, QT_TRANSLATE_NOOP("tumbix::MainWindow", "キー割り当て(&K)..."),
              "bindingsAction");
    QObject::connect(bindings, &QAction::triggered, menu,
                     [choices] { choices.task(kTaskBindKeys); });
}

void BuildLanguageMenu(QMenu* menu, LiveTexts& texts, const ComfortOptions& comfort,
                       const MenuChoices& choices) {
    QMenu* languages = Submenu(menu, texts, QT_TRANSLATE_NOOP("tumbix::MainWindow", "言語(&L)"));
    auto* group = new QActionGroup(languages);
    // Each language's own name, the same in every language, so that a player lost in a
    // language they cannot read finds theirs.
    const std::pair<std::string, const char*> names[] = {
        {"", nullptr}, {"ja", "日本語(&J)"}, {"en", "&English"}};
    for (const auto& [language, name] : names) {
        // A null name would not be safe to pass to fromUtf8, so the desktop entry starts empty and
        // gets its text from the setter below.
        QAction* action = languages->addAction(QString::fromUtf8(name != nullptr ? name : ""));
        if (name == nullptr) {
            texts.Set([action] {
                action->setText(
                    Text(QT_TRANSLATE_NOOP("tumbix::MainWindow", "システムに従う(&S)")));
            });
            // The separator sets the desktop entry apart from the named languages below it.
            languages->addSeparator();
        }
        action->setCheckable(true);
        // The entry whose code equals the stored one is checked, e.g. "" checks the desktop entry.
        action->setChecked(language == comfort.language);
        group->addAction(action);
        // language refers into a local array that ends with this function, so the lambda keeps its
        // own copy of the code.
        QObject::connect(action, &QAction::triggered, languages,
                         [choices, chosen = language] { choices.language(chosen); });
    }
}

}  // namespace

MenuActions BuildMenus(QWidget& window, QMenuBar* bar, LiveTexts& texts,
                       const ComfortOptions& comfort, WindowPlacement& placement,
                       MenuChoices choices) {
    MenuActions actions{};
    // The array's index is MenuEntry::menu: 0 the game menu, 1 the settings menu.
    QMenu* menus[2] = {bar->addMenu(QString()), bar->addMenu(QString())};
    // The lambda copies the array of pointers, so it does not refer to this function's locals once
    // it returns.
    texts.Set([menus] {
        menus[0]->setTitle(Text(QT_TRANSLATE_NOOP("tumbix::MainWindow", "ゲーム(&G)")));
        menus[1]->setTitle(Text(QT_TRANSLATE_NOOP("tumbix::MainWindow", "設定等(&S)")));
    });
    for (const MenuEntry& entry : kMenu) {
        QMenu* menu = menus[entry.menu];
        if (entry.separatorBefore) {
            menu->addSeparator();
        }
        QAction* action = menu->addAction(QString());
        texts.Set([action, text = entry.text] { action->setText(Text(text)); });
        // A shortcut of 0 makes an empty key sequence, which leaves the entry without one.
        action->setShortcut(QKeySequence(entry.shortcut));
        // Added to the window as well, so the shortcut works while no menu is open.
        window.addAction(action);
        const Command command = entry.command;
        QObject::connect(action, &QAction::triggered, &window,
                         [choices, command] { choices.command(command); });
        // The array is indexed by each Command's value, which must stay below
        // kMenuCommands.size().
        actions[static_cast<size_t>(command)] = action;
        // The comfort and language submenus go right after the Settings entry, before the
        // separator that precedes Help.
        if (command == Command::Settings) {
            BuildComfortMenu(menu, texts, comfort, placement, choices);
            BuildLanguageMenu(menu, texts, comfort, choices);
        }
    }
    return actions;
}

void ApplyBindings(const MenuActions& actions, const KeyBindings& bindings,
                   const SettingsRecord& settings) {
    for (const auto& [command, bindable] : kBindableCommands) {
        // These shortcuts replace the ones the table gave these three commands in BuildMenus.
        actions[static_cast<size_t>(command)]->setShortcuts(
            MenuShortcuts(bindable, bindings, settings));
    }
}

void TriggerBound(const MenuActions& actions, BindableAction bound) {
    // Every bindable command mapped to the bound action is triggered; the table maps each action
    // to one command.
    for (const auto& [command, bindable] : kBindableCommands) {
        if (bindable == bound) {
            actions[static_cast<size_t>(command)]->trigger();
        }
    }
}

QSystemTrayIcon* BuildTray(QWidget& window, LiveTexts& texts, std::function<void()> centre) {
    // Null is returned and nothing is built, so callers must allow for no tray.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        return nullptr;
    }
    auto* menu = new QMenu(&window);
    menu->addSeparator();
    QAction* action = menu->addAction(QString());
    texts.Set([action] {
        action->setText(Text(QT_TRANSLATE_NOOP("tumbix::MainWindow", "画面中央へ移動(&D)")));
    });
    QObject::connect(action, &QAction::triggered, &window, std::move(centre));
    // Icon and menu are parented to the window and go with it.
    auto* tray = new QSystemTrayIcon(QIcon(QPixmap::fromImage(LoadTileImage("APG"))), &window);
    // The title is a sized string, so its length is passed explicitly rather than relying on a
    // terminating null.
    tray->setToolTip(QString::fromUtf8(kApplicationTitle.data(),
                                       static_cast<qsizetype>(kApplicationTitle.size())));
    tray->setContextMenu(menu);
    tray->show();
    return tray;
}

}  // namespace tumbix
