#include "companions/QuickCapture.h"

#include "companions/FloatingPanel.h"
#include "store/KestStore.h"
#include "store/Loc.h"
#include "ui/MascotView.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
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
constexpr int kMaxLines = 3;

// The idea as it is typed: one line that grows to three as a long idea wraps, then scrolls.
// Return saves, Shift+Return starts a new line, Esc closes.
class CaptureField : public QPlainTextEdit {
public:
    explicit CaptureField(QWidget* parent) : QPlainTextEdit(parent)
    {
        setFrameShape(QFrame::NoFrame);
        setTabChangesFocus(true);
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        document()->setDocumentMargin(0);
        connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
                [this] { fitLines(); });
    }
    std::function<void()> onSubmit;
    std::function<void()> onEscape;
    std::function<void(int)> onLinesChanged;

    // Visual lines of the text (wrapped lines count), at least one.
    int lines() const { return qMax(1, int(document()->documentLayout()->documentSize().height())); }
    int shownLines() const { return qMin(lines(), kMaxLines); }
    int lineHeight() const { return fontMetrics().lineSpacing(); }

    void fitLines()
    {
        const int h = shownLines() * lineHeight() + 2 * int(document()->documentMargin()) + 4;
        if (height() != h) {
            setFixedHeight(h);
            if (onLinesChanged)
                onLinesChanged(shownLines());
        }
        ensureCursorVisible();
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        if (enter && (e->modifiers() & Qt::ShiftModifier)) {
            // A real line break (not the line separator Qt would insert).
            textCursor().insertText(QStringLiteral("\n"));
            e->accept();
            return;
        }
        if (enter) {
            e->accept();
            if (onSubmit)
                onSubmit();
            return;
        }
        if (e->key() == Qt::Key_Escape) {
            e->accept();
            if (onEscape)
                onEscape();
            return;
        }
        QPlainTextEdit::keyPressEvent(e);
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QPlainTextEdit::resizeEvent(e);
        ensureCursorVisible();
    }
};


class CapturePanel : public KeyPanel {
public:
    // Answers whether the idea was stored, and calls `written` once it is on disk (true) or the
    // write failed (false).
    using Save = std::function<bool(const QString& text, std::function<void(bool written)> done)>;
    explicit CapturePanel(Save onSave)
        : KeyPanel(kLevel)
        , m_onSave(std::move(onSave))
    {
        setObjectName(QStringLiteral("QuickCapturePanel"));
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(L(QStringLiteral("Capture Idea")));

        m_mascot = new MascotView(Mascot::writing, 46, false, this);
        m_mascot->setObjectName(QStringLiteral("QuickCaptureMascot"));

        m_edit = new CaptureField(this);
        m_edit->setObjectName(QStringLiteral("QuickCaptureEdit"));
        m_edit->setPlaceholderText(L(QStringLiteral("Capture a post idea…")));
        QFont f = m_edit->font();
        f.setPixelSize(20);
        m_edit->setFont(f);
        m_edit->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
        m_edit->fitLines();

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

        m_edit->onSubmit = [this] { save(); };
        m_edit->onEscape = [this] { close(); };
        m_edit->onLinesChanged = [this](int lines) { fitHeight(lines); };
        fitHeight(m_edit->shownLines());
        m_closeTimer.setSingleShot(true);
        m_closeTimer.setInterval(QuickCapture::kConfirmMs);
        connect(&m_closeTimer, &QTimer::timeout, this, &QWidget::close);
    }

    QPlainTextEdit* edit() const { return m_edit; }
    void setOnClosed(std::function<void()> f) { m_onClosed = std::move(f); }

    QPainterPath shape() const override
    {
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), kRadius, kRadius);
        return path;
    }

protected:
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
    // The panel grows downwards with the field, one line at a time, up to three.
    void fitHeight(int lines) { setFixedSize(kWidth, kHeight + (lines - 1) * m_edit->lineHeight()); }

    void save()
    {
        if (m_saving)
            return;
        const QString text = m_edit->toPlainText().trimmed();
        m_saving = true;
        // The idea stays on show, as it is, until it is on disk.
        m_edit->setReadOnly(true);
        QPointer<CapturePanel> self(this);
        const bool stored = !text.isEmpty() && m_onSave(text, [self](bool written) {
            if (self)
                self->confirm(written);
        });
        if (!stored)
            close();
    }

    // "Saved" only once it is true; a failed write says so (the store tries again).
    void confirm(bool written)
    {
        if (written) {
            m_mascot->setMood(Mascot::celebrate);
        } else {
            m_saved->setText(L(QStringLiteral("Your latest changes can't be saved.")));
            m_mascot->setMood(Mascot::worried);
        }
        m_stack->setCurrentWidget(m_saved);
        setFocus(Qt::OtherFocusReason); // Esc still closes
        m_closeTimer.start();
    }

    Save m_onSave;
    bool m_saving = false;
    std::function<void()> m_onClosed;
    MascotView* m_mascot = nullptr;
    CaptureField* m_edit = nullptr;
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
    auto* panel = new CapturePanel(
        [this](const QString& text, std::function<void(bool)> written) { return save(text, std::move(written)); });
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

bool QuickCapture::save(const QString& text, std::function<void(bool written)> written)
{
    if (!store) {
        // No confirmation for an idea that went nowhere.
        qCWarning(lcCapture, "no store: the idea was not saved");
        return false;
    }
    store->addIdea(text);
    // The user is told it is kept: it is written at once, and the panel says so once it is.
    store->saveAtOnce(this, std::move(written));
    return true;
}

} // namespace kest
