/*
 * Turns symbol names into icon font glyphs and draws them as vector paths. A name is looked up in
 * one static table; paint does the drawing, pixmap wraps it in a transparent image and icon builds
 * its variants from several pixmaps. Lookups report an unknown name quietly, while paint logs it
 * and falls back to a substitute glyph. The icon font must be available before anything is
 * painted, since paint draws nothing when the family name is empty.
 */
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

// What the table keeps for a name. Entries that give just a code point are drawn filled.
struct Entry {
    // Must not be 0, because codePoint returns 0 for a name that isn't in the table.
    char32_t cp;
    bool outline = false;
};

// Built on the first call and shared by the lookups below. Two names may point to the same glyph,
// as "pencil" and "pencil.line" do, and the paperplane pair differs only in the outline flag. A
// name listed twice keeps its later entry.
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
        {QStringLiteral("snowflake"), {0xeb3b}}, // ac_unit
        {QStringLiteral("sparkles"), {0xe65f}},
        {QStringLiteral("checkmark.circle"), {0xe92d}},
        {QStringLiteral("checkmark.circle.fill"), {0xe86c}},
        {QStringLiteral("circle"), {0xe836}}, // radio_button_unchecked: the empty check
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
        // Named by the screens of later features; mapped here so every screen draws alike.
        {QStringLiteral("arrow.2.squarepath"), {0xe040}}, // repeat
        {QStringLiteral("arrow.down.circle.fill"), {0xf181}}, // arrow_circle_down
        {QStringLiteral("arrow.down.forward.circle.fill"), {0xf1e4}}, // south_east
        {QStringLiteral("arrow.down.right.and.arrow.up.left"), {0xf1cf}}, // close_fullscreen
        {QStringLiteral("arrow.left.arrow.right.circle.fill"), {0xe933}}, // swap_horizontal_circle
        {QStringLiteral("arrow.right.circle.fill"), {0xeaaa}}, // arrow_circle_right
        {QStringLiteral("arrow.triangle.2.circlepath"), {0xe863}}, // autorenew
        {QStringLiteral("arrow.up.circle.fill"), {0xf182}}, // arrow_circle_up
        {QStringLiteral("arrow.uturn.left.circle.fill"), {0xe166}}, // undo
        {QStringLiteral("bandage.fill"), {0xe3f3}}, // healing
        {QStringLiteral("bubble.left.and.bubble.right.fill"), {0xe8af}}, // question_answer
        {QStringLiteral("camera.macro"), {0xe545}}, // local_florist
        {QStringLiteral("character.cursor.ibeam"), {0xe262}}, // text_fields
        {QStringLiteral("chevron.down"), {0xe5cf}}, // expand_more
        {QStringLiteral("chevron.left"), {0xe5cb}}, // chevron_left
        {QStringLiteral("chevron.right"), {0xe5cc}}, // chevron_right
        {QStringLiteral("creditcard"), {0xe870}}, // credit_card
        {QStringLiteral("laptopcomputer"), {0xe31e}}, // laptop
        {QStringLiteral("sparkle"), {0xe65f}},        // auto_awesome
        {QStringLiteral("cup.and.saucer.fill"), {0xe541}}, // local_cafe
        {QStringLiteral("cpu"), {0xe322}}, // memory
        {QStringLiteral("dice"), {0xeb40}}, // casino
        {QStringLiteral("doc.text"), {0xe873}}, // description
        {QStringLiteral("ellipsis"), {0xe5d3}}, // more_horiz
        {QStringLiteral("eye"), {0xe8f4}}, // visibility
        {QStringLiteral("eye.fill"), {0xe8f4}}, // visibility
        {QStringLiteral("figure.hiking"), {0xe50a}}, // hiking
        {QStringLiteral("flag.checkered"), {0xf06e}}, // sports_score
        {QStringLiteral("gift.fill"), {0xe8f6}}, // card_giftcard
        {QStringLiteral("globe"), {0xe894}}, // language
        {QStringLiteral("globe.americas.fill"), {0xe80b}}, // public
        {QStringLiteral("hand.point.right.fill"), {0xe913}}, // touch_app
        {QStringLiteral("hand.raised.fill"), {0xe925}}, // pan_tool
        {QStringLiteral("hand.thumbsup"), {0xe8dc}}, // thumb_up
        {QStringLiteral("headphones"), {0xf01f}}, // headphones
        {QStringLiteral("leaf.fill"), {0xea35}}, // eco
        {QStringLiteral("list.number"), {0xe242}}, // format_list_numbered
        {QStringLiteral("lock.fill"), {0xe897}}, // lock
        {QStringLiteral("megaphone.fill"), {0xef49}}, // campaign
        {QStringLiteral("moon.zzz.fill"), {0xef44}}, // bedtime
        {QStringLiteral("number.circle.fill"), {0xe400}}, // looks_one
        {QStringLiteral("pause.circle.fill"), {0xe035}}, // pause_circle_filled
        {QStringLiteral("pencil.and.list.clipboard"), {0xe85d}}, // assignment
        {QStringLiteral("pianokeys"), {0xe521}}, // piano
        {QStringLiteral("pencil.and.outline"), {0xe22b}}, // border_color
        {QStringLiteral("pencil.slash"), {0xe950}}, // edit_off
        {QStringLiteral("person.2"), {0xe7ef}}, // group
        {QStringLiteral("pin.fill"), {0xf10d}}, // push_pin
        {QStringLiteral("plus"), {0xe145}}, // add
        {QStringLiteral("questionmark.bubble.fill"), {0xe0c6}}, // live_help
        {QStringLiteral("questionmark.circle"), {0xe8fd}}, // help_outline
        {QStringLiteral("shippingbox.fill"), {0xe1a1}}, // inventory_2
        {QStringLiteral("signature"), {0xe746}}, // draw
        {QStringLiteral("speaker.fill"), {0xe04e}}, // volume_mute
        {QStringLiteral("speaker.wave.2.fill"), {0xe04d}}, // volume_down
        {QStringLiteral("speaker.wave.3.fill"), {0xe050}}, // volume_up
        {QStringLiteral("star.fill"), {0xe838}}, // star
        {QStringLiteral("text.bubble"), {0xe0cb}}, // chat_bubble_outline
        {QStringLiteral("text.line.first.and.arrowtriangle.forward"), {0xe261}}, // short_text
        {QStringLiteral("trash"), {0xe872}}, // delete
        {QStringLiteral("tray.full.fill"), {0xe156}}, // inbox
        {QStringLiteral("trophy.fill"), {0xea23}}, // emoji_events
        {QStringLiteral("snowflake"), {0xeb3b}}, // ac_unit
        {QStringLiteral("wand.and.stars"), {0xe663}}, // auto_fix_high
        {QStringLiteral("wifi.slash"), {0xe648}}, // wifi_off
        // Editor toolbar.
        {QStringLiteral("bold"), {0xe238}},
        {QStringLiteral("italic"), {0xe23f}},
    };
    return t;
}

