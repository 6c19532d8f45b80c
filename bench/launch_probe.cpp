// Starts a program and prints how long it took to put its first frame on the screen and how
// much memory it holds a while later; or how long any program took until the window manager
// mapped its window; or prints the CPU share a running process uses.
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <xcb/xcb.h>

extern char** environ;

namespace tumbix {
namespace {

int64_t RealtimeNs() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// One field of /proc/PID/status in kB (VmRSS, RssAnon, ...), or -1.
long StatusKb(pid_t pid, const std::string& field) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
        }
    }
    return -1;
}

// Nanoseconds each live thread of the process has run (the first field of schedstat), by
// thread id, with the thread's name.
struct ThreadRun {
    std::string name;
    int64_t ns = 0;
};
std::map<std::string, ThreadRun> ThreadRuns(pid_t pid) {
    std::map<std::string, ThreadRun> runs;
    std::error_code ec;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, ec)) {
        std::ifstream in(task.path() / "schedstat");
        std::ifstream comm(task.path() / "comm");
        ThreadRun run;
        if (in >> run.ns) {
            std::getline(comm, run.name);
            runs[task.path().filename().string()] = run;
        }
    }
    return runs;
}

int64_t RunNs(pid_t pid) {
    int64_t total = 0;
    for (const auto& [tid, run] : ThreadRuns(pid)) {
        total += run.ns;
    }
    return total;
}

// "name:us,name:us" for the threads that ran between the two readings, busiest first.
std::string BusyThreads(const std::map<std::string, ThreadRun>& before,
                        const std::map<std::string, ThreadRun>& after) {
    std::vector<std::pair<int64_t, std::string>> busy;
    for (const auto& [tid, run] : after) {
        const auto old = before.find(tid);
        const int64_t ns = run.ns - (old == before.end() ? 0 : old->second.ns);
        if (ns > 0) {
            busy.emplace_back(ns, run.name);
        }
    }
    std::sort(busy.rbegin(), busy.rend());
    std::string text;
    for (const auto& [ns, name] : busy) {
        text += (text.empty() ? "" : ",") + name + ":" + std::to_string(ns / 1000);
    }
    return text.empty() ? "none" : text;
}

// utime + stime of the whole process, exited threads included, in clock ticks.
long CpuTicks(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t close = all.rfind(')');
    if (close == std::string::npos) {
        return -1;
    }
    std::istringstream rest(all.substr(close + 2));
    std::string field;
    long utime = 0;
    long stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) {
            utime = std::atol(field.c_str());
        } else if (i == 15) {
            stime = std::atol(field.c_str());
        }
    }
    return utime + stime;
}

int Cpu(pid_t pid, double seconds) {
    const long ticks0 = CpuTicks(pid);
    const auto threads0 = ThreadRuns(pid);
    const int64_t run0 = RunNs(pid);
    const auto t0 = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const long ticks1 = CpuTicks(pid);
    const int64_t run1 = RunNs(pid);
    const auto threads1 = ThreadRuns(pid);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (ticks0 < 0 || ticks1 < 0) {
        std::fprintf(stderr, "launch_probe: process %d is gone\n", static_cast<int>(pid));
        return 1;
    }
    std::printf("cpu_pct=%.3f stat_cpu_pct=%.2f seconds=%.2f threads_us=%s\n",
                100.0 * static_cast<double>(run1 - run0) / 1e9 / wall,
                100.0 * static_cast<double>(ticks1 - ticks0) /
                    static_cast<double>(sysconf(_SC_CLK_TCK)) / wall,
                wall, BusyThreads(threads0, threads1).c_str());
    return 0;
}

// Reads the child's output until the line the first-paint hook prints; 0 if it never came.
int64_t FirstPaintNs(FILE* out, int64_t deadlineNs) {
    char line[512];
    const char* key = "first_paint_realtime_ns=";
    while (RealtimeNs() < deadlineNs && std::fgets(line, sizeof line, out) != nullptr) {
        if (std::strncmp(line, key, std::strlen(key)) == 0) {
            return std::atoll(line + std::strlen(key));
        }
    }
    return 0;
}

void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    // SDL turns SIGTERM into a quit event the program does not read: do not wait long.
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

