#include "onboarding/OnboardingView.h"

#include "ai/AI.h"
#include "ai/CoachEngine.h"
#include "onboarding/GoalPicker.h"
#include "onboarding/LanguageRow.h"
#include "onboarding/OnboardingCoachActivation.h"
#include "onboarding/VoicePicker.h"
#include "platform/LaunchAtLogin.h"
#include "store/AppSettings.h"
#include "store/Format.h"
#include "store/Loc.h"
#include "ui/Brand.h"
#include "ui/Card.h"
#include "ui/Fonts.h"
#include "ui/Maker.h"
#include "ui/MakerCard.h"
#include "ui/MarkdownBlock.h"
#include "ui/MascotView.h"
#include "ui/Prefs.h"
#include "ui/ProminentButton.h"
#include "ui/Symbols.h"
#include "ui/ToggleSwitch.h"
#include "ui/ToneLabel.h"
#include "ui/SymbolLabel.h"

#include <QCheckBox>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRadialGradient>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace kest {

namespace {

constexpr int fadeMs = 250;
constexpr int headerHeight = 270;

Mascot moodOf(OnboardingView::Page page)
{
    using P = OnboardingView::Page;
    switch (page) {
    case P::language: return Mascot::nudge;
    case P::welcome: return Mascot::happy;
    case P::loop: return Mascot::writing;
    case P::goal: return Mascot::nudge;
    case P::voice: return Mascot::happy;
    case P::reminders: return Mascot::worried;
    case P::coach: return Mascot::writing;
    case P::profile: return Mascot::happy;
    case P::maker: return Mascot::celebrate;
    }
    return Mascot::happy;
}

// The language page's request, in each language and never through the translation tables.
QString chooseLanguage(Lang lang)
{
    switch (lang) {
    case Lang::en: return QStringLiteral("Choose your language");
    case Lang::es: return QStringLiteral("Elige tu idioma");
    case Lang::pt: return QStringLiteral("Escolha seu idioma");
    case Lang::fr: return QStringLiteral("Choisissez votre langue");
    case Lang::de: return QStringLiteral("Wähle deine Sprache");
    }
    return {};
}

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

// Shows a still of the widget over `host` and fades it out, so that whatever replaces the
// widget underneath cross-fades with it.
void fadeOutStill(QWidget* widget, QWidget* host)
{
    const QPixmap still = widget->grab();
    auto* ghost = new QLabel(host);
    ghost->setAttribute(Qt::WA_TransparentForMouseEvents);
    ghost->setPixmap(still);
    ghost->setGeometry(QRect(widget->mapTo(host, QPoint(0, 0)), widget->size()));
    auto* effect = new QGraphicsOpacityEffect(ghost);
    ghost->setGraphicsEffect(effect);
    auto* anim = new QPropertyAnimation(effect, "opacity", ghost);
    anim->setDuration(fadeMs);
    anim->setStartValue(1.0);
    anim->setEndValue(0.0);
    anim->setEasingCurve(QEasingCurve::InOutQuad);
    QObject::connect(anim, &QAbstractAnimation::finished, ghost, &QObject::deleteLater);
    ghost->show();
    ghost->raise();
    anim->start();
}

void fadeIn(QWidget* widget)
{
    auto* effect = new QGraphicsOpacityEffect(widget);
    effect->setOpacity(0);
    widget->setGraphicsEffect(effect);
    auto* anim = new QPropertyAnimation(effect, "opacity", widget);
    anim->setDuration(fadeMs);
    anim->setStartValue(0.0);
    anim->setEndValue(1.0);
    anim->setEasingCurve(QEasingCurve::InOutQuad);
    // Drawn directly again once it is in, with no effect in the way of later repaints.
    QObject::connect(anim, &QAbstractAnimation::finished, widget, [widget] { widget->setGraphicsEffect(nullptr); });
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

// The gradient band with its soft circles (drawn once per size) and the mascot.
class OnboardingHeader : public QWidget {
public:
    explicit OnboardingHeader(QWidget* parent) : QWidget(parent)
    {
        setFixedHeight(headerHeight);
        m_mascot = new MascotView(Mascot::nudge, 250, true, this);
        auto* col = new QVBoxLayout(this);
        col->setContentsMargins(0, 0, 0, 0);
        col->addWidget(m_mascot, 0, Qt::AlignCenter);
    }
    MascotView* mascot() const { return m_mascot; }
    void setMood(Mascot mood, bool animate)
    {
        if (m_mascot->mood() == mood)
            return;
        if (animate)
            fadeOutStill(m_mascot, this);
        m_mascot->setMood(mood);
        if (animate)
            fadeIn(m_mascot);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const qreal dpr = devicePixelRatioF();
        if (m_background.isNull() || m_background.size() != size() * dpr)
            m_background = render(size(), dpr);
        QPainter p(this);
        p.drawPixmap(0, 0, m_background);
    }

private:
    // A blurred disc: solid to within `blur` of its edge, fading out as far beyond it.
    static void softCircle(QPainter& p, QPointF centre, qreal radius, QColor color, qreal blur)
    {
        QRadialGradient g(centre, radius + blur);
        QColor clear = color;
        clear.setAlpha(0);
        g.setColorAt(0, color);
        g.setColorAt(std::max(0.0, (radius - blur) / (radius + blur)), color);
        g.setColorAt(1, clear);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(centre, radius + blur, radius + blur);
    }
    static QPixmap render(QSize size, qreal dpr)
    {
        QPixmap pm(size * dpr);
        pm.setDevicePixelRatio(dpr);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(QRect(QPoint(0, 0), size), Brand::gradient());
        const QPointF c(size.width() / 2.0, size.height() / 2.0);
        QColor white(255, 255, 255);
        white.setAlphaF(0.16);
        softCircle(p, c + QPointF(-240, 70), 110, white, 6);
        white.setAlphaF(0.12);
        softCircle(p, c + QPointF(250, -60), 80, white, 6);
        QColor flame = Brand::flame();
        flame.setAlphaF(0.35);
        softCircle(p, c + QPointF(280, 140), 130, flame, 50);
        return pm;
    }
    MascotView* m_mascot;
    QPixmap m_background;
};

// One capsule per page; the current one wide and blue. The width moves with the page change.
class OnboardingCapsules : public QWidget {
public:
    explicit OnboardingCapsules(QWidget* parent) : QWidget(parent)
    {
        m_anim = new QVariantAnimation(this);
        m_anim->setDuration(fadeMs);
        m_anim->setEasingCurve(QEasingCurve::InOutQuad);
        m_anim->setStartValue(0.0);
        m_anim->setEndValue(1.0);
        connect(m_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            m_t = v.toReal();
            update();
        });
        setFixedSize(sizeHint());
    }
    QSize sizeHint() const override
    {
        const int n = OnboardingView::shownPageCount();
        return QSize(18 + (n - 1) * 7 + (n - 1) * 6, 7);
    }
    void setCurrent(int page, bool animate)
    {
        m_from = animate ? m_current : page;
        m_current = page;
        m_t = animate ? 0 : 1;
        if (animate)
            m_anim->start();
        update();
    }
    int current() const { return m_current; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        QColor off = Colors::secondary(this);
        off.setAlphaF(off.alphaF() * 0.3);
        const QColor on = Brand::blue();
        qreal x = 0;
        for (int i = 0, n = OnboardingView::shownPageCount(); i < n; ++i) {
            // How much of the current-page look this capsule has at this moment.
            qreal w = 0;
            if (i == m_current)
                w = m_t;
            if (i == m_from && m_from != m_current)
                w = 1 - m_t;
            if (m_from == m_current && i == m_current)
                w = 1;
            const qreal width = 7 + 11 * w;
            QColor c;
            c.setRgbF(off.redF() + (on.redF() - off.redF()) * w, off.greenF() + (on.greenF() - off.greenF()) * w,
                      off.blueF() + (on.blueF() - off.blueF()) * w, off.alphaF() + (1 - off.alphaF()) * w);
            p.setBrush(c);
            p.drawRoundedRect(QRectF(x, 0, width, 7), 3.5, 3.5);
            x += width + 6;
        }
    }

private:
    QVariantAnimation* m_anim;
    int m_current = 0;
    int m_from = 0;
    qreal m_t = 1;
};

OnboardingServices OnboardingServices::application()
{
    OnboardingServices s;
    s.ai = [] { return AI::shared(); };
    s.engine = [] { return CoachEngine::shared(); };
    s.loginEnabled = [] { return LaunchAtLogin::isEnabled(); };
    s.setLogin = [](bool on) { return LaunchAtLogin::set(on); };
    s.notificationStatus = [](std::function<void(Reminders::Authorization)> done) {
        Reminders::authorizationStatus(std::move(done));
    };
    s.requestNotifications = [](std::function<void()> done) { Reminders::requestAuthorization(std::move(done)); };
    s.requestNotificationsIfUndetermined = [](std::function<void()> done) {
        Reminders::requestIfUndetermined(std::move(done));
    };
    s.now = [] { return QDateTime::currentDateTime(); };
    return s;
}

OnboardingView::Page OnboardingView::startPage()
{
    const int raw = Prefs::shared().get(PrefKeys::onboardingStartPage);
    return raw >= 1 && raw < shownPageCount() ? Page(raw) : Page::language;
}

OnboardingView::Page OnboardingView::lastPage()
{
    return Maker::linkedIn().isEmpty() ? Page::profile : Page::maker;
}

OnboardingView::OnboardingView(AppSettings& settings, OnboardingServices services, QWidget* parent)
    : QWidget(parent), m_settings(settings), m_services(std::move(services)), m_page(startPage())
{
    setObjectName(QStringLiteral("OnboardingView"));
    m_launchAtLogin = m_services.loginEnabled && m_services.loginEnabled();

    m_header = new OnboardingHeader(this);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("onboardingPages"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->viewport()->setAutoFillBackground(false);

    auto* footer = new QWidget(this);
    m_capsules = new OnboardingCapsules(footer);
    m_back = new QPushButton(footer);
    m_back->setObjectName(QStringLiteral("onboardingBack"));
    m_back->setAutoDefault(false);
    m_back->setMinimumHeight(32);
    m_next = new ProminentButton(QString(), QString(), ProminentButton::Kind::prominent, Brand::blue(), footer);
    m_next->setObjectName(QStringLiteral("onboardingNext"));
    m_next->setAutoDefault(false);
    m_next->setDefault(true);
    m_next->setMinimumHeight(32);
    connect(m_back, &QPushButton::clicked, this, [this] { go(-1); });
    connect(m_next, &QPushButton::clicked, this, [this] {
        if (m_page == lastPage())
            finish();
        else
            go(+1);
    });
    auto* footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(36, 16, 36, 16);
    footerRow->setSpacing(10);
    footerRow->addWidget(m_capsules, 0, Qt::AlignVCenter);
    footerRow->addStretch(1);
    footerRow->addWidget(m_back);
    footerRow->addWidget(m_next);

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    col->addWidget(m_header);
    col->addWidget(m_scroll, 1);
    col->addWidget(footer);

    // A new language redraws every text; the pickers follow other changes themselves. Drawn on
    // the next turn of the event loop: the change comes from a language row on the page that
    // is replaced, and that row is still inside its own click.
    connect(&m_settings, &AppSettings::changed, this, [this] {
        if (int(m_settings.language()) == m_language)
            return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (int(m_settings.language()) != m_language)
                    showPage(m_page, false);
            },
            Qt::QueuedConnection);
    });
    showPage(m_page, false);
}

