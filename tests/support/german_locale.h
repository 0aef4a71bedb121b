#pragma once
// The German locale, with its decimal comma, for the life of a test: what a user's desktop
// session gives the program once Qt has called setlocale. The set-up script generates it.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

class GermanLocale : public testing::Test {
  protected:
    void SetUp() override {
        const char* old = std::setlocale(LC_ALL, nullptr);
        old_ = old != nullptr ? old : "C";
        ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
            << "locale de_DE.UTF-8 missing: run scripts/setup.sh";
        // The locale is in effect for the C library's own formatting.
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", 1.5);
        ASSERT_EQ(std::string(text), "1,5");
    }
    void TearDown() override { std::setlocale(LC_ALL, old_.c_str()); }

  private:
    std::string old_;
};
