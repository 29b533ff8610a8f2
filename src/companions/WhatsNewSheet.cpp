/*
 * Builds the release notes dialog and turns the bundled Markdown into a styled, read-only
 * document. The constructor lays out header, notes and buttons, and hands the text of
 * UpdateCenter::whatsNew() to renderMarkdown(), which parses it, restyles the headings and sends
 * link clicks through a check of the address. The notes must be rendered before their height is
 * measured, since the browser is sized to its content.
 */
#include "companions/WhatsNewSheet.h"

#include "companions/UpdateCenter.h"
#include "store/Format.h"
#include "store/Loc.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/LinkedIn.h"
#include "ui/Maker.h"
#include "ui/OpenLink.h"
#include "ui/MascotView.h"
#include "ui/ProminentButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace kest {

namespace {

// A document that fetches nothing: an image in the notes shows as nothing at all.
class OfflineBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int type, const QUrl& name) override
    {
        // Only images are refused; other resource types still take the browser's own path.
        if (type == QTextDocument::ImageResource)
            return {};
        return QTextBrowser::loadResource(type, name);
    }
};

} // namespace

void WhatsNewSheet::renderMarkdown(QTextBrowser* view, const QString& markdown)
{
    // With both switches off, a click neither navigates the view nor starts the system browser. It
    // only emits anchorClicked, which the handler at the end of this function filters.
    view->setOpenLinks(false);
    view->setOpenExternalLinks(false);
    QTextDocument* doc = view->document();
    doc->setDefaultFont(Fonts::ui(13));
    doc->setIndentWidth(16);
    // Parsing comes after the font and indent are set and before the loop below, which needs the
    // finished blocks.
    doc->setMarkdown(markdown, QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub
                                                               | QTextDocument::MarkdownNoHTML));
    // Headings as the app's other notes show them: small, bold and blue, not a page title.
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        QTextBlockFormat bf = block.blockFormat();
        if (bf.headingLevel() > 0) {
            bf.setTopMargin(6);
            bf.setBottomMargin(2);
            cursor.setBlockFormat(bf);
            cursor.select(QTextCursor::BlockUnderCursor);
            QTextCharFormat cf;
            cf.setFont(Fonts::ui(14, QFont::Bold));
            // The Markdown importer enlarges headings through this adjustment, which would change
            // the size set by the font above, so it goes back to 0.
            cf.setProperty(QTextFormat::FontSizeAdjustment, 0);
            cf.setForeground(Brand::blue());
            cursor.mergeCharFormat(cf);
        } else {
            bf.setBottomMargin(3);
            cursor.setBlockFormat(bf);
        }
    }
    // Each call adds one more connection, so render into a view once; otherwise a single click
    // would open its link several times. Addresses that are neither web nor mail are ignored.
    QObject::connect(view, &QTextBrowser::anchorClicked, view, [view](const QUrl& url) {
        if (LinkedIn::isWebAddress(url) || LinkedIn::isMailAddress(url))
            openLink(url, view);
    });
}

WhatsNewSheet::WhatsNewSheet(const QString& version, std::function<void()> onDone, QWidget* parent)
    : QDialog(parent)
{
    setWindowModality(Qt::WindowModal);
    setWindowTitle(format(L(QStringLiteral("What's new in Kestrin %@")), version));
    setFixedWidth(480);

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(24, 24, 24, 24);
    col->setSpacing(16);

    auto* header = new QHBoxLayout;
    header->setSpacing(14);
    header->addWidget(new MascotView(Mascot::nudge, 90, true, this), 0, Qt::AlignVCenter);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(3);
    auto* title = new QLabel(format(L(QStringLiteral("What's new in Kestrin %@")), version), this);
    // The version is part of this text, so the label shows it literally instead of reading it as
    // rich text.
    title->setTextFormat(Qt::PlainText);
    title->setFont(Fonts::ui(20, QFont::Bold));
    title->setWordWrap(true);
    auto* thanks = new QLabel(L(QStringLiteral("Thanks for keeping Kestrin up to date.")), this);
    thanks->setWordWrap(true);
    QPalette pal = thanks->palette();
    pal.setColor(QPalette::WindowText, Colors::secondary(this));
    thanks->setPalette(pal);
    titles->addStretch(1);
    titles->addWidget(title);
    titles->addWidget(thanks);
    titles->addStretch(1);
    header->addLayout(titles, 1);
    col->addLayout(header);

    m_notes = new OfflineBrowser(this);
    m_notes->setFrameShape(QFrame::NoFrame);
    m_notes->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_notes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_notes->viewport()->setAutoFillBackground(false);
    m_notes->setStyleSheet(QStringLiteral("QTextBrowser { background: transparent; }"));
    m_notes->setFont(Fonts::ui(13));
    renderMarkdown(m_notes, UpdateCenter::whatsNew());
    // As tall as the notes, up to 260; longer notes scroll.
    m_notes->document()->setTextWidth(480 - 48);
    // The text is wrapped at 432, the dialog's 480 less two side margins of 24, because the height
    // depends on the wrapping. A document 100 high gives 104, one 400 high stops at 260, and
    // almost empty notes still get 24.
    const int height = qMin(260, int(m_notes->document()->size().height()) + 4);
    m_notes->setFixedHeight(qMax(height, 24));
    col->addWidget(m_notes);

    auto* buttons = new QHBoxLayout;
    auto* follow = new QPushButton(L(QStringLiteral("Follow on LinkedIn")), this);
    // Push buttons in a dialog are auto-default, so without this Enter would press this button
    // while it has the focus, instead of Done.
    follow->setAutoDefault(false);
    connect(follow, &QPushButton::clicked, this, [this] { openLink(Maker::linkedIn(), this); });
    follow->setVisible(!Maker::linkedIn().isEmpty()); // nowhere to follow in a build without a profile
    buttons->addWidget(follow);
    buttons->addStretch(1);
    m_done = new ProminentButton(L(QStringLiteral("Done")), {}, ProminentButton::Kind::prominent, Brand::blue(), this);
    m_done->setDefault(true);
    m_done->setAutoDefault(true);
    // accept() comes first so that the sheet is already hidden when onDone runs. An empty onDone
    // is allowed and skipped.
    connect(m_done, &QPushButton::clicked, this, [this, onDone = std::move(onDone)] {
        accept();
        if (onDone)
            onDone();
    });
    buttons->addWidget(m_done);
    col->addLayout(buttons);
}

} // namespace kest
