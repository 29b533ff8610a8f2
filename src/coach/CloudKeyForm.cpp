/*
 * Guides the user from no key to a connected cloud provider, and then offers the model menu and
 * key removal. A key arrives through the Paste button, a paste into the field, or Connect; each
 * route ends in load(), which starts a KeyConnector, and its answer comes back through
 * loadFinished(). Handlers change the member state first and then call refresh(), which derives
 * what the widgets show from that state and from what AI holds. m_busy lets one check run at a
 * time. Beside this, opening the key page records the state of the clipboard, so that returning to
 * the application can highlight the paste step.
 */
#include "coach/CloudKeyForm.h"

#include "ai/AI.h"
#include "store/Format.h"
#include "store/Loc.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/OpenLink.h"
#include "coach/KeyConnector.h"
#include "coach/ProviderInfo.h"
#include "ui/StepBadge.h"
#include "ui/SymbolLabel.h"
#include "ui/Symbols.h"
#include "ui/WrappingLabel.h"

#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace kest {

namespace {

// How many times the clipboard changed while we were watching. Started by the first form,
// so a copy made while the key page is open is counted; it never holds the clipboard's text.
int clipboardChangeCount()
{
    // The count starts at 0 with the first call and means nothing by itself: callers keep an
    // earlier value and compare. Both statics are shared by every form, so replacing a form
    // neither restarts the count nor connects a second time.
    static int count = 0;
    static bool watching = false;
    if (!watching && qGuiApp) {
        watching = true;
        QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, qGuiApp, [] { ++count; });
    }
    return count;
}

// Some platforms say nothing about a clipboard change while another application is active,
// so the form also compares a digest of the text; the text itself is never kept.
QByteArray clipboardDigest()
{
    const QString text = qGuiApp ? QGuiApplication::clipboard()->text() : QString();
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256);
}

// Trimmed of spaces and tabs only: what the Connect button counts.
QStringView trimSpacesAndTabs(QStringView s)
{
    // b and e bound a half-open range: for "  ab " they end at 2 and 4, giving "ab", and for a
    // text of blanks alone they meet, giving an empty view. The result points into the caller's
    // characters, so it must not outlive them.
    qsizetype b = 0, e = s.size();
    while (b < e && (s[b] == u' ' || s[b] == u'\t'))
        ++b;
    while (e > b && (s[e - 1] == u' ' || s[e - 1] == u'\t'))
        --e;
    return s.mid(b, e - b);
}

// Meant for text that is already trimmed, so that whatever it finds lies inside the key. The
// format category catches invisible characters such as a zero-width space, which isSpace() does
// not report.
bool hasInnerSpaceOrControl(const QString& s)
{
    for (QChar c : s)
        if (c.isSpace() || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return true;
    return false;
}

// The returned row has no parent yet; the caller must add it to a layout, which then owns it. The
// badge is aligned to the top so that it stays beside the first line when the content wraps or
// grows.
QHBoxLayout* stepRow(QWidget* badge, QLayout* content)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(badge, 0, Qt::AlignTop);
    row->addLayout(content, 1);
    return row;
}

// A small indeterminate bar: the form's "working on it".
QProgressBar* busyIndicator(QWidget* parent)
{
    auto* bar = new QProgressBar(parent);
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedSize(36, 6);
    // Hidden explicitly, so that showing the parent does not show the bar too; only refresh()
    // turns it on.
    bar->hide();
    return bar;
}

} // namespace

CloudKeyForm::CloudKeyForm(AI& ai, AIProvider provider, QWidget* parent)
    : Card(Card::wash(12, 0.03), parent), m_ai(ai), m_provider(provider)
{
    // Called for its side effect: the watch has to run before the user can leave to copy a key.
    // The count itself is not needed yet.
    clipboardChangeCount();
    // Must come before the first refresh(), which uses the widgets without testing them for null.
    build();
    // The class has its own connect(), which hides the inherited one, so signal connections in its
    // methods need the QObject:: qualifier.
    QObject::connect(&m_ai, &AI::changed, this, &CloudKeyForm::refresh);
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s == Qt::ApplicationActive)
            applicationBecameActive();
    });
    refresh();
}

std::optional<AIProvider> CloudKeyForm::detect(const QString& text)
{
    // Line breaks at the ends, common in copied text, are forgiven here; the same characters
    // inside the key are not. The length is measured after trimming, so 29 characters are refused
    // even with the right prefix.
    const QString key = text.trimmed();
    if (key.size() < 30 || hasInnerSpaceOrControl(key))
        return std::nullopt;
    // Anthropic's prefix begins with OpenAI's, so the longer one is tested first.
    if (key.startsWith(ProviderInfo::keyPrefix(AIProvider::anthropic)))
        return AIProvider::anthropic;
    if (key.startsWith(ProviderInfo::keyPrefix(AIProvider::openai)))
        return AIProvider::openai;
    return std::nullopt;
}

