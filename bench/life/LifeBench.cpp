// A whole life played headless against the stand-in server in this process: a new device boots,
// the father's dialogues, the appearance and the character are tapped through, the home scene
// opens and the first-steps tutorial is followed by its own buttons to level 2, once for each
// character (the benchmark's argument); then thirty days
// of play follow with a job, education programs, skills, master classes, quests and achievements
// running, all through the real panels' buttons. Reports play seconds per wall second (goal: at
// least 43,000, a thirty-day life in a minute) and the player's figures at the end.
//
// The engine runs frames and fixed ticks of 0.25 s: the game's tick work holds at any step up to
// a second, every minute of the economy and every countdown still runs, and a quarter second is
// exact in binary, so sixty seconds of play are always exactly 240 frames and no minute drifts.
// The device clock (skills and master classes study on it) follows the play clock.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "career/EducationLogic.h"
#include "core/HomePanels.h"
#include "core/PlayerPrefsSafe.h"
#include "core/SliderPanel.h"
#include "development/LogicProgressPanel.h"
#include "goals/AchievementsDirectory.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/IClock.h"
#include "platform/services/Services.h"
#include "platform/time/Spawn.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "player/EducationDirectory.h"
#include "player/ExitFromAccountUser.h"
#include "player/JobDictionary.h"
#include "player/LifeStylesDictionary.h"
#include "player/MClassCharacterIdDirectory.h"
#include "player/OpenNewLevelPanel.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "server/Db.h"
#include "server/GameServer.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TutorialCharacters.h"

namespace {

constexpr double kStep = 0.25;
constexpr double kDay = 24 * 60 * 60;
constexpr double kDays = 30;
// How often the player looks in on the game between stretches of play: hourly on the first day,
// while the studies that keep the hero healthy are still to be done, then every two hours.
constexpr double kFirstDayVisits = 60 * 60;
constexpr double kVisitEvery = 2 * 60 * 60;

const std::string kHomePanels = "HomePanels/";
const std::string kList = "/" + HomePanelShell::kListPath;
const std::string kProgress = "HomePanels/ProgressPanel/Window/SortBlock/";

// The device's date and time of day, moving with play time from a fixed morning.
class PlayClock : public lp::IClock {
 public:
    explicit PlayClock(lp::DateTime start) : start_(start) {}
    lp::DateTime Now() const override { return start_.AddSeconds(lp::Time::time()); }

 private:
    lp::DateTime start_;
};

lp::GameHarness::Options Screen() {
    lp::GameHarness::Options options;
    options.echoLog = false;
    options.frameSeconds = kStep;
    options.fixedStep = kStep;
    return options;
}

using Character = lp::testing::TutorialCharacter;

// What the player did, counted as it happened.
struct Deeds {
    int hired = 0;
    int programsStarted = 0;
    int skillsStarted = 0;
    int skillsChosen = 0;
    int masterClassesStarted = 0;
    int questsClaimed = 0;
    int achievementsCollected = 0;
    int randomEvents = 0;
    int heals = 0;
    int secondChances = 0;
    int pressesOffScreen = 0;
};

class Life {
 public:
    explicit Life(const Character& character) : game_(Screen()), character_(character) {}

    // From the first start of a new device to the home scene; false when a step did not come.
    bool BeginByTaps() {
        lp::GameHarness::GameOptions options;
        options.backend = lp::GameHarness::Backend::InProcessServer;
        game_.PrepareGame(options);
        // A new device: nothing of the life played before stays in the process.
        lp::Spawn(ExitFromAccountUser().ExitFromAccount());
        PlayerAssetManagement::Instance().ClientsideDataObject({});
        lp::Services::SetClock(std::make_shared<PlayClock>(*lp::DateTime::FromParts(2026, 3, 10, 9, 0, 0)));
        game_.StartGame();
        if (!game_.RunUntilScene("DialogueWithTheFather_1", 10)) return Fail("the first dialogue");
        if (!Continue("Canvas/Button", "DialogueWithTheFather_2", 2)) return false;
        if (!Continue("Canvas/Button", "ChoosingTheAppearanceScene", 2)) return false;
        game_.Run(1.5);
        if (!Continue("Canvas/Button", "CharacterSelectionScene", 0.5)) return false;
        for (int i = 0; i < character_.arrowTaps; ++i) {
            game_.Run(0.5);
            if (!game_.Tap("Canvas/RigthArrow")) return Fail("the character's arrow");
        }
        if (!Continue("Canvas/NextButton", "DialogueWithTheFather_3", 0.5)) return false;
        if (!Continue("Canvas/Button", "DialogueWithTheFather_4", 2)) return false;
        if (!Continue("Canvas/Button", "HomeScene", 2)) return false;
        if (!FollowTheTutorial()) return false;
        // The level-up sheet the tutorial's end leaves open.
        CloseSheets();
        return lp::SceneManager::ActiveSceneName() == "HomeScene" || Fail("the home scene");
    }

