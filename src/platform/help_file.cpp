/*
 * Parses the help source into topics made of blocks and spans, and collects problems along the way
 * instead of stopping. Parse settles the encoding, then walks the lines and passes body text to a
 * builder, which joins continued lines and splits a block into text and links when the block
 * closes. Closing writes into the current topic, so a block has to be closed before the topic
 * changes. Link targets are checked in a second pass, once every topic is known.
 */
#include "platform/help_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/cp1252.h"

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr int kHighestContext = 32767;  // context numbers are 16-bit

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Decides the encoding of the whole source: a single bad sequence makes Parse treat all of it as
// Windows-1252. Lead bytes C0 and C1 are refused because they could only begin overlong forms.
bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        if (lead < 0x80) {
            extra = 0;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
        } else {
            return false;
        }
        // The sequence would run past the end of the text.
        if (i + extra >= text.size()) {
            return false;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += extra + 1;
    }
    return true;
}

std::optional<int> ParseContext(std::string_view digits) {
    // Five digits are enough for the highest number and keep the sum far from overflowing an int.
    // Signs and inner blanks are refused too, and leading zeros count as digits: "00161" gives
    // 161, "000161" nothing.
    if (digits.empty() || digits.size() > 5) {
        return std::nullopt;
    }
    int number = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        number = number * 10 + (c - '0');
    }
    if (number > kHighestContext) {
        return std::nullopt;
    }
    return number;
}

void AppendText(std::vector<THelpSpan>& spans, std::string_view text) {
    if (text.empty()) {
        return;
    }
    // Plain text is joined to a preceding plain span, so a refused link kept as text does not
    // break up the run around it. Text after a link starts a new span.
    if (!spans.empty() && spans.back().target < 0) {
        spans.back().text += text;
    } else {
        spans.push_back({std::string(text), -1});
    }
}

// Splits a block's joined text into plain and link spans. "See [[161|Index]] now" gives "See ", a
// link to 161 labelled "Index", and " now". The line given is where the block starts, so a problem
// in a continuation line is reported there.
std::vector<THelpSpan> ParseSpans(std::string_view text, int line,
                                  std::vector<THelpProblem>& problems) {
    std::vector<THelpSpan> spans;
    while (!text.empty()) {
        const std::size_t open = text.find("[[");
        if (open == std::string_view::npos) {
            AppendText(spans, text);
            break;
        }
        AppendText(spans, text.substr(0, open));
        const std::size_t close = text.find("]]", open + 2);
        if (close == std::string_view::npos) {
            problems.push_back({line, THelpProblemKind::UnclosedLink});
            // Without a closing "]]" no further link can be complete, so the rest, brackets
            // included, becomes text and the loop ends.
            AppendText(spans, text.substr(open));
            break;
        }
        const std::string_view inner = text.substr(open + 2, close - open - 2);
        const std::size_t bar = inner.find('|');
        const std::optional<int> target = ParseContext(Trim(inner.substr(0, bar)));
        if (target) {
            // The label stays empty for "[[119]]" as well as "[[119|]]"; Parse fills it in later,
            // when the target's title is known.
            const std::string_view label =
                bar == std::string_view::npos ? std::string_view() : Trim(inner.substr(bar + 1));
            spans.push_back({std::string(label), *target});
        } else {
            problems.push_back({line, THelpProblemKind::BadLinkTarget});
            AppendText(spans, text.substr(open, close + 2 - open));
        }
        text.remove_prefix(close + 2);
    }
    return spans;
}

// Collects the lines of one topic body into blocks.
class TBodyBuilder {
  public:
    explicit TBodyBuilder(std::vector<THelpProblem>& problems) : problems_(problems) {}

    // Closes any open block first, so consecutive list items become separate blocks.
    void Start(THelpBlockKind kind, std::string_view text, int line) {
        Close();
        kind_ = kind;
        text_ = text;
        line_ = line;
        open_ = true;
    }
    void Continue(std::string_view text) {
        // A source line break inside a block becomes one space.
        text_ += ' ';
        text_ += text;
    }
    bool IsOpen(THelpBlockKind kind) const { return topic_ && open_ && kind_ == kind; }
    // Finishes the open block into the current topic.
    void Close() {
        // Links are parsed only here, on the joined text, so a link may run over a line break.
        if (open_ && topic_) {
            topic_->blocks.push_back({kind_, ParseSpans(text_, line_, problems_), line_});
        }
        open_ = false;
        text_.clear();
    }
    void SetTopic(THelpTopic* topic) {
        // Must come before the pointer changes, or the last block of the old topic would land in
        // the new one.
        Close();
        topic_ = topic;
    }
    bool HasTopic() const { return topic_ != nullptr; }

  private:
    std::vector<THelpProblem>& problems_;
    // Not owned; points at a topic inside the file's map, or is null while no topic accepts text.
    THelpTopic* topic_ = nullptr;
    THelpBlockKind kind_ = THelpBlockKind::Paragraph;
    std::string text_;
    int line_ = 0;
    bool open_ = false;
};

}  // namespace

