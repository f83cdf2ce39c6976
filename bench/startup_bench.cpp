// Cold start and memory of the main program, offscreen (and against the bare
// window also on an X display).
//
// Each timed run starts a fresh process of startup_harness (built beside this
// benchmark), which does what app/tallory_main.cpp does (QApplication,
// MainWindow, startUp, show, exec) and writes one line to its parent when the
// main window first paints. The time runs from the parent's spawn to that line:
// loading, Qt's start-up and the window's construction and first paint. The
// harness then lets the event loop idle for a moment and reports its resident
// memory (VmRSS) as the steady figure. A third benchmark starts the real
// Tallory program from the program folder and reads its VmRSS from /proc once
// it has settled.
#include "procstatus.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

// ---------------------------------------------------------------- parent role

std::string SelfPath()
{
    char buf[4096];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, size_t(n)) : std::string();
}

// A program built beside this benchmark.
std::string Beside(const char *name)
{
    const std::string self = SelfPath();
    return self.substr(0, self.rfind('/') + 1) + name;
}

// The environment of a started program, with private user folders: offscreen,
// or on the X display of this process when onDisplay is true.
std::vector<std::string> ChildEnvironment(const QString &home, bool onDisplay = false)
{
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        const std::string s(*e);
        bool replaced = false;
        for (const char *drop : {"QT_QPA_PLATFORM=", "HOME=", "XDG_CONFIG_HOME=", "XDG_DATA_HOME=",
                                 "XDG_RUNTIME_DIR="})
            replaced = replaced || s.rfind(drop, 0) == 0;
        if (!onDisplay && s.rfind("DISPLAY=", 0) == 0)
            replaced = true;
        if (!replaced)
            env.push_back(s);
    }
    env.push_back(onDisplay ? "QT_QPA_PLATFORM=xcb" : "QT_QPA_PLATFORM=offscreen");
    env.push_back("HOME=" + home.toStdString());
    env.push_back("XDG_CONFIG_HOME=" + (home + "/config").toStdString());
    env.push_back("XDG_DATA_HOME=" + (home + "/data").toStdString());
    env.push_back("XDG_RUNTIME_DIR=" + (home + "/run").toStdString());
    return env;
}

QString MakeHome(QTemporaryDir &dir)
{
    const QString root = dir.path();
    for (const char *sub : {"/config", "/data", "/run"})
        QDir().mkpath(root + sub);
    QFile::setPermissions(root + "/run", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return root;
}

struct Child {
    pid_t pid = -1;
    int readFd = -1;
};

// Starts program with args; the child's fd 3 (harness report) and stdout are
// the write end of one pipe when report is true.
Child Spawn(const std::string &program, const std::vector<std::string> &args, const std::vector<std::string> &env,
            bool report)
{
    Child c;
    int fds[2] = {-1, -1};
    if (report && pipe2(fds, O_CLOEXEC) != 0)
        return c;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const int devnull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    posix_spawn_file_actions_adddup2(&actions, devnull, 1);
    posix_spawn_file_actions_adddup2(&actions, devnull, 2);
    if (report) {
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    }
    std::vector<char *> argv{const_cast<char *>(program.c_str())};
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char *> envp;
    for (const std::string &e : env)
        envp.push_back(const_cast<char *>(e.c_str()));
    envp.push_back(nullptr);
    if (posix_spawn(&c.pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
        c.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(devnull);
    if (report) {
        close(fds[1]);
        c.readFd = fds[0];
    }
    return c;
}

// Reads one line from fd within timeoutMs; empty on timeout or end.
std::string ReadLine(int fd, int timeoutMs)
{
    std::string line;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return std::string();
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, int(left.count())) <= 0)
            continue;
        char ch;
        const ssize_t n = read(fd, &ch, 1);
        if (n <= 0)
            return std::string();
        if (ch == '\n')
            return line;
        line += ch;
    }
}

