/*
 * Asks when a post went live or will go live, and hands the answer to the store. The constructor
 * builds the widgets once and, when editing, fills them from the stored post; after that the
 * choice and the date live in m_when and m_date, and refresh() copies them onto the widgets.
 * Picker clicks come in through setWhen(), and edits in the date field write m_date directly. The
 * link has no copy of its own: its field is the state. Nothing reaches the store before save(),
 * which closes the sheet first and, for a new post, opens that post from the event loop.
 */
#include "writing/PublishConfirmSheet.h"

#include "store/AppSettings.h"
#include "store/KestStore.h"
#include "store/Loc.h"
#include "ui/Brand.h"
#include "ui/DatePickerCalendar.h"
#include "ui/Fonts.h"
#include "ui/MascotView.h"
#include "ui/Navigator.h"
#include "ui/PlainText.h"
#include "ui/ProminentButton.h"
#include "ui/Symbols.h"

#include <QButtonGroup>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kest {
namespace {
// The date picker's outer bounds when the rule does not fix one side.
const QDateTime earliestPick(QDate(2000, 1, 1), QTime(0, 0));
// Also the upper bound while "Posted now" is chosen: the date field is hidden then, but refresh()
// still gives it a range.
const QDateTime latestPick(QDate(2100, 12, 31), QTime(23, 59));

} // namespace

