// Backgrounds and panels: the cabinet background, the top logo in its two
// frames, the lower panel, the side screens' background, the splash, and
// the fixed pictures of the trail-held sign and the board's tokens.
#include "art.h"
#include "screens/statistics_layout.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>
#include <tuple>

namespace art {

namespace {

// Rays from `centre` in two alternating colours, darkening towards the edges.
void sunburst(QPainter& p, const QRectF& r, QPointF centre, const QColor& a, const QColor& b,
              int rays) {
    p.save();
    p.setClipRect(r);
    p.fillRect(r, a);
    // reach is the rectangle's diagonal, so a ray from any centre inside r runs past every corner;
    // the clip set above trims the overshoot. For a 720 x 420 image, reach is about 833.5.
    const double reach = std::hypot(r.width(), r.height());
    p.setPen(Qt::NoPen);
    p.setBrush(b);
    // Only even-numbered slices are painted in b, and odd ones keep the a fill, so 48 rays give 24
    // wedges of 7.5 degrees each. With an odd count the last painted slice touches slice 0, and
    // two b wedges merge there.
    for (int i = 0; i < rays; i += 2) {
        const double a0 = 2 * std::numbers::pi * i / rays, a1 = 2 * std::numbers::pi * (i + 1) / rays;
        QPolygonF wedge;
        wedge << centre << centre + QPointF(reach * std::cos(a0), reach * std::sin(a0))
              << centre + QPointF(reach * std::cos(a1), reach * std::sin(a1));
        p.drawPolygon(wedge);
    }
    // The vignette radius is 0.6 of the diagonal. A warm glow at the centre fades to clear by 35%
    // of that radius and darkens to alpha 200 at the rim. Qt's default pad spread keeps that dark
    // colour past the radius.
    QRadialGradient v(centre, reach * 0.6);
    v.setColorAt(0, QColor(255, 230, 160, 70));
    v.setColorAt(0.35, QColor(0, 0, 0, 0));
    v.setColorAt(1, QColor(0, 0, 0, 200));
    p.fillRect(r, v);
    // Restoring drops the clip, pen and brush set above, so callers go on drawing unclipped with
    // their own state.
    p.restore();
}

// Draws a chrome border wholly inside r: a diagonal-gradient stroke of the given width, then a
// thin dark line along the outer edge. radius rounds both rectangles.
void chrome_frame(QPainter& p, const QRectF& r, double width, double radius = 6) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(250, 250, 255));
    g.setColorAt(0.35, QColor(140, 140, 150));
    g.setColorAt(0.5, QColor(235, 235, 245));
    g.setColorAt(0.7, QColor(90, 90, 100));
    g.setColorAt(1, QColor(220, 220, 230));
    p.setPen(QPen(QBrush(g), width));
    p.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so insetting by half the width keeps the whole stroke inside
    // r.
    p.drawRoundedRect(r.adjusted(width / 2, width / 2, -width / 2, -width / 2), radius, radius);
    p.setPen(QPen(QColor(0, 0, 0, 200), 1.5));
    // 0.75 is half of the 1.5 pen, so the dark outline also stays inside r.
    p.drawRoundedRect(r.adjusted(0.75, 0.75, -0.75, -0.75), radius, radius);
    p.restore();
}

