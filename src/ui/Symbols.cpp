#include "ui/Symbols.h"

#include "ui/Fonts.h"

#include <QGuiApplication>
#include <QHash>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QSet>

Q_LOGGING_CATEGORY(lcSymbols, "kestrin.symbols")

namespace kest::Symbols {
namespace {

struct Entry {
    char32_t cp;
    bool outline = false;
};

const QHash<QString, Entry>& table()
{
    // Material Icons has only filled glyphs; where the design contrasts an outline with a
    // filled symbol, the outline is the filled glyph stroked.
    static const QHash<QString, Entry> t{
        {QStringLiteral("paperplane"), {0xe163, true}},
        {QStringLiteral("paperplane.fill"), {0xe163}},
        {QStringLiteral("sun.max.fill"), {0xe430}},
        {QStringLiteral("lightbulb"), {0xe90f}},
        {QStringLiteral("lightbulb.fill"), {0xe0f0}},
        {QStringLiteral("square.and.pencil"), {0xe745}},
        {QStringLiteral("rectangle.stack.fill"), {0xe41d}},
        {QStringLiteral("scope"), {0xe8e1}},
        {QStringLiteral("brain.head.profile"), {0xea4a}},
        {QStringLiteral("chart.bar.fill"), {0xe26b}},
        {QStringLiteral("bubble.left.and.text.bubble.right"), {0xe0bf}},
        {QStringLiteral("gearshape"), {0xe8b8}},
        {QStringLiteral("flame.fill"), {0xef55}},
        {QStringLiteral("list.bullet"), {0xe241}},
        {QStringLiteral("arrow.right"), {0xe5c8}},
        {QStringLiteral("face.smiling"), {0xe813}},
        {QStringLiteral("rectangle.righthalf.inset.filled"), {0xe949}},
        {QStringLiteral("ellipsis.circle"), {0xe5d3}},
        {QStringLiteral("sparkles"), {0xe65f}},
        {QStringLiteral("checkmark.circle"), {0xe92d}},
        {QStringLiteral("checkmark.circle.fill"), {0xe86c}},
        {QStringLiteral("checkmark"), {0xe5ca}},
        {QStringLiteral("checkmark.seal.fill"), {0xef76}},
        {QStringLiteral("arrow.up.left.and.arrow.down.right"), {0xf1ce}},
        {QStringLiteral("arrow.right.doc.on.clipboard"), {0xe675}},
        {QStringLiteral("calendar"), {0xe935}},
        {QStringLiteral("calendar.badge.checkmark"), {0xe614}},
        {QStringLiteral("clock.fill"), {0xe8b5}},
        {QStringLiteral("pencil"), {0xe3c9}},
        {QStringLiteral("pencil.line"), {0xe3c9}},
        {QStringLiteral("shuffle"), {0xe043}},
        {QStringLiteral("xmark"), {0xe5cd}},
        // The rank symbols of the level ladder.
        {QStringLiteral("wind"), {0xefd8}},
        {QStringLiteral("fanblades.fill"), {0xe332}},
        {QStringLiteral("airplane"), {0xe539}},
        {QStringLiteral("bolt.fill"), {0xea0b}},
        // The AI provider picker and key form.
        {QStringLiteral("bubble.left.and.bubble.right"), {0xe8af}},
        {QStringLiteral("key.fill"), {0xe0da}},
        {QStringLiteral("arrow.up.right.square"), {0xe89e}},
        {QStringLiteral("doc.on.clipboard"), {0xe14f}},
        {QStringLiteral("exclamationmark.triangle.fill"), {0xe002}},
        {QStringLiteral("lock.shield"), {0xe32a}},
        // Editor toolbar.
        {QStringLiteral("bold"), {0xe238}},
        {QStringLiteral("italic"), {0xe23f}},
    };
    return t;
}

constexpr char32_t fallbackGlyph = 0xe8fd; // help_outline: visibly "something", never blank

void logUnknownOnce(const QString& name)
{
    static QSet<QString> logged;
    if (logged.contains(name))
        return;
    logged.insert(name);
    qCWarning(lcSymbols) << "no glyph for symbol" << name;
}

QString glyphText(char32_t cp) { return QString::fromUcs4(&cp, 1); }

} // namespace

char32_t codePoint(const QString& name)
{
    const auto it = table().constFind(name);
    return it == table().constEnd() ? 0 : it->cp;
}

bool isKnown(const QString& name) { return table().contains(name); }

bool isOutline(const QString& name)
{
    const auto it = table().constFind(name);
    return it != table().constEnd() && it->outline;
}

QStringList names()
{
    QStringList n = table().keys();
    n.sort();
    return n;
}

void paint(QPainter& p, const QRectF& rect, const QString& name, const QBrush& brush)
{
    char32_t cp = codePoint(name);
    if (!cp) {
        logUnknownOnce(name);
        cp = fallbackGlyph;
    }
    const QString family = Fonts::iconFamily();
    if (family.isEmpty())
        return;
    const qreal side = qMin(rect.width(), rect.height());
    QFont f(family);
    f.setPixelSize(qMax(1, qRound(side)));
    // The glyph as a path so a gradient brush fills it as one shape and an outline can be
    // stroked from it.
    QPainterPath path;
    path.addText(0, 0, f, glyphText(cp));
    const QRectF box = path.boundingRect();
    if (box.isEmpty())
        return;
    // Material glyphs sit on a square em box; centre the em box, not the ink, so icons of
    // one size line up with each other.
    const QPointF emOrigin(rect.center().x() - side / 2, rect.center().y() - side / 2);
    const QFontMetricsF fm(f);
    const qreal dx = emOrigin.x() + (side - fm.horizontalAdvance(glyphText(cp))) / 2;
    const qreal dy = emOrigin.y() + (side + fm.ascent() - fm.descent()) / 2;
    path.translate(dx, dy);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (isOutline(name)) {
        QPen pen(brush, qMax(1.0, side / 14.0));
        pen.setJoinStyle(Qt::RoundJoin);
        p.setBrush(Qt::NoBrush);
        p.setPen(pen);
        // Shrink slightly so the stroke stays inside the same box as the filled form.
        const QPointF c = path.boundingRect().center();
        QTransform t;
        t.translate(c.x(), c.y());
        t.scale(0.9, 0.9);
        t.translate(-c.x(), -c.y());
        p.drawPath(t.map(path));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(brush);
        p.drawPath(path);
    }
    p.restore();
}

QPixmap pixmap(const QString& name, int px, const QColor& color, qreal dpr)
{
    if (dpr <= 0)
        dpr = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap pm(QSize(px, px) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    paint(p, QRectF(0, 0, px, px), name, color);
    return pm;
}

QIcon icon(const QString& name, const QColor& color, int px)
{
    QIcon ic;
    ic.addPixmap(pixmap(name, px, color), QIcon::Normal);
    QColor dim = color;
    dim.setAlphaF(color.alphaF() * 0.4f);
    ic.addPixmap(pixmap(name, px, dim), QIcon::Disabled);
    ic.addPixmap(pixmap(name, px * 2, color, 1.0), QIcon::Normal);
    return ic;
}

} // namespace kest::Symbols
