/*
 * Saves the current directory and HOME, points both into a fresh directory and puts them back
 * afterwards. Both belong to the whole process, so two such tests cannot run at once in one
 * process.
 */
#pragma once
// A private directory per test that is also the current directory while the test runs, with
// HOME pointing inside it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class TempCwd : public testing::Test {
  protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        old_ = fs::current_path();
        dir_ = fs::temp_directory_path() /
               ("orthex_cwd_" + std::to_string(getpid()) + "_" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // Resolves symbolic links, so that Path and Cwd give the same spelling.
        dir_ = fs::canonical(dir_);
        fs::current_path(dir_);
        const char* home = std::getenv("HOME");
        oldHome_ = home != nullptr ? home : "";
        setenv("HOME", (dir_ / "home").c_str(), 1);
    }
    void TearDown() override {
        // The directory is left before it is deleted.
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(dir_);
        setenv("HOME", oldHome_.c_str(), 1);
    }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    void Touch(const std::string& name) const {
        std::filesystem::create_directories((dir_ / name).parent_path());
        std::ofstream(dir_ / name) << "x";
    }
    std::string Cwd() const { return std::filesystem::current_path().string(); }

    std::filesystem::path old_, dir_;
    std::string oldHome_;
};
