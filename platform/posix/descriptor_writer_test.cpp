/*
 * Runs DescriptorWriter against real descriptors: pipes, /dev/full and a number already closed.
 * The pipe helper owns both ends, can give up its reader early or be filled almost to the brim,
 * and is drained without blocking so that a test can compare what arrived.
 */
#include "descriptor_writer.hpp"

#include <array>
#include <cerrno>
#include <csignal>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using platform::DescriptorWriter;

class Pipe {
public:
    Pipe() { EXPECT_EQ(::pipe(ends_.data()), 0); }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    ~Pipe()
    {
        CloseReader();
        ::close(writer());
    }

    [[nodiscard]] int reader() const { return ends_[0]; }
    [[nodiscard]] int writer() const { return ends_[1]; }

    void CloseReader()
    {
        if (ends_[0] >= 0) {
            ::close(ends_[0]);
            // The -1 mark keeps the destructor from closing the same number twice.
            ends_[0] = -1;
        }
    }

    // Fills the pipe without blocking, then frees one page of it.
    void FillLeavingAPage()
    {
        ::fcntl(writer(), F_SETFL, O_NONBLOCK);
        const std::string page(4096, 'x');
        // Ends when a full pipe makes write return -1; in blocking mode the last write would wait
        // for ever.
        while (::write(writer(), page.data(), page.size()) > 0) {
        }
        std::string drained(page.size(), '\0');
        ASSERT_EQ(::read(reader(), drained.data(), drained.size()), static_cast<ssize_t>(drained.size()));
    }

    std::string ReadAvailable()
    {
        ::fcntl(reader(), F_SETFL, O_NONBLOCK);
        std::string all;
        std::array<char, 4096> buffer{};
        ssize_t n = 0;
        // The writing end is still open, so a blocking read on the emptied pipe would wait rather
        // than report an end of file.
        while ((n = ::read(reader(), buffer.data(), buffer.size())) > 0) {
            all.append(buffer.data(), static_cast<std::size_t>(n));
        }
        return all;
    }

private:
    std::array<int, 2> ends_{-1, -1};
};

TEST(DescriptorWriter, WritesTheBytesAsTheyAre)
{
    Pipe pipe;
    DescriptorWriter out(pipe.writer());
    const auto result = out.Write("Число\n");

    // Five Cyrillic letters of two bytes each, plus the line feed: 5 * 2 + 1 = 11.
    EXPECT_EQ(result.bytes, 11U);
    EXPECT_FALSE(result.error);
    EXPECT_EQ(pipe.ReadAvailable(), "Число\n");
}

TEST(DescriptorWriter, ReportsAPartialWriteAsAFailure)
{
    Pipe pipe;
    pipe.FillLeavingAPage();
    DescriptorWriter out(pipe.writer());

    // Three pages are more than the room left, so the non-blocking write can take only a part.
    const auto result = out.Write(std::string(std::size_t{3} * 4096, 'y'));

    EXPECT_GT(result.bytes, 0U);
    EXPECT_LT(result.bytes, 3U * 4096U);
    EXPECT_TRUE(result.error);
}

TEST(DescriptorWriter, ReportsFailuresAsErrors)
{
    // With the default action, the signal would end the test process before EPIPE could be
    // returned.
    std::signal(SIGPIPE, SIG_IGN);

    Pipe broken;
    broken.CloseReader();
    EXPECT_EQ(DescriptorWriter(broken.writer()).Write("x\n").error.value(), EPIPE);

    const int full = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    EXPECT_EQ(DescriptorWriter(full).Write("x\n").error.value(), ENOSPC);
    ::close(full);

    Pipe closed;
    // Closing a duplicate yields an invalid number while the pipe keeps its own writing end for
    // its destructor.
    const int descriptor = ::dup(closed.writer());
    ::close(descriptor);
    const auto result = DescriptorWriter(descriptor).Write("x\n");
    EXPECT_EQ(result.bytes, 0U);
    EXPECT_EQ(result.error.value(), EBADF);
}

} // namespace
