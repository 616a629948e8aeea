#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <poll.h>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/profile_string.h"
#include "tests/support/profile_vectors.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using testsupport::ProfileVector;
using VectorTable = testsupport::ProfileVectorTable;

const VectorTable& vectorTable()
{
    static const VectorTable table = testsupport::loadProfileVectors(KV_PROFILE_VECTORS);
    return table;
}

using testsupport::TempDir;

TEST(ProfileVectorFile, EveryRowDecodes)
{
    const VectorTable& table = vectorTable();
    EXPECT_TRUE(table.errors.empty()) << table.errors.front();
    EXPECT_FALSE(table.rows.empty());
}

class ProfileVectorTest : public ::testing::TestWithParam<ProfileVector> {};

TEST_P(ProfileVectorTest, ReadsFromRealFile)
{
    const ProfileVector& vector = GetParam();
    TempDir dir;
    const std::string path =
        vector.fileBytes ? dir.write("Option.ini", *vector.fileBytes) : dir.file("Option.ini");
    EXPECT_EQ(platform::ReadProfileString(path, vector.section, vector.key, vector.defaultValue),
              vector.expected);
}

INSTANTIATE_TEST_SUITE_P(Vectors, ProfileVectorTest, ::testing::ValuesIn(vectorTable().rows),
                         [](const ::testing::TestParamInfo<ProfileVector>& row) {
                             return row.param.name;
                         });

TEST(ProfileString, DirectoryYieldsDefault)
{
    TempDir dir;
    const std::string path = dir.file("Option.ini");
    fs::create_directory(path);
    EXPECT_EQ(platform::ReadProfileString(path, "General", "Version", "1.8"), "1.8");
}

// A FIFO would hold the reader, and with it the start of the program, until someone writes.
TEST(ProfileString, FifoYieldsDefaultWithoutWaitingForAWriter)
{
    TempDir dir;
    const std::string path = dir.file("Option.ini");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    auto read = std::async(std::launch::async, [&path] {
        return platform::ReadProfileString(path, "General", "Version", "1.8");
    });
    if (read.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        // Let the blocked reader go before failing.
        const int writer = ::open(path.c_str(), O_WRONLY);
        ::close(writer);
        ADD_FAILURE() << "the reader waited for a writer";
    }
    EXPECT_EQ(read.get(), "1.8");
}

TEST(ProfileString, UnreadableFileYieldsDefault)
{
    TempDir dir;
    const std::string path = dir.write("locked.ini", "[General]\r\nVersion=2.0\r\n");
    fs::permissions(path, fs::perms::none);
    if (std::ifstream(path).is_open()) {
        GTEST_SKIP() << "this user reads files without read permission (root), so no file here is "
                        "unreadable";
    }
    EXPECT_EQ(platform::ReadProfileString(path, "General", "Version", "1.8"), "1.8");
}

// Blanks inside a name are part of it, byte for byte; only those at its ends are dropped.
TEST(ProfileString, BlanksInsideNamesMustMatch)
{
    TempDir dir;
    const std::string path = dir.write(
        "Option.ini", "[my  sec]\r\nk=section\r\n[s]\r\nmy\tkey=tab\r\na b \t =spaced\r\n");
    EXPECT_EQ(platform::ReadProfileString(path, "my  sec", "k", "DEF"), "section");
    EXPECT_EQ(platform::ReadProfileString(path, "my sec", "k", "DEF"), "DEF");
    EXPECT_EQ(platform::ReadProfileString(path, "s", "my\tkey", "DEF"), "tab");
    EXPECT_EQ(platform::ReadProfileString(path, "s", "my key", "DEF"), "DEF");
    EXPECT_EQ(platform::ReadProfileString(path, "s", "a b", "DEF"), "spaced");
    EXPECT_EQ(platform::ReadProfileString(path, "s", "a b ", "DEF"), "spaced");
    EXPECT_EQ(platform::ReadProfileString(path, "s", "a  b", "DEF"), "DEF");
}

