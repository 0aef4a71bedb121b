/*
 * Base class of the tests that load and save drawings. The constructor registers the stream types
 * and prepares window and directory before a test body runs; the destructor deletes the directory
 * with its files. Tests hand the box to the load and save calls and read the recorded messages
 * afterwards.
 */
#pragma once
// A document on an 800 × 600 window, a message box that records what it shows, and a fresh
// directory for the files of one test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "files/geo_document.h"
#include "files/geo_format.h"
#include "settings/display_settings.h"
#include "support/queued_box.h"

class TFilesTest : public ::testing::Test {
  protected:
    TFilesTest() : document(settings) {
        // Runs again for each test, as every test gets its own fixture object.
        RegisterGeoStreamTypes();
        document.Context().area = {800, 600};
        dir = std::filesystem::temp_directory_path() /
              ("orthex_files_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier run that was broken off may have left files under the same process id and
        // test name.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~TFilesTest() override { std::filesystem::remove_all(dir); }

    std::string Path(const std::string& name) const { return (dir / name).string(); }
    void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) const {
        // Opening truncates, so a test can write one name again and again, even with shorter
        // content.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    static std::vector<std::uint8_t> ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The texts of the boxes shown, in order.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& shown : box.shown) {
            texts.push_back(shown.text);
        }
        return texts;
    }

    // Must stay declared before the document, which is constructed from it; members are
    // initialised in order of declaration.
    TDisplaySettings settings;
    TGeoDocument document;
    TQueuedBox box;
    std::filesystem::path dir;
};
