// Reading a record's lines into replay steps, through the one script reader.
#include "records/record_reader.h"

#include <string>

#include "core/decimal.h"
#include "core/input_mapping.h"
#include "records/record_writer.h"

namespace tumbix {

namespace {

using Kind = ScriptCommand::Kind;

// The pace comment a record puts behind an event: "# +MS".
int64_t DelayOf(std::string_view line) {
    const size_t mark = line.find("# +");
    if (mark == std::string_view::npos) {
        return 0;
    }
    std::string_view digits = line.substr(mark + 3);
    size_t n = 0;
    while (n < digits.size() && n < 9 && digits[n] >= '0' && digits[n] <= '9') {
        ++n;
    }
    return ParseDecimal(digits.substr(0, n)).value_or(0);
}

bool IsBindablePlayAction(int32_t code) {
    using enum KeyAction;
    for (const KeyAction action : {DropOne, DropAll, RotateUp, RotateDown, Left, Right}) {
        if (code == static_cast<int32_t>(action)) {
            return true;
        }
    }
    return false;
}

std::string_view CommandName(std::string_view line) {
    const std::vector<std::string_view> words = SplitWords(line);
    return words.empty() ? std::string_view() : words[0];
}

// Whether a record can hold the command: what RecordWriter writes, within the settings' limits.
void CheckRecordCommand(const ScriptCommand& c, std::string_view line) {
    const auto refuse = [&](const std::string& why) {
        throw ScriptError(
            0,
            why.empty() ? std::string(CommandName(line)) + " is not a line of a game record" : why);
    };
    switch (c.kind) {
        case Kind::Set:
            if (c.option->field == "Wait" && c.value > kLargestWait) {
                refuse("a record's Wait is at most " + std::to_string(kLargestWait));
            }
            return;
        case Kind::Size:
            if (c.x < 1 || c.x > kLargestSizeX || c.y < 1 || c.y > kLargestSizeY) {
                refuse("a record's well is at most " + std::to_string(kLargestSizeX) + " x " +
                       std::to_string(kLargestSizeY));
            }
            return;
        case Kind::Queue:
            if (c.slot != ScriptCommand::Slot::AfterNext) {
                refuse("");
            }
            return;
        case Kind::Event:
            // A bound key is recorded as the play action it was bound to, never as another
            // code (Unused, None or the boss key's would act otherwise than any key can).
            if (c.event.kind == GameEvent::Kind::BoundKey && !IsBindablePlayAction(c.event.code)) {
                refuse("bound " + std::to_string(c.event.code) +
                       " is no play action a key can be bound to");
            }
            return;
        case Kind::Clock:
        case Kind::State:
        case Kind::Timer:
            return;
        default:
            refuse("");
    }
}

// nextLine(text, number) views line `number` of the record in text, false after the last.
template <typename NextLine>
ReplayScript ReadLines(NextLine nextLine) {
    ReplayScript script;
    bool inBlock = false;
    int64_t ticks = 0;
    // A record's commands name no cells: the reader's coordinate checks never apply.
    const WellExtent anyWell{kMaxSize, kMaxSize};
    std::string_view text;
    for (long number = 1; nextLine(text, number); ++number) {
        if (number == 1) {
            text = WithoutByteOrderMark(text);
        }
        if (!text.empty() && text.back() == '\r') {
            text.remove_suffix(1);
        }
        TakeRecordLine(script.header, text, number == 1);
        if (text.starts_with(kStateMark)) {
            if (!inBlock) {
                script.stated.clear();
                inBlock = true;
            }
            const std::string_view stated = text.substr(kStateMark.size());
            script.stated.emplace_back(stated);
            if (stated.starts_with("counters ")) {
                script.finalCounters = std::string(stated.substr(9));
            }
            continue;
        }
        try {
            std::optional<ScriptCommand> command = ReadScriptLine(text, anyWell);
            if (!command) {
                continue;
            }
            inBlock = false;  // an event after a checkpoint: the next block states more
            CheckRecordCommand(*command, text);
            if (command->kind == Kind::Event && command->event.kind == GameEvent::Kind::Tick) {
                ticks += command->count;
                if (ticks > kMaxRecordTicks) {
                    throw ScriptError(0, "more ticks than a game can last");
                }
            }
            ReplayStep step{std::move(*command), 0};
            if (step.IsEvent()) {
                step.delayMs = DelayOf(text);
            }
            script.steps.push_back(std::move(step));
        } catch (const ScriptError& e) {
            throw ScriptError(number, e.what());
        }
    }
    FinishRecordHeader(script.header);
    return script;
}

}  // namespace

ReplayScript ReadRecord(std::istream& in) {
    std::string line;
    return ReadLines([&](std::string_view& text, long number) {
        if (!NextScriptLine(in, line, number, kMaxRecordLineBytes)) {
            return false;
        }
        text = line;
        return true;
    });
}

ReplayScript ReadRecord(std::string_view record) {
    return ReadLines([&](std::string_view& text, long number) {
        return NextScriptLine(record, text, number, kMaxRecordLineBytes);
    });
}

}  // namespace tumbix