// Used by paint alone; codePoint and isKnown still report the name as unknown.
constexpr char32_t fallbackGlyph = 0xe8fd; // help_outline: visibly "something", never blank

// Painting repeats with every redraw, so without the set one unmapped name would fill the log. The
// set lasts as long as the process and has no lock, so calls belong on one thread.
void logUnknownOnce(const QString& name)
{
    static QSet<QString> logged;
    if (logged.contains(name))
        return;
    logged.insert(name);
    qCWarning(lcSymbols) << "no glyph for symbol" << name;
}

// Goes through UCS-4 so that a code point above 0xFFFF would also work, becoming two UTF-16 units.
QString glyphText(char32_t cp) { return QString::fromUcs4(&cp, 1); }

} // namespace

// Looks up with constFind, so asking for an unknown name adds nothing to the table. Both iterators
// come from the same static hash, which is what makes comparing them valid.
char32_t codePoint(const QString& name)
{
    const auto it = table().constFind(name);
    return it == table().constEnd() ? 0 : it->cp;
}

bool isKnown(const QString& name) { return table().contains(name); }

// False for an unknown name, so the fallback glyph is drawn filled.
bool isOutline(const QString& name)
{
    const auto it = table().constFind(name);
    return it != table().constEnd() && it->outline;
}