PublishConfirmSheet::PublishConfirmSheet(KestStore& store, Navigator* nav, AppSettings& settings,
                                         const QUuid& postID, bool editing, Intro intro, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_store(store), m_nav(nav), m_settings(settings), m_postID(postID), m_editing(editing), m_intro(intro),
      m_date(store.now())
{
    setObjectName(QStringLiteral("publishConfirmSheet"));
    // A sheet of its window: modal to it alone, with a close control and nothing to minimise
    // or maximise.
    setWindowModality(Qt::WindowModal);
    // A closed sheet deletes itself, so a caller must not keep a plain pointer to it. The deletion
    // waits for the event loop, which is why save() can still read its members after accept().
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(editing ? L(QStringLiteral("Post details")) : L(QStringLiteral("Did it go live?")));
    // Has to come before load() and refresh(): both write to widgets that only exist once this has
    // run.
    build();
    if (m_editing)
        load();
    // load() ends in a refresh of its own when it finds the post. This call covers a new post, and
    // an edited one that the store no longer has.
    refresh();
}

QString PublishConfirmSheet::url() const { return m_link->text(); }

QString PublishConfirmSheet::explanation() const
{
    // An edited post gets no text at all; buildHeader() leaves the label out in that case.
    if (m_editing)
        return {};
    switch (m_intro) {
    case Intro::composerOpened:
        return L(QStringLiteral("Your post is on the clipboard and LinkedIn is opening. If the box is empty, "
                                "press Ctrl+V. Then publish it or schedule it on LinkedIn, and tell Kestrin "
                                "when it goes live."));
    case Intro::composerFailed:
        // Never claim LinkedIn is opening when the system could not open a browser.
        return L(QStringLiteral("Your post is on the clipboard, but your browser didn't open. Open LinkedIn, "
                                "paste it with Ctrl+V and publish or schedule it, then tell Kestrin when it "
                                "goes live."));
    case Intro::postedElsewhere:
        break;
    }
    // Reached for a post put up elsewhere: nothing was copied or opened for it, so the text only
    // asks for the time.
    return L(QStringLiteral("Tell Kestrin when it went live, or when it's scheduled to."));
}

// Adds the parts in the order they appear, top to bottom. refresh() touches widgets from the
// picker, the date row, the notes and the buttons, so it can't run until all of them are built.
void PublishConfirmSheet::build()
{
    setFixedWidth(440);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(28, 28, 28, 28);
    v->setSpacing(16);
    // The layout now sets the sheet's size from its contents, so the sheet grows and shrinks as
    // refresh() shows and hides the date row, the note and the link. The width follows from the
    // contents too: the picker's fixed 384 plus 28 of margin on each side gives 440.
    v->setSizeConstraint(QLayout::SetFixedSize);

    buildHeader(v);
    buildWhenPicker(v);
    buildDateRow(v);
    buildNotes(v);
    buildButtons(v);
}

// The mascot, the title and, for a new post, what happened and what to do.
void PublishConfirmSheet::buildHeader(QVBoxLayout* v)
{
    auto* mascot = new MascotView(Mascot::nudge, m_editing ? 110 : 150, true, this);
    mascot->setObjectName(QStringLiteral("sheetMascot"));
    v->addWidget(mascot, 0, Qt::AlignHCenter);

    auto* title = new QLabel(m_editing ? L(QStringLiteral("Post details")) : L(QStringLiteral("Did it go live?")), this);
    title->setObjectName(QStringLiteral("sheetTitle"));
    title->setFont(Fonts::ui(22, QFont::Bold));
    title->setAlignment(Qt::AlignHCenter);
    v->addWidget(title);

    if (!m_editing) {
        auto* text
            = PlainText::newLabel(explanation(), Fonts::ui(13), {.color = Colors::secondary(this), .wrap = true}, this);
        text->setObjectName(QStringLiteral("sheetExplanation"));
        text->setAlignment(Qt::AlignHCenter);
        // The 56 is the left and right margins of 28. A wrapped label needs a known width for its
        // height to come out right.
        text->setFixedWidth(440 - 56);
        v->addWidget(text);
    }
}

void PublishConfirmSheet::buildWhenPicker(QVBoxLayout* v)
{
    // The segmented picker: three checkable buttons drawn as one control.
    auto* segments = new QFrame(this);
    segments->setObjectName(QStringLiteral("whenPicker"));
    auto* sh = new QHBoxLayout(segments);
    sh->setContentsMargins(2, 2, 2, 2);
    sh->setSpacing(2);
    m_whenGroup = new QButtonGroup(this);
    m_whenGroup->setExclusive(true);
    const QList<QPair<When, QString>> choices{
        {When::now, L(QStringLiteral("Posted now"))},
        {When::earlier, L(QStringLiteral("Posted earlier"))},
        {When::scheduled, L(QStringLiteral("Scheduled"))},
    };
    for (const auto& [when, label] : choices) {
        auto* b = new QToolButton(segments);
        b->setText(label);
        b->setCheckable(true);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        b->setObjectName(QStringLiteral("when_%1").arg(int(when)));
        b->setFont(Fonts::ui(12.5, QFont::Medium));
        // The button's id is the When value itself. The click handler casts it back, and refresh()
        // finds the button to check by the same number.
        m_whenGroup->addButton(b, int(when));
        sh->addWidget(b);
    }
    const QColor sel = Colors::controlBackground(this);
    segments->setStyleSheet(
        QStringLiteral("QFrame#whenPicker{background:rgba(127,127,127,0.14);border-radius:7px;}"
                       "QFrame#whenPicker QToolButton{border:none;border-radius:5px;padding:4px 8px;background:transparent;}"
                       "QFrame#whenPicker QToolButton:checked{background:%1;}")
            .arg(sel.name()));
    // idClicked comes from clicks, not from setChecked(), and also when the checked segment is
    // clicked again. setWhen() then keeps the date as it is.
    connect(m_whenGroup, &QButtonGroup::idClicked, this, [this](int id) { setWhen(When(id)); });
    // The sheet is 440 wide in both modes; the picker spans it inside the margins.
    segments->setFixedWidth(440 - 56);
    v->addWidget(segments);
}

// The caption and the date and time it went live or goes live.
void PublishConfirmSheet::buildDateRow(QVBoxLayout* v)
{
    m_dateRow = new QWidget(this);
    auto* dh = new QHBoxLayout(m_dateRow);
    dh->setContentsMargins(0, 0, 0, 0);
    m_dateCaption = PlainText::newLabel(
        QString(), Fonts::ui(13), {.color = Colors::secondary(m_dateRow), .wrap = true}, m_dateRow);
    m_dateCaption->setWordWrap(false);
    dh->addWidget(m_dateCaption);
    dh->addStretch(1);
    m_dateEdit = new QDateTimeEdit(m_dateRow);
    m_dateEdit->setObjectName(QStringLiteral("datePicker"));
    // Must be on before setCalendarWidget() below, which refuses a calendar while the popup is
    // off.
    m_dateEdit->setCalendarPopup(true);
    const QLocale locale = localeFor(m_settings.language());
    m_dateEdit->setLocale(locale);
    auto* calendar = new DatePickerCalendar(m_dateEdit);
    calendar->setLocale(locale);
    // The week starts where the streak, the heatmap and the calendar card start it.
    calendar->setFirstDayOfWeek(m_store.firstDayOfWeek());
    m_dateEdit->setCalendarWidget(calendar);
    m_dateEdit->setDisplayFormat(locale.dateFormat(QLocale::ShortFormat) + QLatin1Char(' ')
                                 + locale.timeFormat(QLocale::ShortFormat));
    // Only stores the date, with no refresh(): nothing else on the sheet shows it, and writing it
    // back would disturb the field while the user types.
    connect(m_dateEdit, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& d) { m_date = d; });
    dh->addWidget(m_dateEdit);
    v->addWidget(m_dateRow);
}

