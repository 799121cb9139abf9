/*
 * Decodes hex pieces into one string, throwing if a piece's offset differs from the byte count so
 * far.
 */
#include "report_lines.hpp"

#include <charconv>
#include <stdexcept>

namespace report_lines {

std::string Bytes(std::initializer_list<Piece> pieces)
{
    std::string bytes;
    for (const Piece& piece : pieces) {
        if (piece.offset != bytes.size()) {
            throw std::logic_error("report line piece out of place");
        }
        // Each byte takes two digits and a space: "D0 A7" is read at 0 and 3.
        for (std::size_t i = 0; i < piece.hex.size(); i += 3) {
            unsigned value = 0;
            std::from_chars(piece.hex.data() + i, piece.hex.data() + i + 2, value, 16);
            bytes += static_cast<char>(value);
        }
    }
    return bytes;
}

} // namespace report_lines
