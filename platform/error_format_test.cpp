#include "error_format.hpp"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace {

using platform::FormatError;

TEST(FormatError, FillsEachDirectiveInTurn)
{
    EXPECT_EQ(FormatError("%d", 0).message(), "0");
    EXPECT_EQ(FormatError("a %d b", -7).message(), "a -7 b");
    EXPECT_EQ(FormatError("%d:%d", 1, 23).message(), "1:23");
    EXPECT_EQ(FormatError("нет").message(), "нет");
    EXPECT_EQ(FormatError("%d", std::numeric_limits<std::int32_t>::min()).message(), "-2147483648");
}

TEST(FormatError, AlwaysMakesANonEmptyError)
{
    EXPECT_FALSE(FormatError("").empty());
}

// Operands of another type are refused when compiling; a mismatch in the
// number of directives is checked by the refused-formats test.
template <typename... Operands>
concept Formattable = requires(Operands... operands)
{
    FormatError("%d", operands...);
};
static_assert(Formattable<std::int32_t>);
static_assert(!Formattable<std::uint8_t>);
static_assert(!Formattable<std::int64_t>);
static_assert(!Formattable<unsigned>);
static_assert(!Formattable<const char*>);

} // namespace
