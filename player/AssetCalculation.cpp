/*
 * Runs the economy of a play session. Start launches two routines side by side: one waits for the
 * player's data and then writes the totals, the other applies a minute's changes after every
 * delay, without waiting for the first. FixedUpdate shows early totals once, as soon as lifestyles
 * and vacancies are present, and recomputing on request is refused until the load is complete.
 */
#include "player/AssetCalculation.h"

#include <exception>
#include <string>

#include "platform/scene/Objects.h"
#include "platform/services/Log.h"
#include "platform/time/Awaitables.h"
#include "player/CalculationConst.h"
#include "player/EducationDirectory.h"
#include "player/LifeStylesDictionary.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "player/PlayerLinks.h"
#include "player/VacanciesDictionary.h"

namespace {

const char* Flag(bool value) { return value ? "True" : "False"; }

// A failing step is logged and skipped, so one fault never ends the tick for the scene's life.
template <class F>
void Guarded(const char* step, F&& body) {
    // Catches std::exception only; anything else thrown still leaves the caller.
    try {
        body();
    } catch (const std::exception& e) {
        lp::Log::Error(std::string(PlayerConst::PLAYER_ASSET_CALCULATION) + ": " + step +
                       " failed: " + e.what());
    }
}

}  // namespace

void AssetCalculation::Awake() {
    _calculateUserAssets = std::make_unique<CalculateUserAssets>();
    // The newest component wins, and the older one goes together with its whole object.
    if (AssetCalculation* older = _instance.get(); older != nullptr && older != this)
        lp::Destroy(older->gameObject());
    _instance = lp::Ref<AssetCalculation>(this);
}

void AssetCalculation::Start() {
    // A component already replaced starts no routines, otherwise each minute would be applied
    // twice.
    if (_instance.get() != this) return;
    lp::Log::Info("CalculateAssets_in_Start");
    StartRoutine(LoadInitialData());
    _tick = StartRoutine(Tick());
}

lp::Routine AssetCalculation::LoadInitialData() {
    _isInit = false;
    const PlayerLinks& links = PlayerLinks::Get();
    Guarded("loading the local skill trainings", [&links] { links.LoadLocalSkillTrainings(); });
    Guarded("loading the local property", [&links] { links.LoadLocalProperty(); });
    // Checks once a frame and goes on only when all four flags are true; here true means loaded,
    // whatever the names suggest. There is no time limit, so _isInit stays false while one is
    // missing.
    while (!(links.IsLoadingUserProgramData() && links.IsLoadingSkillData() &&
             links.isLoadFacultyEProgram() && links.isLoadUserHRRecords())) {
        co_await lp::NextFrame();
    }
    _isInit = true;
    lp::Log::Info(std::string(PlayerConst::PLAYER_ASSET_CALCULATION) + ": data loaded: programs " +
                  Flag(links.IsLoadingUserProgramData()) + ", skills " + Flag(links.IsLoadingSkillData()) +
                  ", catalogue " + Flag(links.isLoadFacultyEProgram()) + ", job " +
                  Flag(links.isLoadUserHRRecords()) + ", catalogue size " +
                  std::to_string(EducationDirectory::Instance().EducationData.Count()));
    Guarded("writing the totals", [this] { _calculateUserAssets->UpdateActiveTotalCalculateRes(); });
}

lp::Routine AssetCalculation::Tick() {
    for (;;) {
        // The wait comes first, so nothing is applied at the moment of starting.
        co_await lp::WaitForSeconds(CalculationConst::DYNAMIC_CALC_DELAY);
        OneMinute();
    }
}

void AssetCalculation::OneMinute() {
    // Assets that wait for the server's record are not the player's: a minute on them is lost.
    if (!PlayerLinks::Get().IsDead() && !PlayerAssetManagement::Instance().AwaitsServerRecord()) {
        Guarded("applying the minute", [this] {
            // The same totals are written and then applied, so the two agree. If computing or
            // writing them throws, the assets are left untouched for this minute.
            const PlayerActive totals = _calculateUserAssets->CalculateUserResource();
            _calculateUserAssets->SetTotalCalculationActive(totals);
            _calculateUserAssets->RemoveActive(totals);
        });
    }
    // These two steps run even when the minute itself was skipped, each guarded separately so that
    // one failing does not stop the other.
    Guarded("reporting the activated skills", [] { PlayerLinks::Get().CheckEndActiveSkillNewTime(); });
    Guarded("raising the per-minute achievements",
            [] { PlayerLinks::Get().InvokeChangesCalculateOneMinute(); });
}

void AssetCalculation::FixedUpdate() {
    if (_isLiveStyleInits) return;
    if (LifeStylesDictionary::Instance().TrainingUserSkill.Empty()) return;
    const auto& vacancies = VacanciesDictionary::Instance();
    if (!vacancies.IsInitVacancy || vacancies.VacanciesData.Empty()) return;
    // Set before the call, so a failure is logged once and not repeated on every fixed step;
    // ExitAccount clears it.
    _isLiveStyleInits = true;
    Guarded("showing the early totals", [this] { _calculateUserAssets->GetCalculate(); });
}

void AssetCalculation::UpdateActiveTotalCalculateRes() {
    if (!_isInit) {
        lp::Log::Info(std::string(PlayerConst::PLAYER_ASSET_CALCULATION) +
                      " ещё не загрузило все данные! isInit: " + Flag(_isInit));
        return;
    }
    Guarded("recomputing the totals", [this] { _calculateUserAssets->UpdateActiveTotalCalculateRes(); });
}
