#pragma once

#include <charconv>
#include <concepts>
#include <iterator>
#include <limits>
#include <string>

namespace platform {

// Appends the decimal form of `value`: a minus sign first when negative, no
// leading zeros. Characters are not numbers, so char is refused.
template <std::integral Integer>
    requires(!std::same_as<Integer, char>)
void AppendDecimal(std::string& out, Integer value)
{
    // Every digit and a sign; to_chars handles the most negative value.
    char digits[std::numeric_limits<Integer>::digits10 + 2];
    auto* const end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    out.append(digits, end);
}

} // namespace platform