// The SCORVIX lettering: extruded, outlined, filled gold (or white-hot
// for the alternate frame).
void logo(QPainter& p, const QRectF& r, bool hot, const QString& word = QStringLiteral("SCORVIX")) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = fitted(word, r, r.height() * 1.15);
    f.setLetterSpacing(QFont::PercentageSpacing, 104);
    QPainterPath path;
    // The path is built at the origin at the fitted font size; the transform below moves and
    // scales it into r.
    path.addText(0, 0, f, word);
    const QRectF b = path.boundingRect();
    // sx is capped at 1, so the word is only narrowed, never widened. The vertical scale is
    // limited by r's height and to 1.25 times sx. Example: a 400-wide path in a 200-wide r gives
    // sx 0.5 and a vertical scale of at most 0.625.
    const double sx = std::min(1.0, r.width() / b.width());
    QTransform t;
    // QTransform applies these calls to points in reverse order: centre the path on the origin,
    // scale it, then move it to r's centre.
    t.translate(r.center().x(), r.center().y());
    t.scale(sx, std::min(r.height() / b.height(), sx * 1.25));
    t.translate(-b.center().x(), -b.center().y());
    path = t.map(path);
    const QRectF pb = path.boundingRect();
    // The extrusion depth is 7% of the placed height, in whole steps. Copies are drawn from
    // deepest to nearest so nearer layers cover farther ones. A height of 100 gives 7 copies,
    // offset from (0.8, 1) to (5.6, 7). Below about 14.3 pixels of height there is no extrusion.
    const double depth = pb.height() * 0.07;
    for (int i = static_cast<int>(depth); i >= 1; --i)
        p.fillPath(path.translated(i * 0.8, i), hot ? QColor(150, 20, 0) : QColor(90, 0, 30));
    // The wide dark stroke, then the narrower light one, then the fill are laid in that order. The
    // fill hides the inner halves, leaving a light rim 1.75% wide inside a dark band out to 4.5%
    // of the height.
    p.strokePath(path, QPen(QColor(20, 0, 10), pb.height() * 0.09, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(path, QPen(hot ? QColor(255, 255, 255) : QColor(255, 240, 200), pb.height() * 0.035,
                            Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient g(pb.topLeft(), pb.bottomLeft());
    if (hot) {
        g.setColorAt(0, QColor(255, 255, 255));
        g.setColorAt(0.4, QColor(255, 250, 120));
        g.setColorAt(0.55, QColor(255, 170, 0));
        g.setColorAt(1, QColor(255, 60, 0));
    } else {
        g.setColorAt(0, QColor(255, 250, 210));
        g.setColorAt(0.45, QColor(255, 200, 40));
        g.setColorAt(0.55, QColor(210, 120, 0));
        g.setColorAt(1, QColor(255, 210, 90));
    }
    p.fillPath(path, g);
    p.restore();
}

void sparkle(QPainter& p, QPointF c, double r, const QColor& colour) {
    QPainterPath s;
    for (int i = 0; i < 8; ++i) {
        const double a = i * std::numbers::pi / 4;
        const double rr = (i % 2) ? r * 0.28 : r;
        const QPointF v = c + QPointF(rr * std::cos(a), rr * std::sin(a));
        if (i == 0) s.moveTo(v); else s.lineTo(v);
    }
    s.closeSubpath();
    p.fillPath(s, colour);
}

// Top logo, 12060 x 1695 twips. The lettering fills the upper part; the
// lower band is where the message line and the transfer key sit.
QImage title(bool alternate) {
    const int w = px(12060), h = px(1695);
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, w, h);
    // The ray centre sits at 45% of the height, above the lower band.
    sunburst(p, all, QPointF(w / 2.0, h * 0.45), alternate ? QColor(120, 0, 60) : QColor(40, 0, 80),
             alternate ? QColor(200, 20, 60) : QColor(90, 10, 120), 48);
    // The band starts 8 pixels above the px(1140) position, and a 3-pixel light rule is drawn just
    // above it.
    const double band_top = px(1140) - 8;
    QLinearGradient band(0, band_top, 0, h);
    band.setColorAt(0, QColor(30, 30, 36));
    band.setColorAt(1, QColor(8, 8, 10));
    p.fillRect(QRectF(0, band_top, w, h - band_top), band);
    p.fillRect(QRectF(0, band_top - 3, w, 3), QColor(210, 210, 220));

    // Recess behind the message line.
    const QRectF slot(px(2640) - 6, px(1200) - 6, px(6375) + 12, px(385) + 12);
    p.setPen(QPen(QColor(160, 160, 170), 3));
    p.setBrush(Qt::black);
    p.drawRoundedRect(slot, 5, 5);

    // Side plates in the lower band.
    const QColor gold(255, 205, 60);
    // This plate ends 24 pixels short of px(2640), so it stays left of the message recess, which
    // begins 6 pixels before that point.
    lettering(p, QRectF(16, band_top + 8, px(2640) - 40, h - band_top - 16), QStringLiteral("25p PLAY"),
              gold, Qt::black, (h - band_top) * 0.55, 2);
    lettering(p, QRectF(px(9120) + px(570) + 14, band_top + 8, w - px(9690) - 30, h - band_top - 16),
              QStringLiteral("£15 JACKPOT"), gold, Qt::black, (h - band_top) * 0.55, 2);

    // The lettering takes the middle 56% of the width, from 24 pixels down to 12 pixels above the
    // band.
    const QRectF word(w * 0.22, 24, w * 0.56, band_top - 36);
    logo(p, word, alternate);
    const QColor glint = alternate ? QColor(255, 255, 255) : QColor(255, 240, 170);
    // Sparkle positions and sizes are fractions of band_top, so they stay in the lettering area.
    sparkle(p, {w * 0.19, band_top * 0.3}, band_top * 0.18, glint);
    sparkle(p, {w * 0.81, band_top * 0.7}, band_top * 0.15, glint);
    sparkle(p, {w * 0.12, band_top * 0.72}, band_top * 0.1, glint);
    sparkle(p, {w * 0.88, band_top * 0.25}, band_top * 0.12, glint);

    // Bulbs along the top edge, chasing between the two frames.
    const int bulbs = 40;
    for (int i = 0; i < bulbs; ++i) {
        // Each of the 40 bulbs sits in the middle of its own w/40-wide slot, on a row 7 pixels
        // down.
        const QPointF c((i + 0.5) * w / bulbs, 7);
        // alternate flips which bulbs are lit. In the first frame bulb 0 is on and bulb 1 off; the
        // other frame swaps them, so switching frames makes the lights chase.
        const bool on = (i % 2 == 0) != alternate;
        QRadialGradient g(c, 7);
        g.setColorAt(0, on ? QColor(255, 255, 230) : QColor(120, 90, 50));
        g.setColorAt(1, on ? QColor(255, 170, 0) : QColor(50, 30, 10));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, 5.5, 5.5);
    }
    // The frame is drawn last so it lies over the rays, band and bulbs.
    chrome_frame(p, all, 4, 2);
    return img;
}

// Lower panel, 12015 x 1935 twips: the buttons stand on it; a legend runs
// along its foot.
QImage bottom_panel() {
    const int w = px(12015), h = px(1935);
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(70, 10, 20));
    g.setColorAt(0.6, QColor(30, 4, 10));
    g.setColorAt(1, QColor(10, 0, 4));
    p.fillRect(img.rect(), g);
    // Tread-plate dimples.
    p.setPen(Qt::NoPen);
    // Rows are 18 pixels apart and stop 80 pixels above the bottom. Because y is 12 + 18n, y / 18
    // is n, so alternate rows shift by 9: y = 12 starts at x = 6, and y = 30 starts at x = 15.
    for (int y = 12; y < h - 80; y += 18)
        for (int x = (y / 18 % 2) * 9 + 6; x < w; x += 18) {
            p.setBrush(QColor(255, 255, 255, 14));
            p.drawRoundedRect(QRectF(x, y, 9, 3), 1.5, 1.5);
        }
    // The foot's top is the 1295-twip difference converted by px, plus 8 pixels.
    const double foot = px(8255 - 6960) + 8;
    p.fillRect(QRectF(0, foot, w, h - foot), QColor(12, 10, 14));
    p.fillRect(QRectF(0, foot, w, 2), QColor(200, 160, 60));
    lettering(p, QRectF(20, foot + 8, w - 40, h - foot - 16),
              QStringLiteral("HOLD  \u2022  NUDGE  \u2022  NUMBER TRAIL  \u2022  FEATURE BOARD  \u2022  "
                             "25p A PLAY  \u2022  \u00a315 JACKPOT"),
              QColor(255, 205, 60), Qt::black, (h - foot) * 0.42, 2);
    chrome_frame(p, img.rect(), 5, 3);
    return img;
}

