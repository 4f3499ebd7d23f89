// Pictures of the side screens' guides: the pay table of the win guide,
// drawn from the cabinet's own pay table and reel band, and the frame the
// reel guide puts round the symbols on the win line.
#include "art.h"
#include "cabinet/paytable.h"
#include "cabinet/reel_band.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <cstdio>
#include <set>
#include <vector>

namespace art {

namespace {

struct Win {
    std::vector<std::string> symbols;  // three of one symbol, or the symbols of a mixed line
    float prize;
    bool mixed;
};

// Every line of three that pays, best first: each symbol of the band three
// times, then any line of different symbols the pay table pays, grouped by
// its prize.
std::vector<Win> pay_lines() {
    std::vector<std::string> symbols;
    for (int s = 1; s <= 16; ++s) {
        const std::string sym(scorvix::reel_stop(s).symbol);
        if (std::find(symbols.begin(), symbols.end(), sym) == symbols.end()) symbols.push_back(sym);
    }
    std::vector<Win> wins;
    for (const std::string& s : symbols)
        if (const float p = scorvix::line_prize(s, s, s); p > 0) wins.push_back({{s, s, s}, p, false});
    std::map<float, std::set<std::string>> mixed;
    for (const std::string& a : symbols)
        for (const std::string& b : symbols)
            for (const std::string& c : symbols) {
                if (a == b && b == c) continue;
                if (const float p = scorvix::line_prize(a, b, c); p > 0) mixed[p].insert({a, b, c});
            }
    for (const auto& [prize, set] : mixed) {
        // keep the band's order of the symbols
        std::vector<std::string> in_order;
        for (const std::string& s : symbols)
            if (set.count(s)) in_order.push_back(s);
        wins.push_back({in_order, prize, true});
    }
    std::stable_sort(wins.begin(), wins.end(), [](const Win& x, const Win& y) { return x.prize > y.prize; });
    return wins;
}

QString pounds(float prize) { return QStringLiteral("\u00a3") + QString::number(prize, 'f', 2); }

// The win guide's picture, 6000 x 5700 twips.
QImage pay_table() {
    const int w = px(6000), h = px(5700);
    QImage img = blank(w, h, QColor(18, 6, 40));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const std::vector<Win> wins = pay_lines();
    if (wins.empty()) {
        std::fprintf(stderr, "the pay table pays no line\n");
        return {};
    }
    const double margin = w * 0.03;
    const QRectF inner(margin, margin, w - 2 * margin, h - 2 * margin);
    const double row_h = inner.height() / static_cast<double>(wins.size());
    const float top_prize = wins.front().prize;
    for (std::size_t i = 0; i < wins.size(); ++i) {
        const Win& win = wins[i];
        const QRectF row(inner.left(), inner.top() + i * row_h, inner.width(), row_h);
        QLinearGradient band(row.topLeft(), row.bottomLeft());
        const QColor base = i % 2 ? QColor(40, 14, 80) : QColor(58, 20, 110);
        band.setColorAt(0, base.lighter(130));
        band.setColorAt(1, base);
        p.setPen(QPen(QColor(10, 0, 25), 2));
        p.setBrush(band);
        p.drawRoundedRect(row.adjusted(2, 2, -2, -2), 10, 10);

        // the symbols on reel paper, as they stand on the win line
        const double cell = row_h - 10;
        const double cells_left = row.left() + 12;
        for (int k = 0; k < 3; ++k) {
            const QRectF paper(cells_left + k * (cell + 6), row.top() + 5, cell, cell);
            p.setPen(QPen(QColor(20, 10, 10), 1.5));
            p.setBrush(QColor(252, 248, 236));
            p.drawRoundedRect(paper, 6, 6);
            const std::string& sym = win.symbols[static_cast<std::size_t>(k) % win.symbols.size()];
            draw_symbol(p, sym, paper.adjusted(cell * 0.08, cell * 0.08, -cell * 0.08, -cell * 0.08));
        }
        const double text_left = cells_left + 3 * (cell + 6) + 16;
        const QRectF words(text_left, row.top(), row.right() - 16 - text_left, row_h);
        const bool jackpot = win.prize == top_prize;
        if (win.mixed || jackpot) {
            const QRectF note(words.left(), words.top(), words.width() * 0.48, words.height());
            lettering(p, note.adjusted(0, row_h * 0.22, 0, -row_h * 0.22),
                      jackpot ? QStringLiteral("JACKPOT") : QStringLiteral("ANY MIX"),
                      jackpot ? QColor(255, 90, 60) : QColor(140, 220, 255), QColor(10, 0, 20), row_h * 0.5, 3);
        }
        const QRectF prize(words.left() + words.width() * 0.5, words.top(), words.width() * 0.5, words.height());
        lettering(p, prize.adjusted(0, row_h * 0.15, 0, -row_h * 0.15), pounds(win.prize),
                  jackpot ? QColor(255, 240, 120) : QColor(255, 205, 40), QColor(40, 10, 0), row_h * 0.62, 3,
                  jackpot ? QColor(255, 200, 0, 200) : QColor(0, 0, 0, 0));
    }
    // chrome edge
    QLinearGradient chrome(QPointF(0, 0), QPointF(w, h));
    chrome.setColorAt(0, QColor(250, 250, 255));
    chrome.setColorAt(0.4, QColor(120, 120, 130));
    chrome.setColorAt(0.6, QColor(235, 235, 245));
    chrome.setColorAt(1, QColor(90, 90, 100));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(chrome), margin * 0.6));
    p.drawRoundedRect(QRectF(img.rect()).adjusted(margin * 0.3, margin * 0.3, -margin * 0.3, -margin * 0.3), 12, 12);
    return img;
}

// The reel guide's frame, 975 x 550 twips: a glowing outline, clear inside.
QImage reel_frame() {
    const int w = px(975), h = px(550);
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(img.rect()).adjusted(4, 4, -4, -4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 40, 20, 90), 8));
    p.drawRoundedRect(r, 10, 10);
    p.setPen(QPen(QColor(255, 60, 30), 4));
    p.drawRoundedRect(r, 10, 10);
    p.setPen(QPen(QColor(255, 230, 120), 1.5));
    p.drawRoundedRect(r, 10, 10);
    return img;
}

}  // namespace

void add_guides(Catalogue& c) {
    c["paytable"] = pay_table;
    c["reelframe"] = reel_frame;
}

}  // namespace art
