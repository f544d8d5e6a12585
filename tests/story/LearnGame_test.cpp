// The first-steps tutorial of the home scene on the manual clock: each stored step resumes at its
// first action, the starting money and the first thought, the wait for the quest reward, the
// study-button count across restarts, and the end at level 2 or above. The panels' tutorial
// copies are stand-ins with the object names the tutorial clicks and shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "core/LearnGameLinks.h"
#include "core/PlayerPrefsSafe.h"
#include "core/SliderPanel.h"
#include "core/UiKit.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "player/JobDictionary.h"
#include "player/PlayerAssetManagement.h"
#include "story/SLGMonitoring.h"
#include "story/StepsLearnGame.h"
#include "tests/story/HomeFixture.h"

namespace {

const std::string kOverlay = "LearnGameCanvas/StepsLearnGame";
// The paths build on one another in this order. This one ends with a slash and kList begins with
// one, so they are joined to names differently.
const std::string kButtons = "LearnGameCanvas/HomeSceneBtns/";
const std::string kWork = kButtons + "Footer/ActivityBlock/Work";
const std::string kGoals = kButtons + "Content/Buttons/Goals";
const std::string kCopies = "LearnHomePanels/";
const std::string kList = "/" + HomePanelShell::kListPath;

// The panel builders are registered in SetUp, and Open then stores a step and loads the home
// scene, which resumes the tutorial there. The tests move the clock, act through LearnGameLinks as
// the features would, and read the result in three places: the active objects, the stored step,
// and the records sent to the client side. Open can be called repeatedly in one test, because each
// call builds the home scene anew.
class LearnGameTest : public storytest::HomeTest {
 protected:
    void SetUp() override {
        HomeTest::SetUp();
        // Character 2 decides which quest and profile block the tutorial points at: the fast-food
        // master class and Nutrition. The checks on fixed names below rely on it.
        PlayerPrefsSafe::SetInt("CharacterId", 2);
        // The builders must be known before the home scene is loaded, since that is when the
        // panels are filled from them.
        RegisterCopies();
    }

 public:
    // The table rows below check through these.
    using StoryTest::clientside;
    using StoryTest::Component;
    using StoryTest::game;

    // Opens the home scene at the stored step; no play time passes.
    void Open(const std::string& step) {
        // The step has to be in the store before the load, because the tutorial reads it when the
        // home scene starts.
        PlayerPrefsSafe::SetString("MemoryLastStep", step);
        lp::SceneManager::Register("Survivors", [] { BuildSurvivingServices(); });
        // Besides providing the surviving services, this load ends the home scene of an earlier
        // call, so no object or routine of the previous row reaches into the next.
        game().LoadScene("Survivors");
        // The records are cleared after the old scene has ended and before the new one starts.
        // What is found later was therefore sent by the new home scene.
        clientside.clear();
        game().LoadScene("HomeScene");
    }
    std::string Step() { return PlayerPrefsSafe::GetString("MemoryLastStep"); }
    // Step reads what is stored locally, while this asks whether the step was also sent, with the
    // right value and marked to be saved. A step can be stored without being sent again, so the
    // checks choose between the two with care.
    bool Sent(const std::string& step) {
        for (const Record& record : clientside)
            if (record.key == "MemoryLastStep" && record.value == step && record.save) return true;
        return false;
    }
    // Takes the full path of a panel, because the real panels and the tutorial's copies have
    // sheets with the same inner path and differ only in their root.
    SliderPanel* Sheet(const std::string& path) {
        return Component<SliderPanel>(path + "/" + HomePanelShell::kSheetPath);
    }

    static lp::GameObject* Tappable(const std::string& name, lp::GameObject* parent,
                                    std::function<void()> call) {
        lp::GameObject* object = uikit::Rect(name, parent, {0.5f, 0.5f}, {100, 100});
        object->AddComponent<lp::Button>()->onClick.AddListener(std::move(call));
        return object;
    }

