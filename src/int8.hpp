#pragma once

#include <cstdint>

#include "platform/error.hpp"

namespace int8 {

// The value, then the Error value: on failure the value is 0 and only the
// Error value tells it apart from a converted 0.
struct ConversionResult {
    std::uint8_t value;
    platform::Error error;
};

// Narrows x to 0..255; any other input is refused with an out-of-range error.
ConversionResult Uint8FromInt(std::int32_t x);

// Prints the outcome of converting 2000 and then 200, a line each.
void main();

} // namespace int8
