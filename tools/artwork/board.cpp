// Lamps and pictures of the feature board: the cash ladder, the jackpot
// square, the exchange arrows, the twelve-number dice and its spin frames,
// and the bonus panel with its six faces.
#include "art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace art {

namespace {

const QColor kInk(25, 12, 0);

// Cash ladder rungs: image stem and the prize the rung pays.
struct Rung {
    const char* stem;
    const char* prize;
};
// The ten rungs in ladder order; add_board registers each one twice, under its stem plus "l" for
// the lit face and plus "d" for the unlit one, so a repeated stem would overwrite an earlier rung.
const Rung kRungs[] = {
    {"m1", "£1.00"}, {"m160", "£1.20"}, {"m2", "£1.60"}, {"m240", "£2.00"}, {"m3", "£3.00"},
    {"m4", "£4.00"}, {"m5", "£5.00"}, {"m6", "£7.00"}, {"m8", "£10.00"}, {"m12", "£12.00"},
};

// Every rung is the same 1695 x 495 twip lamp with its prize as the only word: yellow lens, dark
// red lettering, and corners rounded by 0.3 of the shorter side.
QImage cash_rung(const char* prize, bool lit) {
    ButtonStyle s{QColor(255, 200, 0), QColor(170, 0, 0), 0.3};
    return lamp_button(px(1695), px(495), QString::fromUtf8(prize), s, lit);
}

// A row of small bulbs around a rectangle, lit or not; `phase` picks which
// half of them is the brighter one.
void bulb_border(QPainter& p, const QRectF& r, double d, bool lit, int phase) {
    // per is half the perimeter, and bulbs are spaced about 2.2 diameters apart round the whole
    // outline. Example: a 100 x 50 rectangle with d = 10 gives per = 150 and count = 300 / 22 =
    // 13. If d is large against the rectangle, count is 0 and nothing is drawn.
    const double per = r.width() + r.height();
    const int count = static_cast<int>(2 * per / (d * 2.2));
    for (int i = 0; i < count; ++i) {
        // t is how far bulb i lies along the outline, measured clockwise from the top-left corner;
        // the half step puts the first bulb half a spacing past that corner rather than on it.
        double t = (i + 0.5) / count * 2 * per;
        QPointF c;
        // Each branch subtracts the edges already passed, walking the top edge left to right, the
        // right edge downwards, the bottom edge right to left, then the left edge upwards.
        if (t < r.width()) c = {r.left() + t, r.top()};
        else if ((t -= r.width()) < r.height()) c = {r.right(), r.top() + t};
        else if ((t -= r.height()) < r.width()) c = {r.right() - t, r.bottom()};
        else c = {r.left(), r.bottom() - (t - r.width())};
        // Lit borders alternate bright and plain bulbs, and changing phase by one swaps which
        // alternate set is bright; unlit borders have no bright bulbs.
        const bool bright = lit && ((i + phase) % 2 == 0);
        // The gradient's centre is pulled up and left of the bulb centre, so every bulb shows its
        // highlight on that side.
        QRadialGradient g(c - QPointF(d * 0.15, d * 0.15), d * 0.6);
        if (bright) {
            g.setColorAt(0, QColor(255, 255, 230));
            g.setColorAt(0.5, QColor(255, 220, 80));
            g.setColorAt(1, QColor(220, 120, 0));
        } else if (lit) {
            g.setColorAt(0, QColor(255, 230, 150));
            g.setColorAt(1, QColor(170, 90, 0));
        } else {
            g.setColorAt(0, QColor(130, 110, 80));
            g.setColorAt(1, QColor(60, 45, 25));
        }
        p.setPen(QPen(QColor(40, 20, 0), 1));
        p.setBrush(g);
        p.drawEllipse(c, d / 2, d / 2);
    }
}

// Every inset below is a fraction of the height h, so the layout keeps its proportions whatever
// size px gives.
QImage jackpot_square(bool lit) {
    const int w = px(6315), h = px(1005);
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    ButtonStyle s{QColor(255, 170, 0), QColor(200, 0, 0), 0.18};
    paint_lamp_face(p, QRectF(0, 0, w, h), QString(), s, lit);
    // With h = 100 the inner box starts at (16, 16) and is w - 32 wide and 68 high, leaving equal
    // 16-pixel margins on all four sides.
    const QRectF inner(h * 0.16, h * 0.16, w - h * 0.32, h * 0.68);
    bulb_border(p, inner.adjusted(h * 0.06, h * 0.06, -h * 0.06, -h * 0.06), h * 0.09, lit, 0);
    // The words sit 0.3h in from the sides and 0.14h from top and bottom, clear of the bulb ring,
    // which reaches only about 0.105h inside the inner box.
    const QRectF words = inner.adjusted(h * 0.3, h * 0.14, -h * 0.3, -h * 0.14);
    // Lit: red letters with a cream outline and a white glow. Unlit: a brown engraving with a
    // translucent dark outline and no glow.
    if (lit)
        lettering(p, words, QStringLiteral("JACKPOT  £15"), QColor(210, 0, 0), QColor(255, 250, 200),
                  words.height() * 0.8, 4, QColor(255, 255, 255, 220));
    else
        lettering(p, words, QStringLiteral("JACKPOT  £15"), QColor(150, 110, 70), QColor(0, 0, 0, 180),
                  words.height() * 0.8, 3);
    return img;
}

// The exchange arrow beside a ladder: a double-headed arrow on a small plate.
QImage exchange_arrow(bool lit) {
    // The plate starts from an opaque dark fill and gets a grey rounded border one pixel inside
    // the edge.
    const int w = px(615), h = px(495);
    QImage img = blank(w, h, QColor(20, 10, 24));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 100), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 6, 6);
    QPainterPath a;
    // The arrow spans 0.1w to 0.9w; each head is 0.26w long and 0.68h tall, and the shaft between
    // them is 0.26h thick, all centred on the middle row cy.
    const double cy = h / 2.0, l = w * 0.1, r = w * 0.9, head = w * 0.26, half = h * 0.34,
                 shaft = h * 0.13;
    // The ten points run from the left tip along the top of the left head and shaft to the right
    // tip, then back along the bottom, giving one closed outline for both heads and the shaft.
    a.moveTo(l, cy);
    a.lineTo(l + head, cy - half);
    a.lineTo(l + head, cy - shaft);
    a.lineTo(r - head, cy - shaft);
    a.lineTo(r - head, cy - half);
    a.lineTo(r, cy);
    a.lineTo(r - head, cy + half);
    a.lineTo(r - head, cy + shaft);
    a.lineTo(l + head, cy + shaft);
    a.lineTo(l + head, cy + half);
    a.closeSubpath();
    if (lit) {
        // Four faint strokes drawn widest first, at 12, 9, 6 and 3 pixels, overlap near the
        // outline, so the halo is strongest close to the arrow and fades outwards.
        for (int i = 4; i >= 1; --i)
            p.strokePath(a, QPen(QColor(255, 230, 80, 40), i * 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QLinearGradient g(0, cy - half, 0, cy + half);
        g.setColorAt(0, QColor(255, 255, 200));
        g.setColorAt(0.5, QColor(255, 215, 0));
        g.setColorAt(1, QColor(230, 110, 0));
        p.setBrush(g);
        p.setPen(QPen(QColor(120, 40, 0), 1.5));
    } else {
        p.setBrush(QColor(95, 70, 30));
        p.setPen(QPen(QColor(0, 0, 0), 1.5));
    }
    p.drawPath(a);
    return img;
}

// ---- the twelve-number dice ----

QPointF polar(QPointF c, double r, double deg) {
    // Degrees to radians. Qt's y axis points down, so angles grow clockwise on screen and -90
    // points straight up.
    const double a = deg * std::numbers::pi / 180.0;
    return c + QPointF(r * std::cos(a), r * std::sin(a));
}

// A dodecahedron seen face on: a central pentagon (carrying the number)
// ringed by five faces, drawn into `r` and turned by `turn` degrees.
void paint_d12(QPainter& p, const QRectF& r, double turn, int number) {
    // Only the width of r sets the radii, and both callers pass a square; outer points sit at 0.47
    // of the width and the centre pentagon's corners at 0.27.
    const QPointF c = r.center();
    const double outer = r.width() * 0.47, inner = r.width() * 0.27;
    QPointF pent[5], dec[10];
    // Pentagon corners start at the top and step 72 degrees; the ten outer points step 36 degrees,
    // starting 18 degrees before the first corner, so outer points 2i and 2i+1 flank corner i.
    for (int i = 0; i < 5; ++i) pent[i] = polar(c, inner, -90 + 72 * i + turn);
    for (int i = 0; i < 10; ++i) dec[i] = polar(c, outer, -90 + 36 * i + turn - 18);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen edge(QColor(60, 0, 0), r.width() * 0.012, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (int i = 0; i < 5; ++i) {
        QPolygonF face;
        // Face i runs from corner i out through three outer points to corner i+1; the modulo
        // closes the ring, so face 4 ends at outer point 0 and corner 0.
        face << pent[i] << dec[(2 * i) % 10] << dec[(2 * i + 1) % 10] << dec[(2 * i + 2) % 10]
             << pent[(i + 1) % 5];
        // Light from the upper left.
        const QPointF mid = (pent[i] + pent[(i + 1) % 5]) / 2 - c;
        // facing is the cosine between the edge midpoint's direction and the upper-left diagonal,
        // from -1 to 1, so v lies between 0.25 and 0.85. At turn 0 the face whose edge points at
        // 234 degrees gets facing about 0.99 and v about 0.85, while the face pointing straight
        // down gets -0.71 and v about 0.34.
        const double facing = (-mid.x() - mid.y()) / (std::hypot(mid.x(), mid.y()) * std::sqrt(2.0));
        const double v = 0.55 + 0.3 * facing;
        p.setPen(edge);
        p.setBrush(QColor::fromHsvF(0.99, 0.85, std::clamp(v, 0.2, 1.0)));
        p.drawPolygon(face);
    }
    QPolygonF centre;
    for (const QPointF& v : pent) centre << v;
    // The centre's highlight is offset up and left to agree with the side faces' light.
    QRadialGradient g(c - QPointF(inner * 0.3, inner * 0.3), inner * 1.3);
    g.setColorAt(0, QColor(255, 120, 110));
    g.setColorAt(1, QColor(200, 10, 20));
    p.setPen(edge);
    p.setBrush(g);
    p.drawPolygon(centre);
    // A number of zero or less leaves the centre blank; dice_spin relies on that for its tumbling
    // frames.
    if (number > 0) {
        const QRectF box(c.x() - inner * 0.68, c.y() - inner * 0.55, inner * 1.36, inner * 1.1);
        const QString text = QString::number(number);
        lettering(p, box, text, Qt::white, QColor(60, 0, 0), inner * 0.95, r.width() * 0.018);
        if (number == 6 || number == 9) {  // tell 6 from 9
            // The bar sits 0.08 of the pentagon radius under the text box and is 0.44 of that
            // radius long, centred on the die.
            p.setPen(QPen(Qt::white, r.width() * 0.014, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(c.x() - inner * 0.22, box.bottom() + inner * 0.08),
                       QPointF(c.x() + inner * 0.22, box.bottom() + inner * 0.08));
        }
    }
}

// The 1485 twip square backing shared by every dice face and spin frame, so they all line up: a
// rounded plate with corners a tenth of the side, darkening from the centre outwards.
QImage dice_plate() {
    const int s = px(1485);
    QImage img = blank(s, s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(s / 2.0, s / 2.0), s * 0.7);
    g.setColorAt(0, QColor(40, 30, 60));
    g.setColorAt(1, QColor(8, 4, 14));
    p.setPen(QPen(QColor(150, 150, 160), 3));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1.5, 1.5, s - 3, s - 3), s * 0.1, s * 0.1);
    return img;
}

QImage dice_face(int number) {
    QImage img = dice_plate();
    QPainter p(&img);
    // A 6-pixel margin keeps the solid off the plate's border; turn 0 puts a pentagon corner
    // straight up.
    paint_d12(p, QRectF(img.rect()).adjusted(6, 6, -6, -6), 0, number);
    return img;
}

// A tumbling dice: the solid turned a little further each frame and
// smeared round its centre.
QImage dice_spin(int k) {
    QImage img = dice_plate();
    const int s = img.width();
    QImage solid = blank(s, s);
    // Each frame blends ten copies, each turned 3 degrees further, so one frame smears across 27
    // degrees; frame k starts at 17k degrees.
    const int copies = 10;
    {
        QPainter sp(&solid);
        for (int i = 0; i < copies; ++i) {
            QImage one = blank(s, s);
            QPainter op(&one);
            paint_d12(op, QRectF(one.rect()).adjusted(6, 6, -6, -6), k * 17.0 + i * 3.0, 0);
            // The copy's painter is ended before the image is drawn into solid, so its painting is
            // complete when it is read.
            op.end();
            // Drawing copy i at opacity 1/(i+1) over the blend of the earlier i copies gives every
            // copy equal weight: the second goes in at 1/2, the third at 1/3, and so on.
            sp.setOpacity(1.0 / (i + 1));  // running average of the copies
            sp.drawImage(0, 0, one);
        }
    }
    QPainter p(&img);
    // The blended solid is softened with a radius-2 blur before it goes onto the plate.
    p.drawImage(0, 0, blurred(solid, 2));
    // Numbers flash past as pale streaks.
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(0.55);
    // add_board asks for k from 1 to 4, so each frame shows a different one of the four numbers.
    const QString ghosts[] = {"7", "3", "11", "5"};
    lettering(p, QRectF(s * 0.35, s * 0.34, s * 0.3, s * 0.3), ghosts[(k - 1) % 4], Qt::white,
              Qt::transparent, s * 0.2);
    return img;
}

// ---- bonus panel ----

QImage bonus_panel(const QString& heading, const QString& words, const QColor& colour, bool lit,
                   bool question) {
    const int w = px(2280), h = px(3030);
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    ButtonStyle s{colour, QColor(20, 0, 0), 0.1};
    paint_lamp_face(p, QRectF(0, 0, w, h), QString(), s, lit);
    const QRectF head(w * 0.12, h * 0.08, w * 0.76, h * 0.14);
    const QRectF body(w * 0.12, h * 0.27, w * 0.76, h * 0.63);
    // Lit panels letter in dark red with a cream rim; unlit ones use a pale, dimmed shade of the
    // panel colour with a translucent black rim.
    const QColor ink = lit ? QColor(150, 0, 0) : dimmed(mix(colour, Qt::white, 0.45), 0.6);
    const QColor rim = lit ? QColor(255, 255, 230) : QColor(0, 0, 0, 170);
    lettering(p, head, heading, ink, rim, head.height() * 0.8, 3);
    // A question panel shows only a large question mark in the body, and words are not used.
    if (question) {
        lettering(p, body, QStringLiteral("?"), ink, rim, body.height() * 0.85, 6,
                  lit ? QColor(255, 255, 255, 220) : Qt::transparent);
    } else {
        const QStringList lines = words.split(QLatin1Char('\n'));
        // Each line gets an equal slice of the body: "EXTRA\nEXCH-\nANGE" splits into three slices
        // of 0.21h each, and the type size starts at 0.6 of a slice.
        const double lh = body.height() / lines.size();
        for (int i = 0; i < lines.size(); ++i)
            lettering(p, QRectF(body.left(), body.top() + i * lh, body.width(), lh), lines[i], ink,
                      rim, lh * 0.6, 4, lit ? QColor(255, 255, 255, 200) : Qt::transparent);
    }
    // The bulbs are drawn last, over the face and lettering; phase 1 makes the opposite alternate
    // bulbs bright from the jackpot square's phase 0.
    bulb_border(p, QRectF(w * 0.06, h * 0.045, w * 0.88, h * 0.91), w * 0.045, lit, 1);
    return img;
}

struct Face {
    const char* words;
    QColor colour;
};
// Six face texts and colours, with \n marking line breaks; entry n - 1 becomes qpanel n.
const Face kFaces[] = {
    {"CHANGE\nNUMBER", QColor(0, 220, 240)},  {"EXTRA\nLIFE", QColor(60, 235, 80)},
    {"EXTRA\nEXCH-\nANGE", QColor(255, 140, 0)}, {"LUCKY\n7", QColor(255, 215, 0)},
    {"NO\nLOSE", QColor(90, 150, 255)},       {"GAME\nOVER", QColor(255, 40, 40)},
};

}  // namespace

