#include "desktop/image_store.h"

#include <QImage>
#include <QImageReader>
#include <QPixmapCache>
#include <memory>

#include "runtime/image_names.h"

namespace scorvix::desktop {

namespace {
// The cabinet's background is drawn over the whole cabinet (12060 twips wide,
// 804 pixels at 100 %): its file width tells the artwork's own scale.
constexpr int kCabinetWidthPx = 12060 / 15;

// Every picture is a PNG: naming the format keeps Qt from loading each of its
// image-format plugins to sniff the first file, which costs the splash its
// first frame.
std::unique_ptr<QImageReader> png_reader(const QString& path) {
    auto r = std::make_unique<QImageReader>(path, QByteArrayLiteral("png"));
    r->setAutoDetectImageFormat(false);
    return r;
}
}

ImageStore::ImageStore(QString dir, qreal dpr) : dir_(std::move(dir)), dpr_(dpr > 0 ? dpr : 1.0) {
    // in the list's order, which puts the splash first
    for (std::string_view n : image_names()) pending_ << QString::fromLatin1(n.data(), static_cast<int>(n.size()));
    // Scaled copies for a resized window: bounded, least recently used go first.
    QPixmapCache::setCacheLimit(24 * 1024);
}

void ImageStore::find_scale() {
    if (reduce_ > 0) return;
    const QSize s = png_reader(dir_ + QStringLiteral("/back_pic.png"))->size();
    const qreal art_scale = s.isValid() && s.width() > kCabinetWidthPx ? qreal(s.width()) / kCabinetWidthPx : 1.0;
    // Keep as many pixels as a 100 % window shows on this display, never more
    // than the file has.
    reduce_ = std::max<qreal>(1.0, art_scale / dpr_);
}

void ImageStore::load(const QString& name, Entry& e) {
    find_scale();
    const auto r = png_reader(dir_ + '/' + name + QStringLiteral(".png"));
    e.file_size = r->size();
    if (e.file_size.isValid() && reduce_ > 1.01) {
        const QSize want(std::max(1, qRound(e.file_size.width() / reduce_)),
                         std::max(1, qRound(e.file_size.height() / reduce_)));
        QImage img = r->read();
        if (!img.isNull()) img = img.scaled(want, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        e.base = QPixmap::fromImage(std::move(img));
    } else {
        e.base = QPixmap::fromImage(r->read());
    }
    e.missing = e.base.isNull();
    pending_.removeOne(name);
}

ImageStore::Entry& ImageStore::entry(const QString& name) {
    auto it = entries_.find(name);
    if (it != entries_.end()) return *it;
    Entry& e = entries_[name];
    load(name, e);
    return e;
}

bool ImageStore::load_some(int n) {
    while (n-- > 0 && !pending_.isEmpty()) entry(pending_.first());
    return !pending_.isEmpty();
}

bool ImageStore::missing(const QString& name) { return entry(name).missing; }

QPixmap ImageStore::base(const QString& name) { return entry(name).base; }

QPixmap ImageStore::pixmap(const QString& name, QSize device_size) {
    Entry& e = entry(name);
    if (e.missing || device_size.isEmpty()) return {};
    if (e.base.size() == device_size) return e.base;
    const QString key = name + '@' + QString::number(device_size.width()) + 'x' + QString::number(device_size.height());
    QPixmap out;
    if (QPixmapCache::find(key, &out)) return out;
    if (e.file_size.isValid() && device_size.width() > e.base.width() && e.file_size.width() > e.base.width()) {
        // Larger than stored: go back to the file's own pixels.
        QImage img = png_reader(dir_ + '/' + name + QStringLiteral(".png"))->read();
        if (!img.isNull())
            out = QPixmap::fromImage(img.scaled(device_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    if (out.isNull()) out = e.base.scaled(device_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmapCache::insert(key, out);
    return out;
}

qint64 ImageStore::bytes() const {
    qint64 n = 0;
    for (const Entry& e : entries_) n += qint64(e.base.width()) * e.base.height() * e.base.depth() / 8;
    return n;
}

}  // namespace scorvix::desktop
