#include "companions/QuickCapture.h"

#include "store/KestStore.h"
#include "store/Loc.h"
#include "ui/Brand.h"
#include "ui/Symbols.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

namespace kest {

namespace {

constexpr int kWidth = 560;
constexpr int kHeight = 96;

class CapturePanel : public QWidget {
public:
    explicit CapturePanel(std::function<void(const QString&)> onSave, std::function<void()> onClose)
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
        , m_onSave(std::move(onSave))
        , m_onClose(std::move(onClose))
    {
        setObjectName(QStringLiteral("QuickCapturePanel"));
        setAttribute(Qt::WA_DeleteOnClose);
        setFixedSize(kWidth, kHeight);
        // Rounded by a mask rather than a translucent background, which shows black corners
        // wherever no compositor runs.
        QPainterPath shape;
        shape.addRoundedRect(QRectF(0, 0, kWidth, kHeight), 16, 16);
        setMask(QRegion(shape.toFillPolygon().toPolygon()));
        setWindowTitle(L(QStringLiteral("Capture Idea")));

        auto* icon = new QLabel(this);
        icon->setPixmap(Symbols::pixmap(QStringLiteral("lightbulb"), 26, Brand::gold()));
        m_edit = new QLineEdit(this);
        m_edit->setObjectName(QStringLiteral("QuickCaptureEdit"));
        m_edit->setPlaceholderText(L(QStringLiteral("Capture a post idea…")));
        m_edit->setFrame(false);
        QFont f = m_edit->font();
        f.setPixelSize(20);
        m_edit->setFont(f);
        m_edit->setAttribute(Qt::WA_MacShowFocusRect, false);
        m_edit->setStyleSheet(QStringLiteral("background: transparent;"));
        m_edit->installEventFilter(this);

        auto* hint = new QLabel(L(QStringLiteral("Return to save · Esc to close")), this);
        QFont hf = hint->font();
        hf.setPixelSize(11);
        hint->setFont(hf);
        hint->setForegroundRole(QPalette::PlaceholderText);

        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        row->addWidget(icon);
        row->addWidget(m_edit, 1);
        auto* col = new QVBoxLayout(this);
        col->setContentsMargins(22, 16, 22, 12);
        col->addLayout(row);
        col->addWidget(hint, 0, Qt::AlignRight);

        connect(m_edit, &QLineEdit::returnPressed, this, [this] {
            const QString text = m_edit->text().trimmed();
            if (text.isEmpty())
                return; // nothing to keep: the panel stays for typing
            m_onSave(text);
            close();
        });
    }

    QLineEdit* edit() const { return m_edit; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == m_edit && e->type() == QEvent::KeyPress
            && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        return QWidget::eventFilter(o, e);
    }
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
    QLineEdit* m_edit = nullptr;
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
