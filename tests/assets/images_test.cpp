// The generated image store: every picture present and readable, each fits
// the widget that shows it, lit lamps visibly brighter than unlit ones, and
// animation frames that actually change.
#include "runtime/image_names.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

QString image_path(const std::string& name) {
    return QString::fromUtf8(SCORVIX_RUNTIME_DIR "/images/") + QString::fromStdString(name) + ".png";
}

QImage load(const std::string& name) {
    QImage img(image_path(name));
    return img.convertToFormat(QImage::Format_ARGB32);
}

// Mean brightness 0..1, transparent pixels counting as black.
double brightness(const QImage& img) {
    double sum = 0;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            sum += (0.299 * qRed(row[x]) + 0.587 * qGreen(row[x]) + 0.114 * qBlue(row[x])) *
                   qAlpha(row[x]) / (255.0 * 255.0);
    }
    return sum / (static_cast<double>(img.width()) * img.height());
}

// Mean absolute difference per channel, 0..1, of two same-sized images.
double difference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qRed(ra[x]) - qRed(rb[x])) + std::abs(qGreen(ra[x]) - qGreen(rb[x])) +
                   std::abs(qBlue(ra[x]) - qBlue(rb[x])) + std::abs(qAlpha(ra[x]) - qAlpha(rb[x]));
    }
    return sum / (4.0 * 255.0 * a.width() * a.height());
}

// Spread of brightness over the picture: a blank or single-colour image has none.
double contrast(const QImage& img) {
    double sum = 0, sq = 0;
    const double n = static_cast<double>(img.width()) * img.height();
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const double v = qGray(row[x]) * qAlpha(row[x]) / (255.0 * 255.0);
            sum += v;
            sq += v * v;
        }
    }
    const double mean = sum / n;
    return std::sqrt(std::max(0.0, sq / n - mean * mean));
}

std::vector<std::string> store_names() {
    std::vector<std::string> names;
    for (std::string_view n : scorvix::image_names()) names.emplace_back(n);
    return names;
}

bool in_store(const std::string& name) { return scorvix::is_image_name(name); }

TEST(Images, EveryPictureIsPresentAndDrawn) {
    std::vector<std::string> names = store_names();
    ASSERT_EQ(names.size(), 127u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const QImage img = load(name);
        ASSERT_FALSE(img.isNull()) << "missing or unreadable: " << image_path(name).toStdString();
        EXPECT_GE(img.width(), 16);
        EXPECT_GE(img.height(), 16);
        EXPECT_GT(contrast(img), 0.03) << "looks blank";
    }
}

// Each picture keeps the proportions of the widget it is shown in, at no
// less than the widget's own pixel size (15 twips a pixel).
TEST(Images, PicturesFitTheirWidgets) {
    struct Fit {
        const char* name;
        int w, h;  // widget size in twips
    };
    const Fit fits[] = {
        {"icp", 2160, 4680},          {"effect1", 2160, 4680},     {"holdpiclight", 1230, 1055},
        {"cancelpicdark", 1230, 1055}, {"stoppiclight", 1230, 1055}, {"startpiclight", 1400, 1200},
        {"arrow1", 570, 495},         {"arrow2", 570, 495},        {"nudge1234", 1545, 2735},
        {"nudgenowpiclight", 1545, 1200}, {"featurepiclight", 1200, 975}, {"collectpicdark", 1200, 975},
        {"hipiclight", 765, 765},     {"m160l", 1695, 495},        {"arrow_light", 615, 495},
        {"jpotlight", 6315, 1005},    {"qpanellight", 2280, 3030}, {"qpanel4", 2280, 3030},
        {"dice7pic", 1485, 1485},     {"spineffect2", 1485, 1485}, {"title", 12060, 1695},
        {"bottom", 12015, 1935},      {"back_pic", 12060, 8900},   {"reel", 945, 7830},
        {"trailheld", 930, 750},      {"el", 2400, 690},        {"paytable", 6000, 5700},
        {"reelframe", 975, 550},      {"statsback", 8640, 5040},
    };
    for (const Fit& f : fits) {
        SCOPED_TRACE(f.name);
        const QImage img = load(f.name);
        ASSERT_FALSE(img.isNull());
        EXPECT_NEAR(static_cast<double>(img.width()) / img.height(), static_cast<double>(f.w) / f.h,
                    0.03 * f.w / f.h);
        EXPECT_GE(img.width(), f.w / 15);
    }
}