void CloudKeyForm::accept(const QString& text)
{
    // While a check runs, new text is dropped without a message, and the running check keeps its
    // state.
    const QString key = text.trimmed();
    if (m_busy)
        return;
    const std::optional<AIProvider> detected = detect(key);
    if (!detected) {
        // Text that is not recognised is put in the field, where the user can correct it or still
        // try it with Connect.
        setKeyText(key);
        setError(formatError());
        refresh();
        return;
    }
    // The field is emptied before the check starts, and loadFinished() relies on that: it puts the
    // pending key back only into an empty field. The provider comes from the prefix and may differ
    // from the one this form was made for.
    setKeyText(QString());
    load(key, *detected, true);
}

void CloudKeyForm::connect()
{
    // Return in the field leads here without passing the button's enabled state, so the tests for
    // an empty key and a running check are made here as well.
    const QString key = m_keyText.trimmed();
    if (key.isEmpty() || m_busy)
        return;
    // A key never holds blanks or control characters; one that does is a paste gone wrong
    // and must not reach a request header.
    if (hasInnerSpaceOrControl(key)) {
        setError(L(QStringLiteral("That key has spaces or line breaks inside. Copy it again from the provider's page.")));
        refresh();
        return;
    }
    // Unlike accept(), an unknown prefix is no reason to refuse: the key is tried with this form's
    // provider. A recognised prefix wins over that provider. The field keeps its text until a
    // result reports the key as saved.
    load(key, detect(key).value_or(m_provider), true);
}

QStringList CloudKeyForm::modelChoices() const
{
    // The chosen model is offered even when the fetched list lacks it or has not arrived. With
    // models a and b and c chosen, the result is c, a, b; with no list yet it is just c.
    QStringList choices = m_models;
    const QString cur = current();
    if (!cur.isEmpty() && !choices.contains(cur))
        choices.prepend(cur);
    return choices;
}

bool CloudKeyForm::keyStored() const { return !KeyConnector::storedKey(m_ai, m_provider).isEmpty(); }

QString CloudKeyForm::current() const { return KeyConnector::currentModel(m_ai, m_provider); }

QString CloudKeyForm::formatError() const
{
    return format(L(QStringLiteral("That doesn't look like an API key. It should start with %@.")),
                  ProviderInfo::keyPrefix(m_provider) + QStringLiteral("\u2026"));
}

void CloudKeyForm::load(const QString& key, AIProvider provider, bool save)
{
    // Set before anything else, so that accept(), connect() and showEvent() refuse to start a
    // second check until loadFinished() clears it.
    m_busy = true;
    setError(std::nullopt);
    // Only a key that is to be saved may have to return to the field. Re-checking a stored key
    // leaves this empty.
    m_pendingKey = save ? key : QString();
    refresh();
    KeyConnector* c = KeyConnector::start(m_ai, key, provider, save);
    // The check outlives this form when the form is replaced meanwhile; the connection ends
    // with the form, so a late answer never reaches a destroyed widget.
    QObject::connect(c, &KeyConnector::finished, this, &CloudKeyForm::loadFinished);
}

void CloudKeyForm::loadFinished(const KeyCheckResult& result)
{
    // An error leaves the earlier model list in place. A result with neither an error nor models
    // changes nothing but the busy state.
    if (!result.error.isEmpty()) {
        setError(result.error);
        // A key that checked out but could not be stored goes back into the (masked) field,
        // so the user can connect again once the keyring is unlocked, without pasting again.
        if (result.keyringFailed && m_keyText.isEmpty())
            setKeyText(m_pendingKey);
    } else if (!result.models.isEmpty()) {
        m_models = result.models;
        if (result.saved)
            setKeyText(QString());
    }
    // Cleared whatever the outcome, so the key does not linger here after its check.
    m_pendingKey.clear();
    m_busy = false;
    refresh();
}

void CloudKeyForm::applicationBecameActive()
{
    // No count means the key page was never opened from this form, so a clipboard change says
    // nothing about a key.
    if (!m_countAtOpen)
        return;
    // Either sign is enough. The count notices the same text being copied again, which leaves the
    // digest equal; the digest notices a change that was never signalled. The hint then stays
    // until the key page is opened again.
    if (clipboardChangeCount() != *m_countAtOpen || clipboardDigest() != m_clipHashAtOpen) {
        m_copiedHint = true;
        refresh();
    }
}

