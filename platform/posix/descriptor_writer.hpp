#pragma once

#include "platform/console_writer.hpp"

namespace platform {

// Writes to a file descriptor: one write(2) a call, a partial write kept as
// it is and not retried.
class DescriptorWriter final : public ConsoleWriter {
public:
    explicit DescriptorWriter(int descriptor) : descriptor_(descriptor) {}

    WriteResult Write(std::string_view bytes) override;

private:
    int descriptor_;
};

} // namespace platform
