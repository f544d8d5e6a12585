#pragma once
// The access covers of a way into a feature that is no button of the home screen (a button in a
// sheet or a popup): the button carries the feature's scene_acronym as its tag and the offline
// ("NoConnectBg") and lock ("CloseBg") covers that the access states show and hide, the lock drawn
// above the offline cover; a tap on a shown cover takes the tap and says why in the snackbar.

#include <string>

namespace lp {
class GameObject;
}

namespace accesscovers {

inline const std::string kLockPicture = "HomeScene/OpenBtn/lock";
inline const std::string kOfflinePicture = "HomeScene/OpenBtn/no_connect";
inline const std::string kTable = "HomeScene";
inline const std::string kLockKey = "tooltip_opens_at_level";
inline const std::string kOfflineKey = "tooltip_no_connection";

// Tags the button and adds both covers, hidden, over its whole rect.
void Add(lp::GameObject* button, const std::string& acronym);

// The lock's reason for the feature: the level its access row opens it at.
std::string LockReason(const std::string& acronym);

}  // namespace accesscovers
