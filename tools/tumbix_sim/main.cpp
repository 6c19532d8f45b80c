// tumbix-sim: replays a script against the game's rules and prints what the game does.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "records/script_reader.h"
#include "session/script_runner.h"
#include "session/verify.h"

namespace {

// Printed to standard output with status 0 for --help or -h, and to standard error with status 2
// when too many arguments are given.
constexpr const char* kUsage = R"(usage: tumbix-sim [SCRIPT]
       tumbix-sim --verify RECORD

Runs the game's rules without a window, timer, sound device or settings store. Reads the
script SCRIPT, or standard input when no file or "-" is named, and prints one trace line for
every effect the game asks for, in order: draw, preview, layout, counter, interval, timer,
sleep, sound, beep, title, gameover, minimise, centre. Pauses are printed, not waited for.

Script commands (one a line, '#' starts a comment):
  size X Y                      set the well size and reset the board
  set NAME VALUE                Sound Next Bomb Level Wait Bmp Key1..Key9
  cell X Y CODE | row Y C0 C1.. place cells
  current|next|afternext A B C  fill a queue slot (bottom, middle, top)
  pos X Y | counters S K Z R | interval V | timer on|off | clock MS | state NAME
  start | stop | pause | activate | deactivate | tick [COUNT] | land | dump
  key VK | joy BUTTONS X Y | syscmd ID | action N
  bound N                       a key the player bound to the action N (as records hold it)
  daily YYYY-MM-DD              from Idle, start the daily game of that UTC date, as start
                                starts a game: the standard options (well 8 x 25, Next, Bomb,
                                Level 100, Wait 200), and each clock read the day's next value;
                                a clock line before an event states the value of its next read

Exit status: 0 when the whole script ran; 2 on a malformed line or one longer than 16 MiB,
reported on standard error as "error: line N: REASON" after everything printed before it,
and on a script that cannot be read (a folder, a file that is no regular file, a read error).

--verify RECORD replays a game record silently, as the game's window replays it, and
compares the end of the game with the board and counters that the record's last "#= " lines
state: exit status 0 when they agree, 1 with a one-line reason when they do not, 2 for a
malformed line or one that a record cannot hold (a command no game writes, a well larger than
80 x 50, a line over 64 KiB, more ticks than a game can last). A daily game's record is
refused with status 1 too when a clock value it states is not the day's, when its options
are not the standard ones, or when its "#@ daily" line names another day than it plays.
)";

// Reads a file descriptor for an istream, and remembers a read error rather than taking it
// for the end of the script.
class DescriptorReader : public std::streambuf {
  public:
    // The reader never closes the descriptor; main closes it after the run.
    explicit DescriptorReader(int fd) : fd_(fd) {}
    int error() const { return error_; }

  protected:
    // Refills the whole buffer with one read, retrying when a signal interrupts it so that the
    // interruption is not taken for the end of the script, and returns the first byte without
    // consuming it, as a streambuf must.
    int_type underflow() override {
        ssize_t got = 0;
        do {
            got = ::read(fd_, buffer_, sizeof buffer_);
        } while (got < 0 && errno == EINTR);
        if (got <= 0) {
            // A read of 0 bytes is a clean end and leaves error 0; a negative result keeps errno,
            // so the caller can tell a failed read from the end of the file.
            error_ = got < 0 ? errno : 0;
            return traits_type::eof();
        }
        setg(buffer_, buffer_, buffer_ + got);
        return traits_type::to_int_type(buffer_[0]);
    }

  private:
    int fd_;
    int error_ = 0;
    // 64 KiB, read in one call; the reader lives on the stack of Verify or Run.
    char buffer_[1 << 16];
};

// Prints "error: WHAT 'NAME': WHY" with the name quoted by QuotedWord, and returns 2, the status
// for a script that cannot be read.
int Fail(const std::string& what, const char* name, const std::string& why) {
    std::cerr << "error: " << what << ' ' << tumbix::QuotedWord(name) << ": " << why << '\n';
    return 2;
}

// A read error takes precedence over the verdict, because a record cut short by an error could
// otherwise be judged on partial input; a verdict of 0 goes to standard output and any other to
// standard error.
int Verify(int fd, const char* name) {
    DescriptorReader reader(fd);
    std::istream in(&reader);
    const tumbix::VerifyResult result = tumbix::VerifyRecord(in);
    if (reader.error() != 0) {
        return Fail("cannot read", name, std::strerror(reader.error()));
    }
    (result.status == 0 ? std::cout : std::cerr) << result.message << '\n';
    return result.status;
}

// A read error is reported only when the script otherwise ran, so a status of 2 from a malformed
// line is kept.
int Run(int fd, const char* name) {
    DescriptorReader reader(fd);
    std::istream in(&reader);
    const int status = tumbix::RunScript(in, std::cout, std::cerr);
    if (status == 0 && reader.error() != 0) {
        return Fail("cannot read", name, std::strerror(reader.error()));
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // Verification needs exactly three arguments: the program, --verify and the record.
    const bool verify = argc == 3 && std::string_view(argv[1]) == "--verify";
    if (argc > 2 && !verify) {
        std::cerr << kUsage;
        return 2;
    }
    // No argument, or "-", reads the script from standard input; verification always needs a named
    // file.
    if (argc == 1 || std::string_view(argv[1]) == "-") {
        return Run(STDIN_FILENO, "standard input");
    }
    const std::string_view arg = argv[1];
    if (arg == "--help" || arg == "-h") {
        std::cout << kUsage;
        return 0;
    }
    // The record follows --verify; otherwise the single argument is the script.
    const char* name = argv[verify ? 2 : 1];
    // A pipe named as the script is refused before it is opened (opening one for reading waits
    // for a writer wherever O_NONBLOCK is not honoured, as under node), and once more after.
    struct stat named {};
    // stat follows links. When stat itself fails, the name falls through to open, which reports
    // its own errno; folders pass here and are refused after fstat with their own message.
    if (::stat(name, &named) == 0 && !S_ISREG(named.st_mode) && !S_ISDIR(named.st_mode)) {
        return Fail("cannot read", name, "not a regular file (use - for standard input)");
    }
    // O_NONBLOCK stops the open from waiting on a pipe, O_NOCTTY keeps a terminal from becoming
    // the controlling one, and O_CLOEXEC keeps the descriptor from child processes.
    const int fd = ::open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return Fail("cannot open", name, std::strerror(errno));
    }
    struct stat info {};
    // Checks the file that was actually opened, since the name may refer to something else by the
    // time open runs.
    if (::fstat(fd, &info) != 0) {
        return Fail("cannot read", name, std::strerror(errno));
    }
    if (S_ISDIR(info.st_mode)) {
        return Fail("cannot read", name, "a folder, not a script file");
    }
    if (!S_ISREG(info.st_mode)) {
        return Fail("cannot read", name, "not a regular file (use - for standard input)");
    }
    // The same descriptor is read by either mode and is closed once the run has finished.
    const int status = verify ? Verify(fd, name) : Run(fd, name);
    ::close(fd);
    return status;
}
