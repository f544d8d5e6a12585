#include "career/JobExpManager.h"

#include <algorithm>
#include <exception>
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
    auto it = std::find_if(list.begin(), list.end(), [&](const SaveExp& entry) {
        return !entry.IsSaveServer && entry.professionId == gain.professionId &&
               entry.experience == gain.experience;
    });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace

lp::Routine JobProfessionGetExpInServer::RequestServerExp(SaveExp gain) {
    auto& jobs = JobDictionary::Instance();
    for (int tries = 0;; ++tries) {
        int status = 0;
        try {
            const ResponseStatusModel answer =
                co_await HttpClient().AddUserExperienceAsync(gain.professionId, gain.experience, "");
            status = answer.status;
        } catch (const std::exception& error) {
            // A transport failure: the gain stays pending for the next start's resend.
            lp::Log::Error(std::string("Error_RequestServerExp: ") + error.what());
            co_return;
        }
        if (status == 1) {
            jobs.AddExpInServer(gain.professionId, gain.experience);
            JobExpManager::SaveServerTotals();
            if (!RemovePending(jobs.UserExpInClient, gain))
                lp::Log::Error("Не найдена структура, которую надо удалить");
            _host->SavePending();
            co_return;
        }
        if (tries == kMaxTries) co_return;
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
            JobDictionary::Instance().SetExpInServer(professionId, answer->data->profession_experience);
            JobExpManager::SaveServerTotals();
            break;
        }
        if (tries == kMaxTries) break;
        co_await lp::WaitForSeconds(kRetrySeconds);
    }
    _host->UpdateExpInVacancy(false);
}

lp::Routine JobProfessionGetExpInServer::SendNotSavedExp() {
    auto& jobs = JobDictionary::Instance();
    const std::vector<SaveExp> stored = SaveExpStruct().GetEntryData();
    // Per profession, in the order of its first entry.
    std::vector<SaveExp> sums;
    for (const SaveExp& entry : stored) {
        if (entry.IsSaveServer) continue;
        auto it = std::find_if(sums.begin(), sums.end(),
                               [&](const SaveExp& sum) { return sum.professionId == entry.professionId; });
        if (it == sums.end()) {
            sums.push_back(SaveExp{entry.professionId, entry.experience, false});
        } else {
            it->experience += entry.experience;
        }
    }
    std::vector<SaveExp> unsent;
    for (const SaveExp& sum : sums) {
        bool sent = false;
        try {
            const ResponseStatusModel answer =
                co_await HttpClient().AddUserExperienceAsync(sum.professionId, sum.experience, "");
            sent = answer.status == 1;
        } catch (const std::exception& error) {
            lp::Log::Error(std::string("Error_RequestServerExp: ") + error.what());
        }
        if (sent) {
            // Counted at once, so the shown experience does not drop until the next fetch.
            jobs.AddExpInServer(sum.professionId, sum.experience);
        } else {
            unsent.push_back(sum);
        }
    }
    // The gains made while this ran stay pending beside the unsent sums.
    std::vector<SaveExp> current = jobs.UserExpInClient;
    for (const SaveExp& entry : stored)
        if (!entry.IsSaveServer) RemovePending(current, entry);
    unsent.insert(unsent.end(), current.begin(), current.end());
    jobs.SetUserExpInClient(std::move(unsent));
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
    if (Instanse == this) Instanse = nullptr;
}

lp::Routine JobExpManager::StartUp() {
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
    SavePending();
    StartRoutine(_worker.RequestServerExp(gain));
    UpdateExpInVacancy(false);
}

void JobExpManager::AddExpNotServer(int professionId, int amount) {
    JobDictionary::Instance().AddExpInServer(professionId, amount);
    SaveServerTotals();
}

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