OnboardingView::~OnboardingView() = default;

void OnboardingView::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    refreshNotif();
}

void OnboardingView::go(int step)
{
    const int next = std::clamp(int(m_page) + step, 0, shownPageCount() - 1);
    if (next != int(m_page))
        showPage(Page(next), true);
}

void OnboardingView::finish()
{
    if (m_finishing)
        return;
    m_finishing = true;
    QPointer<OnboardingView> self(this);
    auto done = [self] {
        if (!self)
            return;
        self->m_finishing = false;
        if (self->onFinish)
            self->onFinish();
    };
    if (m_services.requestNotificationsIfUndetermined)
        m_services.requestNotificationsIfUndetermined(done);
    else
        done();
}

void OnboardingView::refreshNotif()
{
    if (!m_services.notificationStatus)
        return;
    QPointer<OnboardingView> self(this);
    m_services.notificationStatus([self](Reminders::Authorization status) {
        if (!self)
            return;
        const bool changed = self->m_notif != status;
        self->m_notif = status;
        if (changed && self->m_page == Page::reminders)
            self->showPage(Page::reminders, false);
    });
}

void OnboardingView::retranslate()
{
    m_language = int(m_settings.language());
    setLocale(localeFor(m_settings.language()));
    m_back->setText(L(QStringLiteral("Back")));
    m_next->setText(m_page == lastPage() ? L(QStringLiteral("Start shipping 🚀")) : L(QStringLiteral("Next")));
    m_back->setVisible(m_page != Page::language);
}