    // The first things a player does at home: a job, a program, a skill, a master class.
    void SettleIn() {
        TakeTheJanitorJob();
        LookIn();
    }

    // Plays `seconds` in stretches, looking in on the game between them.
    void Play(double seconds) {
        for (double played = 0; played < seconds;) {
            const double stretch =
                std::min(PlayTime() < kDay ? kFirstDayVisits : kVisitEvery, seconds - played);
            game_.Run(stretch);
            played += stretch;
            LookIn();
        }
    }

    double PlayTime() const { return lp::Time::time(); }
    const Deeds& deeds() const { return deeds_; }
    const std::string& failure() const { return failure_; }
    lp::GameHarness& game() { return game_; }

 private:
    bool Fail(const std::string& what) {
        failure_ = what + " did not come (scene " + lp::SceneManager::ActiveSceneName() + ")";
        return false;
    }

    bool Continue(const std::string& button, const std::string& next, double wait) {
        game_.Run(wait);
        if (!game_.Tap(button)) return Fail(button + " in " + lp::SceneManager::ActiveSceneName());
        if (!game_.RunUntilScene(next, 15)) return Fail(next);
        game_.Run(0.5);
        return true;
    }

    std::string Step() const { return PlayerPrefsSafe::GetString(PlayerConst::MEMORY_LAST_STEP); }

    // A button of the tutorial's copies, pressed as its scrolled list would.
    bool Invoke(const std::string& path) {
        lp::GameObject* object = game_.Find(path);
        auto* button = object ? object->GetComponent<lp::Button>() : nullptr;
        if (!button) return false;
        button->Invoke();
        game_.Run(1);
        return true;
    }

    bool ThoughtScene(const std::string& scene, const std::string& next) {
        if (!game_.RunUntilScene(scene, 20)) return false;
        game_.Run(2.5);
        return game_.Tap("Canvas/Button") && game_.RunUntilScene(next, 10);
    }