    // The copies as the features' builders make them, reduced to what the tutorial touches.
    void RegisterCopies() {
        // The builder is called for the real panel and for the tutorial's copy, told apart by
        // isLearn. For vacancies both matter: the copy supplies the buttons to press, and the real
        // panel holds the confirmation that opens after it.
        HomePanelRegistry::Register(HomePanelNames::VacanciesPanel, [this](const HomePanelContext& context) {
            if (!context.isLearn) {
                lp::GameObject* modal =
                    uikit::Rect("GoToWorkConfirmModal", context.shell.body.get(), {0.5f, 0.5f}, {600, 400});
                uikit::MakePopup(modal);
                // The variable moves one level down with each line, giving
                // Content/ConfirmBlock/Buttons below the modal. The tutorial finds the cancel
                // button by this path, so none of the levels may be left out.
                lp::GameObject* buttons = uikit::Rect("Content", modal, {0.5f, 0.5f}, {600, 400});
                buttons = uikit::Rect("ConfirmBlock", buttons, {0.5f, 0.5f}, {600, 400});
                buttons = uikit::Rect("Buttons", buttons, {0.5f, 0.5f}, {600, 400});
                Tappable("ButtonCancel", buttons, [] {});
                Tappable("BtnClose", modal, [] {});
                return;
            }
            // Two rows are needed because the tutorial presses the second one; with a single row a
            // wrong choice could not be told from the right one.
            for (const char* name : {"Vacancy_1", "Vacancy_2"}) {
                lp::GameObject* row = uikit::Rect(name, context.shell.list.get(), {0.5f, 0.5f}, {800, 200});
                // The name is captured as a pointer, which is fine after the loop because it
                // points to a string literal. Pressing the button records the vacancy and then
                // tells the tutorial, as the job feature does, that the confirmation is to open.
                Tappable("BtnGetAJob", row, [this, name] {
                    hired.push_back(name);
                    LearnGameLinks::Get().LogicOpenLearnModalGoToJob();
                });
            }
        });
        HomePanelRegistry::Register(HomePanelNames::QuestsPanel, [](const HomePanelContext& context) {
            if (!context.isLearn) return;
            // The quest rows start hidden, so a row found active later was switched on by the
            // tutorial.
            for (const char* name : {"quest_get_job_janitor", "quest_take_master_class_healthy_fast_food_01"})
                uikit::Rect(name, context.shell.list.get(), {0.5f, 0.5f}, {800, 200})->SetActive(false);
        });
        HomePanelRegistry::Register(HomePanelNames::ProfilePlayerPanel, [](const HomePanelContext& context) {
            if (!context.isLearn) return;
            lp::GameObject* blocks =
                uikit::Rect("LifestyleBlock", context.shell.body->Find("Content"), {0.5f, 0.5f}, {800, 800});
            const struct {
                const char* name;
                int category;
            } rows[] = {{"Nutrition", 1}, {"Transportations_Mode", 2}, {"Housing", 6}};
            // The categories 1, 2 and 6 are the ones the monitoring returns for these three
            // blocks. Pressing a block hands its number to the tutorial, which goes on to the
            // skills.
            for (const auto& row : rows) {
                lp::GameObject* block = uikit::Rect(row.name, blocks, {0.5f, 0.5f}, {200, 200});
                // The number is copied because the button's callback outlives the loop and its
                // row.
                const int category = row.category;
                Tappable("BlockImage", block,
                         [category] { LearnGameLinks::Get().CloseProfileOpenSkill(category); });
                uikit::Rect("IndexArrowImageBlock", block, {0.5f, 0.5f}, {50, 50})->SetActive(false);
            }
        });
        HomePanelRegistry::Register(HomePanelNames::SkillPanel, [this](const HomePanelContext& context) {
            if (!context.isLearn) return;
            lp::GameObject* card = uikit::Rect("Skill_1", context.shell.list.get(), {0.5f, 0.5f}, {800, 200});
            // The button sits one level down, in Buttons, since it is looked up there. The flag
            // shows that the tutorial pressed it on the player's behalf.
            Tappable("ImprovementBtn", uikit::Rect("Buttons", card, {0.5f, 0.5f}, {800, 200}),
                     [this] { improved = true; });
        });
        HomePanelRegistry::Register(HomePanelNames::MasterClassPanel, [](const HomePanelContext& context) {
            if (!context.isLearn) return;
            lp::GameObject* card =
                uikit::Rect("MasterClass_1", context.shell.list.get(), {0.5f, 0.5f}, {800, 200});
            // This arrow is hidden by its alpha, not by being inactive, so the tests read the
            // alpha of its group to see whether it is shown.
            uikit::Rect("ArrowFastLearnBtn", card, {0.5f, 0.5f}, {60, 60})
                ->AddComponent<lp::CanvasGroup>()
                ->SetAlpha(0);
        });
    }

