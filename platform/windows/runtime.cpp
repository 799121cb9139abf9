// The process entry: the start-up the program relies on, then the program.

#include <windows.h>

#include <optional>

#include "platform/console_writer.hpp"
#include "platform/windows/handle_writer.hpp"
#include "src/int8.hpp"

namespace {

BOOL WINAPI ExitOnInterrupt(DWORD event)
{
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
        ExitProcess(2);
    }
    return FALSE;
}

} // namespace

int main()
{
    SetConsoleCtrlHandler(ExitOnInterrupt, TRUE);

    // The invalid-handle value means there is no standard output at all, and
    // every write fails without a call; any other handle, null included, is
    // the system's to accept or refuse.
    std::optional<platform::HandleWriter> standard_output;
    const HANDLE handle = GetStdHandle(STD_OUTPUT_HANDLE);
    if (handle != INVALID_HANDLE_VALUE) {
        platform::SetStandardOutput(&standard_output.emplace(handle));
    }
    int8::main();
    return 0;
}
