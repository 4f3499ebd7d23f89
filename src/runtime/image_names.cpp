#include "runtime/image_names.h"

#include <algorithm>
#include <array>

namespace scorvix {

namespace {

constexpr std::array<std::string_view, 127> kImages = {
    // fixed pictures: the splash and the icon first, as the desktop loads
    // the store in this order; the trail-held sign and the board's tokens
    "splash", "icon", "trailheld", "el", "nolose", "luckyseven",
    // button and lamp pairs
    "arrow_light", "arrow_dark", "back", "backlight", "backdark", "back_pic",
    "cancelpiclight", "cancelpicdark", "cashpiclight", "cashpicdark",
    "collectpiclight", "collectpicdark", "exchangepiclight", "exchangepicdark",
    "exitlight", "exitdark", "featurepiclight", "featurepicdark",
    "fstartpiclight", "fstartpicdark", "hipiclight", "hipicdark",
    "holdpiclight", "holdpicdark", "jpotlight", "jpotdark", "lopiclight", "lopicdark",
    "nudgenowpiclight", "nudgenowpicdark", "qpanellight", "qpaneldark",
    "resetlight", "resetdark", "scorelight", "scoredark",
    "shotspiclight", "shotspicdark", "startpiclight", "startpicdark",
    "stoppiclight", "stoppicdark",
    // cash-ladder lamps of the feature board
    "m1l", "m1d", "m160l", "m160d", "m2l", "m2d", "m240l", "m240d", "m3l", "m3d",
    "m4l", "m4d", "m5l", "m5d", "m6l", "m6d", "m8l", "m8d", "m12l", "m12d",
    // reel windows and the whole band
    "bbm", "bmb", "bmp", "bsc", "bsm", "cbm", "cpb", "gic", "icp", "mbb", "mbs",
    "mpg", "pbs", "pgi", "scb", "smb", "reel",
    // nudge indicator
    "nudge0", "nudge1", "nudge12", "nudge123", "nudge1234", "nudge2", "nudge3", "nudge4",
    // dice faces
    "dice1pic", "dice2pic", "dice3pic", "dice4pic", "dice5pic", "dice6pic",
    "dice7pic", "dice8pic", "dice9pic", "dice10pic", "dice11pic", "dice12pic",
    // animation frames
    "effect1", "effect2", "effect3", "effect4",
    "spineffect1", "spineffect2", "spineffect3", "spineffect4", "arrow1", "arrow2",
    // panels and backgrounds
    "qpanel1", "qpanel2", "qpanel3", "qpanel4", "qpanel5", "qpanel6",
    "bottom", "title", "title2",
    // side screens: the pay table, the reel guide's frame, the statistics' captions
    "paytable", "reelframe", "statsback",
};

constexpr std::array<std::string_view, 43> kCues = {
    "1.wav", "2.wav", "3.wav", "4.wav", "5.wav", "6.wav", "7.wav", "8.wav",
    "addnudge.wav", "badhold.wav", "bonus.wav", "bonuswin.wav", "cancel.wav",
    "clap.wav", "coins.wav", "collect.wav", "dong.wav", "exchange.wav",
    "ext_life.wav", "fastcash.wav", "gameover.wav", "gameover1.wav",
    "gameover2.wav", "hilo.wav", "hold.wav", "jackpot.wav", "like-it.wav",
    "lucky.wav", "lucky2.wav", "nudgenow.wav", "pick.wav", "ping.wav",
    "reelspin.wav", "reelstop.wav", "select.wav", "start.wav", "startup.wav",
    "trail.wav", "trailhld.wav", "wand.wav", "win.wav", "win2bank.wav", "winner.wav",
};

}  // namespace

std::span<const std::string_view> image_names() { return kImages; }
std::span<const std::string_view> cue_names() { return kCues; }

bool is_image_name(std::string_view name) {
    return std::find(kImages.begin(), kImages.end(), name) != kImages.end();
}

}  // namespace scorvix
