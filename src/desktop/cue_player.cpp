#include "desktop/cue_player.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace scorvix::desktop {

QtCuePlayer::QtCuePlayer(QString sounds_dir) : dir_(std::move(sounds_dir)) {
    loader_.setInterval(0);
    QObject::connect(&loader_, &QTimer::timeout, [this] {
        if (!queue_.isEmpty()) effect(queue_.takeFirst());
        if (queue_.isEmpty()) loader_.stop();
    });
}

QtCuePlayer::~QtCuePlayer() { qDeleteAll(effects_); }

QSoundEffect* QtCuePlayer::effect(const QString& name) {
    if (QSoundEffect* fx = effects_.value(name, nullptr)) return fx;
    const QString path = dir_ + '/' + name;
    if (!QFileInfo(path).isFile()) return nullptr;  // a missing file is silent
    auto* fx = new QSoundEffect;
    fx->setSource(QUrl::fromLocalFile(path));  // decoded off this thread
    effects_.insert(name, fx);
    return fx;
}

void QtCuePlayer::preload(std::span<const std::string_view> files) {
    for (std::string_view f : files) {
        const QString name = QString::fromUtf8(f.data(), static_cast<int>(f.size()));
        if (!effects_.contains(name) && !queue_.contains(name)) queue_ << name;
    }
    if (!queue_.isEmpty()) loader_.start();
}

void QtCuePlayer::play(const std::string& file) {
    if (current_) current_->stop();
    current_ = nullptr;
    const QString name = QString::fromStdString(file);
    queue_.removeOne(name);
    QSoundEffect* fx = effect(name);
    if (!fx) return;
    fx->play();  // plays once loaded when it is still loading
    current_ = fx;
    ++played_;
}

}  // namespace scorvix::desktop
