// Sound cues through Qt Multimedia: sounds/NAME beside the program, one
// sound effect per file, kept for the whole run. A new cue stops the last
// one; a missing file is silent; nothing ever waits for a cue to finish
// (without an audio device Qt reports a cue as playing for ever).
#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <span>
#include <string>
#include <string_view>

#include "runtime/ports.h"

class QSoundEffect;

namespace scorvix::desktop {

class QtCuePlayer : public CuePlayer {
public:
    explicit QtCuePlayer(QString sounds_dir);
    ~QtCuePlayer() override;
    void play(const std::string& file) override;

    // Loads these cues ahead of their first play, one per pass of the event
    // loop so that nothing waits on it; a cue played before its turn loads then.
    void preload(std::span<const std::string_view> files);
    bool preloading() const { return !queue_.isEmpty(); }
    // Cues loaded so far (missing files are not).
    int loaded() const { return static_cast<int>(effects_.size()); }
    int played() const { return played_; }
    // The effect loaded for a cue, or null.
    const QSoundEffect* effect_for(const QString& name) const { return effects_.value(name, nullptr); }

private:
    QSoundEffect* effect(const QString& name);

    QString dir_;
    QHash<QString, QSoundEffect*> effects_;
    QSoundEffect* current_ = nullptr;
    QStringList queue_;
    QTimer loader_;
    int played_ = 0;
};

}  // namespace scorvix::desktop
