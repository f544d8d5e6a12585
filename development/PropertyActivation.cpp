/*
 * Decides which owned property items are in use and carries out buying and selling. An activation
 * takes effect locally at once and is reported through a queue kept in PlayerPrefs; a report
 * leaves the queue when the server answers 1, and a timed loop sends the remaining ones again. A
 * trade works the other way round: the server is asked first, and the player's list changes on
 * status 1 or, when no answer came, through a reconcile with the server. Both paths work on the
 * shared PropertyDirectory and end by recomputing the totals.
 */
#include "development/PropertyActivation.h"

#include <exception>
#include <string>

#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/HttpClient.h"
#include "core/JsonHelper.h"
#include "core/PlayerPrefsSafe.h"
#include "core/ResourcePopupLinks.h"
#include "core/Snackbar.h"
#include "core/models/ResponseStatusModel.h"
#include "development/LoadUserProperty.h"
#include "development/PropertyPanel.h"
#include "platform/services/Log.h"
#include "platform/time/Awaitables.h"
#include "platform/time/Spawn.h"
#include "player/AssetCalculation.h"
#include "player/LifeStylesDictionary.h"
#include "player/PlayerAssetManagement.h"
#include "player/PropertyDirectory.h"
#include "player/UserSideOperationController.h"

namespace {

constexpr const char* kErrorTable = "ExceptionError";

// Hands out a pointer into the shared catalogue, or null after logging. Callers that suspend
// should copy what they still need, as Buy does.
const PropertyModel::Data* CatalogueRow(int propertyId) {
    const auto* row = PropertyDirectory::Instance().PropertyData.Find(propertyId);
    if (row == nullptr)
        lp::Log::Error("Property: item " + std::to_string(propertyId) + " is not in the catalogue");
    return row;
}

// Overwrites the whole stored list, so callers load, change and store in one go without
// suspending. A co_await in between could wipe out a report added meanwhile.
void StoreQueue(const OrderedDictionary<int, PropertyActiveSaveInServer>& queue) {
    PlayerPrefsSafe::SetString(SaveActivePropertyInServer::PROPERTY_ACTIVE_IN_SERVER,
                               JsonHelper::ToJson(queue));
}

// Holds the item busy for as long as the flow's frame lives.
class Busy {
 public:
    Busy(std::set<int>& set, int id) : set_(set), id_(id) { set_.insert(id_); }
    ~Busy() { set_.erase(id_); }
    // A copy would erase the id when it was destroyed, freeing the item while its flow still runs.
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

 private:
    std::set<int>& set_;
    int id_;
};

// Spawned and not awaited, so a trade does not wait for the bookings to arrive.
void FetchBookings() { lp::Spawn(UserSideOperationController::Instance().GetUserOperationInServer()); }

}  // namespace

void ShowPropertyError(const std::string& key) {
    if (Snackbar* snackbar = Snackbar::Instance())
        snackbar->OpenSnackbar("", key, kErrorTable);
    else
        lp::Log::Info("Property: no snackbar for " + key);
}

void RecomputePropertyTotals() {
    if (AssetCalculation* economy = AssetCalculation::Instance()) economy->UpdateActiveTotalCalculateRes();
}

// ---- The queue ----

OrderedDictionary<int, PropertyActiveSaveInServer> SaveActivePropertyInServer::LoadServerData() {
    OrderedDictionary<int, PropertyActiveSaveInServer> queue;
    const std::string text = PlayerPrefsSafe::GetString(PROPERTY_ACTIVE_IN_SERVER);
    if (!GetDataJsonFormatInPlayerPrefs::ConvertData(text)) return queue;
    const auto records = JsonHelper::TryFromJson<PropertyActiveSaveInServer>(text, true);
    if (!records) {
        // Text that cannot be read counts as an empty queue, and the next AddSaveData then
        // overwrites it.
        lp::Log::Error("SaveActivePropertyInServer: the stored reports do not read");
        return queue;
    }
    // Records marked isSave are dropped. The queue is keyed by item, so if an id occurs twice the
    // later record stands.
    for (const auto& record : *records)
        if (!record.isSave) queue.Set(record.propertyId, record);
    return queue;
}

// Keeps one report per item: if item 7 waits with active 1 and is then switched off, just 7 with 0
// remains, since the server needs the latest value alone.
void SaveActivePropertyInServer::AddSaveData(int propertyId, int active) {
    auto queue = LoadServerData();
    queue.Remove(propertyId);  // the newer report goes to the end
    queue.Set(propertyId, PropertyActiveSaveInServer{propertyId, active, false});
    StoreQueue(queue);
}

