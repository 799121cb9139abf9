#pragma once

#include <windows.h>

#include "platform/console_writer.hpp"

namespace platform {

// Writes to a Windows handle. A console takes the text as UTF-16 through its
// wide-character interface, so that no code page can mangle it; a file or a
// pipe takes the bytes as they are, in one call that is not retried.
class HandleWriter final : public ConsoleWriter {
public:
    // Notes once whether the handle is a console: its console mode can be read.
    explicit HandleWriter(HANDLE handle);

    WriteResult Write(std::string_view bytes) override;

private:
    WriteResult WriteToConsole(std::string_view bytes);
    WriteResult WriteToFile(std::string_view bytes);

    HANDLE handle_;
    bool console_;
};

} // namespace platform
