// Painting helpers shared by every image family.
#include "art.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

QImage blank(int w, int h, QColor fill) {
    // Every picture starts as premultiplied ARGB, the same format blurred works in.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

QString heavy_family() {
    // Chosen once, on the first call, and kept in a function-local static. It queries the font
    // database, so a QGuiApplication must already exist, as main creates one before painting. The
    // generic "Sans Serif" name is used when neither wanted family is installed.
    static const QString family = [] {
        const QStringList families = QFontDatabase::families();
        for (const char* wanted : {"Arial Black", "DejaVu Sans"})
            if (families.contains(QString::fromLatin1(wanted))) return QString::fromLatin1(wanted);
        return QString::fromLatin1("Sans Serif");
    }();
    return family;
}

QFont heavy(double pixel_size) {
    QFont f(heavy_family());
    // Sizes are rounded to whole pixels and never go below 1.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixel_size))));
    f.setWeight(QFont::Black);
    // No hinting, so glyph shapes scale smoothly with size instead of snapping to the pixel grid.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Shrinks the font 6% per try until the text's ink width fits r and 0.78 of the ascent fits its
// height. Example: a 100 px start that fits only at 61 px or less takes eight shrinks (94, 88.4,
// 83.1, 78.1, 73.4, 69.0, 64.9, 61.0). The loop also stops after 60 tries or once size is 4 or
// less, and then returns that size even if the text still overflows.
QFont fitted(const QString& text, const QRectF& r, double max_px) {
    double size = max_px;
    for (int tries = 0; tries < 60 && size > 4; ++tries) {
        QFontMetricsF m(heavy(size));
        const QRectF b = m.tightBoundingRect(text);
        if (b.width() <= r.width() && m.ascent() * 0.78 <= r.height()) break;
        size *= 0.94;
    }
    return heavy(size);
}

static QPainterPath centred_text(const QRectF& r, const QString& text, const QFont& f) {
    QPainterPath path;
    // The path is built with its baseline on y = 0, so the ink lies mostly at negative y until it
    // is translated.
    path.addText(0, 0, f, text);
    const QRectF b = path.boundingRect();
    // Centre on the cap height rather than the ink, so words with and
    // without descenders sit on the same line.
    const QFontMetricsF m(f);
    const double cap = m.capHeight();
    // The ink box is centred horizontally; vertically the baseline goes cap/2 below the centre of
    // r, which puts capitals midway whatever the descenders do.
    path.translate(r.center().x() - b.center().x(), r.center().y() + cap / 2.0);
    return path;
}

void lettering(QPainter& p, const QRectF& r, const QString& text, const QColor& fill,
               const QColor& outline, double max_px, double outline_width, const QColor& glow) {
    const QFont f = fitted(text, r, max_px);
    const QPainterPath path = centred_text(r, text, f);
    // save and restore keep the antialias hint set here from leaking into the caller's painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (glow.alpha() > 0) {
        // Five translucent strokes, widest first at 0.45 of the pixel size down to 0.09, each at
        // 16% of glow's alpha; where they overlap near the letters the glow adds up and is
        // strongest.
        for (int i = 5; i >= 1; --i) {
            QColor g = glow;
            g.setAlphaF(glow.alphaF() * 0.16);
            p.strokePath(path, QPen(g, f.pixelSize() * 0.09 * i, Qt::SolidLine, Qt::RoundCap,
                                    Qt::RoundJoin));
        }
    }
    // The outline is stroked before the fill, so the fill covers its inner half and only the outer
    // half shows.
    if (outline_width > 0)
        p.strokePath(path, QPen(outline, outline_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(path, fill);
    p.restore();
}

QColor dimmed(const QColor& c, double factor) {
    float h, s, v, a;
    // Works in HSV: an achromatic colour reports hue -1, mapped to 0; saturation drops to 85% and
    // value is scaled by factor, both clamped to 0..1, and alpha is kept. Example: pure red with
    // factor 0.36 ends with value 0.36 and saturation 0.85.
    c.getHsvF(&h, &s, &v, &a);
    return QColor::fromHsvF(h < 0 ? 0 : h, std::clamp<float>(s * 0.85f, 0, 1),
                            std::clamp<float>(v * static_cast<float>(factor), 0, 1), a);
}

QColor mix(const QColor& a, const QColor& b, double t) {
    // Linear blend per RGBA channel: t = 0 gives a and t = 1 gives b, so mix(red, white, 0.65)
    // gives (1, 0.65, 0.65) in floats.
    auto m = [t](double x, double y) { return x + (y - x) * t; };
    return QColor::fromRgbF(m(a.redF(), b.redF()), m(a.greenF(), b.greenF()),
                            m(a.blueF(), b.blueF()), m(a.alphaF(), b.alphaF()));
}

void paint_lamp_face(QPainter& p, const QRectF& r, const QString& text, const ButtonStyle& s,
                     bool lit) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(r.width(), r.height());
    // Corner radius is a fraction of the shorter side, so a square with radius 0.5 becomes a
    // circle.
    const double rad = side * s.radius;

    // Chrome rim.
    QLinearGradient rim(r.topLeft(), r.bottomLeft());
    rim.setColorAt(0, QColor(235, 235, 240));
    rim.setColorAt(0.45, QColor(120, 120, 128));
    rim.setColorAt(0.55, QColor(70, 70, 78));
    rim.setColorAt(1, QColor(190, 190, 198));
    p.setPen(QPen(QColor(15, 15, 18), std::max(1.0, side * 0.015)));
    p.setBrush(rim);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), rad, rad);

    // The lens sits 7.5% of the shorter side inside the chrome rim; its corner radius shrinks with
    // it but never below 0.
    const double inset = side * 0.075;
    const QRectF face = r.adjusted(inset, inset, -inset, -inset);
    const double frad = std::max(0.0, rad - inset * 0.7);

    // Unlit lenses keep the colour's hue at 36% of its value.
    const QColor base = lit ? s.colour : dimmed(s.colour, 0.36);
    // The glow radius is 0.55 of the face diagonal, so the gradient reaches past the corners.
    QRadialGradient glow(face.center(), std::hypot(face.width(), face.height()) * 0.55);
    if (lit) {
        glow.setColorAt(0, mix(base, Qt::white, 0.65));
        glow.setColorAt(0.45, mix(base, Qt::white, 0.15));
        glow.setColorAt(1, dimmed(base, 0.72));
    } else {
        glow.setColorAt(0, mix(base, QColor(40, 40, 40), 0.1));
        glow.setColorAt(1, dimmed(base, 0.6));
    }
    p.setPen(QPen(QColor(0, 0, 0, 200), std::max(1.0, side * 0.012)));
    p.setBrush(glow);
    p.drawRoundedRect(face, frad, frad);

    // Gloss on the upper half of the lens.
    QRectF gloss = face.adjusted(face.width() * 0.06, face.height() * 0.05, -face.width() * 0.06,
                                 -face.height() * 0.55);
    // The gloss spans from 5% to 45% of the lens height and fades to clear at its lower edge.
    QLinearGradient g(gloss.topLeft(), gloss.bottomLeft());
    g.setColorAt(0, QColor(255, 255, 255, lit ? 150 : 55));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(gloss, frad * 0.8, frad * 0.8);

    if (!text.isEmpty()) {
        const QRectF area = face.adjusted(face.width() * 0.07, face.height() * 0.12,
                                          -face.width() * 0.07, -face.height() * 0.12);
        // Several words stack as lines; each line gets its share of the face.
        const QStringList lines = text.split(QLatin1Char('\n'));
        const double line_h = area.height() / lines.size();
        // Without a fixed size each line may use 62% of its slice, raised by 1.25 when there are
        // several lines, and fitted shrinks it if the text is too wide. Example: one line in a
        // 100-pixel area starts at 62 px; two lines get 50-pixel slices and 38.75 px each.
        const double max_px = s.text_px > 0 ? s.text_px : line_h * 0.62 * (lines.size() > 1 ? 1.25 : 1.0);
        // Lightness below 128 counts as dark lettering, which gets a pale outline and a white
        // glow; light lettering gets a dark outline and a dark glow.
        const bool dark_text = s.text.lightness() < 128;
        for (int i = 0; i < lines.size(); ++i) {
            const QRectF band(area.left(), area.top() + i * line_h, area.width(), line_h);
            if (lit) {
                lettering(p, band, lines[i], s.text,
                          dark_text ? mix(s.colour, Qt::white, 0.7) : QColor(0, 0, 0, 210), max_px,
                          side * 0.022, dark_text ? QColor(255, 255, 255, 200) : QColor(0, 0, 0, 120));
            } else {
                // Unlit: still readable, a pale engraving on the dark lens.
                lettering(p, band, lines[i], dimmed(mix(s.colour, Qt::white, 0.45), 0.62),
                          QColor(0, 0, 0, 180), max_px, side * 0.02);
            }
        }
    }
    p.restore();
}