    // The first-steps tutorial through its own buttons: the first thought, the janitor's hire,
    // the job quest's reward and the next thoughts, the master-class quest, the profile, the
    // character's lifestyle, its skill and master class; level 2, earned by playing, ends it.
    // Returns false at the first step that did not come.
    bool FollowTheTutorial() {
        const std::string overlay = "LearnGameCanvas/StepsLearnGame";
        const std::string buttons = "LearnGameCanvas/HomeSceneBtns/";
        const std::string goals = buttons + "Content/Buttons/Goals";
        const std::string cards = "LearnHomePanels/QuestsPanel" + kList + "/QuestCards";
        const std::string modal = "HomePanels/VacanciesPanel/Panel/Wrapper/GoToWorkConfirmModal";
        if (!ThoughtScene("CharacterThoughtsScene_1", "HomeScene")) return Fail("the first thought");
        game_.Run(6);
        if (!Press(buttons + "Footer/ActivityBlock/Work/BtnActiveImage"))
            return Fail("the tutorial's work button");
        const std::string vacancies =
            "LearnHomePanels/VacanciesPanel" + kList + "/VacanciesContent/CompanyContent";
        lp::GameObject* rows = game_.Find(vacancies);
        std::string open;  // the last shown row: the first is locked
        for (lp::GameObject* row : rows ? rows->children() : std::vector<lp::GameObject*>{})
            if (row->activeSelf() && row->name().starts_with("Vacancy_")) open = row->name();
        if (open.empty() || !Invoke(vacancies + "/" + open + "/BtnGetAJob"))
            return Fail("the tutorial's vacancy");
        game_.Run(1.5);
        if (!game_.Tap(modal + "/ConfirmButton")) return Fail("the hire's confirmation");
        game_.Run(4);
        if (JobDictionary::Instance().CurrentRecord()) ++deeds_.hired;
        if (!game_.Tap(goals)) return Fail("the tutorial's quests button");
        game_.Run(1.5);
        if (!Invoke(cards + "/quest_get_job_janitor/PickupBtn")) return Fail("the job quest's reward");
        if (!ThoughtScene("CharacterThoughtsScene_2", "CharacterThoughtsScene_3") ||
            !ThoughtScene("CharacterThoughtsScene_3", "HomeScene"))
            return Fail("the second and third thoughts");
        game_.Run(1);
        if (!game_.Tap(goals)) return Fail("the tutorial's quests button, again");
        game_.Run(1);
        if (!Invoke(cards + "/" + character_.quest + "/StartBtn")) return Fail("the master-class quest");
        if (!game_.Tap(overlay + "/Header/Player")) return Fail("the tutorial's profile button");
        game_.Run(1);
        if (!game_.Tap(
                std::string("LearnHomePanels/ProfilePlayerPanel/Panel/Wrapper/Content/LifestyleBlock/") +
                character_.block + "/BlockImage"))
            return Fail("the profile's lifestyle block");
        game_.Run(1);
        if (!Invoke("LearnHomePanels/SkillPanel" + kList + "/" + character_.skill +
                    "/Buttons/ImprovementBtn"))
            return Fail("the skill's improve button");
        game_.Run(0.5);
        bool studied = false;
        if (lp::GameObject* list = game_.Find("LearnHomePanels/MasterClassPanel" + kList)) {
            for (lp::Button* button : list->GetComponentsInChildren<lp::Button>()) {
                if (button->gameObject()->name() != "StudyBtn") continue;
                button->Invoke();
                studied = true;
                break;
            }
        }
        if (!studied) return Fail("the master class's study button");
        game_.Run(1);
        ++deeds_.masterClassesStarted;
        // Level 2 comes with the work and the master class.
        for (int minute = 0; minute < 180 && Step() != "finish"; ++minute) game_.Run(60);
        return Step() == "finish" || Fail("level 2 and the tutorial's end");
    }

    bool Shown(const std::string& path) const { return game_.IsActive(path); }

    // A tap where the button is on screen; a button scrolled out of the sheet's view is pressed
    // as the scrolled list would press it.
    bool Press(const std::string& path) {
        lp::GameObject* target = game_.Find(path);
        if (!target || !target->activeInHierarchy()) return false;
        lp::Vector2 at;
        if (game_.ScreenCentre(path, at)) {
            lp::GameObject* hit = game_.engine().input().Raycast(at);
            if (hit && hit->IsChildOf(target)) {
                game_.TapAt(at);
                game_.Run(1);
                return true;
            }
        }
        auto* button = target->GetComponent<lp::Button>();
        if (!button || !button->interactable()) return false;
        ++deeds_.pressesOffScreen;
        button->Invoke();
        game_.Run(1);
        return true;
    }

    // Closes whatever sheet is open, as a swipe down would.
    void CloseSheets() {
        for (const std::string* name : HomePanelNames::kAll) {
            lp::GameObject* sheet = game_.Find(kHomePanels + *name + "/" + HomePanelShell::kSheetPath);
            auto* slider = sheet ? sheet->GetComponent<SliderPanel>() : nullptr;
            if (slider && slider->IsOpen()) slider->ClosePanel();
        }
        if (auto* popup = game_.Find("HomePanels/ProgressPanel")) {
            if (popup->activeInHierarchy()) Press("HomePanels/ProgressPanel/Window/CloseButton");
        }
        game_.Run(1.5);
    }

    void TakeTheJanitorJob() {
        const std::string vacancies = "HomePanels/VacanciesPanel/Panel/Wrapper";
        const std::string list = vacancies + "/Content/ScrollBlock/Mask/Content/VacanciesContent";
        if (!Press("HomeCanvas/Footer/scene_job")) return;
        game_.Run(0.5);
        if (!Press(list + "/ProfessionContent/profession_janitor/Avatar")) return;
        if (!Press(list + "/CompanyContent/Vacancy_3/BtnGetAJob")) return;
        if (!Press(vacancies + "/GoToWorkConfirmModal/ConfirmButton")) return;
        game_.Run(1);
        if (JobDictionary::Instance().CurrentRecord()) ++deeds_.hired;
        CloseSheets();
    }