void Finish(Child &c)
{
    if (c.readFd >= 0)
        close(c.readFd);
    if (c.pid > 0) {
        kill(c.pid, SIGTERM);
        int status = 0;
        waitpid(c.pid, &status, 0);
    }
    c = Child();
}

// Spawn to the main window's first paint; steady RSS as a counter.
void BM_ColdStartToFirstPaint(benchmark::State &state)
{
    QTemporaryDir dir(QDir::tempPath() + "/tallory-start-XXXXXX");
    const std::vector<std::string> env = ChildEnvironment(MakeHome(dir));
    const std::string harness = Beside("startup_harness");
    if (access(harness.c_str(), X_OK) != 0) {
        state.SkipWithError("no startup_harness program beside the benchmark");
        return;
    }
    double rssMb = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Child c = Spawn(harness, {}, env, true);
        const std::string first = ReadLine(c.readFd, 10000);
        const auto shown = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(shown - start).count());
        const std::string second = ReadLine(c.readFd, SettleMs + 10000);
        Finish(c);
        if (first != "painted" || second.rfind("rss ", 0) != 0) {
            state.SkipWithError("the harness did not report a painted main window");
            return;
        }
        rssMb = std::stod(second.substr(4)) / 1024.0;
    }
    state.counters["steady_RSS_MB"] = rssMb;
}
BENCHMARK(BM_ColdStartToFirstPaint)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// One start of a program that reports on descriptor 3: milliseconds from the
// spawn to "painted" and the steady RSS in MB. False when it did not report.
bool TimedStart(const std::string &program, const std::vector<std::string> &args,
                const std::vector<std::string> &env, double &ms, double &rssMb)
{
    const auto start = std::chrono::steady_clock::now();
    Child c = Spawn(program, args, env, true);
    const std::string first = ReadLine(c.readFd, 10000);
    const auto painted = std::chrono::steady_clock::now();
    const std::string second = ReadLine(c.readFd, SettleMs + 10000);
    Finish(c);
    if (first != "painted" || second.rfind("rss ", 0) != 0)
        return false;
    ms = std::chrono::duration<double, std::milli>(painted - start).count();
    rssMb = std::stod(second.substr(4)) / 1024.0;
    return true;
}

// The value below which the fraction q of v lies, interpolated between
// neighbours (q = 0.5 is the median).
double Quantile(std::vector<double> v, double q)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const double at = q * double(v.size() - 1);
    const size_t below = size_t(at);
    if (below + 1 >= v.size())
        return v.back();
    return v[below] + (at - double(below)) * (v[below + 1] - v[below]);
}

double Median(const std::vector<double> &v)
{
    return Quantile(v, 0.5);
}

