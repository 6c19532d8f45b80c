// Timer1's port: what the game is told when the timer refuses a value or cannot arm.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/window/timer1_port.h"
#include "recording_timer_device.h"
#include "resources/message_format.h"

namespace tumbix {
namespace {

template <class Write>
std::string TextOf(Write write) {
    try {
        write();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(nothing raised)";
}

TEST(Timer1Port, RefusalsReachTheGameAsTheStringTablesTexts) {
    struct Case {
        uint32_t least;
        uint32_t most;
        uint32_t interval;
        const char* text;
    };
    const Case cases[] = {
        {5, 5000, 4, "Intervalの値がタイマ・デバイスの能力を超えています　（5 ～ 5000）"},
        {5, 5000, 5001, "Intervalの値がタイマ・デバイスの能力を超えています　（5 ～ 5000）"},
        // The table's numbers are signed: a device limit past 2^31 reads negative.
        {1, 0xFFFFFFFFu, 0, "Intervalの値がタイマ・デバイスの能力を超えています　（1 ～ -1）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        auto device = std::make_shared<RecordingTimerDevice>(PeriodRange{c.least, c.most});
        PeriodicTimer timer(device);
        Timer1Port port(timer);
        EXPECT_EQ(TextOf([&] { port.SetInterval(c.interval); }), c.text);
        EXPECT_EQ(port.Interval(), 1000u);  // refused, so unchanged
    }
}

TEST(Timer1Port, AnEventTheDeviceDoesNotGiveIsTold) {
    auto device = std::make_shared<RecordingTimerDevice>(PeriodRange{5, 5000});
    PeriodicTimer timer(device);
    timer.SetEnabled(false);
    timer.SetOnTimer([](PeriodicTimer&, uint32_t) {});
    Timer1Port port(timer);
    device->failSetEvent = true;
    EXPECT_EQ(TextOf([&] { port.SetEnabled(true); }),
              "timeSetEvent関数の戻り値が０です。タイマ・イベントＩＤを取得できません");
    EXPECT_EQ(timer.TimerId(), 0u);
    device->failSetEvent = false;
}

// Every failure has its own text; the resolution's two are worded from their own numbers.
TEST(Timer1Port, EachFailureHasItsText) {
    struct Case {
        Exception error;
        const char* text;
    };
    const Case cases[] = {
        {Exception(TimerFailure::NoEvent, 0, 0, 0),
         "timeSetEvent関数の戻り値が０です。タイマ・イベントＩＤを取得できません"},
        {Exception(TimerFailure::IntervalOutOfRange, 1, 10, 20),
         "Intervalの値がタイマ・デバイスの能力を超えています　（10 ～ 20）"},
        {Exception(TimerFailure::ResolutionOutOfRange, 4, 5, 5000),
         "Resolutionの値がタイマ・デバイスの能力を超えています　（5 ～ 5000）"},
        {Exception(TimerFailure::ResolutionAboveInterval, 101, 5, 100),
         "Resolutionの値がIntervalの値を超えています　（100）"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimerErrorText(c.error), c.text);
    }
}

// The texts follow the UI's language, as the string table's others do.
TEST(Timer1Port, TextIsInTheUiLanguage) {
    SetStringTableTranslator([](std::string_view source) -> std::string {
        return source.find("Resolution") == 0 ? "too fine (%d)" : std::string(source);
    });
    EXPECT_EQ(TimerErrorText(Exception(TimerFailure::ResolutionAboveInterval, 300, 5, 250)),
              "too fine (250)");
    SetStringTableTranslator(nullptr);
}

}  // namespace
}  // namespace tumbix
