// The page's game: the session behind the browser page. Its view, timer and record sink are
// calls into the page's JavaScript (Module.page); the page calls back through the exported
// tumbix_* functions with the time, and schedules what each call's Wake asks for.
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/counters.h"
#include "core/daily.h"
#include "core/input_mapping.h"
#include "core/layout.h"
#include "core/settings_record.h"
#include "core/version.h"
#include "records/daily_results.h"
#include "records/high_score_cells.h"
#include "records/high_scores.h"
#include "records/record_files.h"
#include "records/record_link.h"
#include "records/record_reader.h"
#include "resources/string_table.h"
#include "resources/titles.h"
#include "session/daily_entry.h"
#include "session/menu_rule.h"
#include "session/notice_guard.h"
#include "session/session.h"
#include "session/verify.h"

// --- The page's side (web/page/game.js defines Module.page) ---

// clang-format off
EM_JS(void, JsDrawTile, (int x, int y, int k), { Module.page.drawTile(x, y, k); });
EM_JS(void, JsDrawPreviewTile, (int i, int k), { Module.page.drawPreviewTile(i, k); });
EM_JS(void, JsFitLayout, (int sizeX, int sizeY), { Module.page.fitLayout(sizeX, sizeY); });
EM_JS(void, JsSetCounter, (int counter, const char* text), {
    Module.page.setCounter(counter, UTF8ToString(text));
});
EM_JS(void, JsFlush, (), { Module.page.flush(); });
EM_JS(int, JsPlayEffect, (int effect, int synchronous), {
    return Module.page.playEffect(effect, synchronous !== 0);
});
EM_JS(void, JsBeep, (int kind), { Module.page.beep(kind); });
EM_JS(void, JsShowState, (const char* state, int replaying), {
    Module.page.showState(UTF8ToString(state), replaying !== 0);
});
EM_JS(void, JsShowGameOver, (), { Module.page.showGameOver(); });
EM_JS(void, JsDismissGameOver, (), { Module.page.dismissGameOver(); });
EM_JS(void, JsMinimise, (), { Module.page.minimise(); });
EM_JS(void, JsRunCommand, (int command), { Module.page.runCommand(command); });
EM_JS(void, JsStepEnded, (), { Module.page.stepEnded(); });
EM_JS(void, JsBoardCleared, (), { Module.page.boardCleared(); });
EM_JS(void, JsReplayEnded, (int complete), { Module.page.replayEnded(complete !== 0); });
EM_JS(void, JsReportError, (const char* message), {
    Module.page.reportError(UTF8ToString(message));
});
EM_JS(void, JsSetTimer, (int enabled, int interval), {
    Module.page.setTimer(enabled !== 0, interval);
});
EM_JS(char*, JsRecordOpen, (), {
    const date = Module.page.recordOpen();
    return date === null ? 0 : allocateUTF8(date);
});
EM_JS(void, JsRecordAppend, (const char* text, int length, int flush), {
    Module.page.recordAppend(UTF8ToString(text, length), flush !== 0);
});
EM_JS(char*, JsLocalTime, (), { return allocateUTF8(Module.page.localTime()); });
EM_JS(void, JsRecordClose, (const char* how), { Module.page.recordClose(UTF8ToString(how)); });
// clang-format on

namespace tumbix {
namespace {

std::string TakeJsString(char* text) {
    std::string result = text ? text : "";
    std::free(text);
    return result;
}

// The lines of a text as std::getline reads them: a last line without its '\n' counts, the
// empty rest after a final '\n' does not.
std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        lines.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

std::string JsonText(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            constexpr std::string_view kHex = "0123456789abcdef";
            out += "\\u00";
            out += kHex[static_cast<unsigned char>(c) >> 4];
            out += kHex[c & 0xF];
        } else {
            out += c;
        }
    }
    return out + '"';
}

// A dialog text as the page's catalogue looks it up: its context and source text.
std::string TextJson(const OptionText& text) {
    return "{\"context\":" + JsonText(text.context) + ",\"source\":" + JsonText(text.source) + '}';
}

std::string TextsJson(std::span<const OptionText> texts) {
    std::string out = "[";
    for (const OptionText& text : texts) {
        out += (out.size() > 1 ? "," : "") + TextJson(text);
    }
    return out + ']';
}

