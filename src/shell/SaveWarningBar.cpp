/*
 * Shows a warning strip while the store reports that saving fails, and hides it otherwise. The
 * constructor builds the widgets without texts; refresh() reads the state from the store and fills
 * them in. The store's signals lead to refresh(), so the strip keeps no failure flag of its own.
 * The button works the other way: it only asks for a save, and the outcome comes back through
 * those signals.
 */
#include "shell/SaveWarningBar.h"

#include "store/Format.h"
#include "store/KestStore.h"
#include "store/AppSettings.h"
#include "store/Loc.h"
#include "store/SettingsFile.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/PlainText.h"
#include "ui/Symbols.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kest {

namespace {
// Builds a style sheet colour: red 255, green 100, blue 0 with 0.14 gives "rgba(255,100,0,0.14)".
QString rgba(const QColor& c, qreal a)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(a);
}
} // namespace

SaveWarningBar::SaveWarningBar(KestStore& store, QWidget* parent) : QFrame(parent), m_store(store)
{
    setObjectName(QStringLiteral("saveWarning"));
    // The object name in the selector matters: QLabel is a QFrame too, so a plain QFrame rule
    // would also give the icon and both texts the fill and the border.
    setStyleSheet(QStringLiteral("QFrame#saveWarning{background:%1;border-bottom:1px solid %2;}")
                      .arg(rgba(Brand::flame(), 0.14), rgba(Brand::flame(), 0.45)));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 9, 12, 9);
    row->setSpacing(10);
    m_icon = new QLabel(this);
    m_icon->setPixmap(Symbols::pixmap(QStringLiteral("exclamationmark.triangle.fill"), 16, Brand::flame()));
    row->addWidget(m_icon, 0, Qt::AlignTop);
    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    // The reason is the system's text and the folder a path: neither is markup.
    m_title = PlainText::newLabel({}, this);
    m_title->setObjectName(QStringLiteral("saveWarningTitle"));
    m_title->setFont(Fonts::ui(13, QFont::DemiBold));
    m_detail = PlainText::newLabel({}, this);
    m_detail->setObjectName(QStringLiteral("saveWarningDetail"));
    m_detail->setFont(Fonts::ui(12));
    m_detail->setWordWrap(true);
    // Lets the user copy the folder and the reason.
    m_detail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->addWidget(m_title);
    text->addWidget(m_detail);
    row->addLayout(text, 1);
    m_retry = new QPushButton(this);
    m_retry->setObjectName(QStringLiteral("saveWarningRetry"));
    row->addWidget(m_retry, 0, Qt::AlignVCenter);
    connect(m_retry, &QPushButton::clicked, this, [this] {
        // The data file is written on every click, the preferences only while their own file is
        // failing.
        m_store.save();
        if (SettingsFile::failing())
            m_store.settings().prefs().save();
    });
    connect(&m_store, &KestStore::saved, this, &SaveWarningBar::refresh);
    connect(&m_store, &KestStore::saveFailed, this, &SaveWarningBar::refresh);
    connect(&m_store, &KestStore::settingsSaveChanged, this, &SaveWarningBar::refresh);
    // Shows a failure that began before this strip existed and so sent it no signal.
    refresh();
}

// While the strip is hidden this still returns the texts of the last failure, since refresh()
// leaves before touching them.
QString SaveWarningBar::message() const { return m_title->text() + u'\n' + m_detail->text(); }

void SaveWarningBar::refresh()
{
    if (!m_store.saveFailing()) {
        hide();
        return;
    }
    m_title->setText(L(QStringLiteral("Your latest changes can't be saved.")));
    // An empty error gets a general text, so the brackets in the message below are not left blank.
    const QString reason = m_store.saveError().isEmpty() ? L(QStringLiteral("Unknown error")) : m_store.saveError();
    m_detail->setText(format(L(QStringLiteral("Kestrin can't write to %@ (%@). It keeps trying and saves "
                                              "everything as soon as it can. Don't quit Kestrin until then.")),
                             QDir::toNativeSeparators(m_store.saveFolder()), reason));
    m_retry->setText(L(QStringLiteral("Try Again")));
    show();
}

} // namespace kest
