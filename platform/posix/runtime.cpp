// The process entry: the start-up the program relies on, then the program.

#include <csignal>
#include <unistd.h>

#include "platform/console_writer.hpp"
#include "platform/posix/descriptor_writer.hpp"
#include "src/int8.hpp"

namespace {

extern "C" void ExitOnInterrupt(int /*signal*/)
{
    ::_exit(2);
}

void InstallSignalHandlers()
{
    // A write to a closed pipe, or past the file-size limit, must come back
    // as an error, as a full disk does, not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    struct sigaction interrupt = {};
    interrupt.sa_handler = ExitOnInterrupt;
    sigemptyset(&interrupt.sa_mask);
    sigaction(SIGINT, &interrupt, nullptr);
}

} // namespace

int main()
{
    InstallSignalHandlers();
    platform::DescriptorWriter standard_output(STDOUT_FILENO);
    platform::SetStandardOutput(&standard_output);
    int8::main();
    return 0;
}