void OnboardingView::showPage(Page page, bool animate)
{
    animate = animate && isVisible() && m_content;
    const bool samePage = page == m_page && m_content;
    m_page = page;
    retranslate();
    m_header->setMood(moodOf(page), animate);
    m_capsules->setCurrent(int(page), animate);

    const int scrollY = samePage ? m_scroll->verticalScrollBar()->value() : 0;
    if (animate)
        fadeOutStill(m_content, m_scroll->viewport());
    QWidget* content = buildPage(page);
    m_scroll->setWidget(content); // drops the page shown before
    m_content = content;
    m_scroll->verticalScrollBar()->setValue(scrollY);
    if (animate)
        fadeIn(content);
}

QLabel* OnboardingView::title(const QString& text, QWidget* parent) const
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setFont(Fonts::ui(26, QFont::Bold));
    l->setObjectName(QStringLiteral("pageTitle"));
    return l;
}

MarkdownBlock* OnboardingView::body(const QString& markdown, QWidget* parent) const
{
    auto* block = new MarkdownBlock(markdown, parent);
    block->setObjectName(QStringLiteral("pageBody"));
    // The block draws in its palette's text colour: here the secondary one.
    QPalette pal = block->palette();
    pal.setColor(QPalette::Text, Colors::secondary(this));
    block->setPalette(pal);
    block->setFocusPolicy(Qt::NoFocus);
    return block;
}

