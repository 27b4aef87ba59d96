/*
 * Gives a test a real folder below the system's temporary one, emptied when the object is built
 * and deleted with all its contents when it goes, and helpers that write and read whole files in
 * it.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <unistd.h>

namespace vz {

/// A folder of its own for each test, removed with it.
class ScratchFolder {
public:
    ScratchFolder() {
        // There is test info only while a test runs, so build this in a fixture or a test body,
        // never as a global.
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps parallel runs apart. Use one per test: a second would get the same
        // path and empty the first.
        path_ = std::filesystem::temp_directory_path() / (std::string("vazeroz-") + test->test_suite_name() + "-" +
                                                          test->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path_); }

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    [[nodiscard]] std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

    void put(std::string_view name, std::string_view bytes) const {
        const auto file = path_ / name;
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so the file is closed before put() returns.
        std::ofstream(file, std::ios::binary) << bytes;
    }

    [[nodiscard]] std::string take(std::string_view name) const {
        // A file that cannot be opened reads as empty text.
        std::ifstream stream(path_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path path_;
};

} // namespace vz
