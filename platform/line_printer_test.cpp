/*
 * Checks the exact text built for a line and how it reaches a writer. The formatting tests look
 * only at the returned string; the writing tests pass a recording writer directly or install it as
 * standard output for a scope. The closing checks run at compile time and pin which types a line
 * accepts.
 */
#include "line_printer.hpp"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "tests/recording_writer.hpp"

namespace {

using platform::Error;
using platform::FormatLine;

TEST(FormatLine, JoinsOperandsWithOneSpaceAndEndsWithALineFeed)
{
    EXPECT_EQ(FormatLine("a"), "a\n");
    EXPECT_EQ(FormatLine("a", "b", "c"), "a b c\n");
    // Spaces of the operands' own are kept beside the separator.
    EXPECT_EQ(FormatLine("a: ", std::uint8_t{1}, " b: "), "a:  1  b: \n");
    // An empty text still gets its separators.
    EXPECT_EQ(FormatLine("", "", "x"), "  x\n");
}

TEST(FormatLine, WritesAByteValueAsDigits)
{
    EXPECT_EQ(FormatLine(std::uint8_t{0}), "0\n");
    EXPECT_EQ(FormatLine(std::uint8_t{7}), "7\n");
    // 65 is the character code of 'A', so a value appended as a character would be caught here.
    EXPECT_EQ(FormatLine(std::uint8_t{65}), "65\n");
    EXPECT_EQ(FormatLine(std::uint8_t{200}), "200\n");
    EXPECT_EQ(FormatLine(std::uint8_t{255}), "255\n");
}

TEST(FormatLine, WritesAnErrorAsItsMessageOrNil)
{
    EXPECT_EQ(FormatLine(Error()), "<nil>\n");
    EXPECT_EQ(FormatLine(Error("боль")), "боль\n");
    // An error with an empty message is still an error, so it prints as nothing rather than as
    // <nil>.
    EXPECT_EQ(FormatLine(Error("")), "\n");
}

TEST(WriteLine, HandsTheWholeLineOverInOneWriteAndReturnsItsResult)
{
    RecordingWriter out;
    const auto result = platform::WriteLine(out, "x", std::uint8_t{200}, Error());

    ASSERT_EQ(out.writes.size(), 1U);
    EXPECT_EQ(out.writes[0], "x 200 <nil>\n");
    // One byte for x, three for 200, five for <nil>, two separators and the line feed make 12.
    EXPECT_EQ(result.bytes, 12U);
    EXPECT_FALSE(result.error);
}

TEST(WriteLine, ReturnsTheWritersFailure)
{
    const auto failure = std::make_error_code(std::errc::no_space_on_device);
    RecordingWriter out(failure);
    const auto result = platform::WriteLine(out, "x");

    EXPECT_EQ(result.bytes, 0U);
    EXPECT_EQ(result.error, failure);
}

TEST(PrintLine, WritesToStandardOutput)
{
    RecordingWriter out;
    {
        const StandardOutputOverride standard_output(out);
        platform::PrintLine("x");
    }
    EXPECT_EQ(out.writes, std::vector<std::string>{"x\n"});
}

TEST(PrintLine, FailsAtOnceWithoutAStandardOutput)
{
    // Null selects the fallback writer, so the print below returns an error instead of
    // dereferencing null.
    platform::SetStandardOutput(nullptr);
    const auto result = platform::PrintLine("x");
    EXPECT_EQ(result.bytes, 0U);
    EXPECT_TRUE(result.error);
}

// Integers other than the byte value are refused when compiling.
static_assert(!platform::LineOperand<int>);
static_assert(!platform::LineOperand<char>);
static_assert(!platform::LineOperand<std::int8_t>);
static_assert(platform::LineOperand<std::uint8_t>);
// The array type of a literal qualifies because it converts to a string_view.
static_assert(platform::LineOperand<char[3]>);

} // namespace
