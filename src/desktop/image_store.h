// The image store: every named image from images/NAME.png beside the program,
// kept as pixmaps at the size a 100 % window needs on this display. Scaled
// copies for other window sizes live in a bounded cache.
#pragma once
#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

namespace scorvix::desktop {

class ImageStore {
public:
    // `dir` is the images folder; `dpr` the device-pixel ratio of the screen.
    ImageStore(QString dir, qreal dpr);

    // Loads up to `n` images not yet loaded; false when all are.
    bool load_some(int n);
    bool all_loaded() const { return pending_.isEmpty(); }

    // The image scaled to `device_size` pixels, or a null pixmap when the
    // file is missing (the caller then draws a labelled placeholder).
    QPixmap pixmap(const QString& name, QSize device_size);
    bool missing(const QString& name);
    // The image as stored (null when missing).
    QPixmap base(const QString& name);
    qint64 bytes() const;
    int count() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        QPixmap base;      // at the stored scale
        QSize file_size;   // as in the file
        bool missing = false;
    };
    Entry& entry(const QString& name);
    void load(const QString& name, Entry& e);
    void find_scale();

    QString dir_;
    qreal dpr_;
    qreal reduce_ = 0;  // file pixels per stored pixel (>= 1); 0 until known
    QHash<QString, Entry> entries_;
    QStringList pending_;
};

}  // namespace scorvix::desktop
