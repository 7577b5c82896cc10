// Start-up to the first painted window, and the peak memory on the way, of
// the program against a bare Qt window and a bare window with one line of
// text. Every run is a fresh process; the three programs take turns, so that
// a busy moment of the machine falls on all of them alike, and the medians
// are compared. The bare window never loads a font; the window with one line
// of text shows what the font system alone costs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

struct Program
{
    const char *name;
    const char *path;
    std::vector<double> milliseconds;
    std::vector<double> peakKilobytes;
};

// Runs the program to its end; false when it could not start or failed.
bool Run(Program &program)
{
    const auto start = std::chrono::steady_clock::now();
    char *arguments[] = {const_cast<char *>(program.path), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, program.path, nullptr, nullptr, arguments, environ) != 0)
        return false;
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    program.milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    program.peakKilobytes.push_back(static_cast<double>(usage.ru_maxrss));
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void StartUntilFirstPaint(benchmark::State &state)
{
    std::array<Program, 3> programs{{{"bare_window", BARE_WINDOW_PROGRAM, {}, {}},
                                     {"label_window", LABEL_WINDOW_PROGRAM, {}, {}},
                                     {"card_drawer", DRAWER_STARTUP_PROGRAM, {}, {}}}};
    for (auto _ : state)
        for (Program &program : programs)
            if (!Run(program)) {
                state.SkipWithError((std::string(program.path) + " failed").c_str());
                return;
            }
    for (const Program &program : programs) {
        state.counters[std::string(program.name) + "_ms"] = Median(program.milliseconds);
        state.counters[std::string(program.name) + "_peak_kB"] = Median(program.peakKilobytes);
    }
    state.counters["drawer_over_bare"] = Median(programs[2].milliseconds) / Median(programs[0].milliseconds);
    state.counters["drawer_over_label"] = Median(programs[2].milliseconds) / Median(programs[1].milliseconds);
    state.counters["drawer_minus_bare_kB"] = Median(programs[2].peakKilobytes) - Median(programs[0].peakKilobytes);
    state.counters["drawer_minus_label_kB"] = Median(programs[2].peakKilobytes) - Median(programs[1].peakKilobytes);
}

}  // namespace

BENCHMARK(StartUntilFirstPaint)->Iterations(61)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Without a display the programs start on the offscreen platform.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
