// The keys the game keeps in the key-value store, spelled as they are
// persisted: renaming one loses what players have stored under it.
#pragma once

namespace keys {

constexpr const char* kFirstLoad = "isFirstLoad";                             // bool: the lock keys are seeded
constexpr const char* kAdScaleRatio = "AdScaleRatio";                         // float for the host, written each launch
constexpr const char* kVideoCompleted = "isVideoCompleted";                   // bool: a rewarded video was earned
constexpr const char* kVideoUnlockPending = "videoUnlockPending";             // string: the lock key a video is for
constexpr const char* kTrackingPermissionShown = "isTrakingPermissionShown";  // bool (sic)

// Lock keys: a scene's format with the slot number; true while the item is
// locked. Hand and leg henna are one scene class with two formats.
constexpr const char* kMakeupLock = "MakeupView_%d";
constexpr const char* kGajraLock = "GajraView_%d";
constexpr const char* kHandMehndiLock = "HandMehndi_%d";
constexpr const char* kHandDecorationLock = "HandDecoration_%d";
constexpr const char* kLegMehndiLock = "LegMehndi_%d";
constexpr const char* kLegDecorationLock = "LegDecoration_%d";
constexpr const char* kKamarBandhLock = "KamarBandh_%d";
constexpr const char* kDressupLock = "DressupView_%d";
constexpr const char* kMenDressupLock = "MenDressup_%d";

}  // namespace keys
