// Every text of the page's own (web/page/index.html and game.js): its menus, buttons, dialogs,
// notices and status line, in the source language, marked for the translation tools so that
// the .ts files carry their English. The site's build refuses a text of the page that has no
// English; the texts the game module hands the page are marked where the C++ keeps them.
// Nothing compiles this list: the translation tools and the site's build read it.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace tumbix {

inline constexpr const char* kPageTexts[] = {
    // The menus.
    QT_TRANSLATE_NOOP("tumbix::Page", "ゲーム"),
    QT_TRANSLATE_NOOP("tumbix::Page", "開始"),
    QT_TRANSLATE_NOOP("tumbix::Page", "中止"),
    QT_TRANSLATE_NOOP("tumbix::Page", "一時停止"),
    QT_TRANSLATE_NOOP("tumbix::Page", "ハイスコア"),
    QT_TRANSLATE_NOOP("tumbix::Page", "設定等"),
    QT_TRANSLATE_NOOP("tumbix::Page", "設定"),
    QT_TRANSLATE_NOOP("tumbix::Page", "表示の大きさ"),
    QT_TRANSLATE_NOOP("tumbix::Page", "自動"),
    QT_TRANSLATE_NOOP("tumbix::Page", "%1倍"),
    QT_TRANSLATE_NOOP("tumbix::Page", "ヘルプ"),
    // The counter panel.
    QT_TRANSLATE_NOOP("tumbix::Page", "得点"),
    QT_TRANSLATE_NOOP("tumbix::Page", "消し"),
    QT_TRANSLATE_NOOP("tumbix::Page", "総数"),
    QT_TRANSLATE_NOOP("tumbix::Page", "連鎖"),
    // The touch buttons.
    QT_TRANSLATE_NOOP("tumbix::Page", "左"),
    QT_TRANSLATE_NOOP("tumbix::Page", "回転"),
    QT_TRANSLATE_NOOP("tumbix::Page", "落とす"),
    QT_TRANSLATE_NOOP("tumbix::Page", "右"),
    // The settings panel's own; its pages, labels and choices come from the option table.
    QT_TRANSLATE_NOOP("tumbix::Page", "各種設定"),
    QT_TRANSLATE_NOOP("tumbix::Page", "キャンセル"),
    // The high-score table and the records.
    QT_TRANSLATE_NOOP("tumbix::Page", "速さ"),
    QT_TRANSLATE_NOOP("tumbix::Page", "記録を開く"),
    QT_TRANSLATE_NOOP("tumbix::Page", "閉じる"),
    QT_TRANSLATE_NOOP("tumbix::Page", "再生"),
    QT_TRANSLATE_NOOP("tumbix::Page", "保存"),
    // The notices and the status line.
    QT_TRANSLATE_NOOP("tumbix::Page", "再生中"),
    QT_TRANSLATE_NOOP("tumbix::Page", "再生終了"),
    QT_TRANSLATE_NOOP("tumbix::Page", "再生中止"),
    QT_TRANSLATE_NOOP("tumbix::Page", "記録を再生できません"),
    QT_TRANSLATE_NOOP("tumbix::Page", "記録を保存できません"),
    // A game shared as a link.
    QT_TRANSLATE_NOOP("tumbix::Page", "リンクをコピー"),
    QT_TRANSLATE_NOOP("tumbix::Page", "リンクをコピーしました"),
    QT_TRANSLATE_NOOP("tumbix::Page", "リンクをコピーできません"),
    // The daily game and its view.
    QT_TRANSLATE_NOOP("tumbix::Page", "今日のゲーム"),
    QT_TRANSLATE_NOOP("tumbix::Page", "今日のゲームの結果になりました"),
    QT_TRANSLATE_NOOP("tumbix::Page", "今日のゲームの練習でした（結果は最初の１回）"),
    QT_TRANSLATE_NOOP("tumbix::Page", "日付"),
    QT_TRANSLATE_NOOP("tumbix::Page", "最長連鎖"),
    QT_TRANSLATE_NOOP("tumbix::Page", "練習の最高"),
    QT_TRANSLATE_NOOP("tumbix::Page", "練習"),
    QT_TRANSLATE_NOOP("tumbix::Page", "連続 %1 日"),
    QT_TRANSLATE_NOOP("tumbix::Page", "Tumbix 今日のゲーム %1"),
    QT_TRANSLATE_NOOP("tumbix::Page", "結果をコピー"),
    QT_TRANSLATE_NOOP("tumbix::Page", "結果をコピーしました"),
};

}  // namespace tumbix
