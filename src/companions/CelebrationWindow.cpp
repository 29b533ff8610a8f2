/*
 * Builds and shows the reward pop-up, one at a time. show() closes the previous panel, builds a
 * new one from the reward, places it, fades it in, plays the chime and starts the countdown. The
 * countdown and the card's button both end in close(), which lets go of the panel before closing
 * it; WA_DeleteOnClose then frees it. The reward is read while the panel is being built and isn't
 * kept. title() and rows() choose the wording apart from the widgets.
 */
#include "companions/CelebrationWindow.h"

#include "companions/Chime.h"
#include "companions/Confetti.h"
#include "companions/FloatingPanel.h"
#include "store/Format.h"
#include "store/KestData.h"
#include "store/Levels.h"
#include "store/Loc.h"
#include "ui/Brand.h"
#include "ui/Card.h"
#include "ui/Fonts.h"
#include "ui/MascotView.h"
#include "ui/ProminentButton.h"
#include "ui/Symbols.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QVBoxLayout>

namespace kest {

namespace {

// The panel is wider than its card, leaving (460 - 380) / 2 = 40 px on each side for the shadow
// and the confetti.
constexpr int kWidth = 460;
constexpr int kHeight = 470;
constexpr int kCardWidth = 380;
// Shared by the card, the panel's shape and the shadow, whose corners have to match.
constexpr qreal kRadius = 26;
constexpr int kLevel = 5;
constexpr int kFadeInMs = 250;

QColor tintColor(CelebrationWindow::Row::Tint t)
{
    switch (t) {
    case CelebrationWindow::Row::Tint::flame: return Brand::flame();
    case CelebrationWindow::Row::Tint::blue: return Brand::blue();
    case CelebrationWindow::Row::Tint::ice: return Brand::ice();
    }
    // Reached just by a value outside the enum. The switch has no default, so compilers can warn
    // when a new tint isn't handled.
    return Brand::blue();
}

// The window-coloured card with a faint outline, and its column; the panel behind paints its shadow.
kest::Card::Look rewardCardLook()
{
    kest::Card::Look look;
    look.radius = kRadius;
    look.fill = kest::Card::Paint::role(QPalette::Window);
    look.border = kest::Card::Paint::role(QPalette::WindowText, 0.08);
    return look;
}

class RewardCard : public kest::Card {
public:
    RewardCard(const Reward& reward, std::function<void()> onClose, QWidget* parent)
        : kest::Card(rewardCardLook(), parent)
    {
        setObjectName(QStringLiteral("CelebrationCard"));
        // With the width fixed, the rows change the card's height alone; the panel reads that
        // height after adjustSize().
        setFixedWidth(kCardWidth);
        auto* col = new QVBoxLayout(this);
        col->setContentsMargins(26, 26, 26, 26);
        col->setSpacing(10);

        auto* mascot = new MascotView(Mascot::celebrate, 190, true, this);
        col->addWidget(mascot, 0, Qt::AlignHCenter);

        auto* title = new QLabel(CelebrationWindow::title(reward), this);
        title->setObjectName(QStringLiteral("CelebrationTitle"));
        // Without this QLabel guesses the format and could take part of the text for markup; the
        // other labels set it for the same reason.
        title->setTextFormat(Qt::PlainText);
        title->setFont(Fonts::ui(26, QFont::Black));
        title->setAlignment(Qt::AlignCenter);
        col->addWidget(title);

        auto* xp = new QLabel(format(L(QStringLiteral("+%d XP")), reward.xp), this);
        xp->setObjectName(QStringLiteral("CelebrationXP"));
        xp->setTextFormat(Qt::PlainText);
        xp->setFont(Fonts::ui(20, QFont::Bold));
        QPalette xpPal = xp->palette();
        xpPal.setColor(QPalette::WindowText, Brand::gold());
        xp->setPalette(xpPal);
        xp->setAlignment(Qt::AlignCenter);
        col->addWidget(xp);

        const QList<CelebrationWindow::Row> rows = CelebrationWindow::rows(reward);
        // A reward without rows leaves the whole block out, so no empty gap appears under the XP.
        if (!rows.isEmpty()) {
            auto* rowsBox = new QVBoxLayout;
            rowsBox->setSpacing(6);
            rowsBox->setContentsMargins(0, 2, 0, 0);
            for (const auto& r : rows) {
                auto* line = new QHBoxLayout;
                line->setSpacing(8);
                auto* icon = new QLabel(this);
                icon->setPixmap(Symbols::pixmap(r.symbol, 16, tintColor(r.tint)));
                auto* text = new QLabel(r.text, this);
                text->setObjectName(QStringLiteral("CelebrationRow"));
                text->setTextFormat(Qt::PlainText);
                text->setFont(Fonts::ui(14, QFont::DemiBold));
                // The stretches on both sides centre the icon and its text as a pair, each line by
                // itself.
                line->addStretch();
                line->addWidget(icon);
                line->addWidget(text);
                line->addStretch();
                rowsBox->addLayout(line);
            }
            col->addLayout(rowsBox);
        }

        auto* keep = new ProminentButton(L(QStringLiteral("Keep going")), QString(), ProminentButton::Kind::prominent,
                                         Brand::blue(), this);
        keep->setObjectName(QStringLiteral("CelebrationKeepGoing"));
        keep->setDefault(true);
        col->addSpacing(6);
        col->addWidget(keep, 0, Qt::AlignHCenter);
        // The click closes the panel that holds this button. Deletion through WA_DeleteOnClose is
        // deferred to the event loop, so the button still exists when the handler returns.
        connect(keep, &QPushButton::clicked, this, [onClose = std::move(onClose)] { onClose(); });
    }
};

class CelebrationPanel : public KeyPanel {
public:
    CelebrationPanel(const Reward& reward, std::function<void()> onClose, QList<Confetti::Piece> pieces)
        : KeyPanel(kLevel, false) // a reward can come while the user types: leave the focus
    {
        setObjectName(QStringLiteral("CelebrationPanel"));
        setFixedSize(kWidth, kHeight);
        setWindowTitle(CelebrationWindow::title(reward));
        m_card = new RewardCard(reward, std::move(onClose), this);
        // The card must have its final size before the next line centres it, as its height depends
        // on the number of rows.
        m_card->adjustSize();
        m_card->move((kWidth - m_card->width()) / 2, (kHeight - m_card->height()) / 2);
        m_confetti = new Confetti(std::move(pieces), this);
        m_confetti->setGeometry(rect());
        m_confetti->raise();
        updateShape();
    }

