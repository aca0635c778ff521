// Starts a program and measures it from outside, on the X server of $DISPLAY: the time from
// its start to the moment its first top-level window is mapped, the processor time its threads
// used until then (which a loaded machine disturbs far less), and its resident memory once it
// has settled (its processor time stands still). Then ends it with SIGTERM.
//
// usage: startup_probe FOLDER PROGRAM [ARGUMENT...]
//   runs PROGRAM in FOLDER; prints "<milliseconds> <processor milliseconds> <resident kilobytes>"
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kMapDeadline = std::chrono::seconds(30);
constexpr auto kSettleDeadline = std::chrono::seconds(10);
constexpr auto kEndDeadline = std::chrono::seconds(10);
constexpr auto kSettleLook = std::chrono::milliseconds(50);
// Processor time that stands still this many looks in a row: the event loop is idle.
constexpr int kStillLooks = 6;

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "startup_probe: %s\n", why.c_str());
    std::exit(1);
}

// User and system time in clock ticks, from /proc/<pid>/stat (fields 14 and 15).
long processor_ticks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The command name may hold spaces; the fields after it are plain.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    long user = 0;
    long system = 0;
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number == 14) {
            user = std::stol(field);
        } else if (number == 15) {
            system = std::stol(field);
        }
    }
    return user + system;
}

// Time on a processor of all the program's threads, in nanoseconds: the first field of each
// thread's schedstat.
double processor_nanoseconds(pid_t pid) {
    double total = 0;
    std::error_code ignored;
    for (const auto& thread :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ignored)) {
        std::ifstream schedstat(thread.path() / "schedstat");
        double on_processor = 0;
        if (schedstat >> on_processor) {
            total += on_processor;
        }
    }
    return total;
}

long resident_kilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    fail("the program has no resident size");
}

pid_t start(char* folder, char** command) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder) != 0) {
            std::perror("chdir");
            _exit(127);
        }
        execv(command[0], command);
        std::perror("execv");
        _exit(127);
    }
    if (pid < 0) {
        fail("fork failed");
    }
    return pid;
}

// Waits for a top-level window to be mapped; false when the program ends first or the
// deadline passes.
bool wait_for_first_map(xcb_connection_t* connection, pid_t pid) {
    const auto deadline = Clock::now() + kMapDeadline;
    pollfd watched{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event{
            xcb_poll_for_event(connection), &std::free}) {
            if ((event->response_type & 0x7FU) == XCB_MAP_NOTIFY &&
                reinterpret_cast<xcb_map_notify_event_t*>(event.get())->override_redirect == 0) {
                return true;
            }
        }
        if (xcb_connection_has_error(connection) != 0) {
            fail("the X connection broke");
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            return false;
        }
        poll(&watched, 1, 10);
    }
    return false;
}

void wait_until_settled(pid_t pid) {
    const auto deadline = Clock::now() + kSettleDeadline;
    long last = processor_ticks(pid);
    for (int still = 0; still < kStillLooks && Clock::now() < deadline;) {
        std::this_thread::sleep_for(kSettleLook);
        const long now = processor_ticks(pid);
        still = now == last ? still + 1 : 0;
        last = now;
    }
}

// Asks the program to end as a log-out would; one that does not end in time is killed.
void end(pid_t pid) {
    kill(pid, SIGTERM);
    const auto deadline = Clock::now() + kEndDeadline;
    while (waitpid(pid, nullptr, WNOHANG) != pid) {
        if (Clock::now() >= deadline) {
            std::fprintf(stderr, "startup_probe: the program did not end on SIGTERM: killed\n");
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return;
        }
        std::this_thread::sleep_for(kSettleLook);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        fail("usage: startup_probe FOLDER PROGRAM [ARGUMENT...]");
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        fail("no X server on $DISPLAY");
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error{
            xcb_request_check(connection, xcb_change_window_attributes_checked(
                                              connection, root, XCB_CW_EVENT_MASK, &mask)),
            &std::free}) {
        fail("cannot watch the root window");
    }

    const auto began = Clock::now();
    const pid_t pid = start(argv[1], argv + 2);
    const bool mapped = wait_for_first_map(connection, pid);
    const auto elapsed = Clock::now() - began;
    const double processor_ms = processor_nanoseconds(pid) / 1e6;
    if (!mapped) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        fail(std::string(argv[2]) + " mapped no window");
    }
    wait_until_settled(pid);
    const long resident = resident_kilobytes(pid);
    end(pid);
    std::printf("%.1f %.1f %ld\n", std::chrono::duration<double, std::milli>(elapsed).count(),
                processor_ms, resident);
    xcb_disconnect(connection);
    return 0;
}