void CloudKeyForm::openKeyPage()
{
    // The baseline is taken before the browser opens, so that whatever is copied on the page
    // differs from it. Opening the page again takes a new baseline and withdraws the old hint.
    m_countAtOpen = clipboardChangeCount();
    m_clipHashAtOpen = clipboardDigest();
    m_copiedHint = false;
    refresh();
    openLink(keysURL(m_provider), this);
}

void CloudKeyForm::pasteFromClipboard()
{
    // Only an entirely empty text is ignored. One made of blanks goes on to accept() and gets the
    // format error there.
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty())
        return;
    accept(text);
}

void CloudKeyForm::removeKey()
{
    const KeyStoreResult r = m_ai.removeKey(m_provider);
    // When removal fails, the model list is kept and the error shown.
    if (!r) {
        setError(r.error);
        refresh();
        return;
    }
    // An empty list is also what lets showEvent() fetch models again once another key is stored.
    m_models.clear();
    refresh();
}

void CloudKeyForm::onFieldEdited(const QString& text)
{
    if (m_settingText)
        return;
    // The old text is needed to see how much arrived in one edit: 40 characters pasted into an
    // empty field grow it by 40 and pass the limit of 20, while a keystroke grows it by 1.
    // m_keyText has to be updated before accept() runs, because accept() replaces it.
    const QString old = m_keyText;
    m_keyText = text;
    // A whole key arriving at once is a paste: connect it straight away. Typing never does.
    if (text.size() - old.size() >= 20 && detect(text) && !m_busy)
        accept(text);
    refresh();
}

void CloudKeyForm::setKeyText(const QString& text)
{
    // Changes the state and the field together. Equal text is not set again, since setText() would
    // move the cursor and drop the selection.
    m_keyText = text;
    if (m_field && m_field->text() != text) {
        m_settingText = true;
        m_field->setText(text);
        m_settingText = false;
    }
}

// Only stores the error; the label follows at the next refresh(), which callers must run
// afterwards.
void CloudKeyForm::setError(const std::optional<QString>& error) { m_error = error; }

void CloudKeyForm::showEvent(QShowEvent* e)
{
    // The check below saves nothing, as the key is already stored. Once a model list has arrived,
    // showing the form again starts no further request.
    Card::showEvent(e);
    // Fills the model menu and re-checks a stored key each time the form appears.
    if (keyStored() && m_models.isEmpty() && !m_busy)
        load(KeyConnector::storedKey(m_ai, m_provider), m_provider, false);
}

void CloudKeyForm::build()
{
    setObjectName(QStringLiteral("cloudKeyForm-") + rawValue(m_provider));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(12, 12, 12, 12);
    v->setSpacing(10);

    const QFont caption = Fonts::style(TextStyle::caption);

    // Both faces are built once, one above the other, and refresh() shows one of them. The error
    // and privacy lines below serve both.
    buildConnectedRow();
    v->addWidget(m_connectedRow);

    buildSteps();
    v->addWidget(m_steps);

    m_errorLabel = new SymbolLabel(QStringLiteral("exclamationmark.triangle.fill"), QString(), caption, this);
    m_errorLabel->setObjectName(QStringLiteral("errorLabel"));
    m_errorLabel->setColor(Brand::flame());
    v->addWidget(m_errorLabel);

    auto* privacy = new SymbolLabel(QStringLiteral("lock.shield"), ProviderInfo::privacyLine(m_provider), caption, this);
    privacy->setObjectName(QStringLiteral("privacyLine"));
    v->addWidget(privacy);
}

