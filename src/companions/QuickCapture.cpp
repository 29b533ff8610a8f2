#include "companions/QuickCapture.h"

#include "store/KestStore.h"
#include "store/Loc.h"
#include "ui/Brand.h"
#include "ui/Symbols.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

namespace kest {

namespace {

constexpr int kWidth = 560;
constexpr int kHeight = 96; // with one line of text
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

class CapturePanel : public QWidget {
public:
    explicit CapturePanel(std::function<void(const QString&)> onSave, std::function<void()> onClose)
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
        , m_onSave(std::move(onSave))
        , m_onClose(std::move(onClose))
    {
        setObjectName(QStringLiteral("QuickCapturePanel"));
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(L(QStringLiteral("Capture Idea")));

        auto* icon = new QLabel(this);
        icon->setPixmap(Symbols::pixmap(QStringLiteral("lightbulb"), 26, Brand::gold()));
        m_edit = new CaptureField(this);
        m_edit->setObjectName(QStringLiteral("QuickCaptureEdit"));
        m_edit->setPlaceholderText(L(QStringLiteral("Capture a post idea…")));
        QFont f = m_edit->font();
        f.setPixelSize(20);
        m_edit->setFont(f);
        m_edit->setAttribute(Qt::WA_MacShowFocusRect, false);
        m_edit->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
        m_edit->fitLines();

        auto* hint = new QLabel(L(QStringLiteral("Return to save · Esc to close")), this);
        QFont hf = hint->font();
        hf.setPixelSize(11);
        hint->setFont(hf);
        hint->setForegroundRole(QPalette::PlaceholderText);

        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        row->addWidget(icon, 0, Qt::AlignTop);
        row->addWidget(m_edit, 1);
        auto* col = new QVBoxLayout(this);
        col->setContentsMargins(22, 16, 22, 12);
        col->addLayout(row);
        col->addStretch(1);
        col->addWidget(hint, 0, Qt::AlignRight);

        m_edit->onSubmit = [this] {
            const QString text = m_edit->toPlainText().trimmed();
            if (text.isEmpty())
                return; // nothing to keep: the panel stays for typing
            m_onSave(text);
            close();
        };
        m_edit->onEscape = [this] { close(); };
        m_edit->onLinesChanged = [this](int lines) { fitHeight(lines); };
        fitHeight(m_edit->shownLines());
    }

    QPlainTextEdit* edit() const { return m_edit; }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Escape)
            close();
        else
            QWidget::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override
    {
        QWidget::closeEvent(e);
        m_onClose();
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
        p.fillPath(path, palette().color(QPalette::Base));
        p.setPen(QPen(palette().color(QPalette::Mid), 1));
        p.drawPath(path);
    }

private:
    // The panel grows downwards with the field, one line at a time, up to three.
    void fitHeight(int lines)
    {
        const int h = kHeight + (lines - 1) * m_edit->lineHeight();
        setFixedSize(kWidth, h);
        // Rounded by a mask rather than a translucent background, which shows black corners
        // wherever no compositor runs.
        QPainterPath shape;
        shape.addRoundedRect(QRectF(0, 0, kWidth, h), 16, 16);
        setMask(QRegion(shape.toFillPolygon().toPolygon()));
    }

    CaptureField* m_edit = nullptr;
    std::function<void(const QString&)> m_onSave;
    std::function<void()> m_onClose;
};

} // namespace

QuickCapture& QuickCapture::shared()
{
    static QuickCapture* q = new QuickCapture;
    return *q;
}

void QuickCapture::show()
{
    close();
    auto* panel = new CapturePanel([this](const QString& text) { save(text); },
                                   [this] {
                                       m_panel = nullptr;
                                       Q_EMIT panelChanged();
                                   });
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        panel->move(area.center().x() - kWidth / 2, area.top() + area.height() / 5);
    }
    m_panel = panel;
    panel->show();
    panel->raise();
    panel->activateWindow();
    panel->edit()->setFocus(Qt::ActiveWindowFocusReason);
    Q_EMIT panelChanged();
}

void QuickCapture::close()
{
    if (QWidget* p = m_panel) {
        m_panel = nullptr;
        p->close();
    }
}

void QuickCapture::save(const QString& text)
{
    if (store)
        store->addIdea(text);
}

} // namespace kest
