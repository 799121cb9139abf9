/*
 * Appends each operand's text form to a line the caller owns, leaving what it already holds in
 * place.
 */
#include "line_printer.hpp"

#include "decimal.hpp"

namespace platform::detail {

void AppendOperand(std::string& line, std::string_view text)
{
    line += text;
}

void AppendOperand(std::string& line, std::uint8_t value)
{
    AppendDecimal(line, value);
}

void AppendOperand(std::string& line, const Error& error)
{
    line += error.empty() ? std::string_view("<nil>") : error.message();
}

} // namespace platform::detail