// Timer1 as the page's setInterval: the page ticks the session while it is enabled.
class PageTimer : public TimerPort {
  public:
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override {
        if (enabled != enabled_) {
            enabled_ = enabled;
            JsSetTimer(enabled_, static_cast<int>(interval_));
        }
    }
    uint32_t Interval() const override { return interval_; }
    void SetInterval(uint32_t milliseconds) override {
        if (milliseconds < kTimerMinPeriod || milliseconds > kTimerMaxPeriod) {
            throw std::out_of_range("the interval is outside the timer's range");
        }
        interval_ = milliseconds;
        if (enabled_) {
            JsSetTimer(true, static_cast<int>(interval_));
        }
    }
    uint32_t MaxPeriod() const override { return kTimerMaxPeriod; }

  private:
    bool enabled_ = false;
    uint32_t interval_ = 1000;
};

class PageFrontEnd : public SessionView, public RecordSink {
  public:
    PageFrontEnd() : session_(*this, timer_) {}

    Session& session() { return session_; }
    const std::optional<GameSummary>& lastGame() const { return lastGame_; }
    void ForgetLastGame() { lastGame_.reset(); }

    // SessionView: the page's canvases keep their pictures, so no full repaint is ever asked.
    void DrawTile(int32_t x, int32_t y, int32_t k) override { JsDrawTile(x, y, k); }
    void DrawPreviewTile(int32_t i, int32_t k) override { JsDrawPreviewTile(i, k); }
    void FitLayout(int32_t sizeX, int32_t sizeY) override { JsFitLayout(sizeX, sizeY); }
    void SetCounterText(Counter counter, const std::string& text) override {
        JsSetCounter(static_cast<int>(counter), text.c_str());
    }
    void Flush() override { JsFlush(); }
    int32_t PlayEffect(SoundEffect effect, bool synchronous) override {
        // Only the built-in sounds exist in a browser: a file name plays nothing.
        if (!session_.settings().Sound || session_.settings().SoundName(effect) != kStandardSound) {
            return 0;
        }
        return JsPlayEffect(EffectNumber(effect), synchronous);
    }
    void Beep(BeepKind kind) override { JsBeep(kind == BeepKind::Information ? 1 : 0); }
    void ShowState(GameState state) override {
        JsShowState(StateName(state), session_.Replaying());
    }
    void ShowGameOver() override { JsShowGameOver(); }
    void DismissGameOver() override { JsDismissGameOver(); }
    void Minimise() override { JsMinimise(); }
    void Centre() override {}
    void RunCommand(int command) override;
    void StepEnded() override { JsStepEnded(); }
    void BoardCleared() override { JsBoardCleared(); }
    void ReplayEnded(bool complete) override { JsReplayEnded(complete); }
    void ReportError(const std::string& message) override { JsReportError(message.c_str()); }

    // RecordSink: the page keeps records in the browser's storage.
    std::optional<std::string> Open() override {
        char* date = JsRecordOpen();
        if (date == nullptr) {
            return std::nullopt;
        }
        return TakeJsString(date);
    }
    void Append(std::string_view text, bool flush) override {
        JsRecordAppend(text.data(), static_cast<int>(text.size()), flush);
    }
    std::string LocalTime() override { return TakeJsString(JsLocalTime()); }
    void Close(const GameSummary& summary, std::string_view how) override {
        lastGame_ = summary;  // for the high-score table, which the page asks for next
        JsRecordClose(std::string(how).c_str());
    }

  private:
    PageTimer timer_;
    Session session_;
    std::optional<GameSummary> lastGame_;
};

PageFrontEnd* g_page = nullptr;
std::string g_result;  // the text the last call that returns one handed back
Now g_now;             // the time the page pushed in with its latest call

// The page hands over Date.now() whole: the time of day the game reads and the UTC date a
// daily game is of both come from it, so that the two can never disagree at midnight.
Now NowOf(double steadyMs, double unixMs) {
    const auto ms = static_cast<int64_t>(unixMs);
    constexpr int64_t kMsPerDay = 86'400'000;
    const DayNumber day = DayOfUnixMs(ms);
    g_now = {static_cast<int64_t>(steadyMs), static_cast<uint32_t>(ms - day * kMsPerDay), day};
    return g_now;
}

