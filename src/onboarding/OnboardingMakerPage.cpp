#include "onboarding/OnboardingView.h"

#include "store/Format.h"
#include "store/Loc.h"
#include "ui/MarkdownBlock.h"
#include "ui/Brand.h"
#include "ui/Card.h"
#include "ui/Maker.h"
#include "ui/MakerCard.h"

#include <QLabel>
#include <QVBoxLayout>

// The wizard's last page where the build names its maker: who makes Kestrin, and where to
// follow the news of it.

namespace kest {

namespace {

// A name set into Markdown stays the name: its own asterisks or backticks are text.
QString escapeMarkdown(const QString& text)
{
    QString out;
    for (QChar c : text) {
        if (c == u'\\' || c == u'*' || c == u'`' || c == u'_' || c == u'[' || c == u']')
            out += u'\\';
        out += c;
    }
    return out;
}

} // namespace

void OnboardingView::addMakerPage(QWidget* host, QVBoxLayout* col)
{
    col->addWidget(title(L(QStringLiteral("One more thing")), host));
    MarkdownBlock* made = body(format(L(QStringLiteral("Kestrin is made by **%@**. I love creating cool stuff, and I share "
                                                 "everything I build on LinkedIn, including every new version of Kestrin.")),
                               escapeMarkdown(Maker::name())),
                        host);
    made->setObjectName(QStringLiteral("madeBy"));
    col->addWidget(made);
    col->addWidget(body(L(QStringLiteral("Kestrin gets better every few weeks, and every new version is announced on my "
                                         "LinkedIn first. **Follow me so you know when an update is live.**")),
                        host));
    auto* frame = new Card(14, host);
    frame->setCornerRadius(14);
    QColor fill = Brand::blue();
    fill.setAlphaF(0.07);
    frame->setFill(fill);
    frame->content()->addWidget(new MakerCard(false, 72, frame));
    col->addSpacing(4);
    col->addWidget(frame);
}

} // namespace kest
