// startbench RUNS FLOOR_EXE GAME_EXE DATA_DIR: the time from spawning each program to its line about its
// first presented frame, both in a window of one size, the median of RUNS alternating starts (each on an
// idle display), and the game's time over the floor's.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Milliseconds to the first stderr line naming the first frame, or a negative number when none came.
double timeToFirstFrame(const std::vector<std::string>& args) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(pipeFds[1]);
    double ms = -1;
    FILE* err = fdopen(pipeFds[0], "r");
    char line[1024];
    while (err && std::fgets(line, sizeof line, err)) {
        if (std::string(line).find("first frame") == std::string::npos) continue;
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        break;
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    if (err) std::fclose(err);
    // A player starts the game on an idle desktop: the display server gets a moment to let go of the
    // program just stopped (its window and buffers) before the next start is timed.
    usleep(400 * 1000);
    return ms;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: startbench RUNS FLOOR_EXE GAME_EXE DATA_DIR\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const std::string floorExe = argv[2], gameExe = argv[3], data = argv[4];
    std::filesystem::create_directories(data);
    std::vector<double> floorMs, gameMs;
    for (int i = 0; i < runs; ++i) {
        double f = timeToFirstFrame({floorExe, "540", "960"});
        double g = timeToFirstFrame({gameExe, "--window", "540x960", "--data-dir", data});
        if (f < 0 || g < 0) {
            std::fprintf(stderr, "startbench: a program showed no first frame (is there a display?)\n");
            return 1;
        }
        floorMs.push_back(f);
        gameMs.push_back(g);
    }
    const double f = median(floorMs), g = median(gameMs);
    std::printf("start to first presented frame, median of %d, in a 540 x 960 window:\n", runs);
    std::printf("  bare SDL window  %7.1f ms\n", f);
    std::printf("  game StartScene  %7.1f ms\n", g);
    std::printf("  ratio            %7.2f x\n", g / f);
    return 0;
}