// Registers painters, not images: each lambda captures its values by copy and runs only when the
// catalogue entry is called.
void add_board(Catalogue& c) {
    for (const Rung& r : kRungs) {
        // The copied rung's prize points at a string literal, so it stays valid whenever the
        // lambda runs.
        c[std::string(r.stem) + "l"] = [r] { return cash_rung(r.prize, true); };
        c[std::string(r.stem) + "d"] = [r] { return cash_rung(r.prize, false); };
    }
    c["jpotlight"] = [] { return jackpot_square(true); };
    c["jpotdark"] = [] { return jackpot_square(false); };
    c["arrow_light"] = [] { return exchange_arrow(true); };
    c["arrow_dark"] = [] { return exchange_arrow(false); };
    for (int n = 1; n <= 12; ++n) c["dice" + std::to_string(n) + "pic"] = [n] { return dice_face(n); };
    for (int k = 1; k <= 4; ++k) c["spineffect" + std::to_string(k)] = [k] { return dice_spin(k); };
    // The two question-mark panels pass empty words, because the question flag leaves them unused.
    c["qpanellight"] = [] {
        return bonus_panel(QStringLiteral("BONUS"), {}, QColor(255, 210, 0), true, true);
    };
    c["qpaneldark"] = [] {
        return bonus_panel(QStringLiteral("BONUS"), {}, QColor(255, 210, 0), false, true);
    };
    for (int f = 1; f <= 6; ++f) {
        // kFaces has exactly six entries, one for each f from 1 to 6; the face is copied into the
        // lambda, and every numbered panel is painted lit.
        const Face face = kFaces[f - 1];
        c["qpanel" + std::to_string(f)] = [face] {
            return bonus_panel(QStringLiteral("BONUS"), QString::fromLatin1(face.words), face.colour,
                               true, false);
        };
    }
}

}  // namespace art
