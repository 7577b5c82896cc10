// The odds program run for real, where the output and the terminal are the
// system's own: a full device and a pseudo-terminal.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

extern char **environ;

namespace {

struct Ended
{
    int status;
    std::string err;
};

// What `descriptor` gives until its writer ends, or until `wanted` appears
// or the time is up.
std::string ReadFrom(int descriptor, const std::string &wanted = {},
                     std::chrono::seconds patience = std::chrono::seconds(60))
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    std::string text;
    while (std::chrono::steady_clock::now() < deadline && (wanted.empty() || text.find(wanted) == std::string::npos)) {
        pollfd waiting{descriptor, POLLIN, 0};
        if (poll(&waiting, 1, 100) <= 0)
            continue;
        char buffer[4096];
        const ssize_t size = read(descriptor, buffer, sizeof buffer);
        if (size <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(size));
    }
    return text;
}

// The program with its standard output on a device that is always full.
Ended RunIntoFullDevice(std::vector<std::string> arguments)
{
    int errPipe[2];
    EXPECT_EQ(pipe(errPipe), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, errPipe[0]);
    posix_spawn_file_actions_addclose(&actions, errPipe[1]);

    arguments.insert(arguments.begin(), QUILLMERE_ODDS_PROGRAM);
    std::vector<char *> argv;
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    EXPECT_EQ(posix_spawn(&child, QUILLMERE_ODDS_PROGRAM, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(errPipe[1]);

    Ended ended{0, ReadFrom(errPipe[0])};
    close(errPipe[0]);
    waitpid(child, &ended.status, 0);
    return ended;
}

class OddsProcessFullOutput : public testing::TestWithParam<std::vector<std::string>>
{
};

TEST_P(OddsProcessFullOutput, FailsWithAMessage)
{
    const Ended ended = RunIntoFullDevice(GetParam());
    ASSERT_TRUE(WIFEXITED(ended.status));
    EXPECT_EQ(WEXITSTATUS(ended.status), 1);
    EXPECT_EQ(ended.err, "quillmere-odds: could not write the output\n");
}

INSTANTIATE_TEST_SUITE_P(Arguments, OddsProcessFullOutput,
                         testing::Values(std::vector<std::string>{"5"}, std::vector<std::string>{"--csv", "5"},
                                         std::vector<std::string>{"--help"}));

// Ctrl+C typed while the progress bar shows: the line is wiped, the echoed
// ^C included, and the program ends by the signal as usual.
TEST(OddsProcess, CtrlCLeavesTheTerminalLineClean)
{
    int terminal = -1;
    const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    ASSERT_GE(child, 0);
    if (child == 0) {
        execl(QUILLMERE_ODDS_PROGRAM, QUILLMERE_ODDS_PROGRAM, "--estimate", "--samples", "1000000000000", "20",
              static_cast<char *>(nullptr));
        _exit(127);
    }
    std::string shown = ReadFrom(terminal, "20 cards [");
    ASSERT_NE(shown.find("20 cards ["), std::string::npos) << shown;
    const char interrupt = '\x03';
    ASSERT_EQ(write(terminal, &interrupt, 1), 1);
    shown += ReadFrom(terminal);
    close(terminal);

    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
    const std::string wipe = "\r\x1b[K";
    ASSERT_GE(shown.size(), wipe.size());
    EXPECT_EQ(shown.substr(shown.size() - wipe.size()), wipe)
        << "the line is left with: " << shown.substr(shown.rfind('\r'));
}

}  // namespace