// Cabinet background, 12060 x 8900 twips; the feature board uses it too.
QImage cabinet_background() {
    const int w = px(12060), h = px(8900);
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The rays spread from px(5640), px(4340), not from the image centre.
    const QPointF centre(px(5640), px(4340));
    sunburst(p, img.rect(), centre, QColor(55, 0, 40), QColor(95, 8, 55), 64);

    // Both screens stand on it, so it carries no widget-specific frames:
    // rays, a fine pattern of stars and the cabinet's chrome edge.
    for (int i = 0; i < 60; ++i) {
        // The stars come from fixed multiples taken modulo the size, so the layout repeats
        // exactly. Star 1 lands at (303, 241). Sizes cycle 4 to 12 in steps of 2, and alpha cycles
        // 40, 65, 90.
        const QPointF c(std::fmod(i * 263.0 + 40, w), std::fmod(i * 151.0 + 90, h));
        sparkle(p, c, 4 + (i % 5) * 2, QColor(255, 230, 170, 40 + (i % 3) * 25));
    }
    chrome_frame(p, img.rect(), 6, 2);
    return img;
}

// Background of the name entry screen.
QImage side_background() {
    // This size is in pixels, not twips.
    const int w = 720, h = 420;
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    sunburst(p, img.rect(), QPointF(w / 2.0, h * 0.4), QColor(20, 0, 60), QColor(45, 10, 100), 40);
    for (int i = 0; i < 14; ++i)
        sparkle(p, QPointF(std::fmod(i * 137.0, w), std::fmod(i * 71.0 + 20, h)), 6 + (i % 4) * 3,
                QColor(255, 240, 180, 150));
    chrome_frame(p, img.rect(), 8, 8);
    return img;
}

