/*
 * Checks the parser for the help source, the loading from disk, and the delivered help file
 * itself. The source becomes topics found by number, each with a title and blocks made of spans,
 * and a span is either plain text or a link with a target number. Malformed lines do not stop the
 * parser; they end up in Problems() with their kind and line. The tests on the delivered file
 * share one loaded copy and demand that it has no problems, knows the listed contexts and is fully
 * linked from topic 161.
 */
#include "platform/help_file.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

// Writes a block as one string with links as <target:text>, so a single comparison covers the
// wording and the borders of the links. A negative target marks plain text.
std::string Plain(const THelpBlock& block) {
    std::string text;
    for (const THelpSpan& span : block.spans) {
        text += span.target >= 0 ? "<" + std::to_string(span.target) + ":" + span.text + ">"
                                 : span.text;
    }
    return text;
}

TEST(HelpFileParse, ReadsTopicsBlocksAndLinks) {
    // The source mixes both kinds of line end on purpose and puts a tab after one @topic. Topic
    // 101 comes after the links to it, so a bare [[101]] can get its title only once the topics
    // have been read. A comment line inside a paragraph does not split it, and a line break inside
    // a link becomes a blank.
    const THelpFile file = THelpFile::Parse(
        "# Kommentar vor dem ersten Thema\n"
        "@topic 161 Index\r\n"
        "== Datei\r\n"
        "- [[101]] und\r\n"
        "  [[102|Laden]]\r\n"
        "- zweiter Punkt\n"
        "\n"
        "Ein Absatz\n"
        "# Kommentar mitten im Absatz\n"
        "über zwei Zeilen mit [[101|Verweis\n"
        "über den Zeilenumbruch]].\n"
        "@topic\t101  Neue Zeichnung \n"
        "Text.\n"
        "@topic 102 Laden\n");

    ASSERT_TRUE(file.Problems().empty());
    ASSERT_EQ(file.Topics().size(), 3u);
    const THelpTopic* index = file.Find(161);
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->title, "Index");
    ASSERT_EQ(index->blocks.size(), 4u);
    EXPECT_EQ(index->blocks[0].kind, THelpBlockKind::Heading);
    EXPECT_EQ(Plain(index->blocks[0]), "Datei");
    EXPECT_EQ(index->blocks[1].kind, THelpBlockKind::Item);
    // [[101]] takes the target's title; the indented line continues the item.
    EXPECT_EQ(Plain(index->blocks[1]), "<101:Neue Zeichnung> und <102:Laden>");
    EXPECT_EQ(index->blocks[2].kind, THelpBlockKind::Item);
    EXPECT_EQ(index->blocks[3].kind, THelpBlockKind::Paragraph);
    // Lines count from 1, with comments and directives included, and a block carries the line
    // where it starts: "Ein Absatz" is the eighth.
    EXPECT_EQ(index->blocks[3].line, 8);
    EXPECT_EQ(Plain(index->blocks[3]),
              "Ein Absatz über zwei Zeilen mit <101:Verweis über den Zeilenumbruch>.");

    ASSERT_NE(file.Find(101), nullptr);
    EXPECT_EQ(file.Find(101)->title, "Neue Zeichnung");
    // A topic without text is no problem; it just has no blocks.
    EXPECT_TRUE(file.Find(102)->blocks.empty());
    EXPECT_EQ(file.Find(0), nullptr);
}