void SaveActivePropertyInServer::DelElement(int propertyId, int active) {
    auto queue = LoadServerData();
    const auto* record = queue.Find(propertyId);
    // The value must match as well as the id. If the answer for item 7 with active 1 comes after 7
    // with 0 was queued, the newer report has to stay.
    if (record == nullptr || record->active != active) return;
    queue.Remove(propertyId);
    StoreQueue(queue);
}

// ---- The use rule ----

CheckSelectedData PropertyFindUsing::CheckActiveSkill(const PropertyModel::Data& row) {
    // Works in two passes. The first asks whether any finished training needs this type of
    // property; if none does, the answer is no with code 1. The second compares the item with the
    // property behind the active skills of its category: a skill with the same type allows it, and
    // if just other types are found the answer is no with code 2.
    const auto& lifestyles = LifeStylesDictionary::Instance();
    bool needed = false;
    for (const auto& [id, training] : lifestyles.TrainingUserSkill) {
        if (!training.is_training_end()) continue;
        const auto* lifestyle = lifestyles.AllLifestylesDictionary.Find(training.lifestyle_id);
        // A needed type of 0 means the lifestyle asks for no property; without this test it would
        // match a row whose type is 0.
        if (lifestyle && lifestyle->needed_ptype_id != 0 &&
            lifestyle->needed_ptype_id == row.property_type_id) {
            needed = true;
            break;
        }
    }
    if (!needed) return {false, 1};
    // Stands if no active skill in the category has an owned property behind it, so the item may
    // be used.
    CheckSelectedData result{true, 0};
    for (const auto& [id, training] : lifestyles.TrainingUserSkill) {
        if (training.active != 1) continue;
        const auto* lifestyle = lifestyles.AllLifestylesDictionary.Find(training.lifestyle_id);
        if (!lifestyle || lifestyle->needed_ptype_id == 0 ||
            lifestyle->lifestyle_category_id != row.lifestyle_category_id)
            continue;
        const auto* used = GetProperty(training.lifestyle_id);
        // An active skill for which the player owns no property does not block the item.
        if (used == nullptr) continue;
        // One matching skill is enough and overrides an earlier mismatch: if the first skill's
        // property is of type 4 and the second's of type 6, an item of type 6 is allowed.
        if (used->property_type_id == row.property_type_id) return {true, 0};
        result = {false, 2};
    }
    return result;
}

// Any owned item of the type counts, whether active or not.
bool PropertyFindUsing::FindUsingProp(int propertyTypeId) {
    for (const auto& [id, owned] : PropertyDirectory::Instance().UserProperty)
        if (owned.property_type_id == propertyTypeId) return true;
    return false;
}

// Links a skill to property through the catalogue's lifestyle_id and returns the first owned
// match, without looking at its active flag. The pointer leads into the shared catalogue; null
// means the player owns nothing for that skill.
const PropertyModel::Data* PropertyFindUsing::GetProperty(int lifestyleId) {
    const auto& directory = PropertyDirectory::Instance();
    for (const auto& [id, owned] : directory.UserProperty) {
        const auto* row = directory.PropertyData.Find(id);
        if (row && row->lifestyle_id == lifestyleId) return row;
    }
    return nullptr;
}

// ---- Activation ----

std::vector<int> SetActiveProperty::SelectedElement(int propertyId) {
    // Returns the ids that gave up their active place. The list is also empty when the item is not
    // owned or not in the catalogue, and in those cases nothing is changed or sent.
    auto& directory = PropertyDirectory::Instance();
    if (!directory.UserProperty.Contains(propertyId)) {
        lp::Log::Error("Имущество не было найдено у игрока! " + std::to_string(propertyId));
        return {};
    }
    const auto* row = CatalogueRow(propertyId);
    if (row == nullptr) return {};
    const std::string division = row->property_division_acronym;
    std::vector<int> replaced;
    // Clears the whole division before setting the chosen item, so one item per division is
    // active. With 3 active and 5 chosen in the same division, 3 goes to 0 and 5 to 1, and the
    // reports are 5 with 1 and 3 with 0.
    for (auto& [id, owned] : directory.UserProperty) {
        const auto* other = directory.PropertyData.Find(id);
        if (other == nullptr || other->property_division_acronym != division) continue;
        // The chosen item is left out of the list; choosing the active item again would otherwise
        // also report it as 0.
        if (owned.active == 1 && id != propertyId) replaced.push_back(id);
        owned.active = 0;
    }
    directory.UserProperty.At(propertyId).active = 1;
    // Saved before the reports go out, so the choice holds locally whatever the server answers.
    SaveSystemLocalUserProperty::SaveData();
    lp::Spawn(SetActiveInServer(propertyId, 1));
    for (int id : replaced) lp::Spawn(SetActiveInServer(id, 0));
    RecomputePropertyTotals();
    return replaced;
}

