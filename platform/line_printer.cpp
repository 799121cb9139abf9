#include "line_printer.hpp"

#include <charconv>
#include <iterator>

namespace platform::detail {

void AppendOperand(std::string& line, std::string_view text)
{
    line += text;
}

void AppendOperand(std::string& line, std::uint8_t value)
{
    char digits[3];
    // Widened so that the value is written as a number, never as a character.
    auto* const end = std::to_chars(std::begin(digits), std::end(digits), unsigned{value}).ptr;
    line.append(digits, end);
}

void AppendOperand(std::string& line, const Error& error)
{
    line += error.empty() ? std::string_view("<nil>") : error.message();
}

} // namespace platform::detail