    QPainterPath shape() const override
    {
        QPainterPath path;
        // Until the card exists the whole panel stands in for it.
        if (m_card)
            path.addRoundedRect(QRectF(m_card->geometry()), kRadius, kRadius);
        else
            path.addRect(QRectF(rect()));
        return path;
    }

    // The confetti flies over the whole pop-up.
    QPainterPath inputShape() const override
    {
        QPainterPath path;
        path.addRect(QRectF(rect()));
        return path;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!isTranslucent() || !m_card)
            return;
        // The card's soft shadow: black at 25 %, blurred over 24 px, 10 px down. Drawn as
        // nested rounded rectangles of falling strength: cheap, and only once per show.
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const QRectF base = QRectF(m_card->geometry()).translated(0, 10);
        constexpr int steps = 12;
        for (int i = steps; i >= 1; --i) {
            // Half of the growth goes to each side, so the layers reach from 12 px down to 1 px
            // beyond the card. The radius grows by the same half, which keeps the corners
            // concentric.
            const qreal grow = 24.0 * i / steps;
            QPainterPath sp;
            sp.addRoundedRect(base.adjusted(-grow / 2, -grow / 2, grow / 2, grow / 2), kRadius + grow / 2,
                              kRadius + grow / 2);
            // 255 * 0.25 / 12 is 5.3, cut to an alpha of 5 per layer. The layers add up where they
            // overlap, so the shadow is darkest under the card and faintest at the rim.
            p.fillPath(sp, QColor(0, 0, 0, int(255 * 0.25 / steps)));
        }
    }

private:
    RewardCard* m_card = nullptr;
    Confetti* m_confetti = nullptr;
};

} // namespace

