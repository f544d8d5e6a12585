/*
 * Maps panel names to the functions that fill them and runs one on request. Registration has to
 * come before Build, which reports a missing builder by returning false.
 */
#include "core/HomePanelRegistry.h"

#include <map>

#include "platform/scene/GameObject.h"

namespace {

// Made on first use, so a registration from another file's static initialiser finds the map ready.
std::map<std::string, HomePanelBuilder, std::less<>>& Builders() {
    static std::map<std::string, HomePanelBuilder, std::less<>> builders;
    return builders;
}

}  // namespace

HomePanelShell HomeSceneParts::Shell(const std::string& name) const {
    lp::GameObject* panel = homePanels ? homePanels->Find(name) : nullptr;
    if (!panel) return HomePanelShell{name, {}, {}, {}, {}};
    return FindHomePanelShell(panel);
}

void HomePanelRegistry::Register(const std::string& name, HomePanelBuilder builder) {
    Builders()[name] = std::move(builder);
}

// Tells just that the name is present: a name registered with an empty function gives true here,
// yet Build returns false for it.
bool HomePanelRegistry::IsRegistered(const std::string& name) { return Builders().contains(name); }

bool HomePanelRegistry::Build(const std::string& name, const HomePanelContext& context) {
    const auto found = Builders().find(name);
    if (found == Builders().end() || !found->second) return false;
    // A copy, so a builder that registers another one cannot pull the function from under itself.
    const HomePanelBuilder builder = found->second;
    builder(context);
    return true;
}

void HomePanelRegistry::Clear() { Builders().clear(); }
