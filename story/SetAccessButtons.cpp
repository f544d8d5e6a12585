/*
 * Turns the access table into overlay states on tagged scene objects. A tick refreshes the cached
 * object lists if they are due, then goes through the rows, reads the player's level, lets Decide
 * work out the flags and applies them. The cached lists are matched to the rows by position alone,
 * so Rescan and FixedUpdate have to walk the same map in the same order.
 */
#include "story/SetAccessButtons.h"

#include <exception>

#include "core/Server.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneVersion.h"
#include "platform/services/Log.h"
#include "platform/time/Time.h"
#include "player/CalculatePLayerLevel.h"

namespace {

// Leaves an object alone that already has the wanted state, as this runs for the same objects on
// every tick.
void SetShown(const lp::Ref<lp::GameObject>& object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

void SetAccessButtons::Start() { _buttonsStatusesData = ButtonsStatusesDictionary::Instance().BSDictionary; }

// Works out one row without touching the scene. On a closed row the offline overlay replaces the
// lock; on an open row both can be on: needing the net while disconnected, with level 3 against a
// required 5, gives lock and offline. A need of the net other than 0 or 1 changes nothing unless
// the row is hidden.
SetAccessButtons::Overlays SetAccessButtons::Decide(const ButtonsStatusesModel::Data& row, bool connected,
                                                    int level) {
    Overlays result;
    const std::string& status = row.scene_status_acronym;
    const bool needsNet = row.requires_internet == 1;
    if (row.requires_internet != 0 && row.requires_internet != 1 && status != "hidden") {
        result.changes = false;
        return result;
    }
    if (status == "hidden") {
        result.object = false;
    } else if (status == "closed") {
        result.lock = !(needsNet && !connected);
        result.offline = needsNet && !connected;
    } else if (status == "wide_open" || status == "limited_open") {
        result.offline = needsNet && !connected;
        if (level < row.character_level) result.lock = true;
    } else {
        result.changes = false;
    }
    return result;
}

void SetAccessButtons::Rescan() {
    _scannedAt = lp::Time::time();
    _scannedTree = lp::SceneVersion::tree();
    _tagged.assign(_buttonsStatusesData->Count(), {});
    // One walk for all rows; inactive objects are kept too and skipped while they are hidden.
    std::vector<std::pair<const std::string*, std::size_t>> tags;
    std::size_t index = 0;
    for (const auto& [acronym, row] : *_buttonsStatusesData) tags.emplace_back(&acronym, index++);
    lp::Engine::Current().ForEachLoadedObject([&](lp::GameObject& object) {
        for (const auto& [tag, rowIndex] : tags) {
            if (object.tag() != *tag) continue;
            _tagged[rowIndex].push_back({&object, object.Find("CloseBg"), object.Find("NoConnectBg")});
        }
        return true;
    });
}

void SetAccessButtons::FixedUpdate() {
    const bool connected = Server::Instance().IsConnectToServer;
    SetShown(_shopNoConnectBg, !connected);

    if (!_init) {
        if (!_buttonsStatusesData || _buttonsStatusesData->Empty()) {
            _buttonsStatusesData = ButtonsStatusesDictionary::Instance().BSDictionary;
            return;
        }
        _init = true;
    }
    // The negative start value forces the first walk. Later both conditions must hold: a tree
    // change 0.3 seconds after a walk is picked up once the full second has passed.
    if (_scannedAt < 0 ||
        (lp::Time::time() - _scannedAt >= kRescanSeconds && lp::SceneVersion::tree() != _scannedTree))
        Rescan();

    std::size_t rowIndex = 0;
    for (const auto& [acronym, row] : *_buttonsStatusesData) {
        std::vector<Tagged>& objects = _tagged[rowIndex++];
        // The level read also settles a level-up that is due, whether or not the row has objects.
        int level = 0;
        try {
            level = CalculatePLayerLevel::CalculateLevel();
        } catch (const std::exception& error) {
            // Before the level table is known no level can be read; the overlays wait for it.
            if (!_levelUnknownLogged) lp::Log::Warning(std::string("SetAccessButtons: ") + error.what());
            _levelUnknownLogged = true;
            return;
        }
        const Overlays overlays = Decide(row, connected, level);
        if (!overlays.changes || objects.empty()) continue;
        // An object without a "NoConnectBg" child is passed over entirely, even by a hidden row.
        for (const Tagged& tagged : objects) {
            // Only shown objects count, so one hidden by a "hidden" row stays hidden.
            if (!tagged.object || !tagged.object->activeInHierarchy() || !tagged.offline) continue;
            SetShown(tagged.object, overlays.object);
            if (!overlays.object) continue;
            SetShown(tagged.lock, overlays.lock);
            SetShown(tagged.offline, overlays.offline);
        }
    }
}