// Background of the statistics screen: a heading and the captions of its
// boxes, placed where the screen puts them.
QImage statistics_background() {
    namespace L = scorvix::stats_layout;
    const int w = px(L::kWidth), h = px(L::kHeight);
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    sunburst(p, img.rect(), QPointF(w / 2.0, h * 0.3), QColor(20, 0, 60), QColor(40, 8, 90), 48);
    lettering(p, QRectF(px(300), px(180), w - 2 * px(300), px(720)), QStringLiteral("MACHINE STATISTICS"),
              QColor(255, 214, 40), QColor(40, 10, 0), px(560), 3, QColor(255, 160, 0, 160));
    const QFont f = heavy(px(200));
    p.setFont(f);
    // Rows 1 to 5 read kLeftCaptions and kRightCaptions at row - 1, so each array needs at least
    // five entries.
    for (int row = 1; row <= 5; ++row) {
        const double top = px(L::row_top(row));
        const double height = px(L::kBoxHeight);
        // Each tuple holds a caption's left edge, its box's left edge and the caption text, one
        // for each column.
        for (auto [left, box, caption] : {std::tuple{L::kLeftCaption, L::kLeftBox, L::kLeftCaptions[row - 1]},
                                          std::tuple{L::kRightCaption, L::kRightBox, L::kRightCaptions[row - 1]}}) {
            // a dark plate behind caption and box
            const QRectF plate(px(left) - 10, top - 8, px(box + L::kBoxWidth) - px(left) + 20, height + 16);
            p.setPen(QPen(QColor(200, 190, 230, 120), 1.5));
            p.setBrush(QColor(8, 0, 24, 170));
            p.drawRoundedRect(plate, 8, 8);
            // The text area ends px(120) before the box, and right alignment puts each caption
            // just short of its box.
            const QRectF text(px(left), top, px(box) - px(left) - px(120), height);
            p.setPen(QColor(240, 230, 255));
            p.drawText(text, Qt::AlignRight | Qt::AlignVCenter, QString::fromLatin1(caption));
        }
    }
    chrome_frame(p, img.rect(), 8, 8);
    return img;
}

