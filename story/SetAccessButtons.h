#pragma once
// Applies the feature-access table to the home screen every physics tick: each shown object
// tagged with a feature's scene_acronym is hidden, locked ("CloseBg") or marked offline
// ("NoConnectBg") by the feature's status, its need of the connection and the player's level.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "player/ButtonsStatusesDictionary.h"

namespace lp {
class GameObject;
}

class SetAccessButtons : public lp::Component {
 public:
    // How often the tagged objects are looked for again (a walk of the whole scene), so that
    // objects made later are found too; between walks the objects found are checked every tick.
    // A walk over a tree that has not changed since the last one would find the same objects and
    // is left out.
    static constexpr double kRescanSeconds = 1.0;

    lp::Ref<lp::GameObject> _shopNoConnectBg;
    std::shared_ptr<const ButtonsStatusesDictionary::Map> _buttonsStatusesData;
    bool _init = false;

    void Start() override;
    void FixedUpdate() override;

    // What one row does to one object: the object's own flag, then the lock and offline overlays.
    struct Overlays {
        bool object = true;
        bool lock = false;
        bool offline = false;
        bool changes = true;  // false: an unknown status, nothing changes
    };
    static Overlays Decide(const ButtonsStatusesModel::Data& row, bool connected, int level);

 private:
    struct Tagged {
        lp::Ref<lp::GameObject> object;
        lp::Ref<lp::GameObject> lock;
        lp::Ref<lp::GameObject> offline;
    };
    void Rescan();

    // Per row of the applied map, in its order: the objects carrying that row's tag.
    std::vector<std::vector<Tagged>> _tagged;
    double _scannedAt = -1;
    std::uint64_t _scannedTree = 0;
    bool _levelUnknownLogged = false;
};
