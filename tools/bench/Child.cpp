/*
 * Runs a program with extra environment settings and collects its standard output and exit status.
 * The output comes through a pipe that the parent polls in short waits, so the time limit is also
 * noticed while the child is silent. Reading ends when the pipe closes or the limit passes, and
 * the child is then reaped.
 */
#include "Child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

extern char** environ;

namespace bench {

namespace {

/// The parent's environment with the given settings in front, which take precedence.
std::vector<std::string> mergedEnvironment(const std::vector<std::string>& extra) {
    std::vector<std::string> merged = extra;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string setting = *entry;
        // The name keeps its "=", so that overriding "PATH=" does not also drop "PATHEXT=".
        const std::string name = setting.substr(0, setting.find('=') + 1);
        bool overridden = false;
        for (const std::string& own : extra) {
            overridden = overridden || own.starts_with(name);
        }
        if (!overridden) {
            merged.push_back(setting);
        }
    }
    return merged;
}

// The pointers lead into the given strings, which must stay alive and unchanged while the list is
// in use. The closing null marks the end for the spawn call.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> list;
    list.reserve(texts.size() + 1);
    for (std::string& text : texts) {
        list.push_back(text.data());
    }
    list.push_back(nullptr);
    return list;
}

constexpr int kPollMilliseconds = 100;
constexpr std::size_t kChunk = 4096;

}  // namespace

ChildResult runChild(const std::vector<std::string>& args, const std::vector<std::string>& environment,
                     std::chrono::seconds limit) {
    ChildResult result;
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0) {
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    // What the programs complain of (a machine without a sound card, say) is not the benchmark's to show.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> argTexts = args;
    std::vector<std::string> envTexts = mergedEnvironment(environment);
    std::vector<char*> argv = pointers(argTexts);
    std::vector<char*> envp = pointers(envTexts);
    pid_t pid = 0;
    // Searches PATH for the program, so args must hold at least its name.
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to go, or the read below would never see the end of
    // the output.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return result;
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::array<char, kChunk> buffer{};
    pollfd reader{pipeEnds[0], POLLIN, 0};
    bool killed = false;
    while (true) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            killed = true;
            break;
        }
        // A timeout or an interrupted wait goes back to the deadline check.
        if (poll(&reader, 1, kPollMilliseconds) <= 0) {
            continue;
        }
        const ssize_t got = read(pipeEnds[0], buffer.data(), buffer.size());
        // Zero means that no process holds the write end open any more.
        if (got <= 0) {
            break;
        }
        result.output.append(buffer.data(), static_cast<std::size_t>(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    // Needed after a kill too, or the child would remain as a zombie.
    waitpid(pid, &status, 0);
    // An exit with code 3 gives 3; a death by signal or a passed limit gives -1. Output read
    // before that is kept.
    result.status = !killed && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace bench