// The note for a scheduled post and the link field with why it asks.
void PublishConfirmSheet::buildNotes(QVBoxLayout* v)
{
    m_scheduledNote = new QWidget(this);
    m_scheduledNote->setObjectName(QStringLiteral("scheduledNote"));
    auto* nh = new QHBoxLayout(m_scheduledNote);
    nh->setContentsMargins(0, 0, 0, 0);
    nh->setSpacing(6);
    auto* cal = new QLabel(m_scheduledNote);
    cal->setPixmap(Symbols::pixmap(QStringLiteral("calendar"), 12, Colors::secondary(this)));
    cal->setAlignment(Qt::AlignTop);
    nh->addWidget(cal);
    nh->addWidget(PlainText::newLabel(L(QStringLiteral("Kestrin adds it to your calendar. It counts for your streak on "
                                                       "the day it goes live.")),
                      Fonts::ui(11), {.color = Colors::secondary(m_scheduledNote), .wrap = true}, m_scheduledNote),
        1);
    v->addWidget(m_scheduledNote);

    // Field and explanation share one parent, so refresh() hides or shows them together.
    m_linkBlock = new QWidget(this);
    auto* lv = new QVBoxLayout(m_linkBlock);
    lv->setContentsMargins(0, 0, 0, 0);
    lv->setSpacing(4);
    m_link = new QLineEdit(m_linkBlock);
    m_link->setObjectName(QStringLiteral("linkField"));
    m_link->setPlaceholderText(L(QStringLiteral("Post link (optional)")));
    lv->addWidget(m_link);
    lv->addWidget(
        PlainText::newLabel(L(QStringLiteral("LinkedIn doesn't share your posts with other apps, so Kestrin "
                                             "can't find the link by itself. Paste it if you want to open the "
                                             "post from Kestrin later.")),
            Fonts::ui(11), {.color = Colors::secondary(m_linkBlock), .wrap = true}, m_linkBlock));
    v->addWidget(m_linkBlock);
}

