#pragma once
// The picture of each property type, set on the component in the scene (ids 1 to 6 and 8 to 12
// have one; 7 has none). Until the property feature sets them, every id gives none.

#include <map>
#include <optional>
#include <string>

#include "platform/scene/Component.h"

class GetPropertyIcon : public lp::Component {
 public:
    // property type id -> picture resource path.
    std::map<int, std::string> _icons;

    std::optional<std::string> GetNeedId(int needed_ptype_id) const {
        const auto found = _icons.find(needed_ptype_id);
        if (found == _icons.end()) return std::nullopt;
        return found->second;
    }
};
