/*
 * Keeps PropertyDirectory's UserProperty in step with the server and with a text copy in the
 * player prefs. A server load either replaces the owned items and saves them, or falls back to
 * reading the local copy. Reconcile is stricter: it takes only the server's word and then lays
 * unreported activations over it.
 */
#include "development/LoadUserProperty.h"

#include <exception>
#include <string>

#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/GetPlayerDataFromServer.h"
#include "core/HttpClient.h"
#include "core/models/UserPropertyModel.h"
#include "development/PropertyActivation.h"
#include "development/PropertyPanel.h"
#include "platform/services/Log.h"
#include "platform/services/Strings.h"
#include "platform/time/Spawn.h"
#include "player/PropertyDirectory.h"

namespace {

// Taking the loader by value keeps it in this coroutine's frame, so the member task has a live
// object after the caller's loader is gone. IsSaveData is therefore set on the copy; the static
// IsLoadingData is what others can watch.
lp::Task<void> LoadOnCopy(LoadUserProperty loader) { co_await loader.LoadFromServer(); }

void Replace(const std::vector<UserPropertyModel::Data>& rows) {
    auto& owned = PropertyDirectory::Instance().UserProperty;
    owned.Clear();
    for (const auto& item : rows) owned.Set(item.property_id, item);
}

}  // namespace

void SaveSystemLocalUserProperty::SaveData() {
    const std::string text = JsonHelper::ToJson(PropertyDirectory::Instance().UserProperty);
    lp::Log::Info("SAVE_USER_PROPERTY_DATA: " + text);
    PlayerPrefsSafe::SetString(ACRONYM_SAVE_PROPERTY, text);
}

void LoadUserProperty::LoadLocalUserData() {
    const std::string text = PlayerPrefsSafe::GetString(SaveSystemLocalUserProperty::ACRONYM_SAVE_PROPERTY);
    if (lp::Trim(text).empty()) {
        lp::Log::Info("LoadUserProperty: no owned property is stored");
    } else if (auto items = JsonHelper::TryFromJson<UserPropertyModel::Data>(text, true)) {
        Replace(*items);
    } else {
        lp::Log::Error("LoadUserProperty: the stored property does not read; the owned items stay");
    }
    // Set on all three branches: an empty or unreadable copy also counts as a finished load.
    IsSaveData = true;
    IsLoadingData = true;
    OpenPropertyPanel::RefreshPictures();
}

void LoadUserProperty::LoadPropertyServerData() {
    lp::Log::Info("propertyUserData: LoadPropertyServerData: Invoke");
    // Callers make the loader on their stack and return at once: the load runs on a copy.
    lp::Spawn(LoadOnCopy(*this));
}

lp::Task<void> LoadUserProperty::LoadFromServer() {
    IsLoadingData = false;
    if (HttpClient::GetUidPlayer("").empty()) co_return;
    // Stays empty when the request throws, so a failed call and a status other than 1 share the
    // fallback branch below.
    std::optional<UserPropertyModel> answer;
    try {
        answer = co_await HttpClient().GetUserProperty();
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("getUserProperty: ") + error.what());
    }
    if (answer && answer->status == 1) {
        lp::Log::Info("getUserProperty: " + std::to_string(answer->data.size()) + " items");
        if (answer->data.empty()) {
            LoadLocalUserData();
        } else {
            Replace(answer->data);
            SaveSystemLocalUserProperty::SaveData();
        }
        GetPlayerDataFromServer().PropertyUser(true);
    } else {
        if (!answer) lp::Log::Error("getUserProperty: no answer; the local copy stands");
        LoadLocalUserData();
    }
    // Needed for the branch that took server rows; after LoadLocalUserData these are already set.
    IsSaveData = true;
    IsLoadingData = true;
    OpenPropertyPanel::RefreshPictures();
}

lp::Task<bool> LoadUserProperty::Reconcile() {
    if (HttpClient::GetUidPlayer("").empty()) co_return false;
    std::optional<UserPropertyModel> answer;
    try {
        answer = co_await HttpClient().GetUserProperty();
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("getUserProperty: ") + error.what());
    }
    if (!answer || answer->status != 1) {
        lp::Log::Error("LoadUserProperty: the server's list of owned property did not come");
        co_return false;
    }
    Replace(answer->data);
    auto& owned = PropertyDirectory::Instance().UserProperty;
    // The server does not know these activations yet. If it lists item 7 with active 0 and a
    // waiting entry for 7 says 1, the item ends as 1; entries for items no longer owned are
    // skipped. Saving comes afterwards so that the local copy holds the merged state.
    for (const auto& [id, pending] : SaveActivePropertyInServer::LoadServerData())
        if (auto* item = owned.Find(id)) item->active = pending.active;
    SaveSystemLocalUserProperty::SaveData();
    co_return true;
}
