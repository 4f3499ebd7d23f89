// Sound cues through Qt Multimedia: sounds/NAME beside the program, one
// sound effect per file, kept for the whole run. A new cue stops the last
// one; a missing file is silent; nothing ever waits for a cue to finish
// (without an audio device Qt reports a cue as playing for ever). With no
// audio output at all, no cue is made: the game plays silently.
#pragma once
#include <QHash>
#include <optional>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/ports.h"

class QSoundEffect;

namespace scorvix::desktop {

// Whether the system has an audio output. Asked once a run; without one, a
// single line on standard error says so.
bool audio_output_present();
// Tests fix the answer instead of asking the system.
void assume_audio_output(bool present);

class QtCuePlayer : public CuePlayer {
public:
    // `has_output` is asked once, when the first cue is needed.
    explicit QtCuePlayer(QString sounds_dir, std::function<bool()> has_output = [] { return true; });
    ~QtCuePlayer() override;
    void play(const std::string& file) override;

    // Loads these cues ahead of their first play, one per pass of the event
    // loop so that nothing waits on it; a cue played before its turn loads then.
    void preload(std::span<const std::string_view> files);
    bool preloading() const { return !queue_.isEmpty(); }
    // Cues loaded so far (missing files are not).
    int loaded() const { return static_cast<int>(effects_.size()); }
    int played() const { return played_; }
    // 0..1 on the slider's scale (it sounds even: a logarithmic scale).
    void set_volume(double slider);
    bool silent();
    // The effect loaded for a cue, or null.
    const QSoundEffect* effect_for(const QString& name) const { return effects_.value(name, nullptr); }

private:
    QSoundEffect* effect(const QString& name);

    QString dir_;
    std::function<bool()> has_output_;
    std::optional<bool> silent_;
    float volume_ = 1.0f;  // linear, as the effects take it
    QHash<QString, QSoundEffect*> effects_;
    QSoundEffect* current_ = nullptr;
    QStringList queue_;
    QTimer loader_;
    int played_ = 0;
};

}  // namespace scorvix::desktop
