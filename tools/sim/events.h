// The events a run counts, under the names the machine shows for them.
#pragma once
#include <array>
#include <string_view>

namespace scorvix::sim {

enum Event : int {
    kTrailFeature = 0,                 // + 0..11, the trail bonus's twelve features
    kBoardAward = kTrailFeature + 12,  // + 0..9, the features ladder's ten awards
    kShotsTaken = kBoardAward + 10,
    kJackpotRepeater,
    kDiceRule,                         // + 0..7, a draw thrown away by rule 1..8
    kTwentiethDraw = kDiceRule + 8,    // a roll that took its last counted draw
    kShockFace,                        // + 0..5, the face the stop button took
    kBoardVisit = kShockFace + 6,
    kEndLost,
    kEndCash,
    kEndFeature,
    kEndShots,
    kEndJackpot,
    kEndOther,
    kSavedByExtraLife,
    kEventCount,
};

// "group: name" of each event.
std::string_view event_name(int e);

}  // namespace scorvix::sim