    // Returns -1 when the arrow's group is missing, so a wrong path fails the comparison with 0
    // and is not mistaken for a hidden arrow.
    float FastLearnArrowAlpha() {
        auto* group = Component<lp::CanvasGroup>(kCopies + "MasterClassPanel" + kList +
                                                 "/MasterClass_1/ArrowFastLearnBtn");
        return group ? group->alpha() : -1;
    }

    std::vector<std::string> hired;
    bool improved = false;
};

TEST_F(LearnGameTest, EachStoredStepResumesAtItsFirstAction) {
    // Each row gives the stored step, the seconds to run after the scene has opened, and the
    // checks. The time is chosen for the step: long enough for its first action, and short enough
    // that later ones, such as the start routine's raise of the money, have not happened.
    const struct {
        const char* step;
        double seconds;
        std::function<void(LearnGameTest&)> check;
    } rows[] = {
        {"finish", 1,
         [](LearnGameTest& t) {
             EXPECT_FALSE(t.game().IsActive(kOverlay));
             EXPECT_TRUE(t.clientside.empty()) << "nothing is written";
             EXPECT_EQ(t.Step(), "finish");
         }},
        {"", 0.5,
         [](LearnGameTest& t) {
             EXPECT_TRUE(t.game().IsActive(kOverlay)) << "the start routine dims the screen";
             // Half a second is before the money is raised and well before the first thought
             // scene, so the stored step must not have moved yet.
             EXPECT_EQ(t.Step(), "");
         }},
        {"Step_CharacterThoughtsScene_1", 0.5,
         [](LearnGameTest& t) { EXPECT_TRUE(t.game().IsActive(kOverlay)); }},
        {"Step_SLGJob", 0.5,
         [](LearnGameTest& t) {
             EXPECT_TRUE(t.game().IsActive(kWork));
             EXPECT_TRUE(t.game().IsActive(kButtons + "Content/ArrowJob"));
             EXPECT_TRUE(t.Sent("Step_SLGJob"));
         }},
        {"Step_SLGJobOrVacancies", 0.5,
         [](LearnGameTest& t) {
             // The step resumes by pressing the work button itself, so the real vacancies open
             // together with the copy, and the highlighted button is gone.
             EXPECT_TRUE(t.Sheet("HomePanels/VacanciesPanel")->IsOpen())
                 << "the work button opened the vacancies";
             EXPECT_TRUE(t.game().IsActive(kCopies + "VacanciesPanel"));
             EXPECT_TRUE(t.Sheet(kCopies + "VacanciesPanel")->IsOpen());
             EXPECT_FALSE(t.game().IsActive(kWork));
             EXPECT_TRUE(t.Sent("Step_SLGJobOrVacancies"));
         }},
        {"Step_LearnModalGoToJob", 1,
         [](LearnGameTest& t) {
             // The whole list is compared, so the second vacancy must be pressed exactly once and
             // the first not at all.
             EXPECT_EQ(t.hired, std::vector<std::string>{"Vacancy_2"}) << "the second vacancy's button";
             const std::string modal = "HomePanels/VacanciesPanel/Panel/Wrapper/GoToWorkConfirmModal";
             EXPECT_TRUE(t.game().IsActive(modal + "/Content/ArrowGoToJob"));
             // Cancel and the closing cross are both disabled, which keeps the player from leaving
             // the confirmation while the tutorial is waiting for the job to be taken.
             EXPECT_FALSE(t.Component<lp::Button>(modal + "/Content/ConfirmBlock/Buttons/ButtonCancel")
                              ->interactable());
             EXPECT_FALSE(t.Component<lp::Button>(modal + "/BtnClose")->interactable());
             EXPECT_FALSE(t.game().IsActive(kCopies + "VacanciesPanel"));
             EXPECT_EQ(t.Step(), "Step_LearnModalGoToJob");
         }},
        {"Step_TargetBtn", 0.5,
         [](LearnGameTest& t) {
             EXPECT_TRUE(t.game().IsActive(kGoals));
             EXPECT_TRUE(t.game().IsActive(kButtons + "Content/Buttons/ArrowTargets"));
             EXPECT_TRUE(t.Sent("Step_TargetBtn"));
         }},
        {"Step_TargetPanel", 1.3,
         [](LearnGameTest& t) {
             // The goals button was highlighted and pressed within the 1.3 seconds, so it is
             // already gone and the copy with the job quest is open.
             EXPECT_FALSE(t.game().IsActive(kGoals)) << "pressed for the player";
             EXPECT_TRUE(t.game().IsActive(kCopies + "QuestsPanel"));
             EXPECT_TRUE(t.game().IsActive(kCopies + "QuestsPanel" + kList + "/quest_get_job_janitor"));
             EXPECT_EQ(t.Step(), "Step_TargetPanel");
         }},
        {"Step_GetReward", 3,
         [](LearnGameTest& t) {
             // The watch waits for the money to differ from what it was at the start. It is 5000
             // throughout, so three seconds must bring neither a new scene nor a record.
             EXPECT_EQ(lp::SceneManager::ActiveSceneName(), "HomeScene") << "the money has not changed";
             EXPECT_TRUE(t.clientside.empty());
         }},
        {"Step_CharacterThoughtsScene_2", 0.1,
         [](LearnGameTest&) { EXPECT_EQ(lp::SceneManager::ActiveSceneName(), "CharacterThoughtsScene_2"); }},
        {"Step_CharacterThoughtsScene_3", 0.1,
         [](LearnGameTest&) { EXPECT_EQ(lp::SceneManager::ActiveSceneName(), "CharacterThoughtsScene_3"); }},
        {"Step_TargetBtn2", 0.5,
         [](LearnGameTest& t) {
             EXPECT_TRUE(t.game().IsActive(kGoals));
             EXPECT_TRUE(t.Sent("Step_TargetBtn2"));
         }},
        {"Step_TargetPanel2", 0.5,
         [](LearnGameTest& t) {
             // This step does not resume in its panel but one step earlier: the button is
             // highlighted again and the stored step goes back to match, so the player opens the
             // panel with a tap.
             EXPECT_TRUE(t.game().IsActive(kGoals)) << "back at the highlighted quests button";
             EXPECT_EQ(t.Step(), "Step_TargetBtn2");
         }},
        {"Step_ShowArrowToProfile", 0.5,
         [](LearnGameTest& t) {
             EXPECT_TRUE(t.game().IsActive(kOverlay + "/Header/Player"));
             EXPECT_TRUE(t.game().IsActive("LearnGameCanvas/PanelArrows/ArrowProfile"));
         }},
        {"Step_OpenProfile", 0.5,
         [](LearnGameTest& t) {
             // The block is Nutrition because the fixture plays character 2; other characters are
             // pointed to another block.
             const std::string block =
                 kCopies + "ProfilePlayerPanel/Panel/Wrapper/Content/LifestyleBlock/Nutrition";
             EXPECT_TRUE(t.game().IsActive(block + "/IndexArrowImageBlock"));
             EXPECT_TRUE(t.Sheet(kCopies + "ProfilePlayerPanel")->IsOpen());
             EXPECT_FALSE(t.game().IsActive("LearnGameCanvas/PanelArrows/ArrowProfile"));
             EXPECT_TRUE(t.Sent("Step_OpenProfile"));
         }},
        {"Step_OpenSkill", 1.3,
         [](LearnGameTest& t) {
             // The profile was passed through on the way, its copy is closed again, and the skill
             // copy is in its place while the stored step stays the same.
             EXPECT_FALSE(t.game().IsActive(kCopies + "ProfilePlayerPanel"));
             EXPECT_TRUE(t.game().IsActive(kCopies + "SkillPanel"));
             EXPECT_EQ(t.Step(), "Step_OpenSkill");
         }},
        {"Step_OpenMasterClassLearn", 2.3,
         [](LearnGameTest& t) {
             EXPECT_TRUE(t.improved) << "the first skill's improve button";
             // The skill copy is made invisible by its alpha while its object remains, since the
             // call below still has to finish with it.
             EXPECT_EQ(t.Component<lp::CanvasGroup>(kCopies + "SkillPanel")->alpha(), 0);
             // The master classes take over: both skill panels go, seen again next time.
             LearnGameLinks::Get().CloseSkillOpenMasterClass();
             // Now the copy is deactivated, and the real skill panel has its alpha back at 1. If
             // the alpha stayed at 0, the real panel would be invisible the next time it opened.
             EXPECT_FALSE(t.game().IsActive(kCopies + "SkillPanel"));
             EXPECT_EQ(t.Component<lp::CanvasGroup>("HomePanels/SkillPanel")->alpha(), 1);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("step \"") + row.step + "\"");
        // The recorders are filled by the builders' buttons and outlive the scene, so they are
        // emptied for each row. The money is set again as well, so no row starts from what another
        // has left.
        hired.clear();
        improved = false;
        PlayerAssetManagement::Instance().PlayerMoney = 5000;
        Open(row.step);
        game().Run(row.seconds);
        row.check(*this);
    }
}

TEST_F(LearnGameTest, TheStartRaisesTheMoneyAfterASecondAndSendsTheHeroToTheFirstThought) {
    const struct {
        int money;
        int after;
    } rows[] = {{500, 10000}, {50000, 50000}};
    // The start raises the money to 10000 if it is lower and leaves a larger amount alone: 500
    // becomes 10000, 50000 stays.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.money);
        PlayerAssetManagement::Instance().PlayerMoney = row.money;
        Open("");
        // The two runs enclose the first second: at 0.9 the money is untouched and at 1.1 it has
        // been raised.
        game().Run(0.9);
        EXPECT_EQ(PlayerAssetManagement::Instance().PlayerMoney, row.money) << "never set to 1 on the way";
        game().Run(0.2);
        EXPECT_EQ(PlayerAssetManagement::Instance().PlayerMoney, row.after);
        // The clock stands at 4.9 seconds here and at 5.1 after the next run, so the change to the
        // thought scene falls at about five seconds.
        game().Run(3.8);
        EXPECT_EQ(lp::SceneManager::ActiveSceneName(), "HomeScene");
        game().Run(0.2);
        EXPECT_EQ(lp::SceneManager::ActiveSceneName(), "CharacterThoughtsScene_1");
        EXPECT_EQ(Step(), "Step_CharacterThoughtsScene_1");
        EXPECT_TRUE(Sent("Step_CharacterThoughtsScene_1"));
    }
}

TEST_F(LearnGameTest, TheRewardWatchFiresOnTheFirstChangeFromTheMoneyAtItsStart) {
    auto& assets = PlayerAssetManagement::Instance();
    assets.PlayerMoney = 700;
    Open("Step_GetReward");
    game().Run(3);
    // The game is left during the watch and opened again with other money.
    assets.PlayerMoney = 1000;
    Open("Step_GetReward");
    // Nine quiet seconds prove that the reference was taken anew. Measured against the 700 of the
    // first visit, 1000 would already count as the reward and the scene would have changed.
    game().Run(9);
    EXPECT_EQ(lp::SceneManager::ActiveSceneName(), "HomeScene") << "1000 is the new reference";
    assets.PlayerMoney = 1300;
    // The scene does not change in the moment the money does; the run leaves time for the watch to
    // notice the change and for what is shown before the thought scene.
    game().Run(5.6);
    EXPECT_EQ(lp::SceneManager::ActiveSceneName(), "CharacterThoughtsScene_2");
    EXPECT_EQ(Step(), "Step_CharacterThoughtsScene_2");
    EXPECT_TRUE(Sent("Step_CharacterThoughtsScene_2"));
}

TEST_F(LearnGameTest, TheClaimedJobQuestStartsTheWatchWithACoinBurst) {
    Open("Step_TargetPanel");
    game().Run(1.3);
    // Called directly, as the quest feature does when the reward is claimed. The step must be
    // stored and sent within the call, so leaving the game right afterwards resumes at the watch.
    LearnGameLinks::Get().LogicGetReward();
    EXPECT_EQ(Step(), "Step_GetReward");
    EXPECT_TRUE(Sent("Step_GetReward"));
    EXPECT_TRUE(game().IsActive(kOverlay));
    game().Run(1);
    EXPECT_FALSE(Sheet(kCopies + "QuestsPanel")->IsOpen());
    // The money is raised after the watch has begun, because the amount at its start is the
    // reference. Any difference will do, not a fixed reward.
    PlayerAssetManagement::Instance().PlayerMoney += 300;
    game().Run(5.6);
    EXPECT_EQ(lp::SceneManager::ActiveSceneName(), "CharacterThoughtsScene_2");
}

TEST_F(LearnGameTest, TheStudyButtonsArrowShowsFromTheSecondTapAlsoAfterARestart) {
    Open("Step_OpenSkill");
    game().Run(0.1);
    // The first tap counts but shows nothing. The count is written to the store at once, so it is
    // not lost if the game ends before the second tap.
    LearnGameLinks::Get().ClickStudyBtn();
    EXPECT_EQ(FastLearnArrowAlpha(), 0);
    EXPECT_EQ(PlayerPrefsSafe::GetString("StepsLearnGameData"), R"({"_countClickStudyBtn":1})");

    // Emptying the fields drops the count held in memory, while the stored text remains. The
    // second tap can then reach 2 only if the stored count was loaded again.
    StepsLearnGame::Instance().fields = {};  // a new process
    Open("Step_OpenSkill");
    game().Run(0.1);
    LearnGameLinks::Get().ClickStudyBtn();
    EXPECT_EQ(FastLearnArrowAlpha(), 1);
    EXPECT_EQ(PlayerPrefsSafe::GetString("StepsLearnGameData"), R"({"_countClickStudyBtn":2})");
}

// Level 2 or above ends the tutorial at any step; the level-up sheet of this scene lists nothing,
// so no arrow is shown over it (the whole-game tutorial sees the arrow on the sheet's item).
TEST_F(LearnGameTest, LevelTwoOrAboveEndsTheTutorialWithoutAnArrowOverNothing) {
    const std::string sheet = "HomePanels/NewLevelPanel/Panel/Wrapper/";
    const struct {
        int level;
        int character;
    } rows[] = {{2, 2}, {3, 3}, {2, 4}, {2, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.character);
        PlayerPrefsSafe::SetInt("CharacterId", row.character);
        // The level goes back to 1 before the scene opens; with the level of the row before, the
        // tutorial would finish on opening and the check of Step_OpenSkill would fail.
        PlayerAssetManagement::Instance().PlayerLevel = 1;
        Open("Step_OpenSkill");
        game().Run(1.3);
        EXPECT_EQ(Step(), "Step_OpenSkill");
        // The level rises in the middle of a step and nothing is called to announce it, so the
        // tutorial has to notice it by itself within a tenth of a second.
        PlayerAssetManagement::Instance().PlayerLevel = row.level;
        game().Run(0.1);
        EXPECT_EQ(Step(), "finish");
        EXPECT_TRUE(Sent("finish"));
        EXPECT_FALSE(game().IsActive(kOverlay));
        for (const char* arrow :
             {"ArrowInNewLevelPanelFood", "ArrowInNewLevelPanelTransport", "ArrowInNewLevelPanelHouse"})
            EXPECT_FALSE(game().Find(sheet + arrow)->activeSelf()) << arrow;
    }
}

TEST_F(LearnGameTest, APlayerAlreadyPastLevelOneFinishesInsteadOfStartingOver) {
    PlayerAssetManagement::Instance().PlayerLevel = 3;
    // The level is already 3 when the start routine would begin, so the check for the end must win
    // over it.
    Open("");
    // Six seconds cover both things the start would do: the raise of the money after one second
    // and the change of scene after five. Money still at 5000, below the 10000 it would be raised
    // to, shows that the first did not happen.
    game().Run(6);
    EXPECT_EQ(lp::SceneManager::ActiveSceneName(), "HomeScene") << "no first thought";
    EXPECT_EQ(Step(), "finish");
    EXPECT_EQ(PlayerAssetManagement::Instance().PlayerMoney, 5000);
}

TEST_F(LearnGameTest, TheCharacterChoosesItsQuestItsProfileBlockAndItsCategory) {
    const struct {
        int character;
        const char* quest;
        const char* block;
        int category;
    } rows[] = {{2, "quest_take_master_class_healthy_fast_food_01", "Nutrition", 1},
                {3, "quest_take_master_class_fast_walking_01", "Transportations_Mode", 2},
                {4, "quest_take_master_class_save_money_3-room_renting_01", "Housing", 6},
                {0, "quest_take_master_class_healthy_fast_food_01", "Nutrition", 1}};
    // The three answers must agree for each character, because the tutorial shows the quest,
    // points at the block and opens the category in turn. Character 0 gets the same answers as
    // character 2, so a player without a chosen character still has a way through.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.character);
        EXPECT_EQ(SLGMonitoring::MasterClassQuest(row.character), row.quest);
        EXPECT_EQ(SLGMonitoring::LifestyleBlock(row.character), row.block);
        EXPECT_EQ(SLGMonitoring::LifestyleCategory(row.character), row.category);
    }
}