// "Connected", the model menu and Remove key: the face once a key is stored.
void CloudKeyForm::buildConnectedRow()
{
    m_connectedRow = new QWidget(this);
    const QFont caption = Fonts::style(TextStyle::caption);
    auto* row = new QHBoxLayout(m_connectedRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    const QFont f = Fonts::ui(13, QFont::DemiBold);
    auto* seal = new QLabel(m_connectedRow);
    seal->setPixmap(Symbols::pixmap(QStringLiteral("checkmark.seal.fill"), 15, Brand::mint()));
    auto* connected = new QLabel(L(QStringLiteral("Connected")), m_connectedRow);
    connected->setFont(f);
    auto* label = new QHBoxLayout;
    label->setSpacing(5);
    label->addWidget(seal);
    label->addWidget(connected);
    row->addLayout(label);
    row->addStretch(1);
    auto* model = new QLabel(L(QStringLiteral("Model")), m_connectedRow);
    model->setFont(caption);
    QPalette pal = model->palette();
    pal.setColor(QPalette::WindowText, Colors::secondary(this));
    model->setPalette(pal);
    row->addWidget(model);
    m_modelMenu = new QComboBox(m_connectedRow);
    m_modelMenu->setObjectName(QStringLiteral("modelMenu"));
    // The menu's width follows its longest entry as the list is refilled; the maximum keeps a long
    // model name from crowding out the rest of the row.
    m_modelMenu->setMaximumWidth(260);
    m_modelMenu->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // activated is emitted for a choice by the user, not for an index set by code, so refresh()
    // selecting the current model never writes it back.
    QObject::connect(m_modelMenu, &QComboBox::activated, this, [this](int index) {
        const QString id = m_modelMenu->itemText(index);
        if (!id.isEmpty())
            KeyConnector::setModel(m_ai, m_provider, id);
    });
    row->addWidget(m_modelMenu);
    m_connectedBusy = busyIndicator(m_connectedRow);
    row->addWidget(m_connectedBusy);
    m_removeButton = new QPushButton(L(QStringLiteral("Remove key")), m_connectedRow);
    m_removeButton->setObjectName(QStringLiteral("removeKey"));
    m_removeButton->setStyleSheet(QStringLiteral("QPushButton { color: #E0382E; }"));
    QObject::connect(m_removeButton, &QPushButton::clicked, this, &CloudKeyForm::removeKey);
    row->addWidget(m_removeButton);
}

// The three steps to a key and what using one costs.
void CloudKeyForm::buildSteps()
{
    m_steps = new QWidget(this);
    const QFont caption = Fonts::style(TextStyle::caption);
    const QFont stepFont = Fonts::ui(12.5);
    auto* steps = new QVBoxLayout(m_steps);
    steps->setContentsMargins(0, 0, 0, 0);
    steps->setSpacing(9);

    auto* link = new QPushButton(ProviderInfo::keyPageText(m_provider), m_steps);
    link->setObjectName(QStringLiteral("keyPageLink"));
    link->setIcon(QIcon(Symbols::pixmap(QStringLiteral("arrow.up.right.square"), 14, Brand::blue())));
    link->setFlat(true);
    link->setCursor(Qt::PointingHandCursor);
    link->setFont(stepFont);
    link->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; padding: 0; text-align: left; }"
                                       "QPushButton:pressed { color: %2; }")
                            .arg(Brand::blue().name(), Brand::blue().darker(130).name()));
    QObject::connect(link, &QPushButton::clicked, this, &CloudKeyForm::openKeyPage);
    auto* signIn = new QLabel(L(QStringLiteral("and sign in")), m_steps);
    signIn->setFont(stepFont);
    auto* c1 = new QHBoxLayout;
    c1->setSpacing(4);
    c1->addWidget(link);
    c1->addWidget(signIn);
    c1->addStretch(1);
    steps->addLayout(stepRow(new StepBadge(1, m_steps), c1));

    auto* create = new WrappingLabel(L(QStringLiteral("Create a key and copy it")), m_steps);
    create->setFont(stepFont);
    create->setWordWrap(true);
    auto* c2 = new QHBoxLayout;
    c2->addWidget(create, 1);
    steps->addLayout(stepRow(new StepBadge(2, m_steps), c2));

    auto* c3 = buildKeyEntry();
    // Kept as a member, unlike the other two badges, because refresh() highlights it when the
    // copied hint is on.
    m_step3Badge = new StepBadge(3, m_steps);
    steps->addLayout(stepRow(m_step3Badge, c3));

    steps->addSpacing(2);
    steps->addWidget(new SymbolLabel(
        QStringLiteral("creditcard"),
        L(QStringLiteral("You pay the provider per use, usually a few cents per post. A Claude or ChatGPT "
                         "subscription doesn't include this: add a few dollars of API credit once.")),
        caption, m_steps));
}

