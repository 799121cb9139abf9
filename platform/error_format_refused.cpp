// Compiled only to be refused: every line marked "refused" must fail to
// compile, and nothing else may.

#include <cstdint>

#include "error_format.hpp"

using platform::FormatError;

void Formats()
{
    FormatError("%d and %d", 1);        // refused: too few operands
    FormatError("%d", 1, 2);            // refused: too many operands
    FormatError("%s", 1);               // refused: no such directive
    FormatError("100%", 1);             // refused: a lone directive sign
    FormatError("%d", std::uint8_t{1}); // refused: not a 32-bit integer
    FormatError("%d", std::int64_t{1}); // refused: not a 32-bit integer
    FormatError("%d", 1);
    FormatError("%d:%d", -1, 2);
}
