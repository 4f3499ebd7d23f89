// The reel band: symbols from their SVG sources, the sixteen window images
// (three stops stacked: above, on and below the win line), the spin blur
// frames and the whole band as one strip for the reel guide.
#include "art.h"
#include "cabinet/reel_band.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainterPath>
#include <QSvgRenderer>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace art {

namespace {

QString g_symbol_dir;

// Line symbol and trail number of each stop, read from the cabinet's own
// band so the pictures always show the reels the game plays.
struct Stop {
    std::string symbol;
    int trail;
};

Stop stop_at(int stop) {
    const scorvix::ReelStop& s = scorvix::reel_stop(((stop - 1) % 16 + 16) % 16 + 1);
    return {std::string(s.symbol), s.trail_number};
}

char initial(const std::string& symbol) {
    if (symbol == "bell" || symbol.ends_with("bar")) return 'b';
    return symbol[0];  // impulse, cherry, pear, strawberry, melon, grape
}

QSvgRenderer& renderer(const std::string& name) {
    static std::map<std::string, std::unique_ptr<QSvgRenderer>> cache;
    auto& slot = cache[name];
    if (!slot) {
        QFile f(g_symbol_dir + "/" + QString::fromStdString(name) + ".svg");
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read symbol source %s\n", qPrintable(f.fileName()));
            std::exit(1);
        }
        QByteArray svg = f.readAll();
        svg.replace("@FONT@", heavy_family().toUtf8());
        slot = std::make_unique<QSvgRenderer>(svg);
        if (!slot->isValid()) {
            std::fprintf(stderr, "symbol source %s is not valid SVG\n", qPrintable(f.fileName()));
            std::exit(1);
        }
    }
    return *slot;
}

const QColor kReelPaper(252, 248, 236);

// Trail number badge in the corner of a symbol cell.
void trail_badge(QPainter& p, const QRectF& cell, int number) {
    if (number <= 0) return;
    const double d = std::min(cell.width(), cell.height()) * 0.26;
    const QRectF b(cell.right() - d * 1.08, cell.top() + d * 0.12, d, d);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(b.center() - QPointF(d * 0.15, d * 0.15), d * 0.6);
    g.setColorAt(0, QColor(255, 250, 190));
    g.setColorAt(1, QColor(235, 150, 0));
    p.setPen(QPen(QColor(90, 30, 0), d * 0.07));
    p.setBrush(g);
    p.drawEllipse(b);
    lettering(p, b.adjusted(d * 0.2, d * 0.2, -d * 0.2, -d * 0.2), QString::number(number),
              QColor(150, 0, 0), Qt::transparent, d * 0.7);
    p.restore();
}

// The curved look of a reel seen through its window: darker towards the
// top and bottom edges.
void cylinder_shade(QPainter& p, const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.00, QColor(0, 0, 0, 185));
    g.setColorAt(0.10, QColor(0, 0, 0, 90));
    g.setColorAt(0.28, QColor(0, 0, 0, 18));
    g.setColorAt(0.50, QColor(0, 0, 0, 0));
    g.setColorAt(0.72, QColor(0, 0, 0, 18));
    g.setColorAt(0.90, QColor(0, 0, 0, 90));
    g.setColorAt(1.00, QColor(0, 0, 0, 185));
    p.fillRect(r, g);
    // A soft sheen down the middle of the reel.
    QLinearGradient s(r.topLeft(), r.topRight());
    s.setColorAt(0, QColor(0, 0, 0, 60));
    s.setColorAt(0.18, QColor(0, 0, 0, 0));
    s.setColorAt(0.82, QColor(0, 0, 0, 0));
    s.setColorAt(1, QColor(0, 0, 0, 60));
    p.fillRect(r, s);
}

void window_frame(QPainter& p, const QRectF& r, bool win_line) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (win_line) {
        const double y = r.center().y();
        const double t = r.width() * 0.075;
        const double in = r.width() * 0.035;
        p.setPen(QPen(QColor(220, 0, 0, 110), 3));
        p.drawLine(QPointF(r.left() + t, y), QPointF(r.right() - t, y));
        p.setPen(QPen(QColor(60, 0, 0), 1.5));
        p.setBrush(QColor(230, 20, 20));
        QPainterPath left, right;
        left.moveTo(r.left() + in, y - t * 0.8);
        left.lineTo(r.left() + in + t * 1.2, y);
        left.lineTo(r.left() + in, y + t * 0.8);
        left.closeSubpath();
        right.moveTo(r.right() - in, y - t * 0.8);
        right.lineTo(r.right() - in - t * 1.2, y);
        right.lineTo(r.right() - in, y + t * 0.8);
        right.closeSubpath();
        p.drawPath(left);
        p.drawPath(right);
    }
    // Chrome bezel round the glass.
    const double bezel = r.width() * 0.035;
    QLinearGradient chrome(r.topLeft(), r.bottomRight());
    chrome.setColorAt(0, QColor(250, 250, 255));
    chrome.setColorAt(0.35, QColor(130, 130, 140));
    chrome.setColorAt(0.5, QColor(235, 235, 245));
    chrome.setColorAt(0.7, QColor(80, 80, 90));
    chrome.setColorAt(1, QColor(220, 220, 230));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(chrome), bezel));
    p.drawRect(r.adjusted(bezel / 2, bezel / 2, -bezel / 2, -bezel / 2));
    p.setPen(QPen(QColor(20, 15, 15), 2));
    p.drawRect(r.adjusted(1, 1, -1, -1));
    p.drawRect(r.adjusted(bezel, bezel, -bezel, -bezel));
    p.restore();
}

