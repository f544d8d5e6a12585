/*
 * Runs the AssetCalculation component in a scene and checks when it applies a minute to the
 * player. Tests fill the tables and the assets, call Open to store the trainings and load the
 * scene, and then advance the engine frame by frame to chosen play times. Assertions read the
 * shared assets and the captured log. Order matters: the component loads trainings from the store
 * at its start, so those added before Open reach it through the saved JSON and later ones through
 * the table directly.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "EconomyTestData.h"
#include "career/EFacultyLoadEducationProgram.h"
#include "career/ELoadUserProgram.h"
#include "career/JPLoadUserHRRecords.h"
#include "career/JobExpManager.h"
#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/JsonHelper.h"
#include "development/SkillLoadUser.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Log.h"
#include "platform/time/Time.h"
#include "player/AssetCalculation.h"
#include "player/JobQualificationManager.h"
#include "player/PlayerConst.h"
#include "story/CheckMoveSceneGameOver.h"

using namespace economy_test;

namespace {

class EconomyTick : public Fixture {
 protected:
    void SetUp() override {
        Fixture::SetUp();
        AddLevel(1, 0);
        // The second threshold is far above what these tests earn, so experience grows without a
        // level-up resetting it.
        AddLevel(2, 100000);
        lp::SceneManager::Register("EconomyTickScene", [] {
            lp::GameObject::Create("AssetСalculation")->AddComponent<AssetCalculation>();
        });
        // The listener captures this fixture, so TearDown has to remove it before the object is
        // gone.
        logListener =
            lp::Log::AddListener([this](lp::LogType, const std::string& line) { log.push_back(line); });
    }
    void TearDown() override { lp::Log::RemoveListener(logListener); }

    // The component loads the trainings from the store when it starts.
    void Open() {
        PlayerPrefsSafe::SetString("Skill_user_training_save",
                                   JsonHelper::ToJson(LifeStylesDictionary::Instance().TrainingUserSkill));
        lp::SceneManager::LoadScene("EconomyTickScene");
        // One frame lets the new component start and load before the test goes on.
        engine.Frame(1.0 / 60);
    }
    // Runs frames of the longest delta until play time reaches the moment.
    void RunUntil(double playTime) {
        while (lp::Time::time() < playTime) engine.Frame(lp::Time::kMaxDelta);
    }
    // Sets the flags of the three other loaders that the component waits for. The trainings' own
    // flag is set by the real load during Open.
    void AllLoaded() {
        ELoadUserProgram::IsLoadingUserProgramData = true;
        EFacultyLoadEducationProgram::isLoadFacultyEProgram = true;
        JPLoadUserHRRecords::isLoadUserData = true;
    }
    // Counts lines that contain the text, so a line with two matches counts once.
    int Count(const std::string& part) const {
        int n = 0;
        for (const auto& line : log) n += line.find(part) != std::string::npos;
        return n;
    }

    std::vector<std::string> log;
    int logListener = 0;
};

// Makes the profession step of a minute fail while the steps for the player's own assets work.
struct ThrowingExpManager : JobExpManager {
    void AddExpProfession(int, int) override { throw std::runtime_error("profession store broken"); }
};

}  // namespace

// Each minute brings 50 - 30 = 20 money, -0.25 + 0.05 = -0.2 health and 2 experience. The 6 + 8
// hours leave 10 free.
TEST_F(EconomyTick, TenMinutesOfPlayApplyOneMinuteEverySixtySeconds) {
    AddTraining(Training(1, -30, -0.25f, -6, true, 1));
    AddVacancy(7, 1, 0, 50, 0, 2);
    Employ(7, 1, 0.05f, -8);
    assets.PlayerMoney = 1000;
    assets.PlayerHealth = 90;
    Open();
    // Minutes are counted from the opened scene, not from zero, since Open has already used some
    // play time.
    const double start = lp::Time::time();
    for (int minute = 1; minute <= 10; ++minute) {
        // Checking half a second before and after each full minute shows both that the tick is not
        // early and that it happens once. The margin is needed because RunUntil stops at the first
        // frame on or past the moment.
        RunUntil(start + 60.0 * minute - 0.5);
        EXPECT_EQ(assets.PlayerMoney, 1000 + 20 * (minute - 1)) << "before minute " << minute;
        RunUntil(start + 60.0 * minute + 0.5);
        SCOPED_TRACE(minute);
        EXPECT_EQ(assets.PlayerMoney, 1000 + 20 * minute);
        EXPECT_NEAR(assets.PlayerHealth, 90 - 0.2 * minute, 1e-4);
        EXPECT_FLOAT_EQ(static_cast<float>(assets.PlayerFreeTime), 10);
        EXPECT_DOUBLE_EQ(assets.PlayerExperience, 2.0 * minute);
        EXPECT_EQ(assets.TotalMoneyValue, 20);
        EXPECT_EQ(assets.TestGetAssetsSaveInFile()._money, assets.PlayerMoney);
    }
}

// The two paths differ: a request before the loaders are done is refused and logged, while the
// minute tick goes ahead with whatever tables there are.
TEST_F(EconomyTick, RecomputeRequestsWaitForTheInitialLoadButTheTickDoesNot) {
    AddTraining(Training(1, 40, 0, -2, true, 1));
    assets.PlayerMoney = 100;
    Open();
    AssetCalculation* economy = AssetCalculation::Instance();
    ASSERT_NE(economy, nullptr);
    EXPECT_TRUE(SkillLoadUser::IsLoadingData);

    economy->UpdateActiveTotalCalculateRes();
    EXPECT_EQ(assets.TotalMoneyValue, 0);
    // The "С" in the component's name here is a Cyrillic letter, so retyping it in Latin would
    // make the count 0.
    EXPECT_EQ(Count("AssetСalculation ещё не загрузило все данные! isInit: False"), 1);

    RunUntil(lp::Time::time() + 61);
    // At 61 seconds one tick has passed, 100 + 40, although the component is still not
    // initialised.
    EXPECT_EQ(assets.PlayerMoney, 140);
    EXPECT_FALSE(economy->_isInit);

    AllLoaded();
    // The component notices the flags in its own update, so a frame has to pass first.
    engine.Frame(1.0 / 60);
    EXPECT_TRUE(economy->_isInit);
    AddTraining(Training(2, 5, 0, 0, true, 1));
    economy->UpdateActiveTotalCalculateRes();
    // The recompute changes the displayed totals to 40 + 5 and leaves the money alone, which moves
    // with the tick.
    EXPECT_EQ(assets.TotalMoneyValue, 45);
    EXPECT_EQ(assets.PlayerMoney, 140);
}

TEST_F(EconomyTick, TheFirstPhysicsTickWithTrainingsAndVacanciesShowsTheCachedTotals) {
    PlayerActive cached;
    cached.Money = -12.5;
    cached.FreeTime = -3;
    cached.isSaveData = true;
    GetDataJsonFormatInPlayerPrefs::SaveDataOneElement(PlayerConst::PLAYER_ASSET_CALCULATION, cached);
    Open();
    // Long enough for a physics tick. With neither trainings nor vacancies there yet, the cached
    // totals are not shown.
    engine.Frame(0.1);
    EXPECT_EQ(assets.TotalMoneyValue, 0);

    // The local load empties the trainings; they arrive later, with the vacancy table.
    AddTraining(Training(1, -40, 0, -6, true, 1));
    AddVacancy(7, 1, 0, 50, 0, 2);
    engine.Frame(0.1);
    // -12 is the cached -12.5 cut toward zero, and 21 is 24 - 3. A fresh sum would have used the
    // training's -40 and its 6 hours.
    EXPECT_EQ(assets.TotalMoneyValue, -12);
    EXPECT_FLOAT_EQ(static_cast<float>(assets.PlayerFreeTime), 21);
    EXPECT_TRUE(AssetCalculation::Instance()->_isLiveStyleInits);
}

TEST_F(EconomyTick, ADeadPlayersAssetsStayAndAFailingStepNeverStopsTheTick) {
    AddTraining(Training(1, 10, 0, 0, true, 1));
    AddVacancy(7, 1, 0, 5, 0, 1);
    Employ(7, 1, 0, 0);
    ThrowingExpManager broken;
    JobExpManager::Instanse = &broken;
    assets.PlayerMoney = 100;
    Open();
    const double start = lp::Time::time();

    RunUntil(start + 60.5);
    // The 10 + 5 of the minute arrive although the profession step throws in the same minute.
    EXPECT_EQ(assets.PlayerMoney, 115);
    CheckMoveSceneGameOver::IsDead = true;
    RunUntil(start + 120.5);
    // The minute spent dead is lost and not caught up: the next living minute brings 130, not 145.
    EXPECT_EQ(assets.PlayerMoney, 115);
    CheckMoveSceneGameOver::IsDead = false;
    RunUntil(start + 180.5);
    EXPECT_EQ(assets.PlayerMoney, 130);
    // Two failures for three minutes: the dead minute does not reach the profession step.
    EXPECT_EQ(Count("profession store broken"), 2);
    // The throwing manager is a local object, so the static pointer must not outlive it.
    JobExpManager::Instanse = nullptr;
}

TEST_F(EconomyTick, ANewComponentReplacesTheOlderOne) {
    // Held by reference, not by address: a freed component's address may be handed out again.
    Open();
    lp::Ref<AssetCalculation> first(AssetCalculation::Instance());
    ASSERT_TRUE(first);
    Open();
    lp::Ref<AssetCalculation> second(AssetCalculation::Instance());
    ASSERT_TRUE(second);
    EXPECT_FALSE(first) << "the first scene's component is gone";
    auto* third = lp::GameObject::Create("Another")->AddComponent<AssetCalculation>();
    // The third component is created without a scene load, so it takes a frame for it to start and
    // for the older one to be destroyed.
    engine.Frame(1.0 / 60);
    EXPECT_FALSE(second) << "the newer component destroyed the older one";
    EXPECT_EQ(AssetCalculation::Instance(), third);
    EXPECT_EQ(Count("CalculateAssets_in_Start"), 3);
}

// The job's source fails in the first minute (its qualification step cannot be read): that
// minute applies nothing, not even the lifestyle's pay; the next minute goes on as usual.
TEST_F(EconomyTick, AMinuteWithAFailingSourceAppliesNothing) {
    // Installed before Open, so that the trainings are saved to and loaded from this same store.
    auto store = std::make_shared<BreakableStore>();
    lp::Services::SetPrefs(store);
    AddTraining(Training(1, 10, -1, -2, true, 1));
    AddVacancy(7, 1, 0, 5, 0, 1);
    Employ(7, 1, 0, 0);
    assets.PlayerMoney = 100;
    assets.PlayerHealth = 50;
    Open();
    // Broken after Open, so the initial load succeeds and the first minute is what fails.
    store->BreakReadsOf(JobQualificationManager::SELECTED_QUALIFICATION);
    const double start = lp::Time::time();

    RunUntil(start + 60.5);
    EXPECT_EQ(assets.PlayerMoney, 100);
    EXPECT_DOUBLE_EQ(assets.PlayerHealth, 50);
    EXPECT_EQ(assets.TotalMoneyValue, 0) << "no totals of a partial sum";
    EXPECT_EQ(Count("applying the minute failed: the store cannot be read"), 1);

    store->Repair();
    RunUntil(start + 120.5);
    // 100 + 15 and 50 - 1: one minute's worth, so the failed minute is not made up.
    EXPECT_EQ(assets.PlayerMoney, 115);
    EXPECT_DOUBLE_EQ(assets.PlayerHealth, 49);
    EXPECT_EQ(assets.TotalMoneyValue, 15);
    // Leaves a plain store behind instead of the one this test could break.
    lp::Services::SetPrefs(std::make_shared<lp::MemoryPrefsStore>());
}
