/*
 * Lets a page without windows or dialogs drive the drawing core and read back pixels and JSON.
 * Load prepares the text output, the core and the document, and belongs before any pointer or
 * replay call. Input goes straight into the core, which draws into the shared buffer or, through
 * the host methods, asks for a repaint. Frame carries out a repaint that is due and tells the page
 * whether to copy the buffer again. The status fields and message lines that the core writes on
 * the way are kept as text for StatusJson.
 */
#include "web/web_page.h"

#include <limits>
#include <utility>

#include "construct/construct_modes.h"
#include "construct/dialog_rules_term.h"
#include "construct/keys.h"
#include "files/windowless_load.h"
#include "model/angle.h"
#include "model/measure_display.h"
#include "model/name_label.h"
#include "model/object_cast.h"
#include "platform/strings.h"
#include "web/json_text.h"

namespace {

constexpr int kFirstOwnObject = 5;
constexpr int kPromptBase = 400;

// The comma depends on the last character: right after '[' none is written. The string must
// therefore not be empty and must start with its bracket.
void AddNumbers(std::string& out, std::initializer_list<double> values) {
    for (const double v : values) {
        if (out.back() != '[') {
            out += ',';
        }
        out += JsonNumber(v);
    }
}

// The values that the object computes: positions, ends, radius, angle and measure.
std::string ObjectValues(const TGeoObject* o) {
    // The first matching class decides which numbers follow and in which order, so the reader
    // needs the object's kind to interpret them. An object of another class gives an empty array.
    std::string out = "[";
    if (const TBasePoint* p = AsPoint(o)) {
        AddNumbers(out, {p->x, p->y});
    } else if (const auto* c = dynamic_cast<const TCircle*>(o)) {
        AddNumbers(out, {c->ax, c->ay, c->bx, c->by, c->radius});
    } else if (const auto* s = dynamic_cast<const TSegment*>(o)) {
        AddNumbers(out, {s->ax, s->ay, s->bx, s->by});
    } else if (const auto* a = dynamic_cast<const TAngle*>(o)) {
        // Eight numbers: the three points as x, y pairs, then the start and end angle.
        AddNumbers(out, {a->px[0], a->py[0], a->px[1], a->py[1], a->px[2], a->py[2], a->startAngle,
                         a->endAngle});
    } else if (const auto* m = dynamic_cast<const TMeasureDisplay*>(o)) {
        AddNumbers(out, {m->posX, m->posY, m->textX, m->textY, m->value});
    } else if (const auto* l = dynamic_cast<const TNameLabel*>(o)) {
        AddNumbers(out, {l->posX, l->posY});
    }
    return out + "]";
}

}  // namespace

TWebPage::TWebPage(int width, int height, TGlyphSource& glyphs) : dc_(width, height, glyphs) {
    // TConstructDialogs is a private base, so this conversion works only inside the class. The
    // core gets a plain pointer; modes_ stays the owner.
    modes_ = std::make_unique<TConstructModes>(core_, *this, document_,
                                               static_cast<TConstructDialogs&>(*this));
    core_.SetModes(modes_.get());
}

// Members die in reverse order: modes_ before core_, and text_ before document_. The plain
// pointers to them are cleared first, so that nothing freed later reaches a dead object.
TWebPage::~TWebPage() {
    core_.SetModes(nullptr);
    document_.Context().textOutput = nullptr;
    document_.Context().output.dc = nullptr;
    text_.Release();
}

bool TWebPage::Load(const std::string& path) {
    text_.Setup(dc_);
    document_.Context().textOutput = text_.Ready() ? &text_ : nullptr;
    core_.SetUp(dc_.Width(), dc_.Height());
    // The text output and the core's size are set before the load. A failed load still shows the
    // prompt and asks for a repaint, so the page has a picture in either case.
    loaded_ = LoadWithoutWindow(path, document_, *this, {dc_.Width(), dc_.Height()});
    ShowPrompt(0);
    repaintDue_ = true;
    return loaded_;
}

void TWebPage::Pointer(TPointerKind kind, int x, int y, int keys) {
    const TMouseEvent event{x, y, keys};
    switch (kind) {
        case TPointerKind::Down:
            core_.LeftDown(event);
            break;
        case TPointerKind::Move:
            core_.MouseMove(event);
            break;
        case TPointerKind::Up:
            core_.LeftUp(event);
            break;
    }
    // Set without asking whether the event changed a pixel, so the next Frame returns true after
    // each pointer call.
    drawn_ = true;
}

int TWebPage::ReplayIndex() const {
    return core_.state.commandMode == kModeReplay ? core_.stepStart : -1;
}

// The replay is driven by keys as a user would: Escape leaves a running one, the command starts it
// anew, and each Return is one step. The loop also ends when the replay ends by itself, however
// many steps are left.
void TWebPage::ReplayTo(int steps) {
    if (core_.state.commandMode == kModeReplay) {
        core_.KeyDown(VK_ESCAPE, 0);
    }
    core_.Command(kModeReplay);
    replaySteps_ = 0;
    while (replaySteps_ < steps && core_.state.commandMode == kModeReplay) {
        core_.KeyDown(VK_RETURN, 0);
        ++replaySteps_;
    }
}

