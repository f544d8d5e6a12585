#include <string>

#include "development/PropertyFindUsing.h"
#include "platform/services/Log.h"

bool PropertyButton::SelectedPropertyInNotClass(int property_id) {
    auto* item = PropertyDirectory::Instance().UserProperty.Find(property_id);
    if (!item) {
        lp::Log::Error("SelectedPropertyInNotClass: property " + std::to_string(property_id) +
                       " is not owned");
        return false;
    }
    lp::Log::Info("SelectedPropertyInNotClass(" + std::to_string(property_id) +
                  "): the property's activation is not in this build");
    return false;
}
