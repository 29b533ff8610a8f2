#include "companions/QuickCapture.h"

#include "companions/FloatingPanel.h"
#include "store/KestStore.h"
#include "store/Loc.h"
#include "ui/MascotView.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcCapture, "kestrin.capture")

namespace kest {

namespace {

constexpr int kWidth = 560;
constexpr int kHeight = 96;
constexpr int kLevel = 6;
constexpr qreal kRadius = 16;

class CapturePanel : public KeyPanel {
public:
    // onSave answers whether the idea was stored.
    explicit CapturePanel(std::function<bool(const QString&)> onSave)
        : KeyPanel(kLevel), m_onSave(std::move(onSave))
    {
        setObjectName(QStringLiteral("QuickCapturePanel"));
        setAttribute(Qt::WA_DeleteOnClose);
        setFixedSize(kWidth, kHeight);
        setWindowTitle(L(QStringLiteral("Capture Idea")));

        m_mascot = new MascotView(Mascot::writing, 46, false, this);
        m_mascot->setObjectName(QStringLiteral("QuickCaptureMascot"));

        m_edit = new QLineEdit(this);
        m_edit->setObjectName(QStringLiteral("QuickCaptureEdit"));
        m_edit->setPlaceholderText(L(QStringLiteral("Capture a post idea…")));
        m_edit->setFrame(false);
        QFont f = m_edit->font();
        f.setPixelSize(20);
        m_edit->setFont(f);
        m_edit->setStyleSheet(QStringLiteral("background: transparent;"));
        m_edit->installEventFilter(this);

        m_saved = new QLabel(L(QStringLiteral("Saved to your idea inbox · +5 XP")), this);
        m_saved->setObjectName(QStringLiteral("QuickCaptureSaved"));
        m_saved->setTextFormat(Qt::PlainText);
        QFont sf = m_saved->font();
        sf.setPixelSize(18);
        sf.setWeight(QFont::DemiBold);
        m_saved->setFont(sf);

        m_stack = new QStackedWidget(this);
        m_stack->addWidget(m_edit);
        m_stack->addWidget(m_saved);

        auto* hint = new QLabel(L(QStringLiteral("Return to save · Esc to close")), this);
        hint->setObjectName(QStringLiteral("QuickCaptureHint"));
        QFont hf = hint->font();
        hf.setPixelSize(11);
        hint->setFont(hf);
        hint->setForegroundRole(QPalette::PlaceholderText);

        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        row->addWidget(m_mascot, 0, Qt::AlignVCenter);
        row->addWidget(m_stack, 1);
        auto* col = new QVBoxLayout(this);
        col->setContentsMargins(18, 12, 18, 12);
        col->setSpacing(8);
        col->addLayout(row, 1);
        // Lined up with the typed text: the mascot's 46 plus the row's 12.
        hint->setContentsMargins(46 + 12, 0, 0, 0);
        col->addWidget(hint);

        connect(m_edit, &QLineEdit::returnPressed, this, [this] { save(); });
        m_closeTimer.setSingleShot(true);
        m_closeTimer.setInterval(QuickCapture::kConfirmMs);
        connect(&m_closeTimer, &QTimer::timeout, this, &QWidget::close);
    }

    QLineEdit* edit() const { return m_edit; }
    void setOnClosed(std::function<void()> f) { m_onClosed = std::move(f); }

    QPainterPath shape() const override
    {
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), kRadius, kRadius);
        return path;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == m_edit && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        return KeyPanel::eventFilter(o, e);
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Escape)
            close();
        else
            KeyPanel::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override
    {
        m_closeTimer.stop();
        KeyPanel::closeEvent(e);
        if (m_onClosed)
            m_onClosed();
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor fill = palette().color(QPalette::Window);
        QColor translucent = fill;
        translucent.setAlphaF(0.92);
        paintBackdrop(p, translucent, fill);
        QPainterPath border;
        border.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius - 0.5, kRadius - 0.5);
        QColor line = palette().color(QPalette::WindowText);
        line.setAlphaF(0.1);
        p.setPen(QPen(line, 1));
        p.drawPath(border);
    }

private:
    void save()
    {
        const QString text = m_edit->text().trimmed();
        if (text.isEmpty() || !m_onSave(text)) {
            close();
            return;
        }
        m_mascot->setMood(Mascot::celebrate);
        m_stack->setCurrentWidget(m_saved);
        setFocus(Qt::OtherFocusReason); // Esc still closes
        m_closeTimer.start();
    }

    std::function<bool(const QString&)> m_onSave;
    std::function<void()> m_onClosed;
    MascotView* m_mascot = nullptr;
    QLineEdit* m_edit = nullptr;
    QLabel* m_saved = nullptr;
    QStackedWidget* m_stack = nullptr;
    QTimer m_closeTimer;
};

} // namespace

QuickCapture& QuickCapture::shared()
{
    static QuickCapture* q = new QuickCapture;
    return *q;
}

QPoint QuickCapture::origin(const QRect& area)
{
    const int cx = area.x() + area.width() / 2;
    return QPoint(cx - kWidth / 2, area.y() + qRound(0.28 * area.height()) - kHeight);
}

void QuickCapture::show()
{
    close();
    auto* panel = new CapturePanel([this](const QString& text) { return save(text); });
    QPointer<CapturePanel> guard(panel);
    // A panel that closes by itself (Esc, a blank Return, the confirmation's end) is forgotten;
    // one already replaced is not the current panel any more.
    panel->setOnClosed([this, panel] {
        if (m_panel == panel) {
            m_panel = nullptr;
            Q_EMIT panelChanged();
        }
    });
    if (const auto area = ScreenAreas::main())
        panel->move(origin(*area));
    else
        panel->move(0, 0);
    m_panel = panel;
    panel->present();
    // The field takes the focus on the next turn, once the panel is mapped; it becomes the
    // panel's focus widget even if the window manager activates the panel later.
    QTimer::singleShot(0, panel, [guard] {
        if (guard && guard->isVisible())
            guard->edit()->setFocus(Qt::ActiveWindowFocusReason);
    });
    Q_EMIT panelChanged();
}

void QuickCapture::close()
{
    if (QWidget* p = m_panel) {
        m_panel = nullptr;
        p->close();
        Q_EMIT panelChanged();
    }
}

bool QuickCapture::save(const QString& text)
{
    if (!store) {
        // No confirmation for an idea that went nowhere.
        qCWarning(lcCapture, "no store: the idea was not saved");
        return false;
    }
    store->addIdea(text);
    return true;
}

} // namespace kest