void TWebPage::Replay(TReplayStep step) {
    const bool running = core_.state.commandMode == kModeReplay;
    switch (step) {
        case TReplayStep::First:
            ReplayTo(0);
            break;
        case TReplayStep::Back:
            // There is no step backwards: after 4 steps, Back starts again and takes 3. At 0
            // steps, or outside a replay, it goes to the start.
            ReplayTo(running ? std::max(replaySteps_ - 1, 0) : 0);
            break;
        case TReplayStep::Forward:
            if (!running) {
                ReplayTo(0);
            } else if (ReplayIndex() < document_.Drawing().activeEnd) {
                // Outside a replay Forward only starts one, without a step. At activeEnd it does
                // nothing, because one more Return would leave the replay.
                core_.KeyDown(VK_RETURN, 0);
                ++replaySteps_;
            }
            break;
        case TReplayStep::Last: {
            if (!running) {
                ReplayTo(0);
            }
            // Up to the last object that is shown, not past it, which would end the replay.
            TDrawing& drawing = document_.Drawing();
            while (core_.state.commandMode == kModeReplay) {
                // Looks ahead for the next defined object: with stepStart at 7, object 8 undefined
                // and 9 defined, next becomes 9 and a Return is sent.
                int next = core_.stepStart + 1;
                while (next < drawing.activeEnd && !drawing.At(next)->IsDefined()) {
                    ++next;
                }
                // The search stops at activeEnd without testing that object, so it is tested here,
                // after the bounds that At needs.
                if (next > drawing.activeEnd || next >= drawing.Count() ||
                    !drawing.At(next)->IsDefined()) {
                    break;
                }
                core_.KeyDown(VK_RETURN, 0);
                ++replaySteps_;
            }
            break;
        }
        case TReplayStep::End:
            if (running) {
                core_.KeyDown(VK_ESCAPE, 0);
            }
            break;
    }
    drawn_ = true;
}

bool TWebPage::Frame() {
    if (repaintDue_) {
        repaintDue_ = false;
        Repaint();
    }
    // Reading the flag also clears it: a second call with nothing drawn in between returns false.
    return std::exchange(drawn_, false);
}

void TWebPage::Repaint() {
    dc_.Clear();
    core_.Paint(dc_);
    // The core can call this directly as well; clearing the flag spares the next Frame a second
    // repaint.
    repaintDue_ = false;
    drawn_ = true;
}

void TWebPage::ShowPrompt(int prompt) {
    SetStatusFieldText(1, LoadText(kPromptBase + prompt));
}

bool TWebPage::SetStatusFieldStart(int field, int) {
    if (field < 0 || field >= 4) {
        return false;
    }
    fieldOpen_[field] = true;
    return true;
}

bool TWebPage::SetStatusFieldText(int field, std::string_view text) {
    if (field < 0 || field >= 4) {
        return false;
    }
    // The text is stored whether or not the field is open; only closing the field depends on that.
    status_[field] = std::string(text);
    return true;
}

bool TWebPage::CloseStatusField(int field) {
    if (field < 0 || field >= 4 || !fieldOpen_[field]) {
        return false;
    }
    fieldOpen_[field] = false;
    status_[field].clear();
    return true;
}

int TWebPage::Show(const std::string& text, const std::string& caption, unsigned) {
    // Nothing waits for the user: the text is kept for the page and the caller gets OK at once,
    // whatever buttons it asked for.
    messages_.push_back(caption + ": " + text);
    return IDOK;
}

std::string TWebPage::ObjectsJson() {
    TDrawing& drawing = document_.Drawing();
    std::string out = "[";
    for (int i = 0; i < drawing.Count(); ++i) {
        const TGeoObject* o = drawing.At(i);
        if (i > 0) {
            out += ',';
        }
        // The values are written for undefined objects too, so a reader has to check "defined"
        // before using them.
        out += "{\"n\":" + std::to_string(o->Number()) + ",\"kind\":" + std::to_string(o->kind) +
               ",\"defined\":" + (o->IsDefined() ? "true" : "false") + ",\"v\":" + ObjectValues(o) +
               "}";
    }
    out += "]";
    return out;
}

std::string TWebPage::DescriptionJson() {
    std::string text;
    document_.Drawing().DescribeAll(text, std::numeric_limits<std::size_t>::max());
    std::string out = "[";
    int index = kFirstOwnObject;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            end = text.size();
        }
        if (out.size() > 1) {
            out += ',';
        }
        // The index is counted along the lines, not read from an object: the first line gets 5,
        // the second 6. It depends on one line per object, in drawing order.
        out += "{\"index\":" + std::to_string(index++) +
               ",\"text\":" + JsonString(std::string_view(text).substr(start, end - start)) + "}";
        // Skips the line end. After a last line without one, start passes the size and the loop
        // ends.
        start = end + 2;
    }
    return out + "]";
}

std::string TWebPage::StatusJson() {
    std::string watched = "[";
    for (auto& term : document_.watched) {
        // Null and empty slots leave no entry, so a position in this array is not the slot's
        // number.
        if (term && term->Status() != tsEmpty) {
            if (watched.size() > 1) {
                watched += ',';
            }
            watched += JsonString(WatchedValueText(*term, terms_));
        }
    }
    watched += "]";
    std::string messages = "[";
    for (const std::string& m : messages_) {
        if (messages.size() > 1) {
            messages += ',';
        }
        messages += JsonString(m);
    }
    messages += "]";
    return "{\"prompt\":" + JsonString(status_[1]) + ",\"readout\":" + JsonString(status_[2]) +
           ",\"replay\":" + std::to_string(ReplayIndex()) + ",\"watched\":" + watched +
           ",\"messages\":" + messages + ",\"loaded\":" + (loaded_ ? "true" : "false") + "}";
}