constexpr int kReelW = 288;  // 2160 x 4680 twips at 2x
constexpr int kReelH = 624;

// Paints stops first..first+count-1 in cells of height `cell` from y0 down.
void paint_band(QPainter& p, int width, double y0, double cell, int first, int count, double fill,
                bool badges) {
    for (int i = 0; i < count; ++i) {
        const QRectF c(0, y0 + i * cell, width, cell);
        const double s = std::min(c.width(), c.height()) * fill;
        const QRectF sym(c.center().x() - s / 2, c.center().y() - s / 2, s, s);
        const Stop st = stop_at(first + i);
        draw_symbol(p, st.symbol, sym);
        if (badges) trail_badge(p, sym.adjusted(-s * 0.06, 0, s * 0.06, 0), st.trail);
    }
}

QImage reel_window(int stop) {
    QImage img = blank(kReelW, kReelH, kReelPaper);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    paint_band(p, kReelW, 0, kReelH / 3.0, stop - 1, 3, 0.86, true);
    cylinder_shade(p, img.rect());
    window_frame(p, img.rect(), true);
    return img;
}

// A blurred spinning reel. Frame k shows the band a quarter stop further
// down than frame k-1, so cycling 1-2-3-4 reads as the reel turning.
QImage spin_frame(int k) {
    const double cell = kReelH / 3.0;
    const int stops = 7;
    QImage band = blank(kReelW, static_cast<int>(cell * stops), kReelPaper);
    {
        QPainter p(&band);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        paint_band(p, kReelW, 0, cell, 3 + 2 * k, stops, 0.86, true);
    }
    band = blurred(band, 26, true);
    QImage img = blank(kReelW, kReelH, kReelPaper);
    QPainter p(&img);
    const double offset = cell * 2 - (k - 1) * cell / 4.0;
    p.drawImage(QPointF(0, -offset), band);
    // Streaks of light that slide with the band.
    for (int i = 0; i < 9; ++i) {
        const double y = std::fmod(i * 83.0 + (k - 1) * 37.0, static_cast<double>(kReelH));
        QLinearGradient g(0, y - 40, 0, y + 40);
        g.setColorAt(0, QColor(255, 255, 255, 0));
        g.setColorAt(0.5, QColor(255, 255, 255, 70));
        g.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(QRectF(0, y - 40, kReelW, 80), g);
    }
    cylinder_shade(p, img.rect());
    window_frame(p, img.rect(), true);
    return img;
}

// The band as one strip, for the reel guide: 945 x 7830 twips at 2x.
// From the top: stop 16, then stops 1 to 15.
QImage band_strip() {
    const int w = px(945), h = px(7830);
    QImage img = blank(w, h, kReelPaper);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double cell = h / 16.0;
    for (int i = 0; i < 16; ++i) {
        if (i % 2)
            p.fillRect(QRectF(0, i * cell, w, cell), QColor(240, 232, 210));
        p.setPen(QPen(QColor(190, 180, 160), 1));
        p.drawLine(QPointF(0, i * cell), QPointF(w, i * cell));
    }
    paint_band(p, w, 0, cell, 16, 16, 0.86, true);
    QLinearGradient s(0, 0, w, 0);
    s.setColorAt(0, QColor(0, 0, 0, 70));
    s.setColorAt(0.2, QColor(0, 0, 0, 0));
    s.setColorAt(0.8, QColor(0, 0, 0, 0));
    s.setColorAt(1, QColor(0, 0, 0, 70));
    p.fillRect(img.rect(), s);
    p.setPen(QPen(QColor(30, 25, 25), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(img.rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    return img;
}

}  // namespace

void set_symbol_folder(const QString& dir) { g_symbol_dir = dir; }

std::string band_symbol(int stop) { return stop_at(stop).symbol; }

void draw_symbol(QPainter& p, const std::string& name, const QRectF& r) {
    QSvgRenderer& svg = renderer(name);
    QSizeF size = svg.defaultSize();
    size.scale(r.size(), Qt::KeepAspectRatio);
    const QRectF target(r.center().x() - size.width() / 2, r.center().y() - size.height() / 2,
                        size.width(), size.height());
    // A soft drop shadow lifts the symbol off the reel.
    QImage shadow = blank(static_cast<int>(target.width()) + 1, static_cast<int>(target.height()) + 1);
    {
        QPainter sp(&shadow);
        svg.render(&sp, QRectF(0, 0, target.width(), target.height()));
        sp.setCompositionMode(QPainter::CompositionMode_SourceIn);
        sp.fillRect(shadow.rect(), QColor(0, 0, 0, 90));
    }
    const double off = std::max(1.0, r.width() * 0.025);
    p.drawImage(target.topLeft() + QPointF(off, off), blurred(shadow, std::max(1, static_cast<int>(off))));
    svg.render(&p, target);
}

void add_reels(Catalogue& c) {
    for (int stop = 1; stop <= 16; ++stop) {
        const std::string code{initial(stop_at(stop - 1).symbol), initial(stop_at(stop).symbol),
                               initial(stop_at(stop + 1).symbol)};
        c[code] = [stop] { return reel_window(stop); };
    }
    for (int k = 1; k <= 4; ++k) c["effect" + std::to_string(k)] = [k] { return spin_frame(k); };
    c["reel"] = band_strip;
}

}  // namespace art
