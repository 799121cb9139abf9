#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// A failure carried as a value: empty on success, or a UTF-8 message.
class Error {
public:
    Error() = default;
    explicit Error(std::string message) : message_(std::move(message)) {}

    [[nodiscard]] bool empty() const { return !message_.has_value(); }

    // The message; an empty Error has none and yields an empty text.
    [[nodiscard]] std::string_view message() const
    {
        return message_ ? std::string_view(*message_) : std::string_view();
    }

private:
    // Optional rather than an empty string: an error whose message is empty
    // is still an error.
    std::optional<std::string> message_;
};

} // namespace platform