// Splash: the logo over three reels showing the jackpot line.
QImage splash() {
    const int w = 960, h = 600;
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    sunburst(p, img.rect(), QPointF(w / 2.0, h * 0.55), QColor(60, 0, 50), QColor(130, 10, 70), 56);
    logo(p, QRectF(w * 0.08, 24, w * 0.84, 150), false);
    // The three reels are centred: x0 = (960 - 510 - 52) / 2 = 199.
    const double rw = 170, rh = 230, gap = 26, x0 = (w - 3 * rw - 2 * gap) / 2, y0 = 200;
    for (int i = 0; i < 3; ++i) {
        const QRectF r(x0 + i * (rw + gap), y0, rw, rh);
        p.fillRect(r, QColor(252, 248, 236));
        // The jackpot line: impulse on the line, its neighbours on the band
        // above and below, cut off by the window.
        p.save();
        p.setClipRect(r);
        // Stop 15 sits 45 pixels above the window and stop 1 runs past its foot, so both are cut
        // by the clip. Stop 16's cell is centred at y0 + 115, which is the red line drawn below.
        draw_symbol(p, band_symbol(15), QRectF(r.left() + 25, r.top() - 45, rw - 50, 100));
        draw_symbol(p, band_symbol(16), QRectF(r.left() + 15, r.top() + 65, rw - 30, 100));
        draw_symbol(p, band_symbol(1), QRectF(r.left() + 25, r.bottom() - 55, rw - 50, 100));
        p.restore();
        // Darkening the top and bottom 30% gives the curved look of a reel.
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(0, 0, 0, 200));
        g.setColorAt(0.3, QColor(0, 0, 0, 0));
        g.setColorAt(0.7, QColor(0, 0, 0, 0));
        g.setColorAt(1, QColor(0, 0, 0, 200));
        p.fillRect(r, g);
        // The frame lies 8 pixels outside each reel, so it does not cover the symbols.
        chrome_frame(p, r.adjusted(-8, -8, 8, 8), 7, 6);
    }
    p.setPen(QPen(QColor(255, 40, 30, 160), 3));
    // The win line crosses all three reels at half height and reaches 20 pixels past the outer
    // ones.
    p.drawLine(QPointF(x0 - 20, y0 + rh / 2), QPointF(w - x0 + 20, y0 + rh / 2));
    lettering(p, QRectF(40, 455, w - 80, 60), QStringLiteral("25p PLAY  \u2022  \u00a315 JACKPOT"),
              QColor(255, 210, 60), Qt::black, 46, 3);
    lettering(p, QRectF(40, 530, w - 80, 34), QStringLiteral("MARROWQUILL STUDIO"),
              QColor(235, 225, 255), Qt::black, 26, 2);
    chrome_frame(p, img.rect(), 10, 10);
    return img;
}

// Program icon: the Impulse star on a chrome-rimmed disc.
QImage icon() {
    const int w = 128, h = 128;
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The gradient centre is set up and to the left of the disc's middle, giving an off-centre
    // highlight.
    QRadialGradient g(QPointF(w * 0.4, h * 0.35), w * 0.6);
    g.setColorAt(0, QColor(200, 20, 60));
    g.setColorAt(1, QColor(70, 0, 30));
    p.setBrush(g);
    p.setPen(QPen(QColor(220, 220, 230), 6));
    // The 4-pixel inset keeps the 6-pixel rim, 3 pixels on each side of the path, inside the
    // 128-pixel image.
    p.drawEllipse(QRectF(4, 4, w - 8, h - 8));
    draw_symbol(p, "impulse", QRectF(18, 18, w - 36, h - 36));
    return img;
}

// Sizes arrive in twips and go through px. Only the main colour and the words differ between
// callers.
QImage token(const QString& words, const QColor& colour, int w_twips, int h_twips) {
    ButtonStyle s{colour, QColor(20, 0, 0), 0.3};
    return lamp_button(px(w_twips), px(h_twips), words, s, true);
}

}  // namespace

// Each key maps to a generator, and no picture is drawn until its entry is called. title and
// title2 share title() and differ only in its flag.
void add_panels(Catalogue& c) {
    c["title"] = [] { return title(false); };
    c["title2"] = [] { return title(true); };
    c["bottom"] = bottom_panel;
    c["back_pic"] = cabinet_background;
    c["back"] = side_background;
    c["statsback"] = statistics_background;
    // Pictures outside the image store, drawn here so every picture of the
    // machine comes from one place.
    c["splash"] = splash;
    c["icon"] = icon;
    // The held sign is 930 x 750 twips; the three board tokens share 2400 x 690.
    c["trailheld"] = [] { return token(QStringLiteral("HELD"), QColor(60, 230, 80), 930, 750); };
    c["el"] = [] { return token(QStringLiteral("EXTRA LIFE"), QColor(60, 235, 80), 2400, 690); };
    c["nolose"] = [] { return token(QStringLiteral("NO LOSE"), QColor(90, 150, 255), 2400, 690); };
    c["luckyseven"] = [] { return token(QStringLiteral("LUCKY 7"), QColor(255, 215, 0), 2400, 690); };
}

}  // namespace art
