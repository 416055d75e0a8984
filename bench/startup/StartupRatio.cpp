// Times two start-up programs (frame_startup, empty_window_startup, menu_window_startup) side by
// side: they run in turn, A B A B ..., and each pair gives a ratio A/B, so a drift of the machine's
// speed during the run falls on both. Two figures are kept of every run:
//   - the CPU time up to the first paint of the window, every thread counted, as the program
//     prints it ("cpu_ms_to_shown"): launch to a shown window, what the user waits for;
//   - the CPU time of the whole process, its exit and the children it waited for included.
// The two differ most where a program defers work to its exit: an empty QMainWindow draws no text
// and sets up the font configuration only when it ends.
//
//   startup_ratio [--pairs N] [--warmup N] PROGRAM_A PROGRAM_B [-- ARG ...]
//
// The ARGs go to both programs (e.g. -platform xcb). Pin the run with taskset to quote figures.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

struct RunFigures {
    double cpuToShownMs = 0;
    double wholeCpuMs = 0;
};

double Milliseconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

// Runs the program once with its standard output read back and its error output dropped (Qt's
// warnings about the session would otherwise fill the report).
std::optional<RunFigures> RunOnce(const std::string& program, const std::vector<std::string>& args)
{
    int output[2];
    if (pipe(output) != 0)
        return std::nullopt;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid < 0)
        return std::nullopt;
    if (pid == 0) {
        dup2(output[1], STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0)
            dup2(null, STDERR_FILENO);
        close(output[0]);
        close(output[1]);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(output[1]);
    std::string printed;
    char buffer[512];
    for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) != 0;) {
        if (got > 0)
            printed.append(buffer, static_cast<size_t>(got));
        else if (errno != EINTR)
            break;
    }
    close(output[0]);

    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR)
            return std::nullopt;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    const char* shown = std::strstr(printed.c_str(), "cpu_ms_to_shown ");
    if (shown == nullptr)
        return std::nullopt;
    RunFigures figures;
    figures.cpuToShownMs = std::strtod(shown + std::strlen("cpu_ms_to_shown "), nullptr);
    figures.wholeCpuMs = Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
    return figures;
}

// The value at fraction q of the sorted values (q = 0.5 the median), by nearest rank.
double Quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<size_t>(q * static_cast<double>(values.size() - 1) + 0.5);
    return values[rank];
}

void PrintRow(const char* name, const std::vector<double>& a, const std::vector<double>& b)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < a.size(); ++i)
        ratios.push_back(a[i] / b[i]);
    std::printf("%-26s %9.1f ms %9.1f ms   %6.3f %6.3f %6.3f %6.3f %6.3f\n", name, Quantile(a, 0.5),
                Quantile(b, 0.5), Quantile(ratios, 0), Quantile(ratios, 0.25), Quantile(ratios, 0.5),
                Quantile(ratios, 0.75), Quantile(ratios, 1));
}

int Usage()
{
    std::fprintf(stderr, "usage: startup_ratio [--pairs N] [--warmup N] PROGRAM_A PROGRAM_B [-- ARG ...]\n");
    return 2;
}

}  // namespace

int main(int argc, char* argv[])
{
    int pairs = 41;
    int warmup = 2;
    std::vector<std::string> programs;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--pairs" || arg == "--warmup") && i + 1 < argc) {
            (arg == "--pairs" ? pairs : warmup) = std::atoi(argv[++i]);
        } else if (arg == "--") {
            args.assign(argv + i + 1, argv + argc);
            break;
        } else {
            programs.push_back(arg);
        }
    }
    if (programs.size() != 2 || pairs < 1 || warmup < 0)
        return Usage();

    std::vector<double> shown[2];
    std::vector<double> whole[2];
    for (int run = 0; run < warmup + pairs; ++run) {
        for (int which = 0; which < 2; ++which) {
            const std::optional<RunFigures> figures = RunOnce(programs[static_cast<size_t>(which)], args);
            if (!figures) {
                std::fprintf(stderr, "startup_ratio: %s did not show its window and end cleanly\n",
                             programs[static_cast<size_t>(which)].c_str());
                return 1;
            }
            if (run >= warmup) {
                shown[which].push_back(figures->cpuToShownMs);
                whole[which].push_back(figures->wholeCpuMs);
            }
        }
    }

    std::printf("A = %s\nB = %s\n%d pairs run in turn after %d warm-up pairs\n\n", programs[0].c_str(),
                programs[1].c_str(), pairs, warmup);
    std::printf("%-26s %12s %12s   %-34s\n", "CPU time", "A median", "B median",
                "A/B: min, quartile, median, quartile, max");
    PrintRow("launch to shown window", shown[0], shown[1]);
    PrintRow("whole process", whole[0], whole[1]);
    return 0;
}
