#pragma once

// The two report lines, byte for byte, piece by piece as they were laid out
// by hand; nothing here is derived from the program's own texts.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace report_lines {

struct Piece {
    std::size_t offset;
    std::string_view hex;
};

// Decodes the pieces, checking that each starts where the layout says.
std::string Bytes(std::initializer_list<Piece> pieces);

inline const std::string first = Bytes({
    {0, "D0 A7 D0 B8 D1 81 D0 BB D0 BE 3A 20"},           // "Число: "
    {12, "20"},                                           // separator
    {13, "30"},                                           // 0
    {14, "20"},                                           // separator
    {15, "20 D0 BE D1 88 D0 B8 D0 B1 D0 BA D0 B0 3A 20"}, // " ошибка: "
    {30, "20"},                                           // separator
    {31, "32 30 30 30 20 D0 B7 D0 B0 20 D0 BF D1 80 D0 B5 D0 B4 D0 B5 D0 BB D0 B0 D0 BC D0 B8 20 "
         "D0 B4 D0 B8 D0 B0 D0 BF D0 B0 D0 B7 D0 BE D0 BD D0 B0 20 75 69 6E 74 38"}, // the message
    {84, "0A"},                                                                      // line feed
});

inline const std::string second = Bytes({
    {0, "D0 A7 D0 B8 D1 81 D0 BB D0 BE 3A 20"},           // "Число: "
    {12, "20"},                                           // separator
    {13, "32 30 30"},                                     // 200
    {16, "20"},                                           // separator
    {17, "20 D0 BE D1 88 D0 B8 D0 B1 D0 BA D0 B0 3A 20"}, // " ошибка: "
    {32, "20"},                                           // separator
    {33, "3C 6E 69 6C 3E"},                               // <nil>
    {38, "0A"},                                           // line feed
});

// Code points in UTF-8 text: every byte that does not continue a sequence.
inline std::size_t Characters(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text) {
        count += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
    }
    return count;
}

} // namespace report_lines