void PublishConfirmSheet::buildButtons(QVBoxLayout* v)
{
    auto* buttons = new QHBoxLayout;
    m_cancel = new ProminentButton(m_editing ? L(QStringLiteral("Cancel")) : L(QStringLiteral("Not yet")), QString(),
                                   ProminentButton::Kind::bordered, QColor(), this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    // A focused auto-default button would take over Enter. With this off, Enter in the link field
    // goes to the save button.
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    // Created without text or symbol; refresh() sets both, since they depend on the mode and the
    // choice.
    m_save = new ProminentButton(QString(), QString(), ProminentButton::Kind::prominent, Brand::blue(), this);
    m_save->setObjectName(QStringLiteral("saveButton"));
    m_save->setDefault(true);
    m_save->setAutoDefault(true);
    connect(m_save, &QPushButton::clicked, this, &PublishConfirmSheet::save);
    buttons->addWidget(m_save);
    v->addLayout(buttons);
}

// Leaves the sheet as built when the store has no such post.
void PublishConfirmSheet::load()
{
    const auto post = m_store.post(m_postID);
    if (!post)
        return;
    m_link->setText(post->url.value_or(QString()));
    // Set before setWhen(), which may pass m_date through adjustDate(). A post without a date
    // starts from the store's present time.
    m_date = post->published.value_or(m_store.now());
    // A stored post opens as scheduled or earlier, never as "Posted now", so its date is visible
    // from the start.
    setWhen(post->isScheduled(m_store.now()) ? When::scheduled : When::earlier);
}

// The date is adjusted only when the choice really changes: pick Scheduled, set a day, click
// Scheduled again, and that day stays.
void PublishConfirmSheet::setWhen(When when)
{
    if (when != m_when) {
        m_when = when;
        m_date = PublishDates::adjustDate(when, m_date, m_store.now());
    }
    refresh();
}

void PublishConfirmSheet::setDate(const QDateTime& date)
{
    m_date = date;
    refresh();
}

void PublishConfirmSheet::setUrl(const QString& url) { m_link->setText(url); }

// Goes one way, from m_when and m_date to the widgets, so it can be called at any time after
// build() and as often as needed.
void PublishConfirmSheet::refresh()
{
    if (QAbstractButton* b = m_whenGroup->button(int(m_when)); b && !b->isChecked()) {
        const QSignalBlocker block(m_whenGroup);
        b->setChecked(true);
    }
    m_dateRow->setVisible(m_when != When::now);
    m_dateCaption->setText(m_when == When::scheduled ? L(QStringLiteral("Goes live on")) : L(QStringLiteral("Went live on")));
    {
        // Setting bounds and value must not read back into the date: only the user's edits do.
        const QSignalBlocker block(m_dateEdit);
        // Read anew at each refresh; between refreshes the bounds stay where they were.
        const QDateTime now = m_store.now();
        if (m_when == When::scheduled)
            m_dateEdit->setDateTimeRange(now, latestPick);
        else
            m_dateEdit->setDateTimeRange(earliestPick, m_when == When::earlier ? now : latestPick);
        // The value goes in after the range, because the field clamps to its bounds. Going from
        // earlier to scheduled with a date of tomorrow, the old maximum would cut it back to the
        // time of the last refresh.
        m_dateEdit->setDateTime(m_date);
    }
    const bool scheduled = m_when == When::scheduled;
    m_scheduledNote->setVisible(scheduled);
    // Hiding keeps the typed link, so it is there again when the user switches back from
    // Scheduled.
    m_linkBlock->setVisible(!scheduled);
    if (m_editing) {
        m_save->setText(L(QStringLiteral("Save")));
        m_save->setSymbol(QString());
    } else if (scheduled) {
        m_save->setText(L(QStringLiteral("It's scheduled!")));
        m_save->setSymbol(QStringLiteral("calendar.badge.checkmark"));
    } else {
        m_save->setText(L(QStringLiteral("It's live!")));
        m_save->setSymbol(QStringLiteral("paperplane.fill"));
    }
}

void PublishConfirmSheet::save()
{
    // Close first: publishing changes the lists, which may replace the screen behind the sheet.
    accept();
    // Takes the clock afresh, since the sheet may have been open for a while. The link is passed
    // even when its field is hidden; saveCall() decides what is sent.
    const auto call = PublishDates::saveCall(m_editing, m_when, m_date, m_link->text(), m_store.now());
    if (m_editing) {
        // This call gets a plain string, so a missing link becomes an empty one, while publish()
        // below takes the optional as it is.
        m_store.updatePublishDetails(m_postID, call.date, call.scheduled, call.url.value_or(QString()));
        return;
    }
    m_store.publish(m_postID, call.url, call.date, call.scheduled);
    if (!m_nav)
        return;
    // Showing the Published list tears down the editor that owns this sheet, so it happens
    // after this slot has returned.
    QPointer<KestStore> store(&m_store);
    // Copied out, as the sheet may be gone when the timer fires; the lambda captures no `this`.
    const QUuid id = m_postID;
    // With the navigator as context object, Qt drops the call if the navigator is destroyed first.
    QTimer::singleShot(0, m_nav, [nav = m_nav, store, id] {
        if (!nav || !store)
            return;
        // Looked up again so that the post is opened as publish() left it, and not at all if it
        // has been deleted meanwhile.
        if (const auto post = store->post(id))
            nav->open(*post);
    });
}

} // namespace kest