// A Wake as one number for the page: After's milliseconds, -1 nothing, -2 the notice.
double WakeCode(const Wake& wake) {
    switch (wake.kind) {
        case Wake::Kind::After:
            return static_cast<double>(wake.ms);
        case Wake::Kind::Notice:
            return -2;
        case Wake::Kind::Nothing:
            break;
    }
    return -1;
}

EM_JS(void, JsArm, (double wake), { Module.page.arm(wake); });

// The page numbers its commands as MenuCommand does.
void PageFrontEnd::RunCommand(int command) {
    if (command < 0 || command >= static_cast<int>(kMenuCommands.size())) {
        return;
    }
    const MenuOutcome outcome = RunMenuCommand(session_, static_cast<MenuCommand>(command), g_now);
    if (outcome.effect == MenuEffect::OpenDialog) {
        JsRunCommand(command);
    } else if (outcome.effect == MenuEffect::PauseReplay) {
        // Holding a replay changes no game state, but the title says it.
        ShowState(session_.game().State());
    }
    JsArm(WakeCode(outcome.wake));
}

}  // namespace
}  // namespace tumbix

using namespace tumbix;

extern "C" {

EMSCRIPTEN_KEEPALIVE void tumbix_init(double steadyMs, double unixMs) {
    g_page = new PageFrontEnd();
    g_page->session().SetRecordSink(g_page);
    g_page->session().Initialise(NowOf(steadyMs, unixMs));
}

// The options as the page's settings panel and storage know them: every stored option with its
// section, key, record field, type and value, and what the settings dialog shows of it (label,
// range, step, designed value, unit, choices; texts in the source language, for the page's
// catalogue to translate), as JSON.
EMSCRIPTEN_KEEPALIVE const char* tumbix_options() {
    const SettingsRecord& record = g_page->session().settings();
    std::string out = "[";
    for (const StoredOption& option : StoredOptions()) {
        out += out.size() > 1 ? ",{" : "{";
        out += "\"section\":" + JsonText(option.section) + ",\"key\":" + JsonText(option.key) +
               ",\"field\":" + JsonText(option.field) + ",\"label\":" + TextJson(option.label) +
               ",\"group\":" + TextJson(option.group) + ",\"type\":";
        switch (option.type) {
            case OptionType::Integer:
                out += "\"integer\",\"largestRead\":" + std::to_string(option.largestRead) +
                       ",\"smallest\":" + std::to_string(option.smallest) +
                       ",\"largest\":" + std::to_string(option.largest) +
                       ",\"step\":" + std::to_string(option.step) +
                       ",\"designed\":" + std::to_string(option.designed) +
                       ",\"unit\":" + TextJson({"", option.unit}) +
                       ",\"choices\":" + TextsJson(option.choices) +
                       ",\"virtualKey\":" + std::to_string(option.virtualKey) +
                       ",\"value\":" + std::to_string(*IntegerField(record, option));
                break;
            case OptionType::Boolean:
                out += std::string("\"boolean\",\"value\":") +
                       (*BooleanField(record, option) ? "true" : "false");
                break;
            case OptionType::Text:
                out += "\"text\",\"value\":" + JsonText(*TextField(record, option));
                break;
        }
        out += '}';
    }
    g_result = out + ']';
    return g_result.c_str();
}

// The settings dialog's pages in order, as JSON: each with its title and its rows, a row being
// an option's record field or a fixed key with its name, action and their codes.
EMSCRIPTEN_KEEPALIVE const char* tumbix_option_pages() {
    std::string out = "[";
    for (const OptionPage& page : OptionPages()) {
        out += out.size() > 1 ? ",{" : "{";
        out += "\"name\":" + JsonText(page.name) + ",\"title\":" + TextJson(page.title) +
               ",\"rows\":[";
        bool first = true;
        for (const OptionRow& row : page.rows) {
            out += first ? "{" : ",{";
            first = false;
            if (!row.field.empty()) {
                out += "\"field\":" + JsonText(row.field) + '}';
                continue;
            }
            out += "\"key\":" + TextJson(row.fixedKey) +
                   ",\"action\":" + TextJson(row.fixedAction) +
                   ",\"virtualKey\":" + std::to_string(row.fixedVirtualKey) +
                   ",\"actionCode\":" + std::to_string(row.fixedActionCode) + '}';
        }
        out += "]}";
    }
    g_result = out + ']';
    return g_result.c_str();
}

// Sets one option from its stored text, as the store reads it; false when the text is not one
// the option can hold (the option then keeps its value).
EMSCRIPTEN_KEEPALIVE int tumbix_set_option(const char* field, const char* value) {
    const StoredOption* option = FindOption(field);
    if (option == nullptr) {
        return 0;
    }
    SettingsRecord& record = g_page->session().settings();
    const std::string text = value;
    switch (option->type) {
        case OptionType::Integer: {
            char* end = nullptr;
            const long long number = std::strtoll(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || number < INT32_MIN || number > INT32_MAX) {
                return 0;
            }
            *IntegerField(record, *option) = static_cast<int32_t>(
                std::min<long long>(number, static_cast<long long>(option->largestRead)));
            return 1;
        }
        case OptionType::Boolean: {
            // Stored as a number, as the desktop's store keeps it: any but 0 is on.
            char* end = nullptr;
            const long long number = std::strtoll(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0') {
                return 0;
            }
            *BooleanField(record, *option) = number != 0;
            return 1;
        }
        case OptionType::Text:
            // No sound files in a browser: only the built-in sounds.
            *TextField(record, *option) = kStandardSound;
            return 1;
    }
    return 0;
}

EMSCRIPTEN_KEEPALIVE void tumbix_reset_board() {
    g_page->session().ResetBoard();
}

EMSCRIPTEN_KEEPALIVE double tumbix_tick(double steadyMs, double unixMs) {
    return WakeCode(g_page->session().Tick(NowOf(steadyMs, unixMs)));
}

EMSCRIPTEN_KEEPALIVE double tumbix_key(int vk, double steadyMs, double unixMs) {
    return WakeCode(g_page->session().Input(InputMessage::Key(vk), NowOf(steadyMs, unixMs)));
}

// The page polls the pad while one is connected: its state reaches the session only while a
// game is played, so that a paused game or a replay is left alone.
EMSCRIPTEN_KEEPALIVE double tumbix_joy(int buttons, int x, int y, double steadyMs, double unixMs) {
    Session& s = g_page->session();
    if (s.game().State() != GameState::Playing) {
        return WakeCode(s.Pending(NowOf(steadyMs, unixMs)));
    }
    return WakeCode(
        s.Input(InputMessage::Joy(buttons, static_cast<uint16_t>(x), static_cast<uint16_t>(y)),
                NowOf(steadyMs, unixMs)));
}

// active: the page became visible and focused (1) or hidden or blurred (0).
EMSCRIPTEN_KEEPALIVE double tumbix_activate(int active, double steadyMs, double unixMs) {
    return WakeCode(g_page->session().Event(
        GameEvent::Of(active ? GameEvent::Kind::Activate : GameEvent::Kind::Deactivate),
        NowOf(steadyMs, unixMs)));
}

EMSCRIPTEN_KEEPALIVE double tumbix_command(int command, double steadyMs, double unixMs) {
    return WakeCode(g_page->session().Command(command, NowOf(steadyMs, unixMs)));
}

EMSCRIPTEN_KEEPALIVE double tumbix_resume(double steadyMs, double unixMs) {
    return WakeCode(g_page->session().Resume(NowOf(steadyMs, unixMs)));
}

EMSCRIPTEN_KEEPALIVE double tumbix_notice_closed(double steadyMs, double unixMs) {
    return WakeCode(g_page->session().NoticeClosed(NowOf(steadyMs, unixMs)));
}

// The page goes away: the waiting step is finished, a replay stopped, the record of a game
// under way ended as "exit", as the window's closing does.
EMSCRIPTEN_KEEPALIVE void tumbix_close() {
    g_page->session().Close();
}

EMSCRIPTEN_KEEPALIVE void tumbix_begin_modal() {
    g_page->session().BeginModal();
}

// The page's dialog closed: what waited for it acts when the Wake says.
EMSCRIPTEN_KEEPALIVE double tumbix_end_modal(double steadyMs, double unixMs) {
    return WakeCode(g_page->session().EndModal(NowOf(steadyMs, unixMs)));
}

EMSCRIPTEN_KEEPALIVE int tumbix_state() {
    return static_cast<int>(g_page->session().game().State());
}

// "Idle", "Playing" or "Paused".
EMSCRIPTEN_KEEPALIVE const char* tumbix_state_name() {
    return StateName(g_page->session().game().State());
}

EMSCRIPTEN_KEEPALIVE int tumbix_replaying() {
    return g_page->session().Replaying();
}

// Whether the page offers the command (numbered as MenuCommand) now; it greys the others.
EMSCRIPTEN_KEEPALIVE int tumbix_menu_offered(int command) {
    if (command < 0 || command >= static_cast<int>(kMenuCommands.size())) {
        return 0;
    }
    return Offered(static_cast<MenuCommand>(command), g_page->session());
}

// The four counters' texts, space-separated, as a record's "#= counters" line states them.
EMSCRIPTEN_KEEPALIVE const char* tumbix_counters() {
    const Counters& c = g_page->session().game().counters();
    g_result = c.Text(Counter::Score) + ' ' + c.Text(Counter::Keshi) + ' ' + c.Text(Counter::Kazu) +
               ' ' + c.Text(Counter::Rensa);
    return g_result.c_str();
}

// Starts replaying a record; returns the Wake's code, or NaN with tumbix_error's reason.
EMSCRIPTEN_KEEPALIVE double tumbix_start_replay(const char* text, int speed, double steadyMs,
                                                double unixMs) {
    Session& s = g_page->session();
    if (s.Replaying() || s.game().State() != GameState::Idle || s.InStep()) {
        g_result = "a game is under way";
        return NAN;
    }
    try {
        ReplayScript script = ReadRecord(std::string_view(text));
        const double wake =
            WakeCode(s.StartReplay(std::move(script), speed, NowOf(steadyMs, unixMs)));
        JsShowState(StateName(s.game().State()), 1);
        return wake;
    } catch (const ScriptError& e) {
        g_result = "line " + std::to_string(e.line()) + ": " + e.what();
        return NAN;
    }
}

EMSCRIPTEN_KEEPALIVE const char* tumbix_error() {
    return g_result.c_str();
}

EMSCRIPTEN_KEEPALIVE double tumbix_stop_replay(double steadyMs, double unixMs) {
    return WakeCode(g_page->session().StopReplay(NowOf(steadyMs, unixMs)));
}

EMSCRIPTEN_KEEPALIVE void tumbix_leave_replay() {
    g_page->session().LeaveReplay();
    JsShowState(StateName(g_page->session().game().State()), 0);
}

// Checks a record as `tumbix-sim --verify` does: "STATUS MESSAGE".
EMSCRIPTEN_KEEPALIVE const char* tumbix_verify(const char* text) {
    const VerifyResult result = VerifyRecord(std::string_view(text));
    g_result = std::to_string(result.status) + ' ' + result.message;
    return g_result.c_str();
}

// Whether the record of row `row` of the table replays to its stated end with the row's score,
// as the desktop's table checks it.
EMSCRIPTEN_KEEPALIVE int tumbix_record_verified(const char* text, const char* table, int row) {
    const std::vector<HighScore> rows = ParseHighScores(table).rows;
    if (row < 0 || static_cast<size_t>(row) >= rows.size()) {
        return 0;
    }
    try {
        return RowShowsReplay(rows[static_cast<size_t>(row)],
                              VerifyReplay(ReadRecord(std::string_view(text))));
    } catch (const ScriptError&) {
        return 0;
    }
}

// The high-score table's file text with the game that just ended entered by the table's rules;
// tumbix_rank() tells where it went (-1: not in the table).
EMSCRIPTEN_KEEPALIVE const char* tumbix_enter_high_score(const char* table, const char* date,
                                                         const char* record) {
    std::vector<HighScore> rows = ParseHighScores(table).rows;
    int rank = -1;
    if (g_page->lastGame()) {
        const std::optional<size_t> at = EnterHighScore(rows, {*g_page->lastGame(), date, record});
        rank = at ? static_cast<int>(*at) : -1;
        g_page->ForgetLastGame();
    }
    g_result = std::to_string(rank) + '\n' + FormatHighScores(rows);
    return g_result.c_str();
}

// The high-score table as the page shows it, as JSON: the column headers, the columns whose
// cells are words to translate, and the rows best first, each with its record's name and its
// cells. verified: bit i set when row i shows what its record replays to (tumbix_record_verified).
EMSCRIPTEN_KEEPALIVE const char* tumbix_high_score_table(const char* table, int verified) {
    std::string headers;
    std::string words;
    for (size_t c = 0; c < kHighScoreColumns; ++c) {
        headers += (c ? "," : "") + JsonText(kHighScoreHeaders[c]);
        if (WordColumn(c)) {
            words += (words.empty() ? "" : ",") + std::to_string(c);
        }
    }
    std::string rows;
    const std::vector<HighScore> parsed = ParseHighScores(table).rows;
    for (size_t r = 0; r < parsed.size(); ++r) {
        std::string cells;
        for (const std::string& cell : CellsOf(r, parsed[r], (verified >> r) & 1)) {
            cells += (cells.empty() ? "" : ",") + JsonText(cell);
        }
        rows += (r ? "," : "") + std::string("{\"record\":") + JsonText(parsed[r].record) +
                ",\"cells\":[" + cells + "]}";
    }
    g_result = "{\"headers\":[" + headers + "],\"words\":[" + words +
               "],\"size\":" + std::to_string(kHighScoreRows) + ",\"rows\":[" + rows + "]}";
    return g_result.c_str();
}

// The name for the record of a game started at `started`, the first that none of `taken` (one
// name a line) has.
EMSCRIPTEN_KEEPALIVE const char* tumbix_record_name(const char* started, const char* taken) {
    const std::vector<std::string_view> names = LinesOf(taken);
    int n = 1;
    while (std::find(names.begin(), names.end(), RecordName(started, n)) != names.end()) {
        ++n;
    }
    g_result = RecordName(started, n);
    return g_result.c_str();
}

// Of the records kept (one name a line), those to remove, one a line, as the desktop prunes
// its games folder after the high-score table `table` and the daily results `daily`.
EMSCRIPTEN_KEEPALIVE const char* tumbix_records_to_drop(const char* names, const char* table,
                                                        const char* daily) {
    std::vector<std::string> kept;
    for (const std::string_view name : LinesOf(names)) {
        if (!name.empty()) {
            kept.emplace_back(name);
        }
    }
    g_result.clear();
    const std::vector<std::string> dailyRecords = ParseDailyResults(daily).results.Records();
    for (const std::string& name :
         RecordsToDrop(kept, ParseHighScores(table).rows, kRecordsKept, dailyRecords)) {
        g_result += name + '\n';
    }
    return g_result.c_str();
}

// The game whose record just closed, ended so ("game over", "stop", "exit"), entered into the
// daily results `results` (their file's text) under its record's name when it is a finished
// daily game: "result" or "practice" and the game's day, a line break and the results' new
// text; "none" and nothing else for any other game. Called before tumbix_enter_high_score, which
// forgets it.
EMSCRIPTEN_KEEPALIVE const char* tumbix_enter_daily(const char* results, const char* ended,
                                                    const char* record) {
    g_result = "none";
    if (!g_page->lastGame()) {
        return g_result.c_str();
    }
    DailyResults daily = ParseDailyResults(results).results;
    const std::optional<DailyStanding> standing =
        EnterDailyGame(daily, g_page->session(), *g_page->lastGame(), ended, record);
    if (standing) {
        g_result = std::string(*standing == DailyStanding::Result ? "result " : "practice ") +
                   DayText(*g_page->session().DailyDay()) + '\n' + FormatDailyResults(daily);
    }
    return g_result.c_str();
}

// What the game that has just ended in a game over will count as once its record closes:
// "result", "practice", or "" when it is no daily game.
EMSCRIPTEN_KEEPALIVE const char* tumbix_daily_standing(const char* results) {
    const std::optional<DailyStanding> standing =
        StandingOfEndingGame(ParseDailyResults(results).results, g_page->session());
    return !standing ? "" : *standing == DailyStanding::Result ? "result" : "practice";
}

// The daily results (their file's text) as the page's daily view shows them, as JSON: the
// streak that ends on the UTC day of `unixMs`, and every day played, the newest first, with
// its result and best practice (each its score, longest chain and record's name) and the
// number of practice games.
EMSCRIPTEN_KEEPALIVE const char* tumbix_daily_view(const char* results, double unixMs) {
    const DailyResults daily = ParseDailyResults(results).results;
    const auto game = [](const std::optional<DailyGame>& g) -> std::string {
        if (!g) {
            return "null";
        }
        return "{\"score\":" + std::to_string(g->score) +
               ",\"chain\":" + std::to_string(g->longestChain) +
               ",\"record\":" + JsonText(g->record) + '}';
    };
    std::string days;
    for (const DailyDay& d : daily.Days()) {
        days += (days.empty() ? "{" : ",{") + std::string("\"date\":") + JsonText(DayText(d.day)) +
                ",\"result\":" + game(d.result) + ",\"best\":" + game(d.bestPractice) +
                ",\"practices\":" + std::to_string(d.practices) + '}';
    }
    const DayNumber today = DayOfUnixMs(static_cast<int64_t>(unixMs));
    g_result = "{\"streak\":" + std::to_string(daily.Streak(today)) + ",\"days\":[" + days + "]}";
    return g_result.c_str();
}

// The limits the page keeps as the window does, as JSON.
EMSCRIPTEN_KEEPALIVE const char* tumbix_limits() {
    g_result = "{\"maxRecordBytes\":" + std::to_string(kMaxRecordFileBytes) +
               ",\"maxLinkChars\":" + std::to_string(kLargestRecordLink) +
               ",\"noticeKeyGuardMs\":" + std::to_string(kNoticeKeyGuard.count()) +
               ",\"padAxisMax\":" + std::to_string(kJoystickAxisMax) + "}";
    return g_result.c_str();
}

// The window's places at 1x for a well of sizeX by sizeY cells, as JSON: each a
// [left, top, width, height]; the panel's labels and counters relative to the panel.
EMSCRIPTEN_KEEPALIVE const char* tumbix_layout(int sizeX, int sizeY) {
    const auto rect = [](const Rect& r) {
        return '[' + std::to_string(r.left) + ',' + std::to_string(r.top) + ',' +
               std::to_string(r.width) + ',' + std::to_string(r.height) + ']';
    };
    const WindowLayout l = LayoutFor(sizeX, sizeY);
    const PanelLayout p = CounterPanelLayout();
    std::string labels;
    std::string counters;
    for (size_t i = 0; i < 4; ++i) {
        labels += (i ? "," : "") + rect(p.label[i]);
        counters += (i ? "," : "") + rect(p.counter[i]);
    }
    g_result = "{\"clientWidth\":" + std::to_string(l.clientWidth) +
               ",\"clientHeight\":" + std::to_string(l.clientHeight) + ",\"well\":" + rect(l.well) +
               ",\"preview\":" + rect(l.preview) + ",\"panel\":" + rect(l.panel) + ",\"labels\":[" +
               labels + "],\"counters\":[" + counters + "],\"tile\":" + std::to_string(kTileSize) +
               ",\"labelFont\":" + std::to_string(kLabelFontPixels) +
               ",\"counterFont\":" + std::to_string(kCounterFontPixels) + "}";
    return g_result.c_str();
}

// The title of the session's state; a paused replay's note is tumbix_title_note's.
EMSCRIPTEN_KEEPALIVE const char* tumbix_title() {
    const Session& s = g_page->session();
    g_result = TitleOf(s.game().State(), s.Replaying());
    return g_result.c_str();
}

// What a paused replay adds to the title, in the source language; empty otherwise.
EMSCRIPTEN_KEEPALIVE const char* tumbix_title_note() {
    return g_page->session().ReplayPaused() ? kReplayPausedNote : "";
}

// The notice of a game's end.
EMSCRIPTEN_KEEPALIVE const char* tumbix_game_over_text() {
    return LoadStr(kStrGameOver).data();
}

// The sheet of the chosen tile design's nine tiles, as the site holds it.
EMSCRIPTEN_KEEPALIVE const char* tumbix_tile_sheet() {
    return DesignOfStored(g_page->session().settings().Bmp) == TileDesign::Fruit
               ? "tiles/fruit.bmp"
               : "tiles/blocks.bmp";
}

EMSCRIPTEN_KEEPALIVE const char* tumbix_version() {
    return TUMBIX_VERSION;
}

}  // extern "C"