lp::Task<void> SetActiveProperty::SetActiveInServer(int propertyId, int active) {
    // Queued before the request is sent, so a failed call or an app closed halfway still leaves
    // the report for the resend loop.
    SaveActivePropertyInServer::AddSaveData(propertyId, active);
    std::optional<ResponseStatusModel> answer;
    try {
        answer = co_await HttpClient().SetUserPropertyActive(propertyId, active);
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("setUserPropertyActive: ") + error.what());
    }
    // An exception leaves the answer empty, so it is treated like a refusal: the record stays in
    // the queue.
    if (answer && answer->status == 1) {
        SaveActivePropertyInServer::DelElement(propertyId, active);
    } else {
        lp::Log::Error("setUserPropertyActive: " + std::to_string(propertyId) + " stays queued");
    }
}

// ---- The cards' flows ----

bool PropertyTrade::CheckBuyProperty(const PropertyModel::Data& row) {
    // An item priced in both currencies must pass both checks, and one with no price at all is
    // refused. Too little money opens a popup, while too few diamonds just gives false.
    const auto& assets = PlayerAssetManagement::Instance();
    bool result = false;
    // With 1000 money a price of 1001 passes and 1002 opens the popup. The sum is done in long
    // long so that adding 1 cannot overflow a balance at the int limit.
    if (row.price_money != 0) {
        // One unit short still goes to the server, which has the last word.
        if (static_cast<long long>(row.price_money) <= static_cast<long long>(assets.PlayerMoney) + 1) {
            result = true;
        } else {
            ResourcePopupLinks::Get().OpenNotEnoughMoneyPopupWindow();
            return false;
        }
    }
    if (row.price_diamonds != 0 && row.price_diamonds <= assets.PlayerDiamonds) return true;
    if (row.price_diamonds != 0) return false;
    return result;
}

bool PropertyTrade::CheckSellElement(const PropertyModel::Data& row) {
    const auto& directory = PropertyDirectory::Instance();
    const auto* owned = directory.UserProperty.Find(row.property_id);
    if (owned == nullptr) return false;
    const auto* training = LifeStylesDictionary::Instance().TrainingUserSkill.Find(row.lifestyle_id);
    // If the skill tied to the item is not active, the item may be sold even when it is itself in
    // use.
    if (training == nullptr || training->active != 1) return true;
    if (owned->active == 1) return false;
    // The skill is active but this item is not the one in use, so another owned item for the same
    // skill must remain. With items 3 and 5 both serving it, an inactive 5 can go; with 5 alone it
    // cannot.
    for (const auto& [id, other] : directory.UserProperty) {
        if (id == row.property_id) continue;
        const auto* otherRow = directory.PropertyData.Find(id);
        if (otherRow && otherRow->lifestyle_id == row.lifestyle_id) return true;
    }
    return false;
}

void PropertyTrade::AddPropertyInPlayer(const PropertyModel::Data& row, int active) {
    UserPropertyModel::Data item;
    item.property_id = row.property_id;
    // The type is copied from the catalogue because FindUsingProp reads it from the owned record.
    item.property_type_id = row.property_type_id;
    item.active = active;
    PropertyDirectory::Instance().UserProperty.Set(row.property_id, item);
    SaveSystemLocalUserProperty::SaveData();
}

void PropertyTrade::RemovePropertyInPlayer(int propertyId) {
    PropertyDirectory::Instance().UserProperty.Remove(propertyId);
    SaveSystemLocalUserProperty::SaveData();
}

// The flag tells whether a reply came, not whether the trade succeeded: a refusal counts as
// answered and needs no reconcile.
lp::Task<void> PropertyTrade::AfterTrade(bool answered) {
    if (!answered) {
        // The server may have booked it all the same: its list and its bookings say what holds.
        co_await LoadUserProperty::Reconcile();
        FetchBookings();
    }
    // Runs after any reconcile, so that the totals and the redrawn panel use the corrected list.
    RecomputePropertyTotals();
    OpenPropertyPanel::UpdateRegisteredPanel();
    OpenPropertyPanel::RefreshPictures();
}

