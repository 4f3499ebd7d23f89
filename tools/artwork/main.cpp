// scorvix-artwork: draws every image of the machine's image store from the
// sources in assets/artwork and writes them as OUT/NAME.png.
//
//   scorvix-artwork SYMBOL_DIR OUT_DIR
#include "art.h"
#include "runtime/image_names.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <set>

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

    // Every name of the image store must have a painter; extras (the splash
    // and the fixed pictures of a few widgets) are written as well.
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
        const QImage img = paint();
        const QString file = out + "/" + QString::fromStdString(name) + ".png";
        if (img.isNull() || !img.save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
