// The worker behind the poller of server-side operations: fetches the money and diamond bookings
// the server made for the player, applies each one once to the assets and acknowledges them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/models/ResponseGetUserServerSideOperations.h"
#include "platform/time/Task.h"
#include "player/SaveOperationServer.h"

class UserServerSideOperations {
 public:
    // The local key of the ledger.
    static constexpr const char* SaveRewardServerOperation = "SaveRewardServerOperation";

    // Fetches, applies, and starts the acknowledgement without waiting for it. No request without
    // a uid; a transport failure raises and changes nothing. Nothing is applied when the stored uid
    // changed while the fetch was on its way (the answer belongs to an account no longer here).
    lp::Task<std::optional<ResponseGetUserServerSideOperations>> GetUserServerSideOperations();
    // Applies the operations not in the ledger, records them there and acknowledges.
    void ChangesPLayerLogicData(const std::vector<ResponseGetUserServerSideOperations::Data>& operations);
    // Sends the ledger's ids as received; on success removes them from the ledger.
    lp::Task<void> SetUserServerSideOperations();
    // Starts SetUserServerSideOperations without waiting.
    void SetServerOperation();
    // Acknowledgements started and not yet answered or failed.
    int AcknowledgementsInFlight() const { return _acknowledgementsInFlight; }

    static SaveOperationServer GetSaveLocalServerOperation();
    static void SetSaveOperation(const SaveOperationServer& ledger);
    static std::vector<int> GetAllElement(const SaveOperationServer& ledger);
    // Removes one occurrence of each id from the stored ledger; other ids stay.
    static void DelElement(const std::vector<int>& ids);
    static std::string ConformationsElement(const std::vector<int>& ids);
    // True without a stored uid: the one every request of these operations sends.
    static bool CheckNullUid();

 private:
    int _acknowledgementsInFlight = 0;
};