int Start(double rssAfterSeconds, char** argv) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        std::perror("launch_probe: pipe");
        return 1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    setenv("TUMBIX_REPORT_FIRST_PAINT", "1", 1);
    pid_t pid = 0;
    const int64_t t0 = RealtimeNs();
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (rc != 0) {
        std::fprintf(stderr, "launch_probe: cannot start %s: %s\n", argv[0], std::strerror(rc));
        return 1;
    }
    FILE* out = fdopen(pipeFds[0], "r");
    const int64_t painted = FirstPaintNs(out, t0 + 20'000'000'000);
    if (painted == 0) {
        std::fprintf(stderr, "launch_probe: no first-paint line from %s\n", argv[0]);
        Stop(pid);
        return 1;
    }
    // The CPU the program had used by then tells working from waiting for the window system.
    std::printf("startup_ms=%.2f cpu_ms=%.2f", static_cast<double>(painted - t0) / 1e6,
                static_cast<double>(RunNs(pid)) / 1e6);
    if (rssAfterSeconds > 0) {
        const int64_t wait = t0 + static_cast<int64_t>(rssAfterSeconds * 1e9) - RealtimeNs();
        std::this_thread::sleep_for(std::chrono::nanoseconds(std::max<int64_t>(wait, 0)));
        std::printf(" rss_kb=%ld anon_kb=%ld file_kb=%ld shmem_kb=%ld", StatusKb(pid, "VmRSS"),
                    StatusKb(pid, "RssAnon"), StatusKb(pid, "RssFile"), StatusKb(pid, "RssShmem"));
    }
    std::printf(" pid=%d\n", static_cast<int>(pid));
    std::fflush(stdout);
    Stop(pid);
    fclose(out);
    return 0;
}

// The realtime of the first top-level window mapped on the root (the frame a window manager
// maps around a new window, or the window itself without one) before the deadline; 0 if none.
int64_t FirstMapNs(xcb_connection_t* x, int64_t deadlineNs) {
    const int fd = xcb_get_file_descriptor(x);
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            const bool mapped =
                (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
            std::free(event);
            if (mapped) {
                return RealtimeNs();
            }
        }
        const int64_t left = deadlineNs - RealtimeNs();
        if (left <= 0 || xcb_connection_has_error(x) != 0) {
            return 0;
        }
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, static_cast<int>(std::min<int64_t>(left / 1'000'000 + 1, 1000)));
    }
}

// For programs of any toolkit: exec to the window mapped, as a window manager sees it.
int StartMapped(char** argv) {
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x) != 0) {
        std::fprintf(stderr, "launch_probe: no X display\n");
        xcb_disconnect(x);
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask));
    pid_t pid = 0;
    const int64_t t0 = RealtimeNs();
    const int rc = posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ);
    if (rc != 0) {
        std::fprintf(stderr, "launch_probe: cannot start %s: %s\n", argv[0], std::strerror(rc));
        xcb_disconnect(x);
        return 1;
    }
    const int64_t mapped = FirstMapNs(x, t0 + 20'000'000'000);
    xcb_disconnect(x);
    if (mapped == 0) {
        std::fprintf(stderr, "launch_probe: no window of %s was mapped\n", argv[0]);
        Stop(pid);
        return 1;
    }
    std::printf("mapped_ms=%.2f cpu_ms=%.2f pid=%d\n", static_cast<double>(mapped - t0) / 1e6,
                static_cast<double>(RunNs(pid)) / 1e6, static_cast<int>(pid));
    std::fflush(stdout);
    Stop(pid);
    return 0;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: launch_probe start [--rss-after SECONDS] PROGRAM [ARGS...]\n"
                 "       launch_probe map PROGRAM [ARGS...]\n"
                 "       launch_probe cpu PID SECONDS\n");
    return 2;
}

}  // namespace
}  // namespace tumbix

int main(int argc, char** argv) {
    using namespace tumbix;
    if (argc >= 4 && std::strcmp(argv[1], "cpu") == 0) {
        const long pid = std::strtol(argv[2], nullptr, 10);
        const double seconds = std::strtod(argv[3], nullptr);
        if (pid <= 0 || seconds <= 0 || seconds > 3600) {
            return Usage();
        }
        return Cpu(static_cast<pid_t>(pid), seconds);
    }
    if (argc >= 3 && std::strcmp(argv[1], "map") == 0) {
        return StartMapped(argv + 2);
    }
    if (argc >= 3 && std::strcmp(argv[1], "start") == 0) {
        double rssAfter = 0;
        int first = 2;
        if (std::strcmp(argv[2], "--rss-after") == 0) {
            if (argc < 5 || (rssAfter = std::strtod(argv[3], nullptr)) <= 0) {
                return Usage();
            }
            first = 4;
        }
        return Start(rssAfter, argv + first);
    }
    return Usage();
}