THelpFile THelpFile::Parse(std::string_view source) {
    THelpFile file;
    std::string decoded;
    if (source.starts_with(kBom)) {
        source.remove_prefix(kBom.size());
    }
    if (!IsValidUtf8(source)) {
        // The source is only a view, so decoded has to live until the end of the parse.
        decoded = Cp1252ToUtf8(source);
        source = decoded;
    }

    TBodyBuilder body(file.problems_);
    bool skipping = false;  // inside a topic whose header was refused
    int number = 0;
    while (!source.empty()) {
        const std::size_t end = source.find('\n');
        std::string_view line = source.substr(0, end);
        // The last line may lack a line feed; the whole remainder is then consumed, which ends the
        // loop.
        source.remove_prefix(end == std::string_view::npos ? source.size() : end + 1);
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // Skipped before the blank-line test, so a comment in the middle of a paragraph does not
        // split it.
        if (line.starts_with('#')) {
            continue;
        }
        if (line.starts_with('@')) {
            // Any directive ends the current topic, even one that is refused. Until a valid header
            // clears skipping, the text below is dropped without a further problem for each line.
            body.SetTopic(nullptr);
            skipping = true;
            const std::string_view rest = line.substr(1);
            // npos is the largest value, so the minimum picks whichever blank comes first and
            // stays npos when there is none.
            const std::size_t gap = std::min(rest.find(' '), rest.find('\t'));
            if (rest.substr(0, gap) != "topic") {
                file.problems_.push_back({number, THelpProblemKind::UnknownDirective});
                continue;
            }
            const std::string_view header =
                gap == std::string_view::npos ? std::string_view() : Trim(rest.substr(gap));
            const std::size_t split = std::min(header.find(' '), header.find('\t'));
            const std::optional<int> context = ParseContext(header.substr(0, split));
            const std::string_view title =
                split == std::string_view::npos ? std::string_view() : Trim(header.substr(split));
            if (!context) {
                file.problems_.push_back({number, THelpProblemKind::BadTopicNumber});
            } else if (title.empty()) {
                file.problems_.push_back({number, THelpProblemKind::MissingTitle});
            } else if (file.topics_.contains(*context)) {
                file.problems_.push_back({number, THelpProblemKind::DuplicateTopic});
            } else {
                // The entry is created only after all checks, so a refused header leaves no empty
                // topic behind. Map elements stay in place when others are added, so the builder
                // can keep the pointer.
                THelpTopic& topic = file.topics_[*context];
                topic.context = *context;
                topic.title = title;
                body.SetTopic(&topic);
                skipping = false;
            }
            continue;
        }
        const std::string_view text = Trim(line);
        if (text.empty()) {
            body.Close();
            continue;
        }
        if (!body.HasTopic()) {
            if (!skipping) {
                file.problems_.push_back({number, THelpProblemKind::TextOutsideTopic});
            }
            continue;
        }
        if (line.starts_with("==")) {
            body.Start(THelpBlockKind::Heading, Trim(line.substr(2)), number);
            // A heading is a single line; closing it at once makes the next line start a block of
            // its own.
            body.Close();
        } else if (line == "-" || line.starts_with("- ")) {
            body.Start(THelpBlockKind::Item, Trim(line.substr(1)), number);
        } else if (IsBlank(line.front()) && body.IsOpen(THelpBlockKind::Item)) {
            body.Continue(text);
        } else if (body.IsOpen(THelpBlockKind::Paragraph)) {
            body.Continue(text);
        } else {
            body.Start(THelpBlockKind::Paragraph, text, number);
        }
    }
    // The last block has no following line or directive to close it.
    body.Close();

    // Runs after all lines are read because a link may point to a topic further down.
    for (auto& [context, topic] : file.topics_) {
        for (THelpBlock& block : topic.blocks) {
            for (THelpSpan& span : block.spans) {
                if (span.target < 0) {
                    continue;
                }
                const THelpTopic* target = file.Find(span.target);
                if (!target) {
                    file.problems_.push_back({block.line, THelpProblemKind::MissingLinkTarget});
                }
                if (span.text.empty()) {
                    // A link without a label shows the target's title, or the bare number when
                    // that topic does not exist.
                    span.text = target ? target->title : std::to_string(span.target);
                }
            }
        }
    }
    // Missing targets are found last and blocks report their starting line, so the list is not yet
    // in source order. The stable sort keeps problems of the same line in the order they were
    // found.
    std::stable_sort(file.problems_.begin(), file.problems_.end(),
                     [](const THelpProblem& a, const THelpProblem& b) { return a.line < b.line; });
    return file;
}

std::optional<THelpFile> THelpFile::Load(const std::string& path) {
    std::error_code error;
    // Tested first because opening a directory as a stream can succeed on some platforms.
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return Parse(bytes);
}

const THelpTopic* THelpFile::Find(int context) const {
    const auto it = topics_.find(context);
    return it == topics_.end() ? nullptr : &it->second;
}
