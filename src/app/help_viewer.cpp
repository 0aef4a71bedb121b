/*
 * Shows topics of a help file as HTML in a window with links, a contents button and a way back.
 * Requests from outside go through ShowTopic, which opens the topic and brings the window to the
 * front; links and the back button call Open directly, as the window is already in use. Open keeps
 * current_ and history_ in step with the page shown. While a modal dialog is active the viewer
 * becomes its child, and an event filter brings it back to home_ when that dialog hides.
 */
#include "app/help_viewer.h"

#include <utility>

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/qt/screen_fit.h"
#include "platform/qt/title_space.h"
#include "platform/strings.h"

namespace {

constexpr int kContentsTopic = 161;
constexpr int kHelpOnHelpTopic = 0;
constexpr int kWindowTitle = 740;
constexpr int kContentsButton = 741;
constexpr int kBackButton = 742;

QString Text(int number) {
    return QString::fromStdString(LoadText(number));
}

QString Escaped(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

QString SpansToHtml(const std::vector<THelpSpan>& spans) {
    QString html;
    for (const THelpSpan& span : spans) {
        // A negative target marks plain text; 0 is a real topic, so the test must include it.
        if (span.target >= 0) {
            // The link is the bare topic number, which FollowLink turns back into a number. The
            // text is put in last, so a percent sign with a digit in it is not taken for a place
            // marker.
            html += QString("<a href=\"%1\">%2</a>").arg(span.target).arg(Escaped(span.text));
        } else {
            html += Escaped(span.text);
        }
    }
    return html;
}

QString TopicToHtml(const THelpTopic& topic) {
    QString html = "<h2>" + Escaped(topic.title) + "</h2>";
    bool inList = false;
    for (const THelpBlock& block : topic.blocks) {
        const bool item = block.kind == THelpBlockKind::Item;
        // The list opens and closes only where the kind changes: item, item, paragraph gives one
        // list of two entries, closed before the paragraph. A list still open at the end is closed
        // after the loop.
        if (item != inList) {
            html += item ? "<ul>" : "</ul>";
            inList = item;
        }
        const QString body = SpansToHtml(block.spans);
        switch (block.kind) {
            case THelpBlockKind::Heading:
                html += "<h3>" + body + "</h3>";
                break;
            case THelpBlockKind::Item:
                html += "<li>" + body + "</li>";
                break;
            case THelpBlockKind::Paragraph:
                html += "<p>" + body + "</p>";
                break;
        }
    }
    if (inList) {
        html += "</ul>";
    }
    return html;
}

}  // namespace

THelpViewer::THelpViewer(std::string helpPath, QWidget* parent)
    : QWidget(parent, Qt::Window), home_(parent), path_(std::move(helpPath)) {
    setWindowTitle(Text(kWindowTitle));
    KeepWideForTitle(*this);
    text_ = new QTextBrowser(this);
    // Otherwise the browser would try to load the topic number as a document; anchorClicked is
    // sent all the same.
    text_->setOpenLinks(false);
    contents_ = new QPushButton(Text(kContentsButton), this);
    contents_->setObjectName("contents");
    back_ = new QPushButton(Text(kBackButton), this);
    back_->setObjectName("back");
    back_->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents_);
    buttons->addWidget(back_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(text_);
    resize(560, 480);

    connect(text_, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& url) { FollowLink(url); });
    connect(contents_, &QPushButton::clicked, this, [this] { ShowContents(); });
    connect(back_, &QPushButton::clicked, this, [this] { GoBack(); });
}

bool THelpViewer::ShowTopic(int context) {
    if (!Open(context)) {
        return false;
    }
    ComeToFront();
    return true;
}

void THelpViewer::ComeToFront() {
    QWidget* modal = QApplication::activeModalWidget();
    // A modal dialog blocks input to other windows but not to its own children, so the viewer must
    // belong to it to be usable. Without one, or if the viewer itself is the modal window, the
    // owner is home_.
    QWidget* owner = modal != nullptr && modal != this ? modal : home_;
    if (owner != parentWidget()) {
        // Only a dialog carries the event filter, never home_, so it is removed just when leaving
        // a dialog.
        if (parentWidget() != home_ && parentWidget() != nullptr) {
            parentWidget()->removeEventFilter(this);
        }
        // setParent hides the window and may move it, so its place is put back afterwards and
        // show() follows below.
        const QRect place = geometry();
        setParent(owner, Qt::Window);
        setGeometry(place);
        if (owner != home_) {
            owner->installEventFilter(this);
        }
    }
    show();
    KeepOnScreen(*this);
    raise();
    activateWindow();
}

// Has to happen before the dialog is destroyed, because Qt deletes a widget's children along with
// it. A viewer that was closed stays hidden.
void THelpViewer::ReturnHome() {
    parentWidget()->removeEventFilter(this);
    const bool shown = isVisible();
    const QRect place = geometry();
    setParent(home_, Qt::Window);
    setGeometry(place);
    if (shown) {
        show();
    }
}

bool THelpViewer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && watched != home_ &&
        (event->type() == QEvent::Hide || event->type() == QEvent::Destroy)) {
        ReturnHome();
    }
    return QWidget::eventFilter(watched, event);
}

bool THelpViewer::ShowContents() {
    return ShowTopic(kContentsTopic);
}

bool THelpViewer::ShowHelpOnHelp() {
    return ShowTopic(kHelpOnHelpTopic);
}

bool THelpViewer::Quit() {
    // Closing only hides the window; clearing the history and current_ lets the next topic start
    // with nothing to go back to.
    close();
    history_.clear();
    current_ = -1;
    back_->setEnabled(false);
    return true;
}

bool THelpViewer::Open(int context) {
    const std::optional<THelpFile> file = THelpFile::Load(path_);
    const THelpTopic* topic = file ? file->Find(context) : nullptr;
    // A missing file or topic leaves the page, current_ and history_ as they were.
    if (!topic) {
        return false;
    }
    // Showing the same topic again adds nothing to the history. Opening 161, 5, 5 and 9 leaves 161
    // and 5 in it.
    if (current_ >= 0 && current_ != context) {
        history_.push_back(current_);
    }
    current_ = context;
    text_->setHtml(TopicToHtml(*topic));
    back_->setEnabled(!history_.empty());
    return true;
}

void THelpViewer::FollowLink(const QUrl& link) {
    bool number = false;
    const int context = link.toString().toInt(&number);
    // A link that is not a whole number is ignored.
    if (number) {
        Open(context);
    }
}

void THelpViewer::GoBack() {
    if (history_.empty()) {
        return;
    }
    const int previous = history_.back();
    history_.pop_back();
    const int shown = current_;
    current_ = -1;  // going back must not push the page we leave
    // If the earlier topic cannot be opened, both values are put back, so the history still fits
    // the page on view and the button stays enabled.
    if (!Open(previous)) {
        current_ = shown;
        history_.push_back(previous);
    }
    back_->setEnabled(!history_.empty());
}