    // The self-development popup's block of one track, opened from its button on the home screen.
    bool GoFromThePopup(const std::string& block, const std::string& part) {
        CloseSheets();
        if (!Press("HomeCanvas/SelfDevelopmentButton")) return false;
        game_.Run(0.5);
        const std::string go = kProgress + block + "/" + part + "/GoToButton";
        if (!Shown(go)) {
            CloseSheets();
            return false;
        }
        return Press(go);
    }

    // The next program the popup offers; one the game refuses (its free time, its IQ) is tried
    // again a day later.
    void StartEducation() {
        const ProgressBlockState next = LogicProgressPanel::Education();
        if (next.kind != ProgressBlockState::Kind::Available || lp::Time::time() < educationRefusedUntil_)
            return;
        if (!GoFromThePopup("EducationBlock", "StartBlock")) return;
        const std::string card = "HomePanels/EducationPanel" + kList +
                                 "/EducationContent/FacultyContent/Education_" + std::to_string(next.id);
        Press(card + "/LearnButton");
        const auto& mine = EducationDirectory::Instance().UserEducationData;
        if (mine && mine->Find(next.id)) {
            ++deeds_.programsStarted;
        } else {
            educationRefusedUntil_ = lp::Time::time() + kDay;
        }
        CloseSheets();
        // The missing-resource popup of a refusal, if one came.
        Press("HomeModals/LinkPopupNoPlayerResource/NotEnoughTimePopupWindow" + kList +
              "/Body/Buttons/OkBtn");
    }

    void StudySkill() {
        const ProgressBlockState next = LogicProgressPanel::Skill();
        if (next.kind != ProgressBlockState::Kind::Available) return;
        if (!GoFromThePopup("SkillBlock", "StartBlock")) return;
        const std::string card = "HomePanels/SkillPanel" + kList + "/Skill_" + std::to_string(next.id);
        if (Press(card + "/Buttons/StudyBtn")) ++deeds_.skillsStarted;
        CloseSheets();
    }

    void StudyMasterClass() {
        const ProgressBlockState next = LogicProgressPanel::MasterClass();
        if (next.kind != ProgressBlockState::Kind::Available) return;
        if (!GoFromThePopup("MClassBlock", "StartBlock")) return;
        const std::string card =
            "HomePanels/MasterClassPanel" + kList + "/MasterClass_" + std::to_string(next.id);
        if (Press(card + "/StudyBtn")) ++deeds_.masterClassesStarted;
        CloseSheets();
    }

    // Every card of the sheet with its pick-up button shown, claimed one after the other.
    int PickUpAll(const std::string& footerButton, const std::string& cards) {
        CloseSheets();
        if (!Press(footerButton)) return 0;
        game_.Run(0.5);
        int claimed = 0;
        for (int guard = 0; guard < 20; ++guard) {
            lp::GameObject* list = game_.Find(cards);
            if (!list) break;
            std::string ready;
            for (lp::GameObject* card : list->children()) {
                lp::GameObject* pickup = card->Find("PickupBtn");
                auto* button = pickup ? pickup->GetComponent<lp::Button>() : nullptr;
                if (card->activeInHierarchy() && pickup->activeInHierarchy() && button->interactable()) {
                    ready = cards + "/" + card->name() + "/PickupBtn";
                    break;
                }
            }
            if (ready.empty() || !Press(ready)) break;
            ++claimed;
            game_.Run(1);
        }
        CloseSheets();
        return claimed;
    }

    // A random event's popup answered with its first option, and its reward taken.
    void AnswerRandomEvent() {
        const std::string window = "RandomEventsCanvas/RandomEventsPopup/Window";
        if (!Shown("RandomEventsCanvas/RandomEventsPopup")) return;
        ++deeds_.randomEvents;
        for (int option = 0; option < 4; ++option) {
            if (Press(window + "/EventBlock/Option" + std::to_string(option))) break;
        }
        game_.Run(1);
        Press(window + "/RewardBlock/RewardButton");
        game_.Run(1);
    }