// Step 3: the hint, Paste, the key field and Connect.
QVBoxLayout* CloudKeyForm::buildKeyEntry()
{
    auto* c3 = new QVBoxLayout;
    c3->setSpacing(6);
    // Left without text here: refresh() picks the wording and the weight of the font.
    m_step3Text = new WrappingLabel(m_steps);
    m_step3Text->setObjectName(QStringLiteral("pasteHint"));
    m_step3Text->setWordWrap(true);
    c3->addWidget(m_step3Text);
    auto* entry = new QHBoxLayout;
    entry->setSpacing(8);
    // Qt's own word for the action, so it reads like every other Paste on the desktop.
    QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
    // Removes the marker of the keyboard shortcut, so "&Paste" becomes "Paste".
    paste.remove(u'&');
    m_pasteButton = new QPushButton(paste, m_steps);
    m_pasteButton->setObjectName(QStringLiteral("pasteButton"));
    m_pasteButton->setIcon(QIcon(Symbols::pixmap(QStringLiteral("doc.on.clipboard"), 14, Colors::label(this))));
    QObject::connect(m_pasteButton, &QPushButton::clicked, this, &CloudKeyForm::pasteFromClipboard);
    entry->addWidget(m_pasteButton);
    m_field = new QLineEdit(m_steps);
    m_field->setObjectName(QStringLiteral("keyField"));
    m_field->setEchoMode(QLineEdit::Password);
    m_field->setPlaceholderText(ProviderInfo::keyPrefix(m_provider) + QStringLiteral("\u2026"));
    m_field->setClearButtonEnabled(false);
    m_field->setMinimumWidth(120);
    QObject::connect(m_field, &QLineEdit::textEdited, this, &CloudKeyForm::onFieldEdited);
    QObject::connect(m_field, &QLineEdit::returnPressed, this, &CloudKeyForm::connect);
    entry->addWidget(m_field, 1);
    m_connectButton = new QPushButton(L(QStringLiteral("Connect")), m_steps);
    m_connectButton->setObjectName(QStringLiteral("connectButton"));
    // The disabled background is the same blue at 40% opacity. HexArgb is needed to carry that
    // into the style sheet: an alpha of 0.4 becomes the leading 66 in "#66rrggbb", and the plain
    // name() would drop it.
    QColor dim = Brand::blue();
    dim.setAlphaF(0.4f);
    m_connectButton->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 6px;"
                       " padding: 4px 12px; font-weight: 600; }"
                       "QPushButton:disabled { background: %2; color: rgba(255,255,255,0.75); }")
            .arg(Brand::blue().name(), dim.name(QColor::HexArgb)));
    QObject::connect(m_connectButton, &QPushButton::clicked, this, &CloudKeyForm::connect);
    entry->addWidget(m_connectButton);
    m_stepsBusy = busyIndicator(m_steps);
    entry->addWidget(m_stepsBusy, 0, Qt::AlignVCenter);
    c3->addLayout(entry);
    return c3;
}

// Brings every changing part of the form in line with the current state. It may be called at any
// time after build() and as often as needed, since it reads state and changes only widgets.
void CloudKeyForm::refresh()
{
    const bool stored = keyStored();
    m_connectedRow->setVisible(stored);
    m_steps->setVisible(!stored);

    const QStringList choices = modelChoices();
    {
        // Refilling the menu and setting its index would otherwise emit change signals as though
        // the selection had been altered. The block ends with this scope.
        const QSignalBlocker block(m_modelMenu);
        // The entries are compared first, so that a refresh for some other reason does not empty
        // and refill an unchanged menu.
        QStringList items;
        for (int i = 0; i < m_modelMenu->count(); ++i)
            items << m_modelMenu->itemText(i);
        if (items != choices) {
            m_modelMenu->clear();
            m_modelMenu->addItems(choices);
        }
        // With no current model indexOf() gives -1, which leaves the menu without a selection.
        m_modelMenu->setCurrentIndex(choices.indexOf(current()));
    }
    // Each face has its own bar, and the one in the visible face shows the running check.
    m_connectedBusy->setVisible(m_busy && stored);
    m_stepsBusy->setVisible(m_busy && !stored);

    // Ten characters are enough here, though detect() wants 30, because connect() also tries keys
    // it does not recognise. Blanks at the ends do not count: eight letters between four spaces
    // leave the button disabled.
    m_connectButton->setEnabled(!m_busy && trimSpacesAndTabs(m_keyText).size() >= 10);
    m_step3Badge->setHighlighted(m_copiedHint);
    m_step3Text->setText(m_copiedHint ? L(QStringLiteral("Copied it? Paste it here. Kestrin connects by itself."))
                                      : L(QStringLiteral("Paste it here. Kestrin connects by itself.")));
    m_step3Text->setFont(Fonts::ui(12.5, m_copiedHint ? QFont::DemiBold : QFont::Normal));

    // Without an error the label is hidden and its text emptied, so an old message cannot
    // reappear.
    m_errorLabel->setVisible(m_error.has_value());
    m_errorLabel->setText(m_error.value_or(QString()));
}

} // namespace kest
