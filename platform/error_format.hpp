#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "decimal.hpp"
#include "error.hpp"

namespace platform {

// Reached only while checking a format at compile time, where calling it
// makes the bad format a compile error.
void FormatDirectivesDoNotMatchOperands();

// A format whose directives are checked against its operands when the
// program is compiled. The one directive is "%d", a signed 32-bit integer;
// any other use of '%' is refused.
template <typename... Operands>
    requires std::conjunction_v<std::is_same<Operands, std::int32_t>...>
class ErrorFormat {
public:
    template <typename Text>
        requires std::convertible_to<const Text&, std::string_view>
    // NOLINTNEXTLINE(google-explicit-constructor): taken from a literal, like a string
    consteval ErrorFormat(const Text& text) : text_(text)
    {
        std::size_t directives = 0;
        for (std::size_t i = 0; i < text_.size(); ++i) {
            if (text_[i] != '%') {
                continue;
            }
            if (i + 1 == text_.size() || text_[i + 1] != 'd') {
                FormatDirectivesDoNotMatchOperands();
            }
            ++directives;
            ++i;
        }
        if (directives != sizeof...(Operands)) {
            FormatDirectivesDoNotMatchOperands();
        }
    }

    [[nodiscard]] constexpr std::string_view text() const { return text_; }

private:
    std::string_view text_;
};

// A new Error whose message is the format with each "%d" replaced, in turn,
// by the decimal form of the next operand.
template <typename... Operands>
[[nodiscard]] Error FormatError(ErrorFormat<std::type_identity_t<Operands>...> format, Operands... operands)
{
    const std::string_view text = format.text();
    std::string message;
    std::size_t done = 0;
    [[maybe_unused]] const auto fill = [&](std::int32_t operand) {
        const std::size_t directive = text.find('%', done);
        message.append(text.substr(done, directive - done));
        AppendDecimal(message, operand);
        done = directive + 2;
    };
    (fill(operands), ...);
    message.append(text.substr(done));
    return Error(std::move(message));
}

} // namespace platform