    // The studied lifestyles a careful player switches to, on their cards in the skill panel of
    // their category: a healthier one while health needs it and the money per minute stays above
    // nothing, and a cheaper one that keeps health from falling while the money per minute does not.
    void ChooseLifestyles() {
        const auto& assets = PlayerAssetManagement::Instance();
        auto& trainings = LifeStylesDictionary::Instance().TrainingUserSkill;
        const auto categoryOf = [](int lifestyleId) {
            const auto* lifestyle = LifeStylesDictionary::Instance().Lifestyle(lifestyleId);
            return lifestyle ? lifestyle->lifestyle_category_id : 0;
        };
        const bool healthNeeded = assets.PlayerHealth < 90 || assets.TotalLiveValue < 0.1f;
        const bool moneyNeeded = assets.TotalMoneyValue < 1;
        std::vector<std::pair<int, int>> choices;  // lifestyle, category
        double moneyChange = 0, lifeChange = 0;
        for (const auto& [id, training] : trainings) {
            if (!training.is_training_end() || training.active == 1 || training.property_is_needed == 1)
                continue;
            const int category = categoryOf(id);
            const SkillTraningModel::Data* active = nullptr;
            for (const auto& [otherId, other] : trainings)
                if (other.active == 1 && categoryOf(otherId) == category) active = &other;
            if (!active || category == 0) continue;
            // Free time is spent as a negative figure: the change is what the new one takes more.
            if (active->free_time - training.free_time > assets.PlayerFreeTime - 0.5) continue;
            const double money = training.money - active->money;
            const double life = training.health - active->health;
            const bool healthier =
                healthNeeded && life > 0 && assets.TotalMoneyValue + moneyChange + money >= 2;
            const bool cheaper = moneyNeeded && money > 0 && assets.TotalLiveValue + lifeChange + life >= 0;
            if (!healthier && !cheaper) continue;
            if (std::any_of(choices.begin(), choices.end(),
                            [&](const auto& c) { return c.second == category; }))
                continue;
            moneyChange += money;
            lifeChange += life;
            choices.emplace_back(id, category);
        }
        for (const auto& [id, category] : choices) {
            CloseSheets();
            OpenNewLevelPanel::Links::Get().OpenSkillPanels(category);
            game_.Run(1);
            if (Press("HomePanels/SkillPanel" + kList + "/Skill_" + std::to_string(id) +
                      "/Buttons/SelectBtn"))
                ++deeds_.skillsChosen;
            CloseSheets();
        }
    }

    // A package of the healing sheet bought with money while health runs low.
    void HealWhenLow() {
        auto& assets = PlayerAssetManagement::Instance();
        if (assets.PlayerHealth >= 30 || assets.PlayerMoney < 5000) return;
        CloseSheets();
        if (!Press("HomeCanvas/Assets/Health/HealthLink")) return;
        if (Press("HomePanels/HealingPanel" + kList + "/MoneyPackage3")) ++deeds_.heals;
        CloseSheets();
    }

    // Bankrupt or nearly dead, the father's second chance is taken.
    void TakeASecondChance() {
        const std::string scene = lp::SceneManager::ActiveSceneName();
        if (scene != "DialogueWithTheFather_5" && scene != "DialogueWithTheFather_6") return;
        game_.Run(2);
        if (!game_.Tap("Canvas/ButtonsBlock/AcceptButton")) return;
        ++deeds_.secondChances;
        game_.RunUntilScene("HomeScene", 20);
        game_.Run(10);
    }

    void LookIn() {
        TakeASecondChance();
        if (lp::SceneManager::ActiveSceneName() != "HomeScene") return;
        if (std::getenv("LIFEPATH_BENCH_LIFE_TRACE")) {
            const auto& a = PlayerAssetManagement::Instance();
            std::fprintf(stderr,
                         "t=%.0f scene=%s money=%d health=%.1f free=%.1f level=%d exp=%.0f per-minute "
                         "money=%d life=%.3f\n",
                         lp::Time::time(), lp::SceneManager::ActiveSceneName().c_str(), a.PlayerMoney,
                         a.PlayerHealth, a.PlayerFreeTime, a.PlayerLevel, a.PlayerExperience,
                         a.TotalMoneyValue, a.TotalLiveValue);
        }
        AnswerRandomEvent();
        HealWhenLow();
        ChooseLifestyles();
        if (!JobDictionary::Instance().CurrentRecord()) TakeTheJanitorJob();
        StartEducation();
        StudySkill();
        StudyMasterClass();
        deeds_.questsClaimed +=
            PickUpAll("HomeCanvas/Footer/scene_quests", "HomePanels/QuestsPanel" + kList + "/QuestCards");
        deeds_.achievementsCollected += PickUpAll(
            "HomeCanvas/scene_achievements", "HomePanels/MainAchievementsPanel" + kList + "/AllAchievements");
    }

