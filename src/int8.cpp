#include "int8.hpp"

#include <cstdint>

#include "platform/error_format.hpp"
#include "platform/line_printer.hpp"

namespace int8 {

ConversionResult Uint8FromInt(std::int32_t x)
{
    if (x < 0 || x > 255) {
        return {0, platform::FormatError("%d за пределами диапазона uint8", x)};
    }
    return {static_cast<std::uint8_t>(x), {}};
}

void main()
{
    for (const std::int32_t x : {2000, 200}) {
        const auto [v, e] = Uint8FromInt(x);
        // A failed write is no reason to stop: the next line is still due,
        // and there is nowhere else to report it.
        platform::PrintLine("Число: ", v, " ошибка: ", e);
    }
}

} // namespace int8
