/*
 * Shows the running version, the state of update checks and the switch for automatic ones, all
 * read from UpdateCenter. The constructor only builds and connects the widgets; refresh() fills in
 * the texts, colours and enabled states, and runs again on the centre's changed signal and on a
 * language change. User actions go to the centre, whose signal then updates this view.
 */
#include "companions/UpdateSettings.h"

#include "companions/UpdateCenter.h"
#include "store/Format.h"
#include "store/Loc.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/RelativeDate.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kest {

UpdateSettings::UpdateSettings(UpdateCenter& updates, std::function<QDateTime()> now, QWidget* parent)
    : QWidget(parent), m_updates(updates), m_now(std::move(now))
{
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(10);

    auto* top = new QHBoxLayout;
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_version = new QLabel(this);
    m_version->setTextFormat(Qt::PlainText);
    m_version->setFont(Fonts::style(TextStyle::body));
    m_caption = new QLabel(this);
    m_caption->setTextFormat(Qt::PlainText);
    m_caption->setFont(Fonts::style(TextStyle::caption));
    m_caption->setWordWrap(true);
    texts->addWidget(m_version);
    texts->addWidget(m_caption);
    top->addLayout(texts, 1);
    m_button = new QPushButton(this);
    m_button->setCursor(Qt::PointingHandCursor);
    connect(m_button, &QPushButton::clicked, this, [this] { m_updates.checkForUpdates(this); });
    top->addWidget(m_button, 0, Qt::AlignVCenter);
    col->addLayout(top);

    m_auto = new QCheckBox(this);
    // Only a real change is passed on. setAutoCheck() emits changed and so re-enters refresh(),
    // and without an updater the box doesn't stand for the stored choice.
    connect(m_auto, &QCheckBox::toggled, this, [this](bool on) {
        if (m_updates.hasUpdater() && on != m_updates.autoCheck())
            m_updates.setAutoCheck(on);
    });
    col->addWidget(m_auto);
    m_install = new QCheckBox(this);
    m_install->setChecked(false);
    // Fixed off and never enabled: it is there to carry the tooltip that explains how updates
    // arrive on Linux.
    m_install->setEnabled(false);
    col->addWidget(m_install);
    col->addStretch(1);

    connect(&m_updates, &UpdateCenter::changed, this, &UpdateSettings::refresh);
    refresh();
}

void UpdateSettings::refresh()
{
    const QDateTime now = m_now ? m_now() : QDateTime::currentDateTime();
    m_version->setText(format(L(QStringLiteral("Kestrin %@")), m_updates.runningVersion()));

    QString caption;
    QColor color = Colors::secondary(this);
    // The order is a priority, with the first match winning. A known update hides a running check
    // or a failure, and the time of the last check appears only when nothing more pressing
    // applies.
    if (m_updates.hasNoFeed()) {
        // A build without a release feed checks nothing; say so rather than show controls
        // that would seem to do something.
        caption = L(QStringLiteral("This build has no release feed, so Kestrin doesn't check for updates: they "
                                   "come from your package manager or the download page."));
    } else if (const auto v = m_updates.available()) {
        caption = format(L(QStringLiteral("Version %@ is ready to install.")), *v);
        color = Brand::blue();
    } else if (m_updates.isChecking()) {
        caption = L(QStringLiteral("Checking for updates…"));
    } else if (m_updates.lastCheckFailed()) {
        caption = L(QStringLiteral("Could not check for updates. Kestrin tries again later."));
    } else if (const auto last = m_updates.lastCheck()) {
        // The time is worded relative to now, which is why the clock can be supplied by the
        // caller; the text is only as fresh as the last refresh.
        caption = format(L(QStringLiteral("Last checked %@")), RelativeDate::format(*last, now, rawValue(Loc::lang())));
    }
    m_caption->setText(caption);
    // Empty when a feed exists but no check has succeeded, failed or begun yet; the label is then
    // hidden and takes no room.
    m_caption->setVisible(!caption.isEmpty());
    QPalette pal = m_caption->palette();
    // Set on every refresh, so the blue of an available update returns to the secondary colour
    // once the offer is gone.
    pal.setColor(QPalette::WindowText, color);
    m_caption->setPalette(pal);

    m_button->setText(m_updates.available() ? L(QStringLiteral("Update now")) : L(QStringLiteral("Check for updates…")));
    // Disabled during a check, so a click can't start a second one; changed fires when the check
    // ends and enables it again.
    m_button->setEnabled(m_updates.hasUpdater() && m_updates.canCheck());
    m_button->setToolTip(m_updates.available()
                             ? L(QStringLiteral("Opens the download page of the new version in your browser."))
                             : QString());

    m_auto->setText(L(QStringLiteral("Check for updates automatically")));
    {
        // Without the blocker, setChecked() would emit toggled and a mere display update could be
        // taken for the user's choice. The braces end the blocking right after it.
        const QSignalBlocker block(m_auto);
        // Before start the stored choice; without a feed off, as nothing is checked.
        m_auto->setChecked(m_updates.hasUpdater() ? m_updates.autoCheck() : !m_updates.hasNoFeed());
    }
    m_auto->setEnabled(m_updates.hasUpdater());

    m_install->setText(L(QStringLiteral("Install updates automatically")));
    m_install->setToolTip(L(QStringLiteral(
        "Kestrin does not install updates by itself on Linux: your package manager or the download page does.")));
}

void UpdateSettings::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // refresh() sets every text in this widget, so running it again is enough to translate the
    // whole view.
    if (e->type() == QEvent::LanguageChange)
        refresh();
}

} // namespace kest