// Created on first use and never deleted, so no destructor runs for it while the process exits.
CelebrationWindow& CelebrationWindow::shared()
{
    static CelebrationWindow* w = new CelebrationWindow;
    return *w;
}

CelebrationWindow::CelebrationWindow()
{
    m_closeTimer.setSingleShot(true);
    m_closeTimer.setInterval(7000);
    connect(&m_closeTimer, &QTimer::timeout, this, &CelebrationWindow::close);
    // generateDouble() is at least 0 and below 1, so the result starts at lo and runs up towards
    // hi: 0.5 between 10 and 20 gives 15.
    uniform = [](double lo, double hi) { return lo + QRandomGenerator::global()->generateDouble() * (hi - lo); };
}

// The order decides: a scheduled reward gets the scheduled title even when its kind is
// dayComplete.
QString CelebrationWindow::title(const Reward& reward)
{
    if (reward.scheduledFor)
        return L(QStringLiteral("Scheduled! 🗓️"));
    if (reward.kind == Reward::Kind::dayComplete)
        return L(QStringLiteral("Goal done for today!"));
    return L(QStringLiteral("Shipped! 🚀"));
}

// Rows come in a fixed order: streak, level, freeze. A streak of 0 adds none, 1 has its own
// wording, and from 2 on the number is shown. A streak of 5 with a freeze and no new level gives
// two rows.
QList<CelebrationWindow::Row> CelebrationWindow::rows(const Reward& reward)
{
    QList<Row> rows;
    if (reward.streak >= 1)
        rows << Row{QStringLiteral("flame.fill"),
                    reward.streak == 1 ? L(QStringLiteral("Your streak has started!"))
                                       : format(L(QStringLiteral("%d-day streak")), reward.streak),
                    Row::Tint::flame};
    if (reward.newLevel) {
        const Levels::Rank rank = Levels::rank(*reward.newLevel);
        rows << Row{rank.symbol, format(L(QStringLiteral("Level %d · %@")), *reward.newLevel, L(rank.name)),
                    Row::Tint::blue};
    }
    if (reward.freezeEarned)
        rows << Row{QStringLiteral("snowflake"), L(QStringLiteral("You earned a streak freeze")), Row::Tint::ice};
    return rows;
}

// For a 1920 × 1080 area at (0, 0) the middle is (960, 540), so the corner is (960 - 230, 540 -
// 235 - 40) = (730, 265).
QPoint CelebrationWindow::origin(const QRect& area)
{
    const int cx = area.x() + area.width() / 2;
    const int cy = area.y() + area.height() / 2;
    return QPoint(cx - kWidth / 2, cy - kHeight / 2 - 40);
}

void CelebrationWindow::show(const Reward& reward)
{
    // Comes first, so that the old panel and its countdown are gone before m_panel is overwritten.
    close();
    QPointer<CelebrationWindow> self(this);
    auto* panel = new CelebrationPanel(
        reward,
        [self] {
            if (self)
                self->close();
        },
        Confetti::makePieces(uniform));
    panel->setAttribute(Qt::WA_DeleteOnClose);
    const auto area = ScreenAreas::main();
    // Without a usable screen area the pop-up falls back to the top-left corner.
    panel->move(area ? origin(*area) : QPoint(0, 0));
    m_panel = panel;
    panel->present(kFadeInMs);
    Chime::play();
    m_closeTimer.start();
}

void CelebrationWindow::close()
{
    m_closeTimer.stop();
    if (QWidget* p = m_panel) {
        // Cleared before the panel closes, so a nested close() finds nothing left to do. The local
        // pointer keeps the panel reachable for the call below.
        m_panel = nullptr;
        p->close();
    }
}

} // namespace kest