// The main program against the bare window of sixty line edits (bare_window,
// built beside this benchmark), started in turn so that both meet the same
// machine load: pairs alternate which of the two goes first, and the ratio is
// taken within each pair. Counters: the medians of both times, of the ratios
// (and their quartiles) and of both steady memories. Offscreen, and (the
// second benchmark) on the X display, where both also connect to the server and
// map their windows.
// Twenty-one pairs: with eleven, the median ratio on X moved by 0.1 from one
// run to the next on a shared virtual machine.
// TALLORY_BENCH_BEFORE names the startup_harness of an earlier build: it then
// joins each pair, the three taking turns at going first, and the counters
// prefixed before_ give its figures, so that a change is judged before and
// after in one run, under one load.
void StartAgainstBareWindow(benchmark::State &state, bool onDisplay)
{
    if (onDisplay && qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("no X display (run it under xvfb-run)");
        return;
    }
    const std::string harness = Beside("startup_harness");
    const std::string bare = Beside("bare_window");
    if (access(harness.c_str(), X_OK) != 0 || access(bare.c_str(), X_OK) != 0) {
        state.SkipWithError("no startup_harness or bare_window program beside the benchmark");
        return;
    }
    const std::string before = qEnvironmentVariable("TALLORY_BENCH_BEFORE").toStdString();
    if (!before.empty() && access(before.c_str(), X_OK) != 0) {
        state.SkipWithError("TALLORY_BENCH_BEFORE names no program");
        return;
    }
    QTemporaryDir dir(QDir::tempPath() + "/tallory-start-XXXXXX");
    const std::vector<std::string> env = ChildEnvironment(MakeHome(dir), onDisplay);
    const int pairs = int(state.range(0));
    // The programs of a round and their figures: this build, the bare window,
    // and the earlier build when one is named.
    struct Runner {
        std::string program;
        std::vector<double> ms, rss, ratios;
    };
    std::vector<Runner> runners{{harness, {}, {}, {}}, {bare, {}, {}, {}}};
    if (!before.empty())
        runners.push_back({before, {}, {}, {}});
    const size_t count = runners.size();
    for (auto _ : state) {
        for (int i = 0; i < pairs; ++i) {
            std::vector<double> ms(count), rss(count);
            for (size_t k = 0; k < count; ++k) {
                const size_t r = (size_t(i) + k) % count;
                if (!TimedStart(runners[r].program, {}, env, ms[r], rss[r])) {
                    state.SkipWithError("a program did not report its first paint");
                    return;
                }
            }
            for (size_t r = 0; r < count; ++r) {
                runners[r].ms.push_back(ms[r]);
                runners[r].rss.push_back(rss[r]);
                runners[r].ratios.push_back(ms[r] / ms[1]);
            }
        }
        state.SetIterationTime(Median(runners[0].ms) / 1000.0);
    }
    state.counters["tallory_ms"] = Median(runners[0].ms);
    state.counters["bare_ms"] = Median(runners[1].ms);
    state.counters["ratio"] = Median(runners[0].ratios);
    // The spread of the pairs, so that one run's median can be judged against it.
    state.counters["ratio_q1"] = Quantile(runners[0].ratios, 0.25);
    state.counters["ratio_q3"] = Quantile(runners[0].ratios, 0.75);
    state.counters["tallory_RSS_MB"] = Median(runners[0].rss);
    state.counters["bare_RSS_MB"] = Median(runners[1].rss);
    if (count > 2) {
        state.counters["before_ms"] = Median(runners[2].ms);
        state.counters["before_ratio"] = Median(runners[2].ratios);
        state.counters["before_ratio_q1"] = Quantile(runners[2].ratios, 0.25);
        state.counters["before_ratio_q3"] = Quantile(runners[2].ratios, 0.75);
        state.counters["before_RSS_MB"] = Median(runners[2].rss);
    }
}
void BM_StartAgainstBareWindow(benchmark::State &state)
{
    StartAgainstBareWindow(state, false);
}
BENCHMARK(BM_StartAgainstBareWindow)->Arg(21)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_StartAgainstBareWindowOnDisplay(benchmark::State &state)
{
    StartAgainstBareWindow(state, true);
}
BENCHMARK(BM_StartAgainstBareWindowOnDisplay)->Arg(21)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The real program in the program folder, left to settle, then its VmRSS.
void BM_TalloryProgramRss(benchmark::State &state)
{
    const std::string program = TALLORY_PROGRAM_DIR "/Tallory";
    if (access(program.c_str(), X_OK) != 0) {
        state.SkipWithError("no Tallory program in the program folder");
        return;
    }
    QTemporaryDir dir(QDir::tempPath() + "/tallory-start-XXXXXX");
    const std::vector<std::string> env = ChildEnvironment(MakeHome(dir));
    double rssMb = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Child c = Spawn(program, {}, env, false);
        usleep(SettleMs * 1000);
        const long kb = RssKb("/proc/" + std::to_string(c.pid) + "/status");
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        Finish(c);
        if (kb <= 0) {
            state.SkipWithError("the program ended before its memory could be read");
            return;
        }
        rssMb = double(kb) / 1024.0;
    }
    state.counters["steady_RSS_MB"] = rssMb;
}
BENCHMARK(BM_TalloryProgramRss)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
