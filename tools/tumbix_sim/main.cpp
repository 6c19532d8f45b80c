// tumbix-sim: replays a script against the game's rules and prints what the game does.
#include <cstring>
#include <fstream>
#include <iostream>
#include <string_view>

#include "tools/tumbix_sim/sim_runner.h"
#include "tools/tumbix_sim/verify.h"

namespace {

constexpr const char* kUsage = R"(usage: tumbix-sim [SCRIPT]
       tumbix-sim --verify RECORD

Runs the game's rules without a window, timer, sound device or settings store. Reads the
script SCRIPT, or standard input when no file is named, and prints one trace line for every
effect the game asks for, in order: draw, preview, layout, counter, interval, timer, sleep,
sound, beep, title, gameover, minimise, centre. Pauses are printed, not waited for.

Script commands (one a line, '#' starts a comment):
  size X Y                      set the well size and reset the board
  set NAME VALUE                Sound Next Bomb Level Wait Bmp Key1..Key9
  cell X Y CODE | row Y C0 C1.. place cells
  current|next|afternext A B C  fill a queue slot (bottom, middle, top)
  pos X Y | counters S K Z R | interval V | timer on|off | clock MS | state NAME
  start | stop | pause | activate | deactivate | tick [COUNT] | land | dump
  key VK | joy BUTTONS X Y | syscmd ID | action N

Exit status: 0 when the whole script ran; 2 on a malformed line, reported on standard error
as "error: line N: REASON" after everything printed before it.

--verify RECORD replays a game record silently and compares the end of the game with the
board and counters that the record's last "#= " lines state: exit status 0 when they agree,
1 with a one-line reason when they do not, 2 for a malformed line.
)";

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    if (argc == 3 && std::string_view(argv[1]) == "--verify") {
        std::ifstream file(argv[2], std::ios::binary);
        if (!file) {
            std::cerr << "error: cannot open " << argv[2] << ": " << std::strerror(errno) << '\n';
            return 2;
        }
        const tumbix::sim::VerifyResult result = tumbix::sim::VerifyRecord(file);
        (result.status == 0 ? std::cout : std::cerr) << result.message << '\n';
        return result.status;
    }
    if (argc > 2) {
        std::cerr << kUsage;
        return 2;
    }
    if (argc == 2) {
        const std::string_view arg = argv[1];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        std::ifstream file(argv[1], std::ios::binary);
        if (!file) {
            std::cerr << "error: cannot open " << argv[1] << ": " << std::strerror(errno) << '\n';
            return 2;
        }
        return tumbix::sim::RunScript(file, std::cout, std::cerr);
    }
    return tumbix::sim::RunScript(std::cin, std::cout, std::cerr);
}
