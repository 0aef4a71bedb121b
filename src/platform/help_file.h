#pragma once
// The help file ORTHEX.HLP: topics keyed by context number, with links between them.
//
// Source form (UTF-8; a file that is not valid UTF-8 is read as Windows-1252):
//   # comment                       a whole line starting with '#'
//   @topic <number> <title>         starts a topic; its body runs to the next @topic
//   == <heading>                    a heading inside the body
//   - <item>                        a list item; indented lines that follow continue it
//   other lines                     paragraphs, separated by blank lines
// Links anywhere in the body or in a heading: [[161|Index]], or [[119]], which shows the title
// of the target topic.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A run of text; a link when target is 0 or above.
struct THelpSpan {
    std::string text;
    int target = -1;
};

enum class THelpBlockKind { Paragraph, Heading, Item };

struct THelpBlock {
    THelpBlockKind kind = THelpBlockKind::Paragraph;
    std::vector<THelpSpan> spans;
    int line = 0;  // where the block starts in the source
};

struct THelpTopic {
    int context = 0;
    std::string title;
    std::vector<THelpBlock> blocks;
};

enum class THelpProblemKind {
    TextOutsideTopic,   // body text before the first topic
    UnknownDirective,   // a line starting with '@' that is not @topic
    BadTopicNumber,     // missing, not a number, or above 32767; the topic is skipped
    MissingTitle,       // the topic is skipped
    DuplicateTopic,     // the first topic of that number is kept
    UnclosedLink,       // "[[" without "]]"; kept as plain text
    BadLinkTarget,      // the target is not a number; kept as plain text
    MissingLinkTarget,  // the link points at a topic that does not exist
};

struct THelpProblem {
    int line = 0;
    THelpProblemKind kind = THelpProblemKind::TextOutsideTopic;
};

class THelpFile {
  public:
    // Never fails: what cannot be read is skipped and listed in Problems().
    static THelpFile Parse(std::string_view source);
    // Nothing when the file cannot be read.
    static std::optional<THelpFile> Load(const std::string& path);

    // Null when there is no topic with this number.
    const THelpTopic* Find(int context) const;
    const std::map<int, THelpTopic>& Topics() const { return topics_; }
    const std::vector<THelpProblem>& Problems() const { return problems_; }

  private:
    std::map<int, THelpTopic> topics_;
    std::vector<THelpProblem> problems_;
};
