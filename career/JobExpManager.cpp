/*
 * Keeps a player's profession experience in step with the server. A gain from AddExpProfession
 * joins JobDictionary's pending list and is saved before its report starts; a confirmed report
 * moves it into the totals in ExpInServer. At start StartUp loads both stores, and SendNotSavedExp
 * compares each pending profession with the server's total before it sends the rest. The routines
 * share _underWay, which keeps a gain that is being reported from being trimmed or sent a second
 * time. Gains carry no id and are matched by profession and amount.
 */
#include "career/JobExpManager.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/HttpClient.h"
#include "core/models/ResponseStatusModel.h"
#include "core/models/UserExperienceModel.h"
#include "platform/scene/Objects.h"
#include "platform/services/Log.h"
#include "platform/time/Awaitables.h"
#include "player/JobDictionary.h"

namespace {

// Removes the first pending entry equal to the gain; false when none is.
bool RemovePending(std::vector<SaveExp>& list, const SaveExp& gain) {
    // Equal gains are interchangeable, so the first match will do: with two pending gains of 10
    // for one profession, one confirmation leaves the other in the list.
    auto it = std::find_if(list.begin(), list.end(), [&](const SaveExp& entry) {
        return !entry.IsSaveServer && entry.professionId == gain.professionId &&
               entry.experience == gain.experience;
    });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace

// Pairs each gain under way with one pending entry of the same profession and amount, and returns
// what is left. With pending gains of 10, 10 and 5 in one profession and one report of 10 running,
// index 0 is busy and indexes 1 and 2 come back. The indexes ascend, which the callers need when
// they erase from the back, and they hold only until the pending list changes.
std::vector<std::size_t> JobProfessionGetExpInServer::IdleGains(int professionId) const {
    const std::vector<SaveExp>& pending = JobDictionary::Instance().UserExpInClient;
    std::vector<bool> busy(pending.size(), false);
    for (const SaveExp& gain : _underWay) {
        for (std::size_t i = 0; i < pending.size(); ++i) {
            if (!busy[i] && !pending[i].IsSaveServer && pending[i].professionId == gain.professionId &&
                pending[i].experience == gain.experience) {
                busy[i] = true;
                break;
            }
        }
    }
    std::vector<std::size_t> idle;
    for (std::size_t i = 0; i < pending.size(); ++i)
        if (!busy[i] && !pending[i].IsSaveServer && pending[i].professionId == professionId &&
            pending[i].experience > 0)
            idle.push_back(i);
    return idle;
}

// Drops one match only, since another report of the same amount may still be running.
void JobProfessionGetExpInServer::EndReport(const SaveExp& gain) {
    auto it = std::find_if(_underWay.begin(), _underWay.end(), [&](const SaveExp& entry) {
        return entry.professionId == gain.professionId && entry.experience == gain.experience;
    });
    if (it != _underWay.end()) _underWay.erase(it);
}

// With 100 confirmed, a server total of 130 and idle gains of 20 and 25, held is 30: the first
// gain is used up and erased, the second shrinks to 15, and 130 becomes the confirmed total. A
// server total at or below the confirmed one gives held 0, so no gain is touched, yet the total is
// still replaced.
void JobProfessionGetExpInServer::TakeServerTotal(int professionId, int serverTotal) {
    auto& jobs = JobDictionary::Instance();
    const ExpServerModel* confirmed = jobs.ExpInServer.Find(professionId);
    const long long known = confirmed ? confirmed->ExpInServer : 0;
    long long held = std::max(0LL, static_cast<long long>(serverTotal) - known);
    const std::vector<std::size_t> idle = IdleGains(professionId);
    long long dropped = 0;
    std::vector<std::size_t> emptied;
    for (std::size_t index : idle) {
        if (held == 0) break;
        SaveExp& gain = jobs.UserExpInClient[index];
        const int taken = static_cast<int>(std::min<long long>(held, gain.experience));
        gain.experience -= taken;
        held -= taken;
        dropped += taken;
        if (gain.experience == 0) emptied.push_back(index);
    }
    // From the highest index down, so that an erase does not shift the entries still to be erased.
    for (auto it = emptied.rbegin(); it != emptied.rend(); ++it)
        jobs.UserExpInClient.erase(jobs.UserExpInClient.begin() + static_cast<std::ptrdiff_t>(*it));
    jobs.SetExpInServer(professionId, serverTotal);
    JobExpManager::SaveServerTotals();
    if (dropped > 0) {
        lp::Log::Info("The server already counts " + std::to_string(dropped) +
                      " of the unconfirmed experience of profession " + std::to_string(professionId) +
                      "; it is not sent again");
        _host->SavePending();
    }
}

lp::Routine JobProfessionGetExpInServer::RequestServerExp(SaveExp gain) {
    auto& jobs = JobDictionary::Instance();
    // Entered before the request is awaited and kept through the waits between attempts, so that
    // IdleGains leaves this gain alone while its outcome is open.
    _underWay.push_back(gain);
    for (int tries = 0;; ++tries) {
        int status = 0;
        try {
            const ResponseStatusModel answer =
                co_await HttpClient().AddUserExperienceAsync(gain.professionId, gain.experience, "");
            status = answer.status;
        } catch (const std::exception& error) {
            // A transport failure: the gain stays pending for the next start's resend.
            lp::Log::Error(std::string("Error_RequestServerExp: ") + error.what());
            EndReport(gain);
            co_return;
        }
        if (status == 1) {
            EndReport(gain);
            jobs.AddExpInServer(gain.professionId, gain.experience);
            JobExpManager::SaveServerTotals();
            if (!RemovePending(jobs.UserExpInClient, gain))
                lp::Log::Error("Не найдена структура, которую надо удалить");
            _host->SavePending();
            co_return;
        }
        // A status other than 1 is tried again, an exception is not. tries starts at 0, so
        // kMaxTries of 3 allows four requests with 20-second waits between them; after the last
        // the gain stays pending.
        if (tries == kMaxTries) {
            EndReport(gain);
            co_return;
        }
        co_await lp::WaitForSeconds(kRetrySeconds);
    }
}

lp::Routine JobProfessionGetExpInServer::GetExpInServer(int professionId) {
    for (int tries = 0;; ++tries) {
        std::optional<UserExperienceModel> answer;
        try {
            answer = co_await HttpClient().GetUserExperienceAsync(professionId);
        } catch (const std::exception& error) {
            lp::Log::Error(std::string("getUserExperience: ") + error.what());
        }
        if (answer && answer->status == 1 && answer->data) {
            TakeServerTotal(professionId, answer->data->profession_experience);
            break;
        }
        if (tries == kMaxTries) break;
        // Waits here and not in the handler above, since C++ forbids co_await inside a catch
        // block.
        co_await lp::WaitForSeconds(kRetrySeconds);
    }
    // Must pass false: true would start this routine again, and the fetching would never end. It
    // also runs after a failed fetch and then shows the totals already held.
    _host->UpdateExpInVacancy(false);
}

lp::Routine JobProfessionGetExpInServer::SendNotSavedExp() {
    auto& jobs = JobDictionary::Instance();
    // The professions of the stored pending gains, in the order of their first entry.
    std::vector<int> professions;
    for (const SaveExp& entry : SaveExpStruct().GetEntryData())
        if (!entry.IsSaveServer &&
            std::find(professions.begin(), professions.end(), entry.professionId) == professions.end())
            professions.push_back(entry.professionId);
    for (const int profession : professions) {
        // The server's total first: a gain it already counts is not sent again. Without it the
        // gains wait for the next start.
        std::optional<UserExperienceModel> total;
        try {
            total = co_await HttpClient().GetUserExperienceAsync(profession);
        } catch (const std::exception& error) {
            lp::Log::Error(std::string("getUserExperience: ") + error.what());
        }
        if (!total || total->status != 1 || !total->data) {
            lp::Log::Warning("The server's experience of profession " + std::to_string(profession) +
                             " is unknown; its unconfirmed gains wait for the next start");
            continue;
        }
        TakeServerTotal(profession, total->data->profession_experience);
        // What is left of the profession's idle gains goes as one sum, under way meanwhile.
        const std::vector<std::size_t> idle = IdleGains(profession);
        SaveExp sum{profession, 0, false};
        for (std::size_t index : idle) sum.experience += jobs.UserExpInClient[index].experience;
        // IdleGains returns positive gains only, so a sum of 0 means that idle is empty; the
        // erasing loop and idle.front() below rely on leaving here.
        if (sum.experience <= 0) continue;
        // The sum takes the place of the profession's first gain.
        for (auto it = idle.rbegin(); it + 1 != idle.rend(); ++it)
            jobs.UserExpInClient.erase(jobs.UserExpInClient.begin() + static_cast<std::ptrdiff_t>(*it));
        jobs.UserExpInClient[idle.front()] = sum;
        // Saved before the request, so that the store already holds the sum and not its parts if
        // no answer comes.
        _host->SavePending();
        _underWay.push_back(sum);
        bool sent = false;
        try {
            const ResponseStatusModel answer =
                co_await HttpClient().AddUserExperienceAsync(sum.professionId, sum.experience, "");
            sent = answer.status == 1;
        } catch (const std::exception& error) {
            lp::Log::Error(std::string("Error_RequestServerExp: ") + error.what());
        }
        EndReport(sum);
        if (sent) {
            // Counted at once, so the shown experience does not drop until the next fetch.
            jobs.AddExpInServer(sum.professionId, sum.experience);
            RemovePending(jobs.UserExpInClient, sum);
        }
    }
    jobs.SetUserExpInClient(jobs.UserExpInClient);
    _host->SavePending();
    JobExpManager::SaveServerTotals();
}

void JobExpManager::Awake() {
    if (Instanse != nullptr && Instanse != this) {
        if (lp::GameObject* older = Instanse->gameObject()) lp::Destroy(older);
    }
    Instanse = this;
}

void JobExpManager::OnEnable() { UpdateExpInVacancy(true); }

void JobExpManager::Start() { StartRoutine(StartUp()); }

void JobExpManager::OnDestroy() {
    // The older copy may be destroyed after the newer one has taken Instanse in Awake; without the
    // check it would clear the newer copy's pointer.
    if (Instanse == this) Instanse = nullptr;
}

lp::Routine JobExpManager::StartUp() {
    // The totals must be in memory before SendNotSavedExp. Without them TakeServerTotal would
    // start from 0: a server total of 500 against 490 confirmed would look like 500 uncounted
    // experience and wipe out pending gains of 30, of which only 10 were counted.
    LoadServerTotals();
    JobDictionary::Instance().SetUserExpInClient(_saveExpStruct.GetEntryData());
    UpdateExpInVacancy(true);
    co_await _worker.SendNotSavedExp();
    UpdateExpInVacancy(true);
}

void JobExpManager::AddExpProfession(int professionId, int amount) {
    lp::Log::Info("SaveExpStruct_addExp: " + std::to_string(amount));
    // A minute that gave nothing is neither kept nor reported.
    if (amount == 0) return;
    const SaveExp gain{professionId, amount, false};
    JobDictionary::Instance().UserExpInClient.push_back(gain);
    // Saved before the report starts, so a gain whose report fails is still there at the next
    // start.
    SavePending();
    StartRoutine(_worker.RequestServerExp(gain));
    UpdateExpInVacancy(false);
}

void JobExpManager::AddExpNotServer(int professionId, int amount) {
    JobDictionary::Instance().AddExpInServer(professionId, amount);
    SaveServerTotals();
}

// With true it only starts the fetch; the texts are redrawn when GetExpInServer calls back with
// false. Without a current job record, or with true on an inactive component, nothing happens.
void JobExpManager::UpdateExpInVacancy(bool isRequestDataServer) {
    const auto* record = JobDictionary::Instance().CurrentRecord();
    if (record == nullptr) return;
    if (isRequestDataServer) {
        if (isActiveAndEnabled()) StartRoutine(_worker.GetExpInServer(record->profession_id));
        return;
    }
    if (_jobRenderHeaderQualifications) _jobRenderHeaderQualifications->ChangesExpProfession();
    if (_jobRenderQualifications) _jobRenderQualifications->ChangesExpProfession();
}

void JobExpManager::LoadServerTotals() {
    // The stored totals replace those in memory (a scene reload reads the same store).
    OrderedDictionary<int, ExpServerModel> loaded;
    const std::string text = PlayerPrefsSafe::GetString(JobConst::SAVE_EXP_IN_SERVER);
    if (GetDataJsonFormatInPlayerPrefs::ConvertData(text)) {
        auto totals = JsonHelper::TryFromJson<ExpServerModel>(text, true);
        if (!totals) lp::Log::Error("Нет данных по опыту, или же ошибка в данных");
        for (const ExpServerModel& total : totals.value_or(std::vector<ExpServerModel>{})) {
            // The first entry of a repeated profession wins and reading stops there: professions
            // 3, 5, 3, 7 leave 3 and 5.
            if (loaded.Contains(total.ProfessionId)) {
                lp::Log::Error("Нет данных по опыту, или же ошибка в данных");
                break;
            }
            loaded.Set(total.ProfessionId, total);
        }
    }
    JobDictionary::Instance().ExpInServer = std::move(loaded);
}

void JobExpManager::SaveServerTotals() {
    PlayerPrefsSafe::SetString(JobConst::SAVE_EXP_IN_SERVER,
                               JsonHelper::ToJson(JobDictionary::Instance().ExpInServer));
}

void JobExpManager::SavePending() const {
    _saveExpStruct.SaveData(JobDictionary::Instance().UserExpInClient);
}
