/*
 * Holds the process-wide writer through an unowned pointer, so an installed writer must outlive
 * its use; a fallback that fails each write keeps the pointer from being null.
 */
#include "console_writer.hpp"

namespace platform {
namespace {

class NoOutput final : public ConsoleWriter {
public:
    WriteResult Write(std::string_view /*bytes*/) override
    {
        return {0, std::make_error_code(std::errc::bad_file_descriptor)};
    }
};

NoOutput no_output;
ConsoleWriter* standard_output = &no_output;

} // namespace

ConsoleWriter& StandardOutput()
{
    return *standard_output;
}

void SetStandardOutput(ConsoleWriter* writer)
{
    standard_output = writer != nullptr ? writer : &no_output;
}

} // namespace platform