TEST_F(LearnGameTest, TheHireAtTheGoToJobStepGoesOnToTheQuestsButton) {
    Open("Step_LearnModalGoToJob");
    game().Run(1);
    UserHRRecordsModel::Data job;
    job.profession_id = 2;
    // The hire is made through the job dictionary, not through the tutorial's link, so the
    // tutorial must react to the changed record itself.
    JobDictionary::Instance().ChangesUserHRRecordsData(job, 0);
    game().Run(0.1);
    // The overlay covers the pause: the vacancies are closed at once, while the quests button
    // appears only after three seconds.
    EXPECT_TRUE(game().IsActive(kOverlay));
    EXPECT_FALSE(game().IsActive("HomePanels/VacanciesPanel"));
    EXPECT_FALSE(game().IsActive(kGoals)) << "three seconds first";
    game().Run(3);
    EXPECT_TRUE(game().IsActive(kGoals));
    EXPECT_EQ(Step(), "Step_TargetBtn");
    // An extra call from the job feature changes nothing.
    LearnGameLinks::Get().LogicHideLearnModalGoToJob();
    // The step has already moved on, so the late call must not send the player back or start the
    // wait again.
    EXPECT_EQ(Step(), "Step_TargetBtn");
}

// Closing a copy must not leave the player without a next move. The tutorial steps back to the
// highlight that opened it, and stores that earlier step, so a restart at this point resumes there
// too.
TEST_F(LearnGameTest, ACopyClosedByThePlayerLeadsBackToItsHighlight) {
    const struct {
        const char* step;
        double seconds;  // until the copy is open
        const char* copy;
        const char* shown;
        const char* stepAfter;
    } rows[] = {
        {"Step_SLGJobOrVacancies", 0.5, "VacanciesPanel", "HomeSceneBtns/Footer/ActivityBlock/Work",
         "Step_SLGJob"},
        {"Step_TargetPanel", 1.3, "QuestsPanel", "HomeSceneBtns/Content/Buttons/Goals", "Step_TargetBtn"},
        {"Step_TargetPanel2", 0.5, "QuestsPanel", "HomeSceneBtns/Content/Buttons/Goals", "Step_TargetBtn2"},
        {"Step_OpenProfile", 0.5, "ProfilePlayerPanel", "PanelArrows/ArrowProfile",
         "Step_ShowArrowToProfile"},
        {"Step_OpenSkill", 1.3, "SkillPanel", "", "Step_OpenProfile"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.step);
        Open(row.step);
        game().Run(row.seconds);
        // This step resumes at the highlighted button, not in the panel, so its copy has to be
        // opened with a tap before it can be closed.
        if (std::string(row.step) == "Step_TargetPanel2") {
            ASSERT_TRUE(game().Tap(kGoals));
            game().Run(0.5);
        }
        ASSERT_TRUE(Sheet(kCopies + row.copy)->IsOpen());
        // The sheet is closed directly, as the player's own gesture or button would do, without
        // going through the tutorial. The tutorial has one second to notice it and react.
        Sheet(kCopies + row.copy)->ClosePanel();
        game().Run(1);
        EXPECT_EQ(Step(), row.stepAfter);
        if (*row.shown != '\0') {
            EXPECT_TRUE(game().IsActive("LearnGameCanvas/" + std::string(row.shown)));
        } else {
            EXPECT_TRUE(Sheet(kCopies + "ProfilePlayerPanel")->IsOpen()) << "back at the profile";
        }
    }
}

