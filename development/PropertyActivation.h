// What the player does with property: the use rule, activation of one item per division with
// its reports to the server (queued until answered and resent every 20 seconds), and the buy
// and sell flows the property cards run. Purchases and sales take effect when the server accepts
// them; the server books the price or the sale amount and the game fetches that booking at once.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/OrderedDictionary.h"
#include "core/models/PropertyModel.h"
#include "development/PropertyFindUsing.h"
#include "platform/scene/Component.h"
#include "platform/services/JsonRecord.h"
#include "platform/time/Routine.h"
#include "platform/time/Task.h"

// One activation report waiting for the server's answer.
struct PropertyActiveSaveInServer {
    int propertyId = 0;
    int active = 0;
    bool isSave = false;

    LP_JSON_RECORD(PropertyActiveSaveInServer, propertyId, active, isSave)
};

// The pending activation reports under "property_active_in_server", at most one per property.
class SaveActivePropertyInServer {
 public:
    static inline const std::string PROPERTY_ACTIVE_IN_SERVER = "property_active_in_server";

    // "" or "{}" or a text that does not read give no reports.
    static OrderedDictionary<int, PropertyActiveSaveInServer> LoadServerData();
    // Queues the report, replacing an older one of the same property.
    static void AddSaveData(int propertyId, int active);
    // The server took (propertyId, active): the queued report goes only while it still holds that
    // value (a newer opposite report stays for the next pass).
    static void DelElement(int propertyId, int active);
};

class SetActiveProperty {
 public:
    // Makes the owned item the active one of its division, stores the owned items, reports it
    // (id, 1) and every item it replaced (id, 0), and recomputes the per-minute totals. Returns the
    // ids it deactivated; an item not owned (or not in the catalogue) changes nothing.
    static std::vector<int> SelectedElement(int propertyId);
    // Queues the report, sends it, and drops it from the queue when the server answers 1.
    static lp::Task<void> SetActiveInServer(int propertyId, int active);
};

// The flows of the property cards, by property id.
class PropertyTrade {
 public:
    // The buy test: money items up to one unit short pass (the server decides), else the missing
    // money popup opens; diamond items pass when the diamonds suffice.
    static bool CheckBuyProperty(const PropertyModel::Data& row);
    // The sell test: an owned item can be sold unless the active skill of its lifestyle relies on
    // it (it is the active item, or no other owned item serves that lifestyle).
    static bool CheckSellElement(const PropertyModel::Data& row);

    // A purchase or sale of that item is on its way to the server.
    static bool IsBusy(int propertyId) { return _busy.contains(propertyId); }

    static lp::Task<void> Buy(int propertyId);
    static lp::Task<void> Sell(int propertyId);

    static void AddPropertyInPlayer(const PropertyModel::Data& row, int active);
    static void RemovePropertyInPlayer(int propertyId);

 private:
    static lp::Task<void> AfterTrade(bool answered);
    static inline std::set<int> _busy;
};

// Resends the pending activation reports every 20 seconds while its scene lives; passes never
// overlap.
class UpdateServerInActiveProperty : public lp::Component {
 public:
    static constexpr double kInterval = 20.0;

    void Start() override;
    // One pass over the queue in its order, each report awaited.
    static lp::Task<void> ResendPass();

 private:
    lp::Routine Loop();
    static inline bool _passRunning = false;
};

// The per-minute totals follow the owned property.
void RecomputePropertyTotals();
// A refusal's reason on the snackbar (table "ExceptionError"); only logged without one.
void ShowPropertyError(const std::string& key);