TEST(HelpFileParse, MalformedLinesAreSkippedAndReported) {
    struct Case {
        const char* source;
        THelpProblemKind kind;
        int line;
        std::set<int> topics;   // what is still read
        const char* text_of_5;  // plain text of topic 5's first block, when it exists
    };
    // Each source holds exactly one mistake. A bad @topic line takes the text below it along
    // without a second report, and a duplicate topic leaves the first one in force. The highest
    // topic number is below 32768. Unclosed links and bad targets stay as plain text, whereas a
    // link to a topic that does not exist stays a link and shows its number, as in <9:9>.
    const Case cases[] = {
        {"Vorspann\n@topic 5 A\nx\n", THelpProblemKind::TextOutsideTopic, 1, {5}, "x"},
        {"@topic 5 A\nx\n@seite 6\ny\n", THelpProblemKind::UnknownDirective, 3, {5}, "x"},
        {"@topic fünf A\nx\n@topic 5 A\ny\n", THelpProblemKind::BadTopicNumber, 1, {5}, "y"},
        {"@topic 32768 A\nx\n@topic 5 A\ny\n", THelpProblemKind::BadTopicNumber, 1, {5}, "y"},
        {"@topic -1 A\nx\n", THelpProblemKind::BadTopicNumber, 1, {}, nullptr},
        {"@topic 7\nx\n@topic 5 A\ny\n", THelpProblemKind::MissingTitle, 1, {5}, "y"},
        {"@topic 5 A\nx\n@topic 5 B\ny\n", THelpProblemKind::DuplicateTopic, 3, {5}, "x"},
        {"@topic 5 A\nvor [[5|offen\n", THelpProblemKind::UnclosedLink, 2, {5}, "vor [[5|offen"},
        {"@topic 5 A\n[[x|y]] z\n", THelpProblemKind::BadLinkTarget, 2, {5}, "[[x|y]] z"},
        {"@topic 5 A\n\n[[9]] z\n", THelpProblemKind::MissingLinkTarget, 3, {5}, "<9:9> z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const THelpFile file = THelpFile::Parse(c.source);
        ASSERT_EQ(file.Problems().size(), 1u);
        EXPECT_EQ(file.Problems()[0].kind, c.kind);
        EXPECT_EQ(file.Problems()[0].line, c.line);
        std::set<int> topics;
        for (const auto& entry : file.Topics()) {
            topics.insert(entry.first);
        }
        EXPECT_EQ(topics, c.topics);
        // The source with topic -1 yields no topic 5, so Find(5) must not be dereferenced there.
        if (c.text_of_5) {
            ASSERT_FALSE(file.Find(5)->blocks.empty());
            EXPECT_EQ(Plain(file.Find(5)->blocks[0]), c.text_of_5);
        }
    }
}

TEST(HelpFileLoad, MissingOrUnreadableFileGivesNothing) {
    // The process number keeps test runs going on at the same time out of each other's directory.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("orthex_help_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    EXPECT_FALSE(THelpFile::Load((dir / "FEHLT.HLP").string()));
    EXPECT_FALSE(THelpFile::Load(dir.string()));

    // An old editor may have saved the file in Windows-1252; a BOM is ignored.
    const std::filesystem::path cp1252 = dir / "ALT.HLP";
    // The literal is split because a hex escape takes in every hex digit that follows: without the
    // break, the e would become part of \xDF. The temporary stream closes at the end of the
    // statement, so the file is complete before Load reads it.
    std::ofstream(cp1252, std::ios::binary) << "@topic 1 Gr\xFC\xDF"
                                               "e\nL\xE4nge\n";
    const std::filesystem::path bom = dir / "BOM.HLP";
    std::ofstream(bom, std::ios::binary) << "\xEF\xBB\xBF@topic 2 Größe\n";
    const std::optional<THelpFile> old = THelpFile::Load(cp1252.string());
    const std::optional<THelpFile> marked = THelpFile::Load(bom.string());
    // The directory goes before the assertions, so a failing ASSERT cannot leave it behind.
    std::filesystem::remove_all(dir);

    ASSERT_TRUE(old);
    ASSERT_NE(old->Find(1), nullptr);
    EXPECT_EQ(old->Find(1)->title, "Grüße");
    EXPECT_EQ(Plain(old->Find(1)->blocks.at(0)), "Länge");
    ASSERT_TRUE(marked);
    ASSERT_NE(marked->Find(2), nullptr);
    EXPECT_EQ(marked->Find(2)->title, "Größe");
}

// The delivered help file.
class DeliveredHelpFile : public testing::Test {
  protected:
    // Runs once before the first test of the suite. Load may give nothing, which is why each test
    // asserts file_ before using it.
    static void SetUpTestSuite() {
        file_ = THelpFile::Load(ORTHEX_SOURCE_DIR "/res/help/ORTHEX.HLP.txt");
    }
    static std::optional<THelpFile> file_;
};
std::optional<THelpFile> DeliveredHelpFile::file_;

TEST_F(DeliveredHelpFile, HasATopicForEveryContextTheProgramCanAskFor) {
    ASSERT_TRUE(file_);
    // The list is kept by hand: a new context is covered only when its number is added here too.
    const std::vector<int> contexts = {
        // Menu HAUPTMENUE, pop-up by pop-up.
        101, 102, 103, 104, 105, 106, 107,                                // Datei
        203, 204, 201, 113, 112, 114, 119, 115, 116, 117, 118,            // Bearbeiten
        121, 109, 149, 126, 127, 125, 131, 154,                           // Zeichnen
        132, 134, 133, 122, 128, 123, 135, 136, 137, 138, 139, 124, 129,  // Konstruieren
        156, 155, 157, 241, 242, 244, 243,                                // Messen
        141, 147, 142, 143, 144,                                          // Makro
        158, 159, 152, 153, 151, 92, 90, 91, 231,                         // Verschiedenes
        161, 162, 163, 164, 165, 166, 169,                                // Hilfe
        // Toolbar commands without a menu item: segment length (Ctrl on page 4).
        89,
        // Help on help; F1 in modes without a menu item: angle line at angle 0, measures into
        // a term dialog, moving a label, base objects blinking, macro run, macro help dialog.
        0, 39, 94, 1, 3, 145, 146};
    for (int context : contexts) {
        EXPECT_NE(file_->Find(context), nullptr) << "no topic " << context;
    }
}

TEST_F(DeliveredHelpFile, IsWellFormedAndEveryLinkHasATarget) {
    ASSERT_TRUE(file_);
    // A link without a target is reported by the parser as MissingLinkTarget, so this loop checks
    // the links as well.
    for (const THelpProblem& problem : file_->Problems()) {
        ADD_FAILURE() << "line " << problem.line << ": problem " << static_cast<int>(problem.kind);
    }
    for (const auto& [context, topic] : file_->Topics()) {
        EXPECT_FALSE(topic.blocks.empty()) << "empty topic " << context;
    }
}

TEST_F(DeliveredHelpFile, IndexLinksEveryTopic) {
    ASSERT_TRUE(file_);
    const THelpTopic* index = file_->Find(161);
    ASSERT_NE(index, nullptr);
    std::set<int> linked;
    for (const THelpBlock& block : index->blocks) {
        for (const THelpSpan& span : block.spans) {
            if (span.target >= 0) {
                linked.insert(span.target);
            }
        }
    }
    for (const auto& entry : file_->Topics()) {
        // The index need not link to itself. Other topics must be linked from it directly; a link
        // by way of a third topic does not count.
        if (entry.first != 161) {
            EXPECT_TRUE(linked.contains(entry.first)) << "index lacks topic " << entry.first;
        }
    }
}

}  // namespace
