#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console_writer.hpp"
#include "error.hpp"

namespace platform {

// What a line can show: texts, unsigned 8-bit values and Error values.
// Other integers are refused rather than converted, so a char or an int
// never passes for a value by accident.
template <typename T>
concept LineOperand =
    std::same_as<T, std::uint8_t> || std::same_as<T, Error> || std::convertible_to<const T&, std::string_view>;

namespace detail {

void AppendOperand(std::string& line, std::string_view text);
void AppendOperand(std::string& line, std::uint8_t value);
void AppendOperand(std::string& line, const Error& error);

} // namespace detail

// The operands in their text forms, one space between every two, then a
// line feed.
template <LineOperand... Operands>
[[nodiscard]] std::string FormatLine(const Operands&... operands)
{
    std::string line;
    std::size_t index = 0;
    const auto append = [&](const auto& operand) {
        if (index++ != 0) {
            line += ' ';
        }
        detail::AppendOperand(line, operand);
    };
    (append(operands), ...);
    line += '\n';
    return line;
}

// Hands the whole line to `out` in one write.
template <LineOperand... Operands>
WriteResult WriteLine(ConsoleWriter& out, const Operands&... operands)
{
    return out.Write(FormatLine(operands...));
}

// Hands the whole line to standard output in one write.
template <LineOperand... Operands>
WriteResult PrintLine(const Operands&... operands)
{
    return WriteLine(StandardOutput(), operands...);
}

} // namespace platform