QImage lamp_button(int w, int h, const QString& text, const ButtonStyle& s, bool lit) {
    // The lamp fills the whole image, edge to edge.
    QImage img = blank(w, h);
    QPainter p(&img);
    paint_lamp_face(p, QRectF(0, 0, w, h), text, s, lit);
    return img;
}

// One box-blur pass along rows (dx=1) or columns.
static void box_pass(std::vector<float>& buf, int w, int h, int radius, bool along_rows) {
    // n is the length of one line and lines is their count; each line is copied out, blurred into
    // out and written back, so every output value reads only unblurred input from that line.
    const int n = along_rows ? w : h;
    const int lines = along_rows ? h : w;
    std::vector<float> line(static_cast<size_t>(n) * 4), out(line.size());
    for (int l = 0; l < lines; ++l) {
        for (int i = 0; i < n; ++i) {
            const size_t idx = along_rows ? (static_cast<size_t>(l) * w + i) : (static_cast<size_t>(i) * w + l);
            for (int c = 0; c < 4; ++c) line[i * 4 + c] = buf[idx * 4 + c];
        }
        for (int c = 0; c < 4; ++c) {
            double sum = 0;
            // The running sum starts as the window centred on position 0; positions outside the
            // line are clamped to its ends, so edge pixels repeat. With radius 2, position 0
            // counts the first pixel three times.
            for (int k = -radius; k <= radius; ++k) sum += line[std::clamp(k, 0, n - 1) * 4 + c];
            for (int i = 0; i < n; ++i) {
                out[i * 4 + c] = static_cast<float>(sum / (2 * radius + 1));
                // Slides the window one step, adding the pixel entering on the right and dropping
                // the one leaving on the left, so each output costs two additions whatever the
                // radius.
                sum += line[std::clamp(i + radius + 1, 0, n - 1) * 4 + c];
                sum -= line[std::clamp(i - radius, 0, n - 1) * 4 + c];
            }
        }
        for (int i = 0; i < n; ++i) {
            const size_t idx = along_rows ? (static_cast<size_t>(l) * w + i) : (static_cast<size_t>(i) * w + l);
            for (int c = 0; c < 4; ++c) buf[idx * 4 + c] = out[i * 4 + c];
        }
    }
}

