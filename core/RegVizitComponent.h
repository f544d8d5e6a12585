#pragma once
// Base of the small visit-report components that scenes put on pure-layout panels: when the
// object becomes active the component fires `_regVizit`, which the scene binds to one of the
// component's report methods.

#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

class RegVizitComponent : public lp::Component {
 public:
    // Absent only where the scene must supply it (RegVizitInIQScene).
    std::optional<lp::Event<>> _regVizit;
    bool _isNotUsing = false;

    void OnEnable() override;

 protected:
    explicit RegVizitComponent(bool createsEvent);
    // RegVizitInIQScene also treats an event without listeners as missing.
    virtual bool RequiresListener() const { return false; }
    static void Report(const std::string& key, bool isScene);
};

// One parameterless report method per key, named after the key.
#define LP_VISIT_KEY(key) \
    void key() { SerReq(#key); }
#define LP_VISIT_KEY_AS(key, isScene) \
    void key() { SerReq(#key, isScene); }
