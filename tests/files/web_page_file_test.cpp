// The web page file: the template filled in one pass, the drawing embedded as base64, and the
// program's own message when the bundle beside the program is missing.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "files/web_page_file.h"
#include "files/windowless_load.h"
#include "model/geo_object.h"
#include "platform/strings.h"
#include "support/temp_cwd.h"

namespace {

// Base64 takes bytes and a length, so the text goes in without its terminating zero.
std::string Encoded(const std::string& text) {
    return Base64(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class TWebPageFile : public TempCwd {
  protected:
    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the next step reads it.
        std::ofstream(Path(name), std::ios::binary) << text;
    }
    void MakeBundle() {
        std::filesystem::create_directories(Path("web"));
        Write("web/page.html",
              "<title>@TITLE@</title>@TEXT_REPLAY@|@GEO_BASE64@|<script>@MODULE@</script>|"
              "@FONT_BOLD@|\"@TEXT_NOT_SHOWN@\"|a@b");
        // The module holds a placeholder of its own, which would be replaced if inserted text were
        // scanned again.
        Write("web/orthex_web.js", "var m = \"@TITLE@\";");
        Write("web/LiberationSans-Regular.woff2", "R");
        Write("web/LiberationSans-Bold.woff2", "B");
    }
};

}  // namespace

// The lengths cover each padding case. The last pair has bytes above 127: FF FE splits into 63, 63
// and 56, giving "//4" and one equals sign.
TEST(Base64, EncodesTheStandardVectors) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe", "//4="},
    };
    for (const auto& [plain, coded] : cases) {
        EXPECT_EQ(Encoded(plain), coded) << plain;
    }
}

TEST(FillTemplate, ReplacesKnownNamesOnceAndLeavesOtherAtSigns) {
    // The value of X looks like a placeholder but stays as it is, while the @Y@ of the template
    // becomes 2.
    EXPECT_EQ(FillTemplate("a@X@b@Y@c", {{"X", "@Y@"}, {"Y", "2"}}), "a@Y@b2c");
    // "host " is no known name, so the first sign stays and the second is still free to open @X@.
    EXPECT_EQ(FillTemplate("mail@host @X@", {{"X", "1"}}), "mail@host 1");
    EXPECT_EQ(FillTemplate("@", {}), "@");
    EXPECT_EQ(FillTemplate("@@X@", {{"X", "1"}}), "@1");
}

TEST_F(TWebPageFile, HoldsTheDrawingModuleFontsAndTextsOfTheProgram) {
    MakeBundle();
    std::ostringstream err;
    TStreamBox box(err);
    // The zero byte must not end the data, and 255 must not be taken as negative.
    const std::vector<std::uint8_t> geo = {'G', 'E', 'O', 0, 1, 2, 255};
    ASSERT_TRUE(WriteWebPage(geo, "A<B>.GEO", Path("out.html"), Path("web"), box));
    EXPECT_EQ(err.str(), "");
    const std::string page = ReadAll(Path("out.html"));
    EXPECT_EQ(page, "<title>A&lt;B&gt;.GEO</title>" + LoadText(1708) + "|" +
                        Base64(geo.data(), geo.size()) + "|<script>var m = \"@TITLE@\";</script>|" +
                        Encoded("B") + "|\"" + LoadText(1709) + "\"|a@b");
}

TEST_F(TWebPageFile, AMissingBundleIsReportedWithItsPathAndWritesNothing) {
    MakeBundle();
    // The rest of the bundle stays, so the message has to name precisely this file.
    std::filesystem::remove(Path("web/orthex_web.js"));
    std::ostringstream err;
    TStreamBox box(err);
    EXPECT_FALSE(WriteWebPage({1, 2}, "X.GEO", Path("out.html"), Path("web"), box));
    EXPECT_EQ(err.str(), LoadText(449) + ": " +
                             FillFormat(LoadText(1710), {Path("web") + "/orthex_web.js"}) + "\n");
    // The bundle must be read before the target is created, or an empty page would remain.
    EXPECT_FALSE(std::filesystem::exists(Path("out.html")));
}

TEST_F(TWebPageFile, AnUnwritableTargetIsReported) {
    MakeBundle();
    std::ostringstream err;
    TStreamBox box(err);
    // The bundle is complete here, so only the missing directory can cause the message.
    EXPECT_FALSE(WriteWebPage({1}, "X.GEO", Path("no/such/dir/out.html"), Path("web"), box));
    EXPECT_EQ(err.str(), LoadText(449) + ": " + LoadText(457) + "\n");
}
