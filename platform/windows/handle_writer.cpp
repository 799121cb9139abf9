/*
 * Writes through a Windows handle by one of two paths, picked by the flag the constructor sets.
 * The console path converts UTF-8 to UTF-16 and keeps writing until all units are taken or
 * progress stops; the file path makes a single WriteFile call. Both report their count in bytes,
 * so a console's count of units is converted back after a short write.
 */
#include "handle_writer.hpp"

#include <string>

namespace platform {
namespace {

std::error_code LastError()
{
    return {static_cast<int>(GetLastError()), std::system_category()};
}

int Utf8Length(const wchar_t* units, int count)
{
    // With no output buffer the call only measures: one Cyrillic letter, a single unit, gives 2.
    return WideCharToMultiByte(CP_UTF8, 0, units, count, nullptr, 0, nullptr, nullptr);
}

} // namespace

HandleWriter::HandleWriter(HANDLE handle) : handle_(handle)
{
    DWORD mode = 0;
    // Only the success of the call matters; the mode itself is not used.
    console_ = GetConsoleMode(handle_, &mode) != 0;
}

WriteResult HandleWriter::Write(std::string_view bytes)
{
    return console_ ? WriteToConsole(bytes) : WriteToFile(bytes);
}

WriteResult HandleWriter::WriteToConsole(std::string_view bytes)
{
    // MultiByteToWideChar treats a zero length as an error, so an empty text must succeed here.
    if (bytes.empty()) {
        return {};
    }
    const auto size = static_cast<int>(bytes.size());
    // The first call counts the units needed, and the second fills a buffer of exactly that size.
    const int units = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), size, nullptr, 0);
    if (units == 0) {
        return {0, LastError()};
    }
    std::wstring text(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), size, text.data(), units);

    DWORD taken = 0;
    std::error_code error;
    while (taken < text.size()) {
        DWORD now = 0;
        const auto rest = static_cast<DWORD>(text.size() - taken);
        if (WriteConsoleW(handle_, text.data() + taken, rest, &now, nullptr) == 0) {
            error = LastError();
            break;
        }
        if (now == 0) {
            break; // a console that takes nothing would keep us here for ever
        }
        taken += now;
    }
    if (taken == text.size()) {
        return {bytes.size(), {}};
    }
    // The rest of the line is lost; say how much of it got through.
    const auto written = static_cast<std::size_t>(Utf8Length(text.data(), static_cast<int>(taken)));
    // A stop without a system error still becomes a failure when fewer bytes were written than
    // asked.
    return error ? WriteResult{written, error} : ShortOrWhole(written, bytes.size());
}

WriteResult HandleWriter::WriteToFile(std::string_view bytes)
{
    DWORD written = 0;
    if (WriteFile(handle_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) == 0) {
        return {written, LastError()};
    }
    return ShortOrWhole(written, bytes.size());
}

} // namespace platform
