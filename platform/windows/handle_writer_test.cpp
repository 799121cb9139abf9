/*
 * Exercises HandleWriter on anonymous pipes, which are not consoles, so the text takes the file
 * path unchanged. Failures come from a pipe without a reader and from a null handle.
 */
#include "handle_writer.hpp"

#include <string>

#include <gtest/gtest.h>

namespace {

using platform::HandleWriter;

class Pipe {
public:
    Pipe() { EXPECT_NE(CreatePipe(&reader_, &writer_, nullptr, 0), 0); }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    ~Pipe()
    {
        CloseReader();
        CloseHandle(writer_);
    }

    [[nodiscard]] HANDLE writer() const { return writer_; }

    void CloseReader()
    {
        if (reader_ != nullptr) {
            CloseHandle(reader_);
            // Null marks the reader as closed, so the destructor does not close it again.
            reader_ = nullptr;
        }
    }

    std::string Read(DWORD size)
    {
        std::string bytes(size, '\0');
        DWORD read = 0;
        // A single read takes what is there, up to size, and would block on an empty pipe, so the
        // test must write first.
        EXPECT_NE(ReadFile(reader_, bytes.data(), size, &read, nullptr), 0);
        bytes.resize(read);
        return bytes;
    }

private:
    HANDLE reader_ = nullptr;
    HANDLE writer_ = nullptr;
};

TEST(HandleWriter, WritesTheBytesAsTheyAreToAPipe)
{
    Pipe pipe;
    HandleWriter out(pipe.writer());
    const auto result = out.Write("Число\n");

    // Five two-byte letters and the line feed make 11.
    EXPECT_EQ(result.bytes, 11U);
    EXPECT_FALSE(result.error);
    EXPECT_EQ(pipe.Read(64), "Число\n");
}

TEST(HandleWriter, ReportsFailuresAsErrors)
{
    Pipe broken;
    broken.CloseReader();
    EXPECT_TRUE(HandleWriter(broken.writer()).Write("x\n").error);

    const auto result = HandleWriter(nullptr).Write("x\n");
    EXPECT_EQ(result.bytes, 0U);
    EXPECT_EQ(result.error.value(), ERROR_INVALID_HANDLE);
}

} // namespace
