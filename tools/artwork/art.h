// Shared pieces of the artwork generator: the catalogue of images it can
// draw, the symbol sources, and the painting helpers every family uses.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <functional>
#include <map>
#include <string>

namespace art {

// Every image is drawn at twice its on-screen pixel size (15 twips a pixel),
// so it stays sharp on high-density displays.
constexpr double kScale = 2.0;
constexpr int px(int twips) { return static_cast<int>(twips * kScale / 15.0 + 0.5); }

using Painter = std::function<QImage()>;
using Catalogue = std::map<std::string, Painter>;

// Each family adds the images it draws.
void add_reels(Catalogue& c);
void add_buttons(Catalogue& c);
void add_board(Catalogue& c);
void add_panels(Catalogue& c);
void add_guides(Catalogue& c);

// ---- symbols (rendered from the SVG sources) ----
void set_symbol_folder(const QString& dir);
// Draws symbol `name` ("cherry", "gbar" ...) centred in `r`, keeping its aspect.
void draw_symbol(QPainter& p, const std::string& name, const QRectF& r);

// The reel band: the line symbol of each of the 16 stops, stop 1 first.
std::string band_symbol(int stop);  // stop 1..16, wraps around

// ---- painting helpers ----
QImage blank(int w, int h, QColor fill = Qt::transparent);
QString heavy_family();
QFont heavy(double pixel_size);
// Largest heavy font (at most `max_px`) that fits `text` in `r`.
QFont fitted(const QString& text, const QRectF& r, double max_px);
// Text centred in `r` with a dark outline and an optional glow behind it.
void lettering(QPainter& p, const QRectF& r, const QString& text, const QColor& fill,
               const QColor& outline, double max_px, double outline_width = 0,
               const QColor& glow = Qt::transparent);
QColor dimmed(const QColor& c, double factor);  // keeps the hue, lowers value and saturation
QColor mix(const QColor& a, const QColor& b, double t);

// A chunky lamp-button face: rounded, bevelled, lit from behind when `lit`.
struct ButtonStyle {
    QColor colour;                    // the lamp colour when lit
    QColor text = QColor(20, 10, 0);  // lettering colour when lit
    double radius = 0.18;             // corner radius as a share of the smaller side
    double text_px = 0;               // 0: fit to the face
};
QImage lamp_button(int w, int h, const QString& text, const ButtonStyle& s, bool lit);
// The same face painted into an existing picture.
void paint_lamp_face(QPainter& p, const QRectF& r, const QString& text, const ButtonStyle& s,
                     bool lit);

// Soft blur (box blur repeated) of a whole image, radius in pixels.
QImage blurred(const QImage& src, int radius, bool vertical_only = false);

}  // namespace art
