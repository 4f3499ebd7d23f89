// Buttons and lamps of the cabinet and the side screens: each a lit and an
// unlit face of the same size, plus the transfer button and the nudge
// indicator.
#include "art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace art {

namespace {

struct Pair {
    const char* light;  // image name of the lit face
    const char* dark;   // image name of the unlit face
    int w, h;           // twips
    const char* words;  // lines separated by \n
    QColor colour;
    QColor text;
    // Corner radius as a fraction of the face's shorter side; 0.5 on the square HI and LO keys
    // gives a round lamp.
    double radius;
};

// kInk counts as dark lettering and kWhite as light: paint_lamp_face gives dark lettering a pale
// outline and white glow, and light lettering a black outline.
const QColor kInk(25, 12, 0);
const QColor kWhite(255, 255, 250);

// Each entry yields two catalogue names, so a name repeated anywhere in the catalogue would
// overwrite another painter; sizes are twips, converted by px only when painted.
const Pair kPairs[] = {
    // cabinet buttons
    {"holdpiclight", "holdpicdark", 1230, 1055, "HOLD", QColor(255, 196, 0), kInk, 0.16},
    {"cancelpiclight", "cancelpicdark", 1230, 1055, "CANCEL", QColor(235, 30, 30), kWhite, 0.16},
    {"stoppiclight", "stoppicdark", 1230, 1055, "STOP", QColor(255, 90, 0), kWhite, 0.16},
    {"startpiclight", "startpicdark", 1400, 1200, "START", QColor(40, 220, 40), kInk, 0.5},
    {"nudgenowpiclight", "nudgenowpicdark", 1545, 1200, "NUDGE\nNOW", QColor(255, 150, 0), kInk, 0.14},
    // feature board buttons
    {"fstartpiclight", "fstartpicdark", 1200, 975, "START", QColor(40, 220, 40), kInk, 0.16},
    {"featurepiclight", "featurepicdark", 1200, 975, "FEATURES", QColor(40, 110, 255), kWhite, 0.16},
    {"cashpiclight", "cashpicdark", 1200, 975, "CASH", QColor(255, 210, 0), kInk, 0.16},
    {"shotspiclight", "shotspicdark", 1200, 975, "SHOTS", QColor(235, 60, 235), kWhite, 0.16},
    {"exchangepiclight", "exchangepicdark", 1200, 975, "EXCHANGE", QColor(0, 215, 235), kInk, 0.16},
    {"collectpiclight", "collectpicdark", 1200, 975, "COLLECT", QColor(60, 225, 90), kInk, 0.16},
    {"hipiclight", "hipicdark", 765, 765, "HI", QColor(255, 60, 40), kWhite, 0.5},
    {"lopiclight", "lopicdark", 765, 765, "LO", QColor(40, 150, 255), kWhite, 0.5},
    // side screens
    {"exitlight", "exitdark", 1200, 600, "EXIT", QColor(235, 30, 30), kWhite, 0.3},
    {"resetlight", "resetdark", 1200, 600, "RESET", QColor(255, 196, 0), kInk, 0.3},
    {"backlight", "backdark", 1200, 600, "BACK", QColor(40, 120, 255), kWhite, 0.3},
    {"scorelight", "scoredark", 1200, 600, "OK", QColor(40, 220, 40), kInk, 0.3},
};

// The transfer button (bank to credits): an upward arrow on a small key,
// raised (arrow1) or pressed in and lit (arrow2).
QImage transfer_key(bool pressed) {
    // A raised key and a lit, pressed one at 570 x 495 twips: pressing flips the rim's diagonal
    // gradient so the bevel reads as sunken, and it brightens the green.
    const int w = px(570), h = px(495);
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0.5, 0.5, w - 1, h - 1);
    QLinearGradient rim(r.topLeft(), r.bottomRight());
    rim.setColorAt(0, pressed ? QColor(60, 60, 66) : QColor(240, 240, 245));
    rim.setColorAt(1, pressed ? QColor(220, 220, 228) : QColor(60, 60, 66));
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(rim);
    p.drawRoundedRect(r, 8, 8);
    // The face is inset 5 pixels inside the rim and, when pressed, shifted 1.5 pixels down and
    // right, as if pushed in.
    const QRectF face = r.adjusted(5, 5, -5, -5).translated(pressed ? 1.5 : 0, pressed ? 1.5 : 0);
    QLinearGradient f(face.topLeft(), face.bottomLeft());
    f.setColorAt(0, pressed ? QColor(120, 255, 120) : QColor(40, 150, 40));
    f.setColorAt(1, pressed ? QColor(20, 170, 20) : QColor(10, 70, 10));
    p.setPen(QPen(QColor(0, 0, 0, 180), 1));
    p.setBrush(f);
    p.drawRoundedRect(face, 6, 6);
    QPainterPath arrow;
    // The head is a triangle hw deep below the tip, with 45-degree sides, and the shaft is 0.84 hw
    // wide; both ends stay 14% of the face height inside the face.
    const double cx = face.center().x(), top = face.top() + face.height() * 0.14,
                 bot = face.bottom() - face.height() * 0.14, hw = face.width() * 0.32;
    arrow.moveTo(cx, top);
    arrow.lineTo(cx + hw, top + hw);
    arrow.lineTo(cx + hw * 0.42, top + hw);
    arrow.lineTo(cx + hw * 0.42, bot);
    arrow.lineTo(cx - hw * 0.42, bot);
    arrow.lineTo(cx - hw * 0.42, top + hw);
    arrow.lineTo(cx - hw, top + hw);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(0, 40, 0), 2));
    p.setBrush(pressed ? QColor(255, 255, 210) : QColor(225, 235, 200));
    p.drawPath(arrow);
    return img;
}

