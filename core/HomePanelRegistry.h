#pragma once
// The builders that fill the home panels' shells, by shell name (see core/HomePanels.h).
// Features register theirs at start; the home scene's builder, and the tutorial for its copies,
// run them.

#include <functional>
#include <string>

#include "core/HomePanels.h"
#include "core/IFooterActivityBlock.h"
#include "core/IHSButtonEvents.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// The parts of the home scene that panels share.
struct HomeSceneParts {
    lp::Ref<IFooterActivityBlock> footer;
    // The shop and level-up openers.
    lp::Ref<IHSButtonEvents> buttonEvents;
    lp::Ref<lp::GameObject> homePanels;  // the container of the shells
    // The self-development progress popup (hidden), for its feature to fill.
    lp::Ref<lp::GameObject> progressPanel;
    // The header's menu pair, shown in turn while the menu sheet slides (hidden until the menu's
    // builder shows them).
    lp::Ref<lp::GameObject> menuBtnBurger;
    lp::Ref<lp::GameObject> menuBtnClose;
    // The home screen's canvas, for pictures a feature shows on the home screen itself (drawn
    // under the hero and the footer).
    lp::Ref<lp::GameObject> homeCanvas;

    // Another panel's shell by name (empty handles when the scene has none).
    HomePanelShell Shell(const std::string& name) const;
};

struct HomePanelContext {
    HomePanelShell shell;  // empty for the "Menu" builder
    HomeSceneParts home;
    bool isLearn = false;  // a copy for the first-steps tutorial
};

using HomePanelBuilder = std::function<void(const HomePanelContext&)>;

class HomePanelRegistry {
 public:
    // A later registration under the same name replaces the earlier one.
    static void Register(const std::string& name, HomePanelBuilder builder);
    static bool IsRegistered(const std::string& name);
    // Runs the builder registered under `name`;
    // false when there is none, which leaves the shell empty.
    static bool Build(const std::string& name, const HomePanelContext& context);
    // For tests: forgets every builder.
    static void Clear();
};