QWidget* OnboardingView::tip(const QString& symbol, const QString& markdown, QWidget* parent) const
{
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("pageTip"));
    auto* icon = new QLabel(row);
    icon->setPixmap(Symbols::pixmap(symbol, 16, Brand::blue(), devicePixelRatioF()));
    icon->setFixedWidth(22);
    icon->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    icon->setContentsMargins(0, 2, 0, 0);
    auto* text = new MarkdownBlock(markdown, row);
    text->setFocusPolicy(Qt::NoFocus);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 2, 0, 2);
    h->setSpacing(12);
    h->addWidget(icon, 0, Qt::AlignTop);
    h->addWidget(text, 1);
    return row;
}

QWidget* OnboardingView::timeRow(const QString& label, std::function<int()> get, std::function<void(int)> set,
                                 QWidget* parent) const
{
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("timeRow"));
    row->setMaximumWidth(340);
    auto* name = new QLabel(label, row);
    name->setTextFormat(Qt::PlainText);
    name->setFont(Fonts::ui(13));
    auto* edit = new QTimeEdit(row);
    const QLocale locale = localeFor(m_settings.language());
    edit->setLocale(locale);
    edit->setDisplayFormat(locale.timeFormat(QLocale::ShortFormat));
    const QDateTime now = m_services.now ? m_services.now() : QDateTime::currentDateTime();
    edit->setTime(asTimeToday(get(), now).time());
    name->setBuddy(edit);
    connect(edit, &QTimeEdit::timeChanged, edit, [set, now](const QTime& t) {
        // A time that today's clock change skips still means that time of day.
        const QDateTime moment(now.date(), t);
        set(moment.isValid() && moment.time() == t ? minutesFrom(moment) : t.hour() * 60 + t.minute());
    });
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(10);
    h->addWidget(name);
    h->addStretch(1);
    h->addWidget(edit);
    return row;
}