QStringList names()
{
    QStringList n = table().keys();
    // The hash hands out its keys in no fixed order; sorting makes the list the same on each run.
    n.sort();
    return n;
}

// Draws in four steps: pick the glyph, turn it into a path at the origin, move the path to the
// middle of rect, then fill or stroke it. Both early returns come before save(), so the painter's
// state stack stays balanced.
void paint(QPainter& p, const QRectF& rect, const QString& name, const QBrush& brush)
{
    char32_t cp = codePoint(name);
    if (!cp) {
        logUnknownOnce(name);
        cp = fallbackGlyph;
    }
    const QString family = Fonts::iconFamily();
    // Without the icon font these code points would come out as unrelated or missing characters of
    // another font, so nothing is drawn.
    if (family.isEmpty())
        return;
    // The shorter side decides, so a 20 × 16 rect gets a 16-unit glyph centred with 2 units free
    // on the left and right.
    const qreal side = qMin(rect.width(), rect.height());
    QFont f(family);
    // Qt rejects a pixel size of 0 or less, hence the floor of 1. Only the font size is rounded;
    // the placement below keeps the exact side.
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
    // Centres the advance width, which includes the blank space around the ink. A glyph as wide as
    // the square starts right at its left edge.
    const qreal dx = emOrigin.x() + (side - fm.horizontalAdvance(glyphText(cp))) / 2;
    // addText put the baseline at y = 0, so dy is where the baseline has to go for ascent plus
    // descent to be centred in the square. With a side of 16, an ascent of 18 and a descent of 2,
    // it lies 16 below the top, and the line reaches from -2 to 18.
    const qreal dy = emOrigin.y() + (side + fm.ascent() - fm.descent()) / 2;
    path.translate(dx, dy);
    // The caller's pen, brush and render hints come back at restore().
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (isOutline(name)) {
        // The stroke grows with the symbol: 2 units at a side of 28, and no thinner than 1 for
        // sides of 14 or less.
        QPen pen(brush, qMax(1.0, side / 14.0));
        pen.setJoinStyle(Qt::RoundJoin);
        p.setBrush(Qt::NoBrush);
        p.setPen(pen);
        // Shrink slightly so the stroke stays inside the same box as the filled form.
        const QPointF c = path.boundingRect().center();
        QTransform t;
        // Points pass through these calls in reverse order: centre to the origin, scale, then
        // back. Ink from 4 to 24 becomes 5 to 23, and the 2-unit pen of a 28-unit symbol brings it
        // out to 4 and 24 again. Mapping the path instead of scaling the painter leaves the pen
        // width alone.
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

// px counts logical pixels; the image holds px times dpr device pixels each way, so 16 at a ratio
// of 1.5 gives 24.
QPixmap pixmap(const QString& name, int px, const QColor& color, qreal dpr)
{
    // Zero or less means the application's ratio, or 1 when no application object exists yet.
    if (dpr <= 0)
        dpr = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap pm(QSize(px, px) * dpr);
    // Set before the painter is opened, so that painting uses logical units and the px × px rect
    // below covers the whole image.
    pm.setDevicePixelRatio(dpr);
    // A new pixmap's content is undefined until it is filled.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    paint(p, QRectF(0, 0, px, px), name, color);
    return pm;
}

// Renders the colour once, when the icon is made. After a palette change the caller has to build a
// new icon.
QIcon icon(const QString& name, const QColor& color, int px)
{
    QIcon ic;
    ic.addPixmap(pixmap(name, px, color), QIcon::Normal);
    QColor dim = color;
    // Scales the given alpha instead of replacing it, so a colour at 0.5 is dimmed to 0.2.
    dim.setAlphaF(color.alphaF() * 0.4f);
    ic.addPixmap(pixmap(name, px, dim), QIcon::Disabled);
    // A larger source for requests above px, as QIcon doesn't enlarge a pixmap. The ratio is given
    // as 1 so that 16 yields exactly 32 device pixels on any screen.
    ic.addPixmap(pixmap(name, px * 2, color, 1.0), QIcon::Normal);
    return ic;
}

} // namespace kest::Symbols
