#pragma once

#include <cstddef>
#include <string_view>
#include <system_error>

namespace platform {

struct WriteResult {
    std::size_t bytes = 0;
    // Set whenever fewer bytes than asked were written.
    std::error_code error;
};

// Where one whole line of output goes, in a single write.
class ConsoleWriter {
public:
    ConsoleWriter() = default;
    ConsoleWriter(const ConsoleWriter&) = delete;
    ConsoleWriter& operator=(const ConsoleWriter&) = delete;
    virtual ~ConsoleWriter() = default;

    virtual WriteResult Write(std::string_view bytes) = 0;
};

// The result of a write that took `written` of `asked` bytes without a
// system error: a short write still counts as a failure.
inline WriteResult ShortOrWhole(std::size_t written, std::size_t asked)
{
    if (written < asked) {
        return {written, std::make_error_code(std::errc::io_error)};
    }
    return {written, {}};
}

// The process's standard output, as the run time set it up at start-up.
ConsoleWriter& StandardOutput();

// Installs the standard output; null means the process has none, and every
// write then fails at once.
void SetStandardOutput(ConsoleWriter* writer);

} // namespace platform