lp::Task<void> PropertyTrade::Buy(int propertyId) {
    if (IsBusy(propertyId)) co_return;
    const auto* found = CatalogueRow(propertyId);
    if (found == nullptr || !CheckBuyProperty(*found)) co_return;
    // A copy, because the catalogue may change while the request is waiting and the row is needed
    // again after the answer.
    const PropertyModel::Data row = *found;
    // Nothing suspends between the IsBusy test and this line, so a second tap cannot slip in
    // between. The id is released on every way out, exceptions included.
    Busy busy(_busy, propertyId);
    OpenPropertyPanel::UpdateButtonsOfRegisteredPanel();
    std::optional<ResponseStatusModel> answer;
    try {
        answer = co_await HttpClient().BuyUserProperty(propertyId);
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("buyUserProperty: ") + error.what());
    }
    // Handled here and not in the catch block, since C++ does not allow co_await inside a handler.
    if (!answer) {
        lp::Log::Error("buyUserProperty: no answer");
        co_await AfterTrade(false);
        co_return;
    }
    // Just status 1 adds the item. The other statuses are logged, and the panel is still refreshed
    // below.
    switch (answer->status) {
        case 1: {
            FetchBookings();
            // Added inactive; the activation makes it the division's one active item where the use
            // rule allows, else the snackbar says why it cannot be used.
            AddPropertyInPlayer(row, 0);
            PropertyButton::SelectedPropertyInNotClass(propertyId);
            break;
        }
        case -5:
            lp::Log::Error("{\"status\":-5}: у игрока не хватает алмазов для покупки имущества");
            break;
        case -3:
            lp::Log::Error("{\"status\":-3}: у игрока не хватает денег для покупки имущества");
            break;
        default:
            lp::Log::Error("buyUserProperty: status " + std::to_string(answer->status));
            break;
    }
    co_await AfterTrade(true);
}

lp::Task<void> PropertyTrade::Sell(int propertyId) {
    if (IsBusy(propertyId)) co_return;
    const auto* found = CatalogueRow(propertyId);
    if (found == nullptr) co_return;
    // Checked before the diamond rule, so an item tied up by its skill shows the snackbar even if
    // it was bought for diamonds.
    if (!CheckSellElement(*found)) {
        ShowPropertyError("no_way_to_change_skill");
        lp::Log::Info(
            "Вы не можете продать недвижимость, пока активен навык, связанный с этой недвижимостью!");
        co_return;
    }
    // Items bought for diamonds are not for sale.
    if (found->price_diamonds != 0) co_return;
    // From here on the id alone is used; the catalogue pointer is not touched again once the flow
    // has suspended.
    Busy busy(_busy, propertyId);
    OpenPropertyPanel::UpdateButtonsOfRegisteredPanel();
    std::optional<ResponseStatusModel> answer;
    try {
        answer = co_await HttpClient().SellUserProperty(propertyId);
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("sellUserProperty: ") + error.what());
    }
    if (!answer) {
        lp::Log::Error("sellUserProperty: no answer");
        co_await AfterTrade(false);
        co_return;
    }
    // The item stays in the player's list on any status but 1, so a refused sale loses nothing
    // locally.
    if (answer->status == 1) {
        RemovePropertyInPlayer(propertyId);
        FetchBookings();
    } else {
        lp::Log::Error("sellUserProperty: status " + std::to_string(answer->status));
    }
    co_await AfterTrade(true);
}

// ---- The resend ----

void UpdateServerInActiveProperty::Start() { StartRoutine(Loop()); }

// Waits before the first pass, so reports left from an earlier run go out one interval after the
// start. The pass is spawned, which keeps slow answers from holding up the timer.
lp::Routine UpdateServerInActiveProperty::Loop() {
    for (;;) {
        co_await lp::WaitForSeconds(kInterval);
        if (!_passRunning) lp::Spawn(ResendPass());
    }
}

lp::Task<void> UpdateServerInActiveProperty::ResendPass() {
    // Repeats the loop's test so that a direct call cannot start a second pass beside a running
    // one.
    if (_passRunning) co_return;
    // The destructor clears the flag however the pass ends; a flag left set would stop every later
    // resend.
    struct Running {
        Running() { _passRunning = true; }
        ~Running() { _passRunning = false; }
    } running;
    // Walks a copy of the queue taken at the start and sends one report at a time in queue order.
    // Reports added meanwhile wait for a later pass, unless their own first request succeeds.
    for (const auto& [id, record] : SaveActivePropertyInServer::LoadServerData()) {
        std::optional<ResponseStatusModel> answer;
        try {
            answer = co_await HttpClient().SetUserPropertyActive(record.propertyId, record.active);
        } catch (const std::exception& error) {
            lp::Log::Error(std::string("setUserPropertyActive (resend): ") + error.what());
        }
        // An item switched again during the pass keeps its newer report, because DelElement
        // compares the value sent with the one now queued.
        if (answer && answer->status == 1)
            SaveActivePropertyInServer::DelElement(record.propertyId, record.active);
    }
}
