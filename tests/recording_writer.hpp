#pragma once

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/console_writer.hpp"

// Keeps every write it is handed; can be told to fail them all.
class RecordingWriter final : public platform::ConsoleWriter {
public:
    explicit RecordingWriter(std::error_code failure = {}) : failure_(failure) {}

    platform::WriteResult Write(std::string_view bytes) override
    {
        writes.emplace_back(bytes);
        if (failure_) {
            return {0, failure_};
        }
        return {bytes.size(), {}};
    }

    std::vector<std::string> writes;

private:
    std::error_code failure_;
};

// Makes `writer` the standard output for as long as it lives.
class StandardOutputOverride {
public:
    explicit StandardOutputOverride(platform::ConsoleWriter& writer) { platform::SetStandardOutput(&writer); }
    StandardOutputOverride(const StandardOutputOverride&) = delete;
    StandardOutputOverride& operator=(const StandardOutputOverride&) = delete;
    ~StandardOutputOverride() { platform::SetStandardOutput(nullptr); }
};