// The nudge indicator: four lamps stacked, 1 at the bottom, under a
// "NUDGES" heading. `lit` holds the lamp numbers that glow.
QImage nudge_indicator(const std::string& lit) {
    // A 1545 x 2735 twip panel: a chrome frame, a dark well inside it, the heading across the top
    // 13% of the well, and four numbered lamps filling the rest.
    const int w = px(1545), h = px(2735);
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(1, 1, w - 2, h - 2);
    QLinearGradient frame(r.topLeft(), r.topRight());
    frame.setColorAt(0, QColor(90, 90, 98));
    frame.setColorAt(0.5, QColor(230, 230, 238));
    frame.setColorAt(1, QColor(90, 90, 98));
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(frame);
    p.drawRoundedRect(r, 16, 16);
    const QRectF inner = r.adjusted(8, 8, -8, -8);
    p.setBrush(QColor(22, 8, 30));
    p.drawRoundedRect(inner, 12, 12);

    const QRectF head(inner.left() + 6, inner.top() + 6, inner.width() - 12, inner.height() * 0.13);
    lettering(p, head, QStringLiteral("NUDGES"), QColor(255, 220, 60), QColor(80, 20, 0),
              head.height() * 0.7, 2.0);

    const double top = head.bottom() + 6, gap = 8;
    // The lamps share whatever height is left after three 8-pixel gaps and an 8-pixel bottom
    // margin.
    const double lamp_h = (inner.bottom() - 8 - top - 3 * gap) / 4;
    const ButtonStyle style{QColor(255, 140, 0), kInk, 0.2};
    for (int n = 1; n <= 4; ++n) {
        // Lamps are counted up from the bottom. Example: with 400 pixels between top and the
        // bottom margin, lamp_h = (400 - 24) / 4 = 94, lamp 1 starts 94 pixels above the margin,
        // and lamp 4 starts exactly at top.
        const double y = inner.bottom() - 8 - n * lamp_h - (n - 1) * gap;
        const QRectF lamp(inner.left() + 10, y, inner.width() - 20, lamp_h);
        // A lamp glows when its digit appears anywhere in lit, so the order of the digits does not
        // matter and an empty string leaves all four dark.
        paint_lamp_face(p, lamp, QString::number(n), style, lit.find(char('0' + n)) != std::string::npos);
    }
    return img;
}

}  // namespace

void add_buttons(Catalogue& c) {
    for (const Pair& pair : kPairs) {
        for (bool lit : {true, false}) {
            // The lambda copies the pair and the flag, so it paints the right face whenever it is
            // called.
            c[lit ? pair.light : pair.dark] = [pair, lit] {
                ButtonStyle s{pair.colour, pair.text, pair.radius};
                return lamp_button(px(pair.w), px(pair.h), QString::fromLatin1(pair.words), s, lit);
            };
        }
    }
    c["arrow1"] = [] { return transfer_key(false); };
    c["arrow2"] = [] { return transfer_key(true); };
    // Eight states, named by the lamps that glow; "0" means none and becomes an empty string
    // before capture, while the image name keeps it, as nudge0.
    for (const char* state : {"0", "1", "12", "123", "1234", "2", "3", "4"}) {
        const std::string lit = std::string(state) == "0" ? "" : state;
        c[std::string("nudge") + state] = [lit] { return nudge_indicator(lit); };
    }
}

}  // namespace art
