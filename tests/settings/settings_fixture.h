/*
 * Gives each test an empty directory, the path of a settings file in it and helpers that write and
 * read files as raw bytes. A derived fixture with its own SetUp must call this one before it uses
 * ini_.
 */
#pragma once
// A private directory per test for settings files.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/queued_box.h"

class SettingsDir : public testing::Test {
  protected:
    void SetUp() override {
        // The process number and the test name keep tests apart that run at the same time in
        // several processes.
        dir_ = std::filesystem::temp_directory_path() /
               ("orthex_settings_" + std::to_string(getpid()) + "_" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run with the same name may have left.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        ini_ = Path("ORTHEX.INI");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    // Windows-1252 bytes.
    static void Put(const std::string& path, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // Binary mode keeps the bytes as given, including the "\r\n" that the tests compare.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void PutIni(const std::string& bytes) const { Put(ini_, bytes); }
    std::string IniBytes() const { return Bytes(ini_); }

    std::filesystem::path dir_;
    std::string ini_;
};
