/*
 * Starts a program by fork and exec, and polls for its end with a limit of 120 seconds. The exit
 * code is kept once it is known, and the destructor goes by it to tell whether there is still a
 * process to stop.
 */
#include "child_process.h"

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace app {

using namespace std::chrono_literals;

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(25ms);
    }
    return true;
}

ChildProcess::ChildProcess(std::vector<std::string> command) {
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);

    _id = fork();
    if (_id < 0) throw std::runtime_error("cannot start " + command.front());
    if (_id > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    execvp(words.front(), words.data());
    // Reached when execvp fails. _exit skips the exit handlers and buffers that the fork copied
    // from the test.
    _exit(127);
}

ChildProcess::~ChildProcess() {
    if (_exitCode) return;
    kill(_id, SIGTERM);
    if (!Wait()) kill(_id, SIGKILL);
}

std::optional<int> ChildProcess::Wait() {
    int status = 0;
    // A process can be reaped once, so later calls return the kept code. An end by SIGKILL gives
    // -9.
    if (!_exitCode && Eventually([&] { return waitpid(_id, &status, WNOHANG) == _id; }))
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return _exitCode;
}

}  // namespace app