QWidget* OnboardingView::buildPage(Page page)
{
    auto* host = new QWidget;
    host->setObjectName(QStringLiteral("page-%1").arg(int(page)));
    host->setAutoFillBackground(false);
    auto* col = new QVBoxLayout(host);
    col->setContentsMargins(36, 22, 36, 22);
    col->setSpacing(12);

    switch (page) {
    case Page::language:
        addLanguagePage(host, col);
        break;
    case Page::welcome:
        col->addWidget(title(L(QStringLiteral("Meet Kestrin")), host));
        col->addWidget(body(L(QStringLiteral(
                                "Writing a LinkedIn post isn't the hard part. Hitting **Publish** is. Kestrin is a "
                                "notepad, a streak and a little paper plane that won't let you forget, so you actually "
                                "show up, day after day.")),
                            host));
        col->addWidget(body(L(QStringLiteral("Ready to make posting a habit? It takes one minute to set up.")), host));
        break;
    case Page::loop:
        col->addWidget(title(L(QStringLiteral("How it works")), host));
        col->addWidget(tip(QStringLiteral("lightbulb.fill"),
                           L(QStringLiteral("**Capture** ideas the moment they show up with `Ctrl+Alt+I`, from any app.")),
                           host));
        col->addWidget(tip(QStringLiteral("pencil.line"),
                           L(QStringLiteral("**Write** in a calm editor with a live feed preview that shows where "
                                            "“…see more” cuts your hook.")),
                           host));
        col->addWidget(tip(QStringLiteral("paperplane.fill"),
                           L(QStringLiteral("**Publish** in one click: Kestrin opens LinkedIn with your post ready to go.")),
                           host));
        col->addWidget(tip(QStringLiteral("flame.fill"),
                           L(QStringLiteral("**Level up**: earn XP, grow your streak, climb from Paper Plane to In Orbit.")),
                           host));
        break;
    case Page::goal: {
        col->addWidget(title(L(QStringLiteral("Pick your pace")), host));
        col->addWidget(body(L(QStringLiteral("Consistency beats intensity. Choose a goal you can keep for months, not "
                                             "days. You can change it anytime.")),
                            host));
        col->addSpacing(4);
        col->addWidget(new GoalPicker(m_settings, true, host));
        break;
    }
    case Page::voice:
        col->addWidget(title(L(QStringLiteral("What's your voice?")), host));
        col->addWidget(body(L(QStringLiteral("How do you want to sound on LinkedIn? Your AI coach will judge every draft "
                                             "against this voice, and talk to you in the same tone.")),
                            host));
        col->addSpacing(4);
        col->addWidget(VoicePicker::forSettings(m_settings, 2, host));
        break;
    case Page::reminders:
        addRemindersPage(host, col);
        break;
    case Page::coach:
        addCoachPage(host, col);
        break;
    case Page::profile: {
        col->addWidget(title(L(QStringLiteral("Make the preview yours")), host));
        col->addWidget(body(L(QStringLiteral("Your name and headline only power the feed preview, so you see your post "
                                             "the way your network will. Everything stays on this computer.")),
                            host));
        auto field = [&](const QString& object, const QString& placeholder, const QString& value,
                         void (AppSettings::*setter)(const QString&)) {
            auto* f = new QLineEdit(value, host);
            f->setObjectName(object);
            f->setPlaceholderText(placeholder);
            f->setMinimumHeight(32);
            f->setTextMargins(6, 0, 6, 0);
            f->setFont(Fonts::ui(14));
            connect(f, &QLineEdit::textEdited, this, [this, setter](const QString& text) { (m_settings.*setter)(text); });
            col->addWidget(f);
        };
        field(QStringLiteral("profileName"), L(QStringLiteral("Your name")), m_settings.name(), &AppSettings::setName);
        field(QStringLiteral("profileHeadline"), L(QStringLiteral("Your headline (e.g. Product designer · Helping teams ship)")),
              m_settings.headline(), &AppSettings::setHeadline);
        break;
    }
    case Page::maker:
        addMakerPage(host, col);
        break;
    }
    col->addStretch(1);

    // Return belongs to the primary button on every page: no button inside a page takes it.
    for (QPushButton* b : host->findChildren<QPushButton*>())
        b->setAutoDefault(false);
    return host;
}

void OnboardingView::addLanguagePage(QWidget* host, QVBoxLayout* col)
{
    const Lang current = m_settings.language();
    col->addWidget(title(chooseLanguage(current), host));
    QStringList others;
    for (Lang l : allLangs()) {
        if (l != current)
            others << chooseLanguage(l);
    }
    auto* line = new ToneLabel(others.join(QStringLiteral(" · ")), Fonts::ui(12.5), ToneLabel::Tone::tertiary, host);
    line->setObjectName(QStringLiteral("otherLanguages"));
    line->setWordWrap(true);
    col->addWidget(line);

    auto* rows = new QVBoxLayout;
    rows->setContentsMargins(0, 6, 0, 0);
    rows->setSpacing(6);
    for (Lang l : allLangs()) {
        rows->addWidget(new LanguageRow(l, l == current, [this, l] {
            if (m_settings.language() != l)
                m_settings.setLanguage(l);
        }, host));
    }
    col->addLayout(rows);
}

