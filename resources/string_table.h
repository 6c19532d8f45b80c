// The program's texts with their string-table numbers.
#pragma once

#include <string_view>

// The texts are marked for Qt's translation tools (context "StringTable") without depending on
// Qt: the mark leaves each text as it is, as Qt's own definition does.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace tumbix {

// The translation context of the table's texts.
inline constexpr char kStringTableContext[] = "StringTable";

enum StringId : int {
    kStrTimerEventFailed = 1,         // the timer device gave no event id
    kStrIntervalOutOfRange = 2,       // %d: device minimum, %d: device maximum
    kStrResolutionOutOfRange = 3,     // %d: device minimum, %d: device maximum
    kStrResolutionAboveInterval = 4,  // %d: the current interval
    kStrBaseTitle = 65336,
    kStrAbout = 65337,
    kStrGameOver = 65338,
};

// The text of a string-table entry, in the source language; empty for a number the table does
// not hold. The title and the game-over notice read the same in every language.
constexpr std::string_view LoadStr(int id) {
    switch (id) {
        case kStrTimerEventFailed:
            return QT_TRANSLATE_NOOP(
                "StringTable",
                "timeSetEvent関数の戻り値が０です。タイマ・イベントＩＤを取得できません");
        case kStrIntervalOutOfRange:
            return QT_TRANSLATE_NOOP(
                "StringTable", "Intervalの値がタイマ・デバイスの能力を超えています　（%d ～ %d）");
        case kStrResolutionOutOfRange:
            return QT_TRANSLATE_NOOP(
                "StringTable",
                "Resolutionの値がタイマ・デバイスの能力を超えています　（%d ～ %d）");
        case kStrResolutionAboveInterval:
            return QT_TRANSLATE_NOOP("StringTable",
                                     "Resolutionの値がIntervalの値を超えています　（%d）");
        case kStrBaseTitle:
            return "Tumbix  ";
        case kStrAbout:
            return QT_TRANSLATE_NOOP("StringTable",
                                     "            Tumbix Ver 1.24\r\n\r\n"
                                     "      Copyright (C) Kelpor\r\n\r\n"
                                     "  ご意見、ご感想をお聞かせください。");
        case kStrGameOver:
            return "   GameOver!";
        default:
            return {};
    }
}

// The application title on the task bar; it never changes.
inline constexpr std::string_view kApplicationTitle = "Tumbix";

}  // namespace tumbix
