// The built program, run as a process: what reaches its standard output and
// standard error, its write calls and its exit status.

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "report_lines.hpp"

namespace {

std::string program; // set from the command line

const std::string expected = report_lines::first + report_lines::second;

enum class Output { File, Closed, BrokenPipe, Full };

struct Launch {
    std::vector<std::string> arguments;
    std::vector<std::string> environment; // added to this process's own
    Output output = Output::File;
    int output_descriptor = -1;                 // taken for Output::File instead of a new file
    std::string input;                          // fed through a pipe when not empty
    std::optional<std::size_t> file_size_limit; // in bytes, the program's alone
    bool traced = false;
};

struct Outcome {
    int status = -1; // exit status, or -1 where the process did not exit
    std::string output;
    std::string errors;
    std::string trace;
};

class TempFile {
public:
    TempFile() : path_(std::filesystem::temp_directory_path() / "int8-test-XXXXXX")
    {
        std::string pattern = path_.string();
        const int descriptor = ::mkstemp(pattern.data());
        EXPECT_GE(descriptor, 0);
        ::close(descriptor);
        path_ = pattern;
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile() { std::filesystem::remove(path_); }

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

    [[nodiscard]] std::string Read() const
    {
        std::ifstream in(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    std::filesystem::path path_;
};

std::filesystem::path FindOnPath(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::stringstream directories(path != nullptr ? path : "");
    for (std::string directory; std::getline(directories, directory, ':');) {
        auto candidate = std::filesystem::path(directory) / name;
        if (::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return {};
}

std::vector<char*> Pointers(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (auto& s : strings) {
        pointers.push_back(s.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Starts the program as `run` says and leaves it running; the caller waits.
pid_t Start(const Launch& run, const TempFile& out, const TempFile& err, const TempFile& trace)
{
    std::vector<std::string> command;
    if (run.traced) {
        command = {FindOnPath("strace"),
                   "-qq",
                   "-e",
                   "signal=none",
                   "-e",
                   "trace=write,writev,pwrite64,pwritev,pwritev2",
                   "-o",
                   trace.path(),
                   "--"};
    }
    if (run.file_size_limit) {
        // Set by a command of its own, so that the tracer's file is not held to it.
        command.insert(command.end(), {FindOnPath("prlimit"), "--fsize=" + std::to_string(*run.file_size_limit), "--"});
    }
    command.push_back(program);
    command.insert(command.end(), run.arguments.begin(), run.arguments.end());
    // Ours first: the first of two equal names is the one a program sees.
    std::vector<std::string> environment = run.environment;
    if (run.traced) {
        // A sanitizer's leak check cannot run under a tracer.
        environment.emplace_back("ASAN_OPTIONS=detect_leaks=0");
    }
    for (char** variable = environ; *variable != nullptr; ++variable) {
        environment.emplace_back(*variable);
    }
    auto argv = Pointers(command);
    auto envp = Pointers(environment);

    std::array<int, 2> input{-1, -1};
    if (!run.input.empty()) {
        EXPECT_EQ(::pipe(input.data()), 0);
        EXPECT_EQ(::write(input[1], run.input.data(), run.input.size()), static_cast<ssize_t>(run.input.size()));
        ::close(input[1]);
    }
    std::array<int, 2> broken{-1, -1};
    if (run.output == Output::BrokenPipe) {
        EXPECT_EQ(::pipe(broken.data()), 0);
        ::close(broken[0]);
    }

    const pid_t pid = ::fork();
    if (pid == 0) {
        // The program must not count on a disposition inherited from here.
        std::signal(SIGPIPE, SIG_DFL);
        std::signal(SIGXFSZ, SIG_DFL);
        std::signal(SIGINT, SIG_DFL);
        // Standard error first, so that a closed standard output cannot
        // hand its number to the file opened here.
        ::dup2(::open(err.path().c_str(), O_WRONLY | O_TRUNC), STDERR_FILENO);
        if (input[0] >= 0) {
            ::dup2(input[0], STDIN_FILENO);
        }
        int descriptor = run.output_descriptor;
        switch (run.output) {
        case Output::File:
            descriptor = descriptor >= 0 ? descriptor : ::open(out.path().c_str(), O_WRONLY | O_TRUNC);
            break;
        case Output::Full: descriptor = ::open("/dev/full", O_WRONLY); break;
        case Output::BrokenPipe: descriptor = broken[1]; break;
        case Output::Closed: break;
        }
        if (descriptor >= 0) {
            ::dup2(descriptor, STDOUT_FILENO);
        } else {
            ::close(STDOUT_FILENO);
        }
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    if (input[0] >= 0) {
        ::close(input[0]);
    }
    if (broken[1] >= 0) {
        ::close(broken[1]);
    }
    return pid;
}

int Wait(pid_t pid)
{
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, 0), pid);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Outcome Execute(const Launch& run)
{
    const TempFile out;
    const TempFile err;
    const TempFile trace;
    Outcome outcome;
    outcome.status = Wait(Start(run, out, err, trace));
    outcome.output = out.Read();
    outcome.errors = err.Read();
    outcome.trace = trace.Read();
    return outcome;
}

struct WriteCall {
    std::string name;
    int descriptor = -1;
    long asked = -1;
    long result = 0;
};

// The calls that wrote to standard output or standard error, from strace
// lines such as: write(1, "\320\247..."..., 85) = 85. Others, a sanitizer's
// own, are no output of the program's.
std::vector<WriteCall> WriteCalls(const std::string& trace)
{
    std::vector<WriteCall> calls;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        const auto open = line.find('(');
        const auto equals = line.rfind(") = ");
        const auto count = line.rfind(", ", equals);
        if (open == std::string::npos || equals == std::string::npos || count == std::string::npos) {
            ADD_FAILURE() << "unexpected trace line: " << line;
            continue;
        }
        const int descriptor = std::stoi(line.substr(open + 1));
        if (descriptor == STDOUT_FILENO || descriptor == STDERR_FILENO) {
            calls.push_back({line.substr(0, open), descriptor, std::stol(line.substr(count + 2)),
                             std::stol(line.substr(equals + 4))});
        }
    }
    return calls;
}

// Marks the test skipped where one of `tools` is not on the path. The test
// must then return itself: a skip in a helper leaves only the helper.
[[nodiscard]] bool SkippedWithout(std::initializer_list<const char*> tools)
{
    for (const char* tool : tools) {
        if (FindOnPath(tool).empty()) {
            [tool] { GTEST_SKIP() << tool << " is not installed"; }();
            return true;
        }
    }
    return false;
}

// Exactly one write(2) to standard output for each line, in order, each
// asking for the whole line and returning `results`.
void ExpectOneWritePerLine(const Outcome& outcome, std::array<long, 2> results)
{
    const auto calls = WriteCalls(outcome.trace);
    ASSERT_EQ(calls.size(), 2U) << outcome.trace;
    const std::array<long, 2> asked = {85, 39};
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].name, "write");
        EXPECT_EQ(calls[i].descriptor, 1);
        EXPECT_EQ(calls[i].asked, asked.at(i));
        EXPECT_EQ(calls[i].result, results.at(i));
    }
}

TEST(Program, WritesTheTwoReportLinesToAFile)
{
    const Outcome outcome = Execute({});

    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.errors, "");
    ASSERT_EQ(outcome.output, expected);
    for (std::size_t i = 0; i < outcome.output.size(); ++i) {
        const auto byte = static_cast<unsigned char>(outcome.output[i]);
        EXPECT_TRUE(byte >= 0x20 || (byte == '\n' && (i == 84 || i == 123))) << "control byte at " << i;
    }
}

TEST(Program, IgnoresArgumentsEnvironmentAndInput)
{
    const std::vector<Launch> runs = {
        {.arguments = {"--help", "-v", "300"}},
        {.environment = {"LANG=ru_RU.CP1251", "LC_ALL=C", "POSIXLY_CORRECT=1", "TERM=dumb"}},
        {.input = "2000\n200\n"},
    };
    for (const Launch& run : runs) {
        const Outcome outcome = Execute(run);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.errors, "");
        EXPECT_EQ(outcome.output, expected);
    }
}

TEST(Program, MakesOneWriteCallPerLine)
{
    if (SkippedWithout({"strace"})) {
        return;
    }
    const Outcome outcome = Execute({.traced = true});

    EXPECT_EQ(outcome.status, 0);
    ExpectOneWritePerLine(outcome, {85, 39});
}

struct FailingOutput {
    Output output;
    const char* error; // as strace names it
};

constexpr std::array failing_outputs = {
    FailingOutput{Output::Closed, "EBADF"},
    FailingOutput{Output::BrokenPipe, "EPIPE"},
    FailingOutput{Output::Full, "ENOSPC"},
};

TEST(Program, SurvivesAnOutputThatFails)
{
    for (const auto& failing : failing_outputs) {
        const Outcome outcome = Execute({.output = failing.output});
        EXPECT_EQ(outcome.status, 0) << failing.error;
        EXPECT_EQ(outcome.errors, "") << failing.error;
    }
}

TEST(Program, AttemptsBothLinesWhenOutputFails)
{
    if (SkippedWithout({"strace"})) {
        return;
    }
    for (const auto& failing : failing_outputs) {
        SCOPED_TRACE(failing.error);
        const Outcome outcome = Execute({.output = failing.output, .traced = true});
        EXPECT_EQ(outcome.status, 0);
        ExpectOneWritePerLine(outcome, {-1, -1});
        EXPECT_NE(outcome.trace.find(failing.error), std::string::npos) << outcome.trace;
    }
}

// A file that reaches the limit takes what fits; a write past it fails, as
// on a full disk, and the next line is still attempted.
TEST(Program, KeepsWhatFitsUnderAFileSizeLimit)
{
    if (SkippedWithout({"prlimit"})) {
        return;
    }
    for (const std::size_t limit : {0U, 50U, 100U}) {
        SCOPED_TRACE("limit " + std::to_string(limit));
        const Outcome outcome = Execute({.file_size_limit = limit});
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.errors, "");
        EXPECT_EQ(outcome.output, expected.substr(0, limit));
    }
}

TEST(Program, AttemptsBothLinesPastAFileSizeLimit)
{
    if (SkippedWithout({"prlimit", "strace"})) {
        return;
    }
    struct Case {
        std::size_t limit;
        std::array<long, 2> results;
    };
    for (const Case& limited : {Case{0, {-1, -1}}, Case{50, {50, -1}}}) {
        SCOPED_TRACE("limit " + std::to_string(limited.limit));
        const Outcome outcome = Execute({.file_size_limit = limited.limit, .traced = true});
        EXPECT_EQ(outcome.status, 0);
        ExpectOneWritePerLine(outcome, limited.results);
        EXPECT_NE(outcome.trace.find("EFBIG"), std::string::npos) << outcome.trace;
    }
}

// Blocks the program in its first write on a full pipe, then interrupts it.
TEST(Program, EndsWithStatusTwoOnAnInterrupt)
{
    std::array<int, 2> pipe{};
    ASSERT_EQ(::pipe(pipe.data()), 0);
    ::fcntl(pipe[1], F_SETFL, O_NONBLOCK);
    const std::string page(4096, 'x');
    while (::write(pipe[1], page.data(), page.size()) > 0) {
    }
    ::fcntl(pipe[1], F_SETFL, 0);

    const TempFile out;
    const TempFile err;
    const TempFile trace;
    const pid_t pid = Start({.output_descriptor = pipe[1]}, out, err, trace);
    ::close(pipe[1]);

    // Its one way to sleep is the blocked write; the state follows the
    // parenthesised command name.
    const auto Blocked = [stat = "/proc/" + std::to_string(pid) + "/stat"] {
        std::ifstream in(stat);
        std::string fields;
        std::getline(in, fields);
        const auto name_end = fields.rfind(')');
        return name_end != std::string::npos && fields.compare(name_end + 2, 1, "S") == 0;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!Blocked() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!Blocked()) {
        ::kill(pid, SIGKILL);
        Wait(pid);
        ::close(pipe[0]);
        FAIL() << "the program never blocked in its write";
    }
    ::kill(pid, SIGINT);

    EXPECT_EQ(Wait(pid), 2);
    EXPECT_EQ(err.Read(), "");
    ::close(pipe[0]);
}

} // namespace

// The program under test comes as the one argument after GoogleTest's own.
class ProgramGiven : public testing::Environment {
public:
    void SetUp() override { ASSERT_FALSE(program.empty()) << "usage: program_tests PROGRAM"; }
};

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (argc == 2) {
        program = std::filesystem::absolute(argv[1]);
    }
    testing::AddGlobalTestEnvironment(new ProgramGiven); // NOLINT(cppcoreguidelines-owning-memory): GoogleTest owns it
    return RUN_ALL_TESTS();
}