// Lit/unlit pairs: the same size, the lit one clearly brighter, the unlit
// one still far from black so its words can be read.
TEST(Images, LitLampsGlowAndUnlitOnesStayReadable) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& name : store_names()) {
        if (name.ends_with("light") && in_store(name.substr(0, name.size() - 5) + "dark"))
            pairs.emplace_back(name, name.substr(0, name.size() - 5) + "dark");
        if (name.size() >= 3 && name[0] == 'm' && name.back() == 'l' && in_store(name.substr(0, name.size() - 1) + "d"))
            pairs.emplace_back(name, name.substr(0, name.size() - 1) + "d");
    }
    ASSERT_EQ(pairs.size(), 30u);  // 20 light/dark pairs and 10 cash rungs
    for (const auto& [lit_name, dark_name] : pairs) {
        SCOPED_TRACE(lit_name + " / " + dark_name);
        const QImage lit = load(lit_name), dark = load(dark_name);
        ASSERT_EQ(lit.size(), dark.size());
        const double bl = brightness(lit), bd = brightness(dark);
        EXPECT_GT(bl - bd, 0.08) << "lit " << bl << " unlit " << bd;
        EXPECT_GT(bd, 0.06) << "unlit face too dark to read";
    }
}

// The nudge indicator lights more lamps as more nudges are held, and a
// single count lights exactly one lamp.
TEST(Images, NudgeIndicatorLightsItsLamps) {
    const double none = brightness(load("nudge0"));
    double previous = none;
    for (const char* held : {"nudge1", "nudge12", "nudge123", "nudge1234"}) {
        SCOPED_TRACE(held);
        const double b = brightness(load(held));
        EXPECT_GT(b, previous + 0.01);
        previous = b;
    }
    const double one = brightness(load("nudge1")) - none;
    for (const char* single : {"nudge2", "nudge3", "nudge4"}) {
        SCOPED_TRACE(single);
        EXPECT_NEAR(brightness(load(single)) - none, one, one * 0.25);
        EXPECT_GT(difference(load(single), load("nudge1")), 0.005);
    }
}

// Pictures that stand for different things, or follow each other in an
// animation, must not look alike.
TEST(Images, FramesAndFacesAreDistinct) {
    struct Group {
        const char* what;
        std::vector<std::string> names;
        double min_difference;  // the dice differ only in their number
    };
    const Group groups[] = {
        {"reel windows", {"icp", "cpb", "pbs", "bsm", "smb", "mbb", "bbm", "bmb", "mbs", "bsc",
                          "scb", "cbm", "bmp", "mpg", "pgi", "gic"}, 0.004},
        {"reel spin", {"effect1", "effect2", "effect3", "effect4"}, 0.004},
        {"dice spin", {"spineffect1", "spineffect2", "spineffect3", "spineffect4"}, 0.004},
        {"dice", {"dice1pic", "dice2pic", "dice3pic", "dice4pic", "dice5pic", "dice6pic",
                  "dice7pic", "dice8pic", "dice9pic", "dice10pic", "dice11pic", "dice12pic"}, 0.0015},
        {"bonus faces", {"qpanel1", "qpanel2", "qpanel3", "qpanel4", "qpanel5", "qpanel6", "qpanellight"}, 0.004},
        {"logo frames", {"title", "title2"}, 0.004},
        {"transfer key", {"arrow1", "arrow2"}, 0.004},
    };
    for (const auto& [group, names, min_difference] : groups) {
        SCOPED_TRACE(group);
        std::vector<QImage> images;
        for (const std::string& n : names) images.push_back(load(n));
        for (size_t i = 0; i < images.size(); ++i)
            for (size_t j = i + 1; j < images.size(); ++j) {
                SCOPED_TRACE(names[i] + " vs " + names[j]);
                ASSERT_EQ(images[i].size(), images[j].size());
                EXPECT_GT(difference(images[i], images[j]), min_difference);
            }
    }
}

}  // namespace
