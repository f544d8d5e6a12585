#include "development/LoadUserProperty.h"

#include <exception>
#include <string>

#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "platform/services/Log.h"
#include "player/PropertyDirectory.h"

void LoadUserProperty::LoadLocalUserData() {
    auto& owned = PropertyDirectory::Instance().UserProperty;
    try {
        const auto stored = GetDataJsonFormatInPlayerPrefs::GetDataInFileTwoElement<UserPropertyModel::Data>(
            "property_player_save");
        owned.Clear();
        if (stored)
            for (const auto& item : *stored) owned.Set(item.property_id, item);
    } catch (const std::exception& e) {
        lp::Log::Error(std::string("LoadUserProperty: the stored property does not read: ") + e.what());
    }
    IsLoadingData = true;
}
