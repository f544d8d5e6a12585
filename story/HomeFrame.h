#pragma once
// The home screen's frame around the panels: the hero's portrait, the header (round icon, menu
// button pair, counters with their shop and healing links) and the feature buttons of the footer
// and the side rail, each tagged with its feature's scene_acronym and carrying its lock
// ("CloseBg") and offline ("NoConnectBg") overlays and its tooltip.

#include <string>
#include <vector>

#include "platform/scene/Ref.h"

namespace lp {
class GameObject;
}
class FooterActivityBlock;
class FooterAssetsBlock;
class HSButtonEvents;
class AssetControl;
class HSSetPhotoPerson;
class SetAccessButtons;
class CloseControllerToolltip;

namespace homeframe {

inline const std::string kPanelTable = "HomePanel";
inline const std::string kSceneTable = "HomeScene";
inline const std::string kButtonPictures = "HomeScene/OpenBtn/";

// What the frame's buttons call and what they fill.
struct FrameParts {
    FooterActivityBlock* footer = nullptr;
    FooterAssetsBlock* rating = nullptr;
    HSButtonEvents* buttonEvents = nullptr;
    AssetControl* counters = nullptr;
    HSSetPhotoPerson* portrait = nullptr;
    SetAccessButtons* access = nullptr;
    CloseControllerToolltip* tooltips = nullptr;
    // Whether the profile panel is in this build (the round icon opens it).
    bool profileInBuild = false;
};

// The feature buttons, in the order they stand on the screen.
struct FeatureButton {
    std::string acronym;
    bool inFooter;  // else in the side rail
};
const std::vector<FeatureButton>& FeatureButtons();

// Builds the frame under the canvas; the header's menu pair is returned for the menu's builder.
void BuildHomeFrame(lp::GameObject* canvas, const FrameParts& parts, lp::Ref<lp::GameObject>& menuBtnBurger,
                    lp::Ref<lp::GameObject>& menuBtnClose);

}  // namespace homeframe
