// scorvix-artwork: draws every image of the machine's image store from the
// sources in assets/artwork and writes them as OUT/NAME.png.
//
//   scorvix-artwork SYMBOL_DIR OUT_DIR
#include "art.h"
#include "runtime/image_names.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <set>

// A picture with no see-through pixel is written without an alpha channel:
// the file is smaller and decodes faster (the splash is on screen sooner).
QImage without_unused_alpha(const QImage& img) {
    if (img.isNull() || !img.hasAlphaChannel()) return img;
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(row[x]) != 255) return img;
    }
    return argb.convertToFormat(QImage::Format_RGB32);
}

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SYMBOL_DIR OUT_DIR\n", argv[0]);
        return 2;
    }
    // Nothing is shown; the offscreen platform gives fonts without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    art::set_symbol_folder(QString::fromLocal8Bit(argv[1]));
    const QString out = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(out));
        return 1;
    }

    art::Catalogue catalogue;
    art::add_reels(catalogue);
    art::add_buttons(catalogue);
    art::add_board(catalogue);
    art::add_panels(catalogue);
    art::add_guides(catalogue);

    // The machine's one list of image names and the painters match exactly:
    // every name has a painter, and nothing is drawn that no one shows.
    int failures = 0;
    std::set<std::string> wanted;
    for (std::string_view name : scorvix::image_names()) {
        wanted.insert(std::string(name));
        if (!catalogue.count(std::string(name))) {
            std::fprintf(stderr, "no artwork for image '%.*s'\n", static_cast<int>(name.size()),
                         name.data());
            ++failures;
        }
    }
    for (const auto& [name, paint] : catalogue) {
        if (!wanted.count(name)) {
            std::fprintf(stderr, "artwork '%s' is not in the image list\n", name.c_str());
            ++failures;
            continue;
        }
        const QImage img = without_unused_alpha(paint());
        const QString file = out + "/" + QString::fromStdString(name) + ".png";
        if (img.isNull() || !img.save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