std::string toUtf16Le(const std::u16string& text)
{
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

// Text from a marked file is UTF-8, so the buffer limit never leaves half a character behind;
// unmarked bytes are cut where the limit falls, as the Windows service does.
TEST(ProfileString, LimitCutsMarkedTextAtCharacterBoundary)
{
    TempDir dir;
    const std::string value = std::string(2046, 'a') + "\xC3\xA9";
    const std::string marked = dir.write("marked.ini", "\xEF\xBB\xBF[s]\r\nk=" + value + "\r\n");
    EXPECT_EQ(platform::ReadProfileString(marked, "s", "k", "DEF"), std::string(2046, 'a'));

    // U+20AC takes three bytes in UTF-8.
    const std::string utf16 =
        dir.write("wide.ini", toUtf16Le(u"[s]\r\nk=" + std::u16string(2046, u'a') + u"\u20AC\r\n"));
    EXPECT_EQ(platform::ReadProfileString(utf16, "s", "k", "DEF"), std::string(2046, 'a'));

    const std::string plain = dir.write("plain.ini", "[s]\r\nk=" + value + "\r\n");
    EXPECT_EQ(platform::ReadProfileString(plain, "s", "k", "DEF"), std::string(2046, 'a') + "\xC3");
}

// The reader takes the file in pieces; a name, a value or a character split between two of them
// must read the same. The padding walks the split across every byte of the text that follows.
TEST(ProfileString, TextAcrossReadBoundaries)
{
    TempDir dir;
    for (std::size_t pad = 65500; pad < 65560; ++pad) {
        const std::string bytes =
            "[pad]\r\n;" + std::string(pad, '-') + "\r\n[s]\r\nkey=\"value\"\r\n";
        const std::string path = dir.write("split.ini", bytes);
        ASSERT_EQ(platform::ReadProfileString(path, "s", "key", "DEF"), "value") << pad;
    }
    // U+20AC, then U+1D11E as a surrogate pair, then a plain letter.
    const std::u16string value = u"\u20AC\U0001D11Ex";
    for (std::size_t pad = 32740; pad < 32780; ++pad) {
        const std::u16string text =
            u"[pad]\r\n;" + std::u16string(pad, u'-') + u"\r\n[s]\r\nk=" + value + u"\r\n";
        const std::string path = dir.write("split16.ini", toUtf16Le(text));
        ASSERT_EQ(platform::ReadProfileString(path, "s", "k", "DEF"),
                  "\xE2\x82\xAC\xF0\x9D\x84\x9Ex")
            << pad;
    }
}

TEST(ProfileString, LargeFile)
{
    TempDir dir;
    const std::string path = dir.file("large.ini");
    {
        std::ofstream out(path, std::ios::binary);
        out << "[General]\r\nVersion=2.0\r\n";
        const std::string line = "Entry=" + std::string(90, 'e') + "\r\n";
        for (std::size_t written = 0; written < std::size_t{15} * 1024 * 1024;
             written += line.size()) {
            out << line;
        }
        out << "Last=end\r\n[Other]\r\nk=v\r\n";
        ASSERT_TRUE(out.good());
    }
    EXPECT_EQ(platform::ReadProfileString(path, "General", "Version", "1.8"), "2.0");
    EXPECT_EQ(platform::ReadProfileString(path, "General", "Last", "none"), "end");
    EXPECT_EQ(platform::ReadProfileString(path, "Other", "k", "none"), "v");
    EXPECT_EQ(platform::ReadProfileString(path, "Missing", "k", "none"), "none");
}

// Runs work in a child process and gives what it returned, or nothing when it did not come back
// within the bound (the child is killed then): a reader that hangs does not take the test with it.
std::optional<std::string> inChildProcess(const std::function<std::string()>& work,
                                          std::chrono::seconds bound = std::chrono::seconds(60))
{
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        const std::string result = work();
        const bool written =
            ::write(pipe[1], result.data(), result.size()) == static_cast<ssize_t>(result.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(pipe[1]);
    std::string text;
    bool ended = false;
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (pid > 0 && std::chrono::steady_clock::now() < deadline) {
        pollfd ready{pipe[0], POLLIN, 0};
        if (::poll(&ready, 1, 100) < 0 && errno != EINTR) {
            break;
        }
        if (ready.revents == 0) {
            continue;
        }
        char buffer[4096];
        const ssize_t got = ::read(pipe[0], buffer, sizeof buffer);
        if (got <= 0) {
            ended = got == 0;
            break;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipe[0]);
    if (pid <= 0) {
        return std::nullopt;
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return text;
}

// Option.ini swapped for a FIFO and back while it is read, over and over: a check before the
// open cannot keep the FIFO out, and opening one for reading waits for a writer.
TEST(ProfileString, FileSwappedWithAFifoNeverHoldsTheReader)
{
    TempDir dir;
    const std::string path = dir.file("Option.ini");
    const std::string file = dir.write("file.ini", "[General]\r\nVersion=2.0\r\n");
    const std::string fifo = dir.file("fifo");
    const std::string next = dir.file("next");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(::link(file.c_str(), path.c_str()), 0);

    // Each swap is one rename, so the name never goes missing.
    std::atomic<bool> stop{false};
    std::thread swapper([&] {
        while (!stop) {
            for (const std::string* source : {&fifo, &file}) {
                if (::link(source->c_str(), next.c_str()) == 0) {
                    ::rename(next.c_str(), path.c_str());
                }
            }
        }
    });
    const auto counts = inChildProcess([&path] {
        int fromFile = 0;
        int fromFifo = 0;
        for (int i = 0; i < 300000; ++i) {
            const std::string value =
                platform::ReadProfileString(path, "General", "Version", "1.8");
            if (value == "2.0") {
                ++fromFile;
            } else if (value == "1.8") {
                ++fromFifo;
            } else {
                return "read " + value;
            }
        }
        return std::to_string(fromFile) + ' ' + std::to_string(fromFifo);
    });
    stop = true;
    swapper.join();
    ASSERT_TRUE(counts.has_value()) << "a read did not come back";
    int fromFile = -1;
    int fromFifo = -1;
    std::istringstream(*counts) >> fromFile >> fromFifo;
    EXPECT_GT(fromFile, 0) << *counts;
    EXPECT_GT(fromFifo, 0) << *counts << ": the swaps never met a read";
}

// A settings file is a few lines: a file longer than 16 MiB is something else and yields the
// default, wherever its value stands; one of exactly that length is read as any other.
TEST(ProfileString, FilesBeyondTheBudgetYieldTheDefault)
{
    constexpr off_t Budget = off_t{16} * 1024 * 1024;
    TempDir dir;
    const std::string path = dir.file("Option.ini");
    const std::string settings = "[General]\r\nVersion=2.0\r\n";
    // Sparse: the zeros before or after the settings take no disk.
    const auto lay = [&path](off_t size, const std::string& bytes, off_t at) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const bool made =
            fd >= 0 && ::ftruncate(fd, size) == 0 &&
            ::pwrite(fd, bytes.data(), bytes.size(), at) == static_cast<ssize_t>(bytes.size());
        ::close(fd);
        return made;
    };
    const auto settingsLast = [&](off_t size) {
        return lay(size, "\r\n" + settings, size - static_cast<off_t>(settings.size() + 2));
    };

    ASSERT_TRUE(settingsLast(Budget));
    EXPECT_EQ(platform::ReadProfileString(path, "General", "Version", "1.8"), "2.0");
    ASSERT_TRUE(settingsLast(Budget + 1));
    EXPECT_EQ(platform::ReadProfileString(path, "General", "Version", "1.8"), "1.8");
    ASSERT_TRUE(lay(off_t{1} << 40, settings, 0)) << "no sparse file of 1 TiB here";
    EXPECT_EQ(platform::ReadProfileString(path, "General", "Version", "1.8"), "1.8");
}

// A file that reports no size and never ends: it is read no further than the budget.
TEST(ProfileString, FileWithoutEndYieldsTheDefault)
{
    if (::access("/proc/self/pagemap", R_OK) != 0) {
        GTEST_SKIP() << "no /proc/self/pagemap to stand for a file without end";
    }
    TempDir dir;
    const std::string path = dir.file("Option.ini");
    fs::create_symlink("/proc/self/pagemap", path);
    const auto value = inChildProcess(
        [&path] { return platform::ReadProfileString(path, "General", "Version", "1.8"); },
        std::chrono::seconds(30));
    ASSERT_TRUE(value.has_value()) << "the read did not come back";
    EXPECT_EQ(*value, "1.8");
}

} // namespace
