// A front end that notes what the session asks, and a record sink in memory: the session's
// tests' surroundings.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/record_sink.h"
#include "session/session_view.h"

namespace tumbix {

// Notes what the session asks, in order; draws are left out to keep the log readable.
class LogView : public SessionView {
  public:
    // Drawing and layout calls are taken and dropped, so the log holds only the lines a test
    // checks with Logged.
    void DrawTile(int32_t, int32_t, int32_t) override {}
    void DrawPreviewTile(int32_t, int32_t) override {}
    void FitLayout(int32_t, int32_t) override {}
    void SetCounterText(Counter counter, const std::string& text) override {
        log.push_back(std::string(CounterName(counter)) + ' ' + text);
    }
    void Flush() override { log.push_back("flush"); }
    // Each sound is logged with its number and whether it blocks, and its reported length is
    // soundMs. A test sets soundMs to make the session wait for a sound: 300 gives a 300 ms wake
    // after the erase.
    int32_t PlayEffect(SoundEffect effect, bool synchronous) override {
        log.push_back("sound " + std::to_string(EffectNumber(effect)) +
                      (synchronous ? " sync" : " async"));
        return soundMs;
    }
    void Beep(BeepKind) override { log.push_back("beep"); }
    void ShowState(GameState state) override {
        log.push_back(std::string("title ") + StateName(state));
    }
    void ShowGameOver() override { log.push_back("gameover"); }
    void DismissGameOver() override { log.push_back("dismiss"); }
    void Minimise() override { log.push_back("minimise"); }
    void Centre() override { log.push_back("centre"); }
    void RunCommand(int command) override { log.push_back("command " + std::to_string(command)); }
    // Step ends and replay ends are kept apart from the log, so a test can compare the count
    // before and after a command.
    void StepEnded() override { ++stepsEnded; }
    void ReplayEnded(bool complete) override { replayEnded.push_back(complete); }

    // The match is on a whole line: "command 5" does not match "command 56".
    bool Logged(const std::string& line) const {
        return std::find(log.begin(), log.end(), line) != log.end();
    }

    std::vector<std::string> log;
    std::vector<bool> replayEnded;
    int32_t soundMs = 0;
    int stepsEnded = 0;
};

class MemorySink : public RecordSink {
  public:
    // Each Open is counted and returns the same fixed stamp. Append gathers all text into one
    // string and counts only the calls that ask for a flush.
    std::optional<std::string> Open() override {
        ++opened;
        return std::string("2026-12-16 10:00:00");
    }
    void Append(std::string_view more, bool flush) override {
        text += more;
        flushes += flush ? 1 : 0;
    }
    std::string LocalTime() override { return "2026-12-16 10:05:00"; }
    std::string Bindings() override { return bindings; }
    // Every way of closing is kept in order, but only the last summary's score; score stays -1
    // until the first Close.
    void Close(const GameSummary& summary, std::string_view how) override {
        closedAs.emplace_back(how);
        score = summary.score;
    }
    std::string text;
    std::string bindings;
    int opened = 0;
    int flushes = 0;
    std::vector<std::string> closedAs;
    int64_t score = -1;
};

}  // namespace tumbix