QImage blurred(const QImage& src, int radius, bool vertical_only) {
    // Blurring premultiplied values keeps transparent pixels from adding colour to their
    // neighbours.
    QImage img = src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = img.width(), h = img.height();
    std::vector<float> buf(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            float* px = &buf[(static_cast<size_t>(y) * w + x) * 4];
            px[0] = qRed(row[x]); px[1] = qGreen(row[x]); px[2] = qBlue(row[x]); px[3] = qAlpha(row[x]);
        }
    }
    // Three box passes per direction approximate a Gaussian blur; vertical_only skips the row
    // passes, and radius 0 leaves the image unchanged.
    for (int pass = 0; pass < 3; ++pass) {
        if (!vertical_only) box_pass(buf, w, h, radius, true);
        box_pass(buf, w, h, radius, false);
    }
    for (int y = 0; y < h; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const float* px = &buf[(static_cast<size_t>(y) * w + x) * 4];
            auto c = [](float v) { return std::clamp(static_cast<int>(v + 0.5f), 0, 255); };
            const int a = c(px[3]);
            // Channels are rounded and clamped to 0..255, and colour is capped at alpha so the
            // result stays valid premultiplied data.
            row[x] = qRgba(std::min(c(px[0]), a), std::min(c(px[1]), a), std::min(c(px[2]), a), a);
        }
    }
    return img;
}

}  // namespace art
