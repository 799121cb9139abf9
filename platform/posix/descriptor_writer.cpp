/*
 * Makes one write(2) call and turns its outcome into a WriteResult.
 */
#include "descriptor_writer.hpp"

#include <cerrno>
#include <unistd.h>

namespace platform {

WriteResult DescriptorWriter::Write(std::string_view bytes)
{
    const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
    if (written < 0) {
        // errno is read before any other call can overwrite it.
        return {0, std::error_code(errno, std::generic_category())};
    }
    return ShortOrWhole(static_cast<std::size_t>(written), bytes.size());
}

} // namespace platform