void OnboardingView::addRemindersPage(QWidget* host, QVBoxLayout* col)
{
    col->addWidget(title(L(QStringLiteral("I'll bug you (nicely)")), host));
    col->addWidget(body(L(QStringLiteral("If today's goal isn't done, I'll float over your screen as a little bubble until "
                                         "it is. Click me to jump straight into your draft.")),
                        host));

    auto* bubble = new ToggleSwitch(L(QStringLiteral("Show the bubble")), host);
    bubble->setObjectName(QStringLiteral("bubbleEnabled"));
    bubble->setTint(Brand::blue());
    bubble->setChecked(m_settings.bubbleEnabled());
    connect(bubble, &QAbstractButton::toggled, this, [this](bool on) {
        if (on != m_settings.bubbleEnabled())
            m_settings.setBubbleEnabled(on);
    });
    col->addWidget(bubble, 0, Qt::AlignLeft);

    AppSettings* s = &m_settings;
    col->addWidget(timeRow(L(QStringLiteral("Bubble shows up after")), [s] { return s->bubbleMinutes(); },
                           [s](int m) { s->setBubbleMinutes(m); }, host));
    col->addWidget(timeRow(L(QStringLiteral("Morning post idea")), [s] { return s->morningMinutes(); },
                           [s](int m) { s->setMorningMinutes(m); }, host));
    col->addWidget(timeRow(L(QStringLiteral("Streak-at-risk alert")), [s] { return s->eveningMinutes(); },
                           [s](int m) { s->setEveningMinutes(m); }, host));

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 4, 0, 0);
    row->setSpacing(14);
    if (m_notif == Reminders::Authorization::authorized) {
        auto* on = new SymbolLabel(QStringLiteral("checkmark.circle.fill"), L(QStringLiteral("Notifications on")),
                                   Fonts::ui(13, QFont::DemiBold), host);
        on->setObjectName(QStringLiteral("notificationsOn"));
        on->setColor(Brand::mint());
        row->addWidget(on);
    } else {
        auto* allow = new ProminentButton(L(QStringLiteral("Allow notifications")), QString(),
                                          ProminentButton::Kind::prominent, Brand::blue(), host);
        allow->setObjectName(QStringLiteral("allowNotifications"));
        connect(allow, &QPushButton::clicked, this, [this] {
            if (!m_services.requestNotifications)
                return;
            QPointer<OnboardingView> self(this);
            m_services.requestNotifications([self] {
                if (self)
                    self->refreshNotif();
            });
        });
        row->addWidget(allow);
    }
    auto* login = new QCheckBox(L(QStringLiteral("Open Kestrin at login")), host);
    login->setObjectName(QStringLiteral("launchAtLogin"));
    login->setChecked(m_launchAtLogin);
    // Only the user's change reaches the system; afterwards the box shows what really holds,
    // so a change that failed does not pretend to have worked.
    connect(login, &QCheckBox::clicked, this, [this, login](bool on) {
        if (m_services.setLogin)
            m_services.setLogin(on);
        m_launchAtLogin = m_services.loginEnabled ? m_services.loginEnabled() : on;
        login->setChecked(m_launchAtLogin);
    });
    row->addWidget(login);
    row->addStretch(1);
    col->addLayout(row);
}

void OnboardingView::addCoachPage(QWidget* host, QVBoxLayout* col)
{
    col->addWidget(title(L(QStringLiteral("Meet your AI coach (optional)")), host));
    col->addWidget(body(L(QStringLiteral("When a draft is ready, the coach reads it and tells you what works, what to "
                                         "fix and how to make your hook stronger.")),
                        host));
    col->addWidget(tip(QStringLiteral("pencil.slash"),
                       L(QStringLiteral("**It never writes for you.** The coach only reviews and gives feedback. Every "
                                        "word of your post stays yours.")),
                       host));
    // The privacy promise holds only for the local coach; a cloud provider reads the drafts.
    QWidget* privacy = tip(QStringLiteral("lock.fill"),
                           L(QStringLiteral("**Free and private.** It runs on your computer. Your drafts never leave it.")),
                           host);
    privacy->setObjectName(QStringLiteral("privacyTip"));
    AI* ai = m_services.ai ? m_services.ai() : nullptr;
    privacy->setVisible(!ai || ai->provider() == AIProvider::local);
    if (ai) {
        connect(ai, &AI::providerChanged, privacy,
                [privacy](AIProvider provider) { privacy->setVisible(provider == AIProvider::local); });
    }
    col->addWidget(privacy);
    col->addWidget(tip(QStringLiteral("hand.raised.fill"),
                       L(QStringLiteral("**Your choice.** Activate it now, later from **AI Coach** in the sidebar, or "
                                        "never. Kestrin works great without it.")),
                       host));
    if (CoachEngine* engine = m_services.engine ? m_services.engine() : nullptr) {
        col->addSpacing(6);
        col->addWidget(new OnboardingCoachActivation(*engine, host));
    }
}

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
