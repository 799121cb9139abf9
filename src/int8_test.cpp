/*
 * Checks the conversion around the edges of 0..255 and at the limits of the 32-bit input, then the
 * report that int8::main prints. A table of cases drives the conversion test. The report tests
 * install a recording writer before calling main and compare the recorded writes with shared
 * expected lines, whose sizes the last test pins.
 */
#include "int8.hpp"

#include <array>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/recording_writer.hpp"
#include "tests/report_lines.hpp"

namespace {

// The 49 bytes of the message that follow the number.
constexpr std::string_view kRestOfMessage = " за пределами диапазона uint8";

// For a refused input, bytes and characters measure the whole message; they differ because each
// Cyrillic letter takes two bytes.
struct Case {
    std::int32_t x;
    std::uint8_t value;
    std::string_view number; // empty where the input is accepted
    std::size_t bytes;
    std::size_t characters;
};

// GoogleTest finds this by argument-dependent lookup and shows a case as its input.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.x;
}

class Uint8FromIntTest : public testing::TestWithParam<Case> {};

TEST_P(Uint8FromIntTest, AcceptsExactlyTheByteRange)
{
    const Case c = GetParam();
    const auto [value, error] = int8::Uint8FromInt(c.x);

    EXPECT_EQ(value, c.value);
    if (c.number.empty()) {
        EXPECT_TRUE(error.empty());
        return;
    }
    ASSERT_FALSE(error.empty());
    EXPECT_EQ(error.message(), std::string(c.number) + std::string(kRestOfMessage));
    EXPECT_EQ(error.message().size(), c.bytes);
    EXPECT_EQ(report_lines::Characters(error.message()), c.characters);
}

// For 256 the number adds 3 to the 49 bytes and 29 characters of the fixed text, giving 52 and 32.
constexpr std::array cases = {
    Case{0, 0, "", 0, 0},
    Case{200, 200, "", 0, 0},
    Case{255, 255, "", 0, 0},
    Case{256, 0, "256", 52, 32},
    Case{-1, 0, "-1", 51, 31},
    Case{2000, 0, "2000", 53, 33},
    Case{std::numeric_limits<std::int32_t>::max(), 0, "2147483647", 59, 39},
    Case{std::numeric_limits<std::int32_t>::min(), 0, "-2147483648", 60, 40},
};

INSTANTIATE_TEST_SUITE_P(Inputs, Uint8FromIntTest, testing::ValuesIn(cases));

TEST(Main, WritesEachReportLineInOneWrite)
{
    RecordingWriter out;
    const StandardOutputOverride standard_output(out);

    int8::main();

    ASSERT_EQ(out.writes.size(), 2U);
    EXPECT_EQ(out.writes[0], report_lines::first);
    EXPECT_EQ(out.writes[1], report_lines::second);
}

TEST(Main, AFailedWriteStopsNothing)
{
    RecordingWriter out(std::make_error_code(std::errc::broken_pipe));
    const StandardOutputOverride standard_output(out);

    int8::main();

    // The first write's error is ignored by main, so a second attempt must be recorded.
    ASSERT_EQ(out.writes.size(), 2U);
    EXPECT_EQ(out.writes[1], report_lines::second);
}

TEST(ReportLines, MatchTheirLayout)
{
    // The operands take 12, 1, 15 and 53 bytes; three separators and the line feed bring 81 to 85.
    EXPECT_EQ(report_lines::first.size(), 85U);
    EXPECT_EQ(report_lines::Characters(report_lines::first), 54U);
    // Here they take 12, 3, 15 and 5 bytes, and the same four extra bring 35 to 39.
    EXPECT_EQ(report_lines::second.size(), 39U);
    EXPECT_EQ(report_lines::Characters(report_lines::second), 28U);
}

} // namespace
