// The stress run of the real main window: storms of input and commands for a bounded time,
// a real timer ticking every 1 to 10 ms, a watchdog against hangs; prints what it did.
//
//   tumbix_window_stress [seconds] [seed]
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/sdl/sdl_loader.h"
#include "app/window/main_window.h"
#include "session/verify.h"
#include "tests/stress/storm.h"
#include "tests/stress/virtual_joystick.h"
#include "tests/stress/watchdog.h"

#ifndef TUMBIX_STRESS_SECONDS
#define TUMBIX_STRESS_SECONDS 60
#endif

using namespace tumbix;
using namespace tumbix::stress;

namespace {

constexpr std::chrono::seconds kWatchdogLimit(20);

std::string DescribeNote(int note) {
    return std::string("last move begun: ") + MoveName(static_cast<Move>(note));
}

struct RecordCheck {
    int written = 0;
    int verified = 0;
    std::vector<std::string> failures;
};

RecordCheck CheckRecords(const QString& folder) {
    RecordCheck check;
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*.tsim"}, QDir::Files)) {
        ++check.written;
        std::ifstream in(file.filePath().toStdString(), std::ios::binary);
        const VerifyResult result = VerifyRecord(in);
        if (result.status == 0) {
            ++check.verified;
        } else {
            check.failures.push_back(file.fileName().toStdString() + ": " + result.message);
        }
    }
    return check;
}

bool ParseArgument(const char* text, unsigned long long& value) {
    char* end = nullptr;
    value = std::strtoull(text, &end, 10);
    return end != text && *end == '\0';
}

void PrintFigures(const Storm& storm, double seconds) {
    const StormFigures& f = storm.Figures();
    std::printf("moves:");
    for (size_t i = 0; i < f.moves.size(); ++i) {
        std::printf(" %s %lld;", MoveName(static_cast<Move>(i)),
                    static_cast<long long>(f.moves[i]));
    }
    std::printf("\nsteps %lld (%.0f/s), checks %lld, board resets %lld, games over %lld\n",
                static_cast<long long>(f.steps), f.steps / seconds,
                static_cast<long long>(f.checks), static_cast<long long>(f.resets),
                static_cast<long long>(f.gameOvers));
    std::printf(
        "coloured landings %lld, bombs %lld, erase sounds %lld, longest chain %lld, "
        "best score %lld\n",
        static_cast<long long>(storm.Ledger().Landings()),
        static_cast<long long>(storm.Ledger().Bombs()),
        static_cast<long long>(storm.Ledger().Erasures()), static_cast<long long>(f.maxRensa),
        static_cast<long long>(f.maxScore));
    std::printf("joystick repeat changes %lld, playing at %.0f%% of checks\n",
                static_cast<long long>(f.joystickRepeatChanges),
                f.checks > 0 ? 100.0 * static_cast<double>(f.playingChecks) / f.checks : 0.0);
}

// The offscreen platform cannot pass size hints on; it says so at every board reset.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.contains("propagateSizeHints")) {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    }
}

}  // namespace

int main(int argc, char** argv) {
    unsigned long long seconds = TUMBIX_STRESS_SECONDS;
    unsigned long long seed = std::random_device{}();
    if ((argc > 1 && !ParseArgument(argv[1], seconds)) ||
        (argc > 2 && !ParseArgument(argv[2], seed)) || argc > 3) {
        std::fprintf(stderr, "usage: %s [seconds] [seed]\n", argv[0]);
        return 2;
    }
    // Nothing the program touches may be the user's: options, screen, sound device.
    QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) {
        qputenv("SDL_AUDIODRIVER", "dummy");
    }
    SetSdlModuleFile(TUMBIX_SDL_MODULE_FILE);
    qInstallMessageHandler(QuietMessages);
    QApplication app(argc, argv);
    std::printf("window stress: %llu s, seed %llu\n", seconds, seed);
    std::fflush(stdout);

    VirtualJoystick joystick;  // attached before the window's poller looks for joystick 0
    Watchdog watchdog(kWatchdogLimit, DescribeNote);
    QTemporaryDir dataHome;  // the games' records and the high-score table
    MainWindowServices services = SystemServices();
    services.dataFolder = dataHome.path();
    auto window = std::make_unique<MainWindow>(std::move(services));
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        std::fprintf(stderr, "the main window was not exposed\n");
    }
    window->OpenDevices();
    std::printf("virtual joystick %s\n", joystick.Attached() ? "attached" : "missing");

    Storm storm(*window, joystick, watchdog, static_cast<uint32_t>(seed));
    const auto faults = storm.Run(std::chrono::seconds(seconds));
    window.reset();  // closes as the program does: timer off, position saved, joystick released

    PrintFigures(storm, static_cast<double>(seconds));
    for (const std::string& fault : faults) {
        std::printf("FAIL: %s\n", fault.c_str());
    }
    // A storm in which no step ended and nothing landed tested nothing.
    const bool played = storm.Figures().steps > 0 && storm.Ledger().Landings() > 0;
    if (!played) {
        std::printf("FAIL: the storm never played (no step or no landing)\n");
    }
    // Every game the storm played was recorded, and every record replays to its stated end.
    const RecordCheck records = CheckRecords(dataHome.path() + "/games");
    std::printf("records: %d written, %d replay to their stated end\n", records.written,
                records.verified);
    for (const std::string& failure : records.failures) {
        std::printf("FAIL: %s\n", failure.c_str());
    }
    const bool recorded = records.written > 0 && records.failures.empty();
    const bool passed = faults.empty() && played && recorded;
    std::printf("%s (reproduce with: %s %llu %llu)\n", passed ? "PASS" : "FAIL", argv[0], seconds,
                seed);
    return passed ? 0 : 1;
}
