/*
 * Turns bookings fetched from the server into changes of the player's assets, with a stored ledger
 * of ids guarding against repeats. A pass fetches, skips ids already in the ledger, adds the rest,
 * saves the ledger and then starts the acknowledgement as a separate task. An id leaves the ledger
 * only after the server confirms the acknowledgement, so until then a resent operation is
 * recognised. The ledger lives in the preferences, and each method reads it from there.
 */
#include "player/UserServerSideOperations.h"

#include <algorithm>
#include <exception>

#include "core/AudioManager.h"
#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/HttpClient.h"
#include "core/PlayerPrefsSafe.h"
#include "core/ServerConst.h"
#include "core/SoundConst.h"
#include "core/models/ResponseStatusModel.h"
#include "platform/services/Log.h"
#include "platform/time/Spawn.h"
#include "player/AssetArithmetic.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"

namespace {

// Counts an acknowledgement as in flight for as long as its frame lives, also when it is freed
// without finishing.
class InFlight {
 public:
    explicit InFlight(int& count) : count_(count) { ++count_; }
    ~InFlight() { --count_; }
    // A copy would lower the counter a second time for a single increment.
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;

 private:
    int& count_;
};

std::string StoredUid() { return PlayerPrefsSafe::GetString(PlayerConst::PLAYER_UID); }

}  // namespace

lp::Task<std::optional<ResponseGetUserServerSideOperations>>
UserServerSideOperations::GetUserServerSideOperations() {
    if (CheckNullUid()) co_return std::nullopt;
    // Bookings applied to assets that wait for the server's record would be lost when it comes.
    if (PlayerAssetManagement::Instance().AwaitsServerRecord()) co_return std::nullopt;
    // Remembered because the account can change while the coroutine is suspended in the fetch; it
    // is compared with the stored uid afterwards.
    const std::string uid = StoredUid();
    HttpClient client;
    ResponseGetUserServerSideOperations answer;
    try {
        answer = co_await client.GetUserServerSideOperations();
    } catch (const std::exception& e) {
        // No answer (a failed transport raises its name, a body that is no JSON the parser's
        // error): nothing is applied or acknowledged; the next pass fetches again.
        lp::Log::Error(std::string("getUserServerSideOperations: no answer: ") + e.what());
        co_return std::nullopt;
    }
    if (StoredUid() != uid) {
        lp::Log::Warning(
            "GetUserServerSideOperations: the account changed during the fetch; nothing applied");
        // The answer is still returned, so a value from this method does not prove that anything
        // was applied.
        co_return answer;
    }
    if (answer.status == ServerConst::STATUS_SUCCESS && !answer.data.empty()) {
        ChangesPLayerLogicData(answer.data);
    } else {
        // Even with nothing new to apply, ids left in the ledger by an earlier pass are sent
        // again.
        SetServerOperation();
    }
    co_return answer;
}

void UserServerSideOperations::ChangesPLayerLogicData(
    const std::vector<ResponseGetUserServerSideOperations::Data>& operations) {
    SaveOperationServer ledger = GetSaveLocalServerOperation();
    int money = 0;
    int diamonds = 0;
    int applied = 0;
    for (const auto& operation : operations) {
        try {
            const auto& ids = ledger.EndServerOperation;
            // The search covers ids added earlier in this loop too, so if an answer lists id 7
            // twice, the second is skipped.
            if (std::find(ids.begin(), ids.end(), operation.operation_record_id) != ids.end()) continue;
            // Sums are clamped at the limits of int instead of overflowing.
            money = AssetArithmetic::SaturatingAdd(money, operation.money);
            diamonds = AssetArithmetic::SaturatingAdd(diamonds, operation.diamonds);
            lp::Log::Error(
                "SERVER DATA - OperationRecordId: " + std::to_string(operation.operation_record_id) +
                "  Money: " + std::to_string(operation.money) +
                "  Diamonds: " + std::to_string(operation.diamonds));
            ledger.EndServerOperation.push_back(operation.operation_record_id);
            ++applied;
        } catch (const std::exception& e) {
            // The rest of this answer waits for the next pass.
            lp::Log::Error(std::string("ERROR SetPlayerData: ") + e.what());
            break;
        }
    }
    auto& assets = PlayerAssetManagement::Instance();
    // Reached also when the loop stopped early, so the operations summed until then are still
    // booked. If all ids were known, both totals are 0 and the sound is left out.
    assets.AddMoney(money, true);
    assets.AddDiamonds(diamonds, true);
    if (applied > 0) {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFXMusic(SoundConst::SX_COLLECT_MONEY);
    }
    // Must be saved before the acknowledgement starts, because that task takes its ids from the
    // stored ledger and not from this local copy.
    SetSaveOperation(ledger);
    SetServerOperation();
}