    lp::GameHarness game_;
    const Character& character_;
    Deeds deeds_;
    std::string failure_;
    double educationRefusedUntil_ = 0;
};

int FinishedPrograms() {
    const auto& mine = EducationDirectory::Instance().UserEducationData;
    int count = 0;
    if (mine) {
        for (const auto& [id, record] : *mine) count += record.is_training_end() ? 1 : 0;
    }
    return count;
}

// Studied skills: the starting lifestyles come with the character and are no study.
int FinishedSkills() {
    int count = 0;
    for (const auto& [id, training] : LifeStylesDictionary::Instance().TrainingUserSkill)
        count += training.training_begin != "+" && training.is_training_end() ? 1 : 0;
    return count;
}

int FinishedMasterClasses() {
    int count = 0;
    for (const auto& [id, record] : MClassCharacterIdDirectory::Instance().UserMasterClass)
        count += record.is_training_end() ? 1 : 0;
    return count;
}

// Thirty days, or as many as LIFEPATH_BENCH_LIFE_DAYS says (a shorter look while profiling).
double Days() {
    const char* days = std::getenv("LIFEPATH_BENCH_LIFE_DAYS");
    const double asked = days ? std::atof(days) : 0;
    return asked > 0 ? asked : kDays;
}

void BM_ThirtyDayLife(benchmark::State& state) {
    for (auto _ : state) {
        const auto wallStart = std::chrono::steady_clock::now();
        const Character* character = lp::testing::FindTutorialCharacter(static_cast<int>(state.range(0)));
        if (character == nullptr) {
            state.SkipWithError("no such character");
            return;
        }
        Life life(*character);
        if (!life.BeginByTaps()) {
            state.SkipWithError(life.failure().c_str());
            return;
        }
        life.SettleIn();
        life.Play(Days() * kDay - life.PlayTime());
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

        const auto& assets = PlayerAssetManagement::Instance();
        const UserHRRecordsModel::Data* job = JobDictionary::Instance().CurrentRecord();
        const std::string uid = PlayerPrefsSafe::GetString(PlayerConst::PLAYER_UID);
        const auto quests = life.game().server().db().QueryInt(
            "SELECT COUNT(*) FROM user_quests q JOIN users u ON u.id = q.user_id WHERE u.uid = ? AND q.state "
            "= 2",
            uid);
        state.counters["play_s_per_wall_s"] = life.PlayTime() / wall;
        state.counters["play_days"] = life.PlayTime() / kDay;
        state.counters["money"] = assets.PlayerMoney;
        state.counters["level"] = assets.PlayerLevel;
        state.counters["experience"] = assets.PlayerExperience;
        state.counters["health"] = assets.PlayerHealth;
        state.counters["iq"] = assets.PlayerIQ();
        state.counters["programs_done"] = FinishedPrograms();
        state.counters["skills_done"] = FinishedSkills();
        state.counters["mclasses_done"] = FinishedMasterClasses();
        state.counters["quests_done"] = static_cast<double>(quests.value_or(0));
        state.counters["achievements"] =
            static_cast<double>(AchievementsDirectory::Instance().UserAchievements.Count());
        // What of the device's reports the server took: its earned achievements.
        state.counters["achievements_on_server"] =
            static_cast<double>(life.game()
                                    .server()
                                    .db()
                                    .QueryInt("SELECT COUNT(*) FROM user_achievements a JOIN users u ON u.id "
                                              "= a.user_id WHERE u.uid = ?",
                                              uid)
                                    .value_or(0));
        state.counters["random_events"] = life.deeds().randomEvents;
        state.SetLabel("scene " + lp::SceneManager::ActiveSceneName() + ", job " +
                       (job ? job->profession_acronym : std::string("none")));
        std::fprintf(stderr,
                     "deeds: hired %d, programs %d, skills %d (chosen %d), mclasses %d, quests %d, "
                     "achievements %d, heals %d, second chances %d, off-screen presses %d\n",
                     life.deeds().hired, life.deeds().programsStarted, life.deeds().skillsStarted,
                     life.deeds().skillsChosen, life.deeds().masterClassesStarted, life.deeds().questsClaimed,
                     life.deeds().achievementsCollected, life.deeds().heals, life.deeds().secondChances,
                     life.deeds().pressesOffScreen);
    }
}
BENCHMARK(BM_ThirtyDayLife)->DenseRange(2, 4)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
