#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

namespace testsupport {

// A fresh directory of its own under the system's temporary directory, removed with everything
// in it.
class TempDir {
public:
    TempDir()
    {
        static std::atomic<unsigned> counter{0};
        std::random_device random;
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        for (;;) {
            m_path = std::filesystem::temp_directory_path() /
                     ("kv-test-" + std::to_string(stamp) + '-' + std::to_string(random()) + '-' +
                      std::to_string(counter++));
            if (std::filesystem::create_directory(m_path)) {
                return;
            }
        }
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    TempDir(TempDir&&) = delete;
    TempDir& operator=(TempDir&&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }

    // The path as text, ending in the system's separator, ready to have a file name added.
    [[nodiscard]] std::string directory() const
    {
        return m_path.string() + static_cast<char>(std::filesystem::path::preferred_separator);
    }

    [[nodiscard]] std::string file(const std::string& name) const
    {
        return (m_path / name).string();
    }

    // Writes the bytes as they stand to the named file; returns its path.
    [[nodiscard]] std::string write(const std::string& name, const std::string& bytes) const
    {
        std::string path = file(name);
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            throw std::runtime_error("cannot write " + path);
        }
        return path;
    }

private:
    std::filesystem::path m_path;
};

} // namespace testsupport
