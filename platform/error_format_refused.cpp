// Compiled only to be refused: every line marked "refused" must fail to
// compile, and nothing else may.

#include <cstdint>

#include "error_format.hpp"

using platform::FormatError;

void TooFewOperands() { FormatError("%d and %d", 1); } // refused
void TooManyOperands() { FormatError("%d", 1, 2); } // refused
void UnknownDirective() { FormatError("%s", 1); } // refused
void LoneDirectiveSign() { FormatError("100%", 1); } // refused
void WrongOperandType() { FormatError("%d", std::uint8_t{1}); } // refused
void Accepted() { FormatError("%d", 1); }