TEST_F(LearnGameTest, WithoutAProfileCopyTheProfileStepHandsTheHomeScreenBack) {
    // An empty builder replaces the one from SetUp, so the panel has none of the blocks the
    // tutorial points at. It must be registered before Open, which builds the panels.
    HomePanelRegistry::Register(HomePanelNames::ProfilePlayerPanel, [](const HomePanelContext&) {});
    Open("Step_ShowArrowToProfile");
    game().Run(0.5);
    // The tap goes through the highlighted player header, so the step moves on to the profile and
    // then finds nothing to show there. It has to remove its own overlay, or the overlay would
    // block the home screen.
    ASSERT_TRUE(game().Tap(kOverlay + "/Header/Player"));
    EXPECT_FALSE(game().IsActive(kOverlay)) << "nothing blocks the home screen";
    EXPECT_FALSE(game().IsActive(kCopies + "ProfilePlayerPanel"));
    EXPECT_EQ(Step(), "Step_OpenProfile");
    // With the overlay gone the tutorial is not over: it still watches the level, and reaching 2
    // finishes it as in any other step.
    PlayerAssetManagement::Instance().PlayerLevel = 2;
    game().Run(0.1);
    EXPECT_EQ(Step(), "finish") << "the level still ends it";
}

TEST_F(LearnGameTest, TheEntriesDoNothingOnceTheSceneIsGone) {
    Open("Step_TargetPanel");
    game().Run(0.1);
    // The links are shared and can still be called after the home scene has gone, so the
    // tutorial's entries must notice that their objects no longer exist.
    game().LoadScene("Survivors");
    LearnGameLinks::Get().LogicGetReward();
    LearnGameLinks::Get().CloseProfileOpenSkill(1);
    EXPECT_EQ(Step(), "Step_TargetPanel");
    // The records were last cleared in Open, before the home scene was built. Neither the resumed
    // step nor the two late calls may have sent anything.
    EXPECT_TRUE(clientside.empty());
}

}  // namespace
