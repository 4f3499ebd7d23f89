/*
 * Plays the game's sound cues through Qt sound effects, one per file name, created on first need
 * and kept until the player is destroyed. Whether any audio output exists is asked once per
 * process and cached in `g_output`. A player also caches its own `silent_` answer and makes no
 * effect at all when silent. `preload` queues names that a zero-interval timer loads one per
 * event-loop pass. `play` stops the previous cue and takes its name out of that queue, loading it
 * at once instead.
 */
#include "desktop/cue_player.h"

#include <QAudio>
#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <algorithm>
#include <cstdio>

namespace scorvix::desktop {

namespace {
std::optional<bool> g_output;  // the answer, once known

// Qt's audio layer reports a failed connection in its own words; the one
// line the player reads is ours.
void quiet_handler(QtMsgType, const QMessageLogContext&, const QString&) {}
}  // namespace

bool audio_output_present() {
    if (g_output) return *g_output;
    // The quiet handler is installed only around the device query and the previous handler is put
    // back.
    const QtMessageHandler was = qInstallMessageHandler(quiet_handler);
    const bool present = !QMediaDevices::audioOutputs().isEmpty();
    qInstallMessageHandler(was);
    g_output = present;
    if (!present) {
        std::fputs("scorvix: no audio output device found; the game plays without sound\n", stderr);
        std::fflush(stderr);
    }
    return present;
}

void assume_audio_output(bool present) { g_output = present; }

QtCuePlayer::QtCuePlayer(QString sounds_dir, std::function<bool()> has_output)
    : dir_(std::move(sounds_dir)), has_output_(std::move(has_output)) {
    loader_.setInterval(0);
    QObject::connect(&loader_, &QTimer::timeout, [this] {
        if (!queue_.isEmpty()) effect(queue_.takeFirst());
        if (queue_.isEmpty()) loader_.stop();
    });
}

QtCuePlayer::~QtCuePlayer() { qDeleteAll(effects_); }

bool QtCuePlayer::silent() {
    // Decided on first use and kept; an empty `has_output` counts as no output.
    if (!silent_) silent_ = !(has_output_ && has_output_());
    return *silent_;
}

void QtCuePlayer::set_volume(double slider) {
    // The slider's logarithmic position is turned into the linear gain that
    // `QSoundEffect::setVolume` expects, and applied to every effect already made.
    volume_ = static_cast<float>(
        QAudio::convertVolume(std::clamp(slider, 0.0, 1.0), QAudio::LogarithmicVolumeScale, QAudio::LinearVolumeScale));
    for (QSoundEffect* fx : std::as_const(effects_)) fx->setVolume(volume_);
}

QSoundEffect* QtCuePlayer::effect(const QString& name) {
    if (QSoundEffect* fx = effects_.value(name, nullptr)) return fx;
    if (silent()) return nullptr;  // no device: no player is made at all
    const QString path = dir_ + '/' + name;
    if (!QFileInfo(path).isFile()) return nullptr;  // a missing file is silent
    auto* fx = new QSoundEffect;
    fx->setVolume(volume_);
    fx->setSource(QUrl::fromLocalFile(path));  // decoded off this thread
    effects_.insert(name, fx);
    return fx;
}

void QtCuePlayer::preload(std::span<const std::string_view> files) {
    if (silent()) return;
    for (std::string_view f : files) {
        const QString name = QString::fromUtf8(f.data(), static_cast<int>(f.size()));
        // A name already loaded or already queued is not queued twice.
        if (!effects_.contains(name) && !queue_.contains(name)) queue_ << name;
    }
    if (!queue_.isEmpty()) loader_.start();
}

void QtCuePlayer::play(const std::string& file) {
    if (current_) current_->stop();
    current_ = nullptr;
    const QString name = QString::fromStdString(file);
    // Dropped from the preload queue so the timer does not load it a second time.
    queue_.removeOne(name);
    QSoundEffect* fx = effect(name);
    if (!fx) return;
    fx->play();  // plays once loaded when it is still loading
    current_ = fx;
    // Counts only cues that found an effect; missing files and silent runs are not counted.
    ++played_;
}

}  // namespace scorvix::desktop
