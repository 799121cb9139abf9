// The built program, started with the standard output handles a Windows
// process can be given: what it writes, what reaches standard error, and its
// exit status.

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "report_lines.hpp"

namespace {

std::wstring program; // set from the command line

// Owns one file on disk: the constructor creates it and the destructor deletes it, so copying is
// disabled to keep two objects from deleting the same path.
class TempFile {
public:
    TempFile()
    {
        std::wstring directory(MAX_PATH + 1, L'\0');
        // The returned length excludes the terminator, so this trims the buffer to the path
        // itself.
        directory.resize(GetTempPathW(static_cast<DWORD>(directory.size()), directory.data()));
        path_.resize(MAX_PATH + 1);
        // Passing 0 makes Windows choose an unused name and create the empty file, which reserves
        // it.
        GetTempFileNameW(directory.c_str(), L"int", 0, path_.data());
        path_.resize(path_.find(L'\0'));
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile() { DeleteFileW(path_.c_str()); }

    // A handle the program can inherit as one of its standard handles.
    [[nodiscard]] HANDLE OpenForChild() const
    {
        SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        // The caller must close this handle before the TempFile dies: without FILE_SHARE_DELETE,
        // an open handle makes the deletion fail.
        return CreateFileW(path_.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS, 0, nullptr);
    }

    [[nodiscard]] std::string Read() const
    {
        std::ifstream in(std::filesystem::path(path_), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    std::wstring path_;
};

struct Outcome {
    DWORD status = 0;
    std::string errors;
};

// Runs the program with `output` as its standard output handle.
Outcome Execute(HANDLE output)
{
    const TempFile errors;
    const HANDLE error_handle = errors.OpenForChild();

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullptr;
    startup.hStdOutput = output;
    startup.hStdError = error_handle;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write to the command line, so it needs a mutable buffer; the quotes keep
    // a path with spaces as one argument.
    std::wstring command = L"\"" + program + L"\"";
    const BOOL started = CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                                        nullptr, nullptr, &startup, &process);
    // The child holds its own inherited copy, so the parent's can go at once.
    CloseHandle(error_handle);
    EXPECT_NE(started, 0) << "cannot start the program: error " << GetLastError();
    Outcome outcome;
    if (started != 0) {
        // Without the wait, the status could read as STILL_ACTIVE (259) and the error file could
        // be incomplete.
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &outcome.status);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    outcome.errors = errors.Read();
    return outcome;
}

TEST(Program, WritesTheTwoReportLinesToAFile)
{
    const TempFile out;
    const HANDLE handle = out.OpenForChild();
    const Outcome outcome = Execute(handle);
    CloseHandle(handle);

    EXPECT_EQ(outcome.status, 0U);
    EXPECT_EQ(outcome.errors, "");
    EXPECT_EQ(out.Read(), report_lines::first + report_lines::second);
}

TEST(Program, EndsWellWithoutAStandardOutput)
{
    // Both forms of a missing handle are tried; HANDLE{nullptr} gives the list a single element
    // type.
    for (const HANDLE missing : {INVALID_HANDLE_VALUE, HANDLE{nullptr}}) {
        const Outcome outcome = Execute(missing);
        EXPECT_EQ(outcome.status, 0U);
        EXPECT_EQ(outcome.errors, "");
    }
}

// A fatal failure here stops GoogleTest from running the tests, so none tries to start an empty
// path.
class ProgramGiven : public testing::Environment {
public:
    void SetUp() override { ASSERT_FALSE(program.empty()) << "usage: program_tests PROGRAM"; }
};

} // namespace

int main(int argc, char** argv)
{
    // Must come before the count check: it removes GoogleTest's own flags from argv, leaving argc
    // at 2 when just the program path remains.
    testing::InitGoogleTest(&argc, argv);
    if (argc == 2) {
        program = std::filesystem::absolute(argv[1]).wstring();
    }
    testing::AddGlobalTestEnvironment(new ProgramGiven); // NOLINT(cppcoreguidelines-owning-memory): GoogleTest owns it
    return RUN_ALL_TESTS();
}