lp::Task<void> UserServerSideOperations::SetUserServerSideOperations() {
    if (CheckNullUid()) co_return;
    // A snapshot of the ids to send. Another pass may extend the ledger while the request is under
    // way, and only the ids sent here may be removed afterwards.
    const std::vector<int> ids = GetAllElement(GetSaveLocalServerOperation());
    if (ids.empty()) {
        lp::Log::Info("User Operation == null");
        co_return;
    }
    // Placed after the early returns, so only real requests are counted. It refers to a member, so
    // this object must outlive the task.
    InFlight inFlight(_acknowledgementsInFlight);
    HttpClient client;
    const std::optional<ResponseStatusModel> answer =
        co_await client.SetUserServerSideOperationsReceived(ConformationsElement(ids));
    if (!answer) {
        lp::Log::Error("setUserServerSideOperationsReceived: no answer; the operations stay in the ledger");
        co_return;
    }
    switch (answer->status) {
        case ServerConst::STATUS_SUCCESS:
            lp::Log::Info("1: успешная операция");
            // The only branch that shortens the ledger; after any other status the ids stay and go
            // out with the next acknowledgement.
            DelElement(ids);
            break;
        case ServerConst::STATUS_FAIL:
            lp::Log::Error("0: ошибка выставления признака received");
            break;
        case ServerConst::STATUS_QUERY_ERROR:
            lp::Log::Error(
                "-1: ошибка в запросе (переданы не все параметры, либо не найден игрок с данным uid)");
            break;
        default:
            break;
    }
}

void UserServerSideOperations::SetServerOperation() { lp::Spawn(SetUserServerSideOperations()); }

SaveOperationServer UserServerSideOperations::GetSaveLocalServerOperation() {
    return GetDataJsonFormatInPlayerPrefs::GetDataInFileOneElement<SaveOperationServer>(
               SaveRewardServerOperation)
        .value_or(SaveOperationServer{});
}

void UserServerSideOperations::SetSaveOperation(const SaveOperationServer& ledger) {
    GetDataJsonFormatInPlayerPrefs::SaveDataOneElement(SaveRewardServerOperation, ledger);
}

std::vector<int> UserServerSideOperations::GetAllElement(const SaveOperationServer& ledger) {
    return ledger.EndServerOperation;
}

void UserServerSideOperations::DelElement(const std::vector<int>& ids) {
    // Reads the ledger afresh so that ids added during the request survive: stored 4, 5, 6 with 4
    // and 5 confirmed leaves 6. An id that is already gone is ignored.
    SaveOperationServer ledger = GetSaveLocalServerOperation();
    auto& stored = ledger.EndServerOperation;
    for (int id : ids) {
        auto found = std::find(stored.begin(), stored.end(), id);
        if (found != stored.end()) stored.erase(found);
    }
    SetSaveOperation(ledger);
}

// Joins the ids with commas and no spaces: 4, 5 and 6 become "4,5,6". An empty list gives an empty
// string, which the sender avoids by returning earlier.
std::string UserServerSideOperations::ConformationsElement(const std::vector<int>& ids) {
    std::string text;
    for (int id : ids) {
        if (!text.empty()) text += ',';
        text += std::to_string(id);
    }
    return text;
}

bool UserServerSideOperations::CheckNullUid() { return StoredUid().empty(); }
