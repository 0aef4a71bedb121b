/*
 * Checks the matching of names against patterns with * and ?, and the listing of a directory as
 * matching files plus entries for moving elsewhere. A successful ListDirectory also changes the
 * current directory of the process, so the next relative path starts from there; a failed one must
 * leave it alone.
 */
#include "platform/dir_listing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_cwd.h"

namespace fs = std::filesystem;

namespace {

TEST(Wildcards, MatchAsTheFileTypesNeed) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // The pattern has to cover the whole name, so figur.geox fails. A * may stand for nothing, as
    // with .geo, but a ? needs exactly one character, so ac fails against a?c.
    const Case cases[] = {
        {"figur.geo", "*.geo", true},
        {"FIGUR.GEO", "*.geo", true},  // letters without case
        {"figur.geo", "*.GEO", true},
        {"figur.geox", "*.geo", false},
        {"figurgeo", "*.geo", false},
        {"a.b.geo", "*.geo", true},
        {".geo", "*.geo", true},
        {"abc", "a?c", true},
        {"ac", "a?c", false},
        {"abbbc", "a*b*c", true},
        {"abbbd", "a*b*c", false},
        {"", "*", true},
        {"x", "", false},
        {"ümlaut.geo", "*.GEO", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchesWildcards(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
    }
    EXPECT_TRUE(HasWildcards("sub/*.geo"));
    EXPECT_TRUE(HasWildcards("a?.geo"));
    EXPECT_FALSE(HasWildcards("sub/figur.geo"));
}

// Each test runs in a directory of its own, with HOME inside it.
class DirListing : public TempCwd {};

TEST_F(DirListing, FilesMatchThePatternSubdirectoriesAndDrivesFollow) {
    // The pattern filters files only: sub does not match and is still listed, and dir.geo matches
    // but counts as a directory. Names with a leading dot are left out of both lists, even
    // .hidden.geo.
    for (const char* f : {"b.geo", "A.GEO", "c.bmp", ".hidden.geo", "sub/x.geo", "Zeta/y.geo",
                          ".git/z.geo", "dir.geo/w.geo", "home/h.geo"}) {
        Touch(f);
    }
    const auto listing = ListDirectory("", "*.geo");
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->directory, dir_.string());
    EXPECT_EQ(listing->files, (std::vector<std::string>{"A.GEO", "b.geo"}));
    const std::string home = (dir_ / "home").string() + "/";
    // The parent comes first, then the subdirectories sorted without case (sub before Zeta, though
    // Z has the smaller byte value), then the root and the home directory in the place of drives.
    EXPECT_EQ(listing->directories, (std::vector<TDirEntry>{{"[..]", "../"},
                                                            {"[dir.geo]", "dir.geo/"},
                                                            {"[home]", "home/"},
                                                            {"[sub]", "sub/"},
                                                            {"[Zeta]", "Zeta/"},
                                                            {"[-/-]", "/"},
                                                            {"[-~-]", home}}));
}

TEST_F(DirListing, ListingMovesTheCurrentDirectoryAndAFailureDoesNot) {
    Touch("sub/deep/x.geo");
    ASSERT_TRUE(ListDirectory("sub", "*.geo"));
    EXPECT_EQ(fs::current_path(), dir_ / "sub");
    const auto deep = ListDirectory("deep/", "*.geo");
    ASSERT_TRUE(deep);
    EXPECT_EQ(deep->files, std::vector<std::string>{"x.geo"});
    EXPECT_EQ(fs::current_path(), dir_ / "sub" / "deep");

    EXPECT_FALSE(ListDirectory("missing", "*.geo"));
    EXPECT_FALSE(ListDirectory("x.geo", "*.geo"));  // a file is no directory
    EXPECT_EQ(fs::current_path(), dir_ / "sub" / "deep");

    // Going up two levels reaches dir_ only if the failed calls above really left the process in
    // sub/deep.
    ASSERT_TRUE(ListDirectory("../..", "*.geo"));
    EXPECT_EQ(fs::current_path(), dir_);
}

TEST_F(DirListing, TheRootHasNoParentEntry) {
    const auto root = ListDirectory("/", "*.geo");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->directory, "/");
    // front() on an empty vector is undefined, so this check has to stop the test first.
    ASSERT_FALSE(root->directories.empty());
    EXPECT_NE(root->directories.front().shown, "[..]");
}

}  // namespace
