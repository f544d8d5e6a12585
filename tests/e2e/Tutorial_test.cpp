// The first-steps tutorial played by taps on the booted game against the in-process stand-in
// server: a new life from the father's first dialogue to the home scene, the starting money, the
// first thought, the janitor hired through the tutorial's vacancies, the job quest's reward booked
// by the server, the second and third thoughts, the master-class quest, the profile, a skill and
// its master class, studied to its end and level 2 and "finish", for each character; each step
// reaches the server in the client-side data of "setUser"; a restart resumes at the stored step;
// a life wiped partway through leaves nothing of the tutorial to the next life in the process.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/ExtensionChangesCurrencyInLocalizationText.h"
#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/HomePanels.h"
#include "core/LearnGameLinks.h"
#include "core/MoveArrow.h"
#include "core/OpenPopupAnimation.h"
#include "core/PlayerPrefsSafe.h"
#include "core/SliderPanel.h"
#include "goals/QuestsDirectory.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Culture.h"
#include "platform/services/IClock.h"
#include "platform/services/Localization.h"
#include "platform/services/Services.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTree.h"
#include "player/ExitFromAccountUser.h"
#include "player/JobDictionary.h"
#include "player/LifeStylesDictionary.h"
#include "player/MClassCharacterIdDirectory.h"
#include "player/NewLevelBtnUI.h"
#include "player/OpenNewLevelPanel.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "server/Db.h"
#include "server/GameServer.h"
#include "story/AssetControl.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ResumedPlayer.h"
#include "tests/support/RunTask.h"
#include "tests/support/TutorialCharacters.h"

namespace {

const std::string kOverlay = "LearnGameCanvas/StepsLearnGame";
const std::string kButtons = "LearnGameCanvas/HomeSceneBtns/";
const std::string kWork = kButtons + "Footer/ActivityBlock/Work/BtnActiveImage";
const std::string kGoals = kButtons + "Content/Buttons/Goals";
const std::string kList = "/" + HomePanelShell::kListPath;
const std::string kCopyVacancies =
    "LearnHomePanels/VacanciesPanel" + kList + "/VacanciesContent/CompanyContent";
const std::string kVacancies = "HomePanels/VacanciesPanel" + kList + "/VacanciesContent/CompanyContent";
const std::string kModal = "HomePanels/VacanciesPanel/Panel/Wrapper/GoToWorkConfirmModal";
const std::string kCopyCards = "LearnHomePanels/QuestsPanel" + kList + "/QuestCards";
const std::string kMenu = "HomeCanvas/MenuBtnBurger";

// A player whose life reached the home scene with the starting capital, at the given step.
std::string StartNewLifeAtHome(lp::GameHarness& game, const std::string& step, int characterId = 2,
                               const std::vector<int>& activeLifestyles = {}) {
    lp::GameHarness::GameOptions options;
    options.backend = lp::GameHarness::Backend::InProcessServer;
    game.PrepareGame(options);
    lp::testing::ResumedPlayer player;
    player.money = 10000;
    player.health = 100;
    player.level = 1;
    player.characterId = characterId;
    const std::string id = lp::testing::SeedResumedPlayer(game, player);
    for (int lifestyle : activeLifestyles)
        for (const char* method : {"startUserSkill", "completeUserSkill", "setUserSkillActive"})
            game.server().HandleBody("uid=" + id + "&method=" + method +
                                     "&lifestyle_id=" + std::to_string(lifestyle));
    auto stored =
        GetDataJsonFormatInPlayerPrefs::GetDataInFileOneElement<PlayerAssetManagement::SavePlayerAsset>(
            PlayerConst::PLAYER_ASSETS_DATA);
    stored->_clientsideData = R"({"DefaultScene":"HomeScene","MemoryLastStep":")" + step + "\"}";
    GetDataJsonFormatInPlayerPrefs::SaveDataOneElement(PlayerConst::PLAYER_ASSETS_DATA, *stored);
    PlayerPrefsSafe::SetString(PlayerConst::MEMORY_LAST_STEP, step);
    game.StartGame();
    EXPECT_TRUE(game.RunUntilScene("HomeScene"));
    return id;
}

// The device's clock, on which a master class studies, moving with play time; the server reads
// the same moments.
class PlayClock : public lp::IClock {
 public:
    lp::DateTime Now() const override { return start_.AddSeconds(lp::Time::time()); }
    std::chrono::system_clock::time_point ServerNow() const {
        return std::chrono::system_clock::from_time_t(1'800'000'000) +
               std::chrono::milliseconds(static_cast<long long>(lp::Time::time() * 1000));
    }

 private:
    lp::DateTime start_ = *lp::DateTime::FromParts(2027, 1, 15, 9, 0, 0);
};

lp::GameObject* FindDeep(lp::GameObject* root, const std::string& name) {
    for (lp::GameObject* child : root ? root->children() : std::vector<lp::GameObject*>{}) {
        if (child->name() == name) return child;
        if (lp::GameObject* found = FindDeep(child, name)) return found;
    }
    return nullptr;
}

std::string PathOf(const lp::GameObject* object) {
    std::string path = object->name();
    for (const lp::GameObject* up = object->parent(); up; up = up->parent()) path = up->name() + "/" + path;
    return path;
}

bool IsUnder(const lp::GameObject* object, const lp::GameObject* root) {
    for (const lp::GameObject* at = object; at; at = at->parent())
        if (at == root) return true;
    return false;
}

float Area(const lp::Rect& rect) { return std::max(0.0f, rect.width) * std::max(0.0f, rect.height); }

lp::Rect Intersect(const lp::Rect& a, const lp::Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Every guidance arrow shown now (the bouncing arrows and the panels' "IndexArrowImageBlock"s)
// shows to the player: what it draws lies on the screen and is not clipped away by a mask above
// it. An arrow faded out whole draws nothing and is not counted. Returns how many arrows draw.
int ExpectShownArrowsVisible(lp::GameHarness& game, const std::string& where) {
    lp::UiTree::Layout();
    std::vector<lp::GameObject*> arrows;
    for (MoveArrow* arrow : lp::FindObjectsOfType<MoveArrow>())
        if (arrow->gameObject()->activeInHierarchy()) arrows.push_back(arrow->gameObject());
    game.engine().ForEachLoadedObject([&arrows](lp::GameObject& object) {
        if (object.name() == "IndexArrowImageBlock" && object.activeInHierarchy()) arrows.push_back(&object);
        return true;
    });
    const lp::Vector2 size = game.engine().screenSize();
    const lp::Rect screen{0, 0, size.x, size.y};
    int drawn = 0;
    for (const lp::GameObject* arrow : arrows) {
        float whole = 0, seen = 0;
        for (const lp::DrawItem& item : lp::UiTree::Items()) {
            if (item.alpha <= 0.01f || !IsUnder(item.object, arrow)) continue;
            whole += Area(item.screenRect);
            lp::Rect visible = Intersect(item.screenRect, screen);
            if (item.clipped) visible = Intersect(visible, item.clip);
            seen += Area(visible);
        }
        if (whole <= 0) continue;
        ++drawn;
        EXPECT_GE(seen, whole * 0.9f)
            << where << ": the arrow " << PathOf(arrow) << " is clipped or off the screen (" << seen << " of "
            << whole << " px shown)";
    }
    return drawn;
}

using lp::testing::kTutorialCharacters;
using lp::testing::TutorialCharacter;

// A new device's lives played by taps, each from the father's first dialogue through the tutorial.
class TutorialPlay {
 public:
    // How far a life follows the tutorial: the janitor hired, the job quest's reward and the
    // thoughts after it, or its end at level 2.
    enum class Stage { Job, JobQuest, End };

    explicit TutorialPlay(const TutorialCharacter& character) : character_(&character) {}
    // The life's job, assets and step are process-wide: the next test starts from none of them.
    ~TutorialPlay() {
        JobDictionary::Instance().DeleteJobData();
        PlayerAssetManagement::Instance().ClearMemory();
        PlayerAssetManagement::Instance().ClientsideDataObject({});
    }

    // One life on a new device, from its first start to the tutorial's end.
    void Play() {
        ASSERT_NO_FATAL_FAILURE(Boot());
        ASSERT_NO_FATAL_FAILURE(Live(Stage::End));
    }

    // A new device started to the father's first dialogue.
    void Boot() {
        lp::GameHarness::GameOptions options;
        options.backend = lp::GameHarness::Backend::InProcessServer;
        game.PrepareGame(options);
        // A new device: nothing of an earlier life stays in the process.
        ASSERT_TRUE(lptest::RunTask(game.engine(), ExitFromAccountUser().ExitFromAccount())->done);
        PlayerAssetManagement::Instance().ClientsideDataObject({});
        auto clock = std::make_shared<PlayClock>();
        lp::Services::SetClock(clock);
        game.server().SetClock([clock] { return clock->ServerNow(); });
        game.StartGame();
        ASSERT_TRUE(game.RunUntilScene("DialogueWithTheFather_1", 5));
    }

    // From the father's first dialogue, the character chosen, to the home scene and through the
    // tutorial up to the stage.
    void Live(Stage until) {
        Continue("DialogueWithTheFather_2");
        Continue("ChoosingTheAppearanceScene");
        Continue("CharacterSelectionScene");
        game.Run(2);
        for (int i = 0; i < character_->arrowTaps; ++i) {
            ASSERT_TRUE(game.Tap("Canvas/RigthArrow"));
            game.Run(0.5);
        }
        ASSERT_TRUE(game.Tap("Canvas/NextButton"));
        ASSERT_TRUE(game.RunUntilScene("DialogueWithTheFather_3", 5));
        ASSERT_EQ(PlayerPrefsSafe::GetInt(PlayerConst::CHARACTER_ID), character_->id);
        EXPECT_EQ(PlayerAssetManagement::Instance().PlayerMoney, 10000) << "the starting capital";
        Continue("DialogueWithTheFather_4");
        Continue("HomeScene");
        uid = PlayerPrefsSafe::GetString(PlayerConst::PLAYER_UID);
        ASSERT_FALSE(uid.empty());
        ASSERT_NO_FATAL_FAILURE(TakeTheJob());
        if (until == Stage::Job) return;
        ASSERT_NO_FATAL_FAILURE(TheJobQuest());
        if (until == Stage::JobQuest) return;
        ASSERT_NO_FATAL_FAILURE(TheMasterClass());
    }

    // The life ends in a bankruptcy and the father's second chance is turned down: the account is
    // wiped and the next life, of the given character, begins with the father's first dialogue.
    void StartAgain(const TutorialCharacter& next) {
        PlayerAssetManagement::Instance().SetMoney(0, true);
        ASSERT_TRUE(game.RunUntilScene("DialogueWithTheFather_5", 3));
        game.Run(2.5);
        ASSERT_TRUE(game.Tap("Canvas/ButtonsBlock/StartAgainButton"));
        ASSERT_TRUE(game.RunUntilScene("DialogueWithTheFather_1", 10));
        character_ = &next;
    }

    std::string Step() { return PlayerPrefsSafe::GetString(PlayerConst::MEMORY_LAST_STEP); }

    lp::GameHarness game{lp::GameHarness::Quiet(0.1)};
    std::string uid;

 private:
    std::string ServerStep() {
        auto query = game.server().db().Query("SELECT clientside_data FROM users WHERE uid = ?", uid);
        return query.Step() && !query.IsNull(0) ? query.Text(0) : std::string();
    }
    bool ServerHolds(const std::string& step) {
        return ServerStep().find("\"MemoryLastStep\":\"" + step + "\"") != std::string::npos;
    }
    // A tap as the player makes it: on a control whose centre lies on the screen, not clipped by
    // its list's mask nor under anything else.
    void Press(const std::string& path) {
        lp::GameObject* object = game.Find(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->activeInHierarchy()) << path;
        lp::Vector2 centre;
        ASSERT_TRUE(game.ScreenCentre(path, centre)) << path;
        const lp::Vector2 size = game.engine().screenSize();
        ASSERT_TRUE(centre.x >= 0 && centre.y >= 0 && centre.x <= size.x && centre.y <= size.y)
            << path << " lies off the screen at " << centre.x << ", " << centre.y;
        ASSERT_TRUE(game.Tap(path)) << path << " is clipped or under something else";
    }
    // The highlight of the quests button lies on the real button, with the real one's badge drawn
    // the same at the same place.
    void ExpectCopyCoversTheQuestsButton() {
        lp::UiTree::Layout();
        const auto screenRect = [this](const std::string& path) {
            lp::Vector2 corners[4];
            game.Find(path)->GetComponent<lp::RectTransform>()->GetWorldCorners(corners);
            const lp::Canvas* root = nullptr;
            for (lp::GameObject* at = game.Find(path); at; at = at->parent())
                if (auto* canvas = at->GetComponent<lp::Canvas>()) root = canvas;
            const lp::Vector2 lo = root->WorldToScreen(corners[0]), hi = root->WorldToScreen(corners[2]);
            return lp::Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        };
        const std::string real = "HomeCanvas/Footer/scene_quests";
        ASSERT_TRUE(game.IsActive(real + "/MarkerQuests/Badge")) << "the new life has quests to take";
        ASSERT_TRUE(game.IsActive(kGoals + "/Badge"));
        for (const auto& [copy, original] :
             {std::pair{kGoals, real}, std::pair{kGoals + "/Badge", real + "/MarkerQuests/Badge"}}) {
            const lp::Rect a = screenRect(copy), b = screenRect(original);
            EXPECT_NEAR(a.x, b.x, 0.5f) << copy;
            EXPECT_NEAR(a.y, b.y, 0.5f) << copy;
            EXPECT_NEAR(a.width, b.width, 0.5f) << copy;
            EXPECT_NEAR(a.height, b.height, 0.5f) << copy;
        }
        EXPECT_EQ(game.TextOf(kGoals + "/Badge/Value"), game.TextOf(real + "/MarkerQuests/Badge/Value"));
        // Drawn over the copy, and nothing of the copy's over the badge.
        const auto& items = lp::UiTree::Items();
        int copyAt = -1, badgeAt = -1;
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            if (items[i].object == game.Find(kGoals)) copyAt = i;
            if (items[i].object == game.Find(kGoals + "/Badge")) badgeAt = i;
        }
        EXPECT_GT(badgeAt, copyAt);
        EXPECT_GE(copyAt, 0);
    }
    // The arrows shown now show whole; at least the given number of them.
    void ExpectArrows(const std::string& where, int atLeast = 1) {
        EXPECT_GE(ExpectShownArrowsVisible(game, where), atLeast) << where << ": an arrow points the way";
    }
    void Continue(const std::string& next) {
        game.Run(2.5);
        ASSERT_TRUE(game.Tap("Canvas/Button"));
        ASSERT_TRUE(game.RunUntilScene(next, 2));
    }

    // The start's coins, the first thought, the janitor hired through the tutorial's vacancies and
    // the home screen's confirmation.
    void TakeTheJob() {
        // The starting coins count the money counter up from before the capital.
        auto* counters = game.Find("HomeCanvas")->GetComponent<AssetControl>();
        ASSERT_NE(counters, nullptr);
        const auto shown = [this] { return game.TextOf("HomeCanvas/Assets/Money/CountValue"); };
        game.Run(0.5);
        EXPECT_EQ(shown(), counters->MoneyText(1));
        game.Run(1.5);
        EXPECT_NE(shown(), counters->MoneyText(1)) << "counting";
        EXPECT_NE(shown(), counters->MoneyText(10000)) << "counting";
        game.Run(2.5);
        EXPECT_EQ(shown(), counters->MoneyText(10000));
        EXPECT_TRUE(game.IsActive(kOverlay));
        ASSERT_TRUE(game.RunUntilScene("CharacterThoughtsScene_1", 4));
        EXPECT_EQ(PlayerAssetManagement::Instance().PlayerMoney, 10000) << "the capital is not granted twice";
        EXPECT_TRUE(ServerHolds("Step_CharacterThoughtsScene_1"));
        Continue("HomeScene");
        EXPECT_EQ(Step(), "Step_SLGJob");
        game.Run(6);  // the connection and the catalogues
        EXPECT_TRUE(ServerHolds("Step_SLGJob"));
        // The menu's gear is no way around the overlay.
        EXPECT_FALSE(game.Tap(kMenu)) << "the overlay lies above the gear";
        game.Run(0.5);
        EXPECT_FALSE(game.IsActive("HomeCanvas/MenuBtnClose")) << "the menu stays closed";
        ExpectArrows("the work button");
        ASSERT_TRUE(game.Tap(kWork));
        game.Run(1);
        EXPECT_EQ(Step(), "Step_SLGJobOrVacancies");
        ASSERT_TRUE(game.IsActive("LearnHomePanels/VacanciesPanel"));
        std::vector<std::string> rows;
        for (lp::GameObject* row : game.Find(kCopyVacancies)->children())
            if (row->activeSelf() && row->name().starts_with("Vacancy_")) rows.push_back(row->name());
        ASSERT_EQ(rows.size(), 2u) << "two vacancies, the first locked";
        Press(kCopyVacancies + "/" + rows[1] + "/BtnGetAJob");
        EXPECT_EQ(Step(), "Step_LearnModalGoToJob");
        EXPECT_FALSE(game.IsActive("LearnHomePanels/VacanciesPanel"));
        game.Run(1.5);
        EXPECT_TRUE(game.Find(kModal)->GetComponent<OpenPopupAnimation>()->IsOpenInfo());
        EXPECT_TRUE(game.IsActive(kModal + "/Content/ArrowGoToJob"));
        ExpectArrows("the go-to-work confirmation");
        EXPECT_FALSE(game.Find(kModal + "/CloseButton")->GetComponent<lp::Button>()->interactable());
        ASSERT_TRUE(game.Tap(kModal + "/ConfirmButton"));
        game.Run(1);
        ASSERT_NE(JobDictionary::Instance().CurrentRecord(), nullptr) << "hired";
        EXPECT_FALSE(game.IsActive("HomePanels/JobPanel")) << "the job sheet stays closed";
        EXPECT_TRUE(game.Find(kModal + "/CloseButton")->GetComponent<lp::Button>()->interactable());
        game.Run(3.5);
    }

    // The job quest's reward booked by the server and applied, then the second and third thoughts.
    void TheJobQuest() {
        EXPECT_EQ(Step(), "Step_TargetBtn");
        ExpectArrows("the quests button");
        ExpectCopyCoversTheQuestsButton();
        ASSERT_TRUE(game.Tap(kGoals));
        game.Run(1.5);
        EXPECT_EQ(Step(), "Step_TargetPanel");
        const std::string card = kCopyCards + "/quest_get_job_janitor";
        ASSERT_TRUE(game.IsActive(card));
        ASSERT_TRUE(game.IsActive(card + "/PickupBtn")) << "the hire completed the quest";
        const int money = PlayerAssetManagement::Instance().PlayerMoney;
        Press(card + "/PickupBtn");
        game.Run(0.5);
        EXPECT_EQ(Step(), "Step_GetReward");
        ASSERT_TRUE(game.RunUntilScene("CharacterThoughtsScene_2", 15));
        EXPECT_GT(PlayerAssetManagement::Instance().PlayerMoney, money);
        EXPECT_TRUE(ServerHolds("Step_CharacterThoughtsScene_2"));
        Continue("CharacterThoughtsScene_3");
        Continue("HomeScene");
        EXPECT_EQ(Step(), "Step_TargetBtn2");
    }

    // The master-class quest, the profile, the character's lifestyle block, its skill and its
    // master class, studied without fast learning until level 2 ends the tutorial.
    void TheMasterClass() {
        game.Run(1);
        ASSERT_TRUE(game.Tap(kGoals));
        game.Run(1);
        EXPECT_EQ(Step(), "Step_TargetPanel2");
        const std::string quest = kCopyCards + "/" + character_->quest;
        ASSERT_TRUE(game.IsActive(quest));
        // The card names the job quest as the one it follows, not as a task of its own.
        const QuestsModel::Data* jobQuest = QuestsDirectory::Instance().QuestsData.Find(1);
        ASSERT_NE(jobQuest, nullptr);
        EXPECT_EQ(
            game.TextOf(quest + "/DescriptionT"),
            lp::Services::Localization().Format("TargetsPanel", "quest_follows", jobQuest->quest_name_en));
        Press(quest + "/StartBtn");
        game.Run(1);
        EXPECT_EQ(Step(), "Step_ShowArrowToProfile");
        EXPECT_TRUE(game.IsActive("LearnGameCanvas/PanelArrows/ArrowProfile"));
        ExpectArrows("the profile button");
        ASSERT_TRUE(game.Tap(kOverlay + "/Header/Player"));
        EXPECT_EQ(Step(), "Step_OpenProfile");

        const std::string block = std::string("LearnHomePanels/ProfilePlayerPanel/Panel/Wrapper/Content/") +
                                  "LifestyleBlock/" + character_->block;
        game.Run(1);
        ASSERT_TRUE(game.IsActive(block + "/IndexArrowImageBlock"))
            << "the character's lifestyle is pointed at";
        ExpectArrows("the profile's lifestyle block");
        ASSERT_TRUE(game.Tap(block + "/BlockImage"));
        game.Run(1);
        EXPECT_EQ(Step(), "Step_OpenSkill");
        const std::string improve =
            "LearnHomePanels/SkillPanel" + kList + "/" + character_->skill + "/Buttons/ImprovementBtn";
        ASSERT_TRUE(game.IsActive(improve));
        // The copy brings the card into view and points at its improve button.
        game.Run(1.5);
        EXPECT_TRUE(game.IsActive(improve + "/IndexArrowImageBlock")) << "the improve button is pointed at";
        ExpectArrows("the skill copy");
        Press(improve);
        game.Run(1.5);
        EXPECT_FALSE(game.IsActive("LearnHomePanels/SkillPanel"));
        ASSERT_TRUE(game.IsActive("LearnHomePanels/MasterClassPanel"));

        // The quest's own master class is the one the copy offers, open at level 1.
        const MClassCharModel::Data* row = nullptr;
        if (const auto* classes = MClassCharacterIdDirectory::Instance().GetMClassCurrentCharacterId())
            for (const auto& [id, candidate] : *classes)
                if (candidate.mclass_level_acronym == character_->masterClass) row = &candidate;
        ASSERT_NE(row, nullptr) << character_->masterClass;
        const std::string card = "LearnHomePanels/MasterClassPanel" + kList + "/MasterClass_" +
                                 std::to_string(row->mclass_level_id);
        ASSERT_TRUE(game.IsActive(card)) << card;
        lp::GameObject* study = game.Find(card)->Find("StudyBtn");
        ASSERT_NE(study, nullptr);
        ASSERT_TRUE(study->GetComponent<lp::Button>()->IsInteractable()) << "the class opens at level 1";
        Press(PathOf(study));
        const double studied = lp::Time::time();
        game.Run(0.5);
        EXPECT_EQ(PlayerPrefsSafe::GetString("StepsLearnGameData"), R"({"_countClickStudyBtn":1})");
        EXPECT_EQ(PlayerAssetManagement::Instance().PlayerLevel, 1) << "level 2 waits for the class";

        // Level 2 comes with the class's end, in the store and on the server.
        const double classTime = row->study_time * 60;
        while (Step() != "finish" && lp::Time::time() - studied < classTime + 60) game.Run(1);
        const double played = lp::Time::time() - studied;
        ASSERT_EQ(Step(), "finish");
        EXPECT_LE(played, classTime + 2) << "the tutorial holds no longer than its master class";
        // The training's start is kept to the whole second.
        EXPECT_GE(played, classTime - 1) << "level 2 comes with the class's end";
        EXPECT_EQ(PlayerAssetManagement::Instance().PlayerLevel, 2);
        game.Run(0.5);
        EXPECT_TRUE(ServerHolds("finish"));
        EXPECT_FALSE(game.IsActive(kOverlay));
        // The character's arrow sits on the level-up sheet's item of its lifestyle's category.
        ASSERT_TRUE(OpenNewLevelPanel::Instance);
        const NewLevelBtnUI* item =
            OpenNewLevelPanel::Instance->ItemOfLifestyleCategory(character_->category);
        ASSERT_NE(item, nullptr) << "level 2 opens an item of category " << character_->category;
        ASSERT_TRUE(item->Icon);
        EXPECT_EQ(item->Icon->sprite(), character_->levelUpIcon);
        EXPECT_TRUE(item->gameObject()->activeInHierarchy());
        lp::GameObject* arrow = FindDeep(game.Find("HomePanels/NewLevelPanel"), character_->levelUpArrow);
        ASSERT_NE(arrow, nullptr);
        EXPECT_TRUE(arrow->activeInHierarchy());
        // Above the item, beside the strip's mask, and moving with the strip.
        game.Run(0.1);
        // (The items share one name: compared by their rects, in the sheet's world.)
        lp::UiTree::Layout();
        const auto centre = [](const lp::GameObject* object) {
            lp::Vector2 corners[4];
            object->GetComponent<lp::RectTransform>()->GetWorldCorners(corners);
            return (corners[0] + corners[2]) / 2;
        };
        const lp::Vector2 itemCentre = centre(item->gameObject()), arrowCentre = centre(arrow);
        EXPECT_NEAR(arrowCentre.x, itemCentre.x, 0.01f) << "over its item";
        EXPECT_GT(arrowCentre.y, itemCentre.y) << "above its item";
        ExpectArrows("the level-up sheet");
        EXPECT_TRUE(game.Tap(kMenu)) << "the gear is above the home screen again";
    }

    const TutorialCharacter* character_;
};

TEST(TutorialE2E, EachCharactersNewLifeIsLedFromTheStartingMoneyToLevelTwo) {
    for (const TutorialCharacter& character : kTutorialCharacters) {
        SCOPED_TRACE(character.id);
        TutorialPlay play(character);
        play.Play();
    }
}

// A life wiped partway through the tutorial, or after its end, leaves nothing of the tutorial to
// the next life in the same process: that life starts it at its first step (the starting coins)
// and is led through it to level 2, with the study taps counted from none.
TEST(TutorialE2E, TheNextLifeInTheProcessStartsTheTutorialAtItsFirstStep) {
    using Stage = TutorialPlay::Stage;
    const struct {
        Stage until;
        int first, next;  // the characters of the two lives
    } rows[] = {{Stage::Job, 2, 2}, {Stage::JobQuest, 3, 2}, {Stage::End, 4, 3}};
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.until));
        TutorialPlay play(*lp::testing::FindTutorialCharacter(row.first));
        ASSERT_NO_FATAL_FAILURE(play.Boot());
        ASSERT_NO_FATAL_FAILURE(play.Live(row.until));
        const std::string wiped = play.uid;
        ASSERT_FALSE(play.Step().empty());
        ASSERT_NO_FATAL_FAILURE(play.StartAgain(*lp::testing::FindTutorialCharacter(row.next)));
        EXPECT_EQ(play.Step(), "") << "the wipe took the step";
        ASSERT_NO_FATAL_FAILURE(play.Live(Stage::End));
        EXPECT_NE(play.uid, wiped) << "a new account";
    }
}

TEST(TutorialRestartE2E, ARestartResumesAtTheStoredStep) {
    const struct {
        const char* step;
        const char* shown;  // "" when a scene opens instead
        const char* scene;
    } rows[] = {{"Step_SLGJob", "LearnGameCanvas/HomeSceneBtns/Footer/ActivityBlock/Work", "HomeScene"},
                {"Step_TargetPanel2", "LearnGameCanvas/HomeSceneBtns/Content/Buttons/Goals", "HomeScene"},
                {"Step_CharacterThoughtsScene_3", "", "CharacterThoughtsScene_3"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.step);
        lp::GameHarness restarted{lp::GameHarness::Quiet(0.1)};
        ASSERT_FALSE(StartNewLifeAtHome(restarted, row.step).empty());
        ASSERT_TRUE(restarted.RunUntilScene(row.scene, 3));
        restarted.Run(1);
        if (*row.shown != '\0') {
            EXPECT_TRUE(restarted.IsActive(row.shown));
        }
    }
}

// The game closed at the skill step and started again: the tutorial leads through its profile
// copy, which it has not drawn in this run, to the skill copy, whose header sums up the player's
// active lifestyles all the same, and points at the card it asks for.
TEST(TutorialRestartE2E, ARestartAtTheSkillStepShowsTheLifestylesTotalsAndTheCard) {
    for (const TutorialCharacter& character : kTutorialCharacters) {
        SCOPED_TRACE(character.id);
        lp::GameHarness restarted{lp::GameHarness::Quiet(0.1)};
        const int lifestyle = std::stoi(std::string(character.skill).substr(std::string("Skill_").size()));
        ASSERT_FALSE(StartNewLifeAtHome(restarted, "Step_OpenSkill", character.id, {lifestyle}).empty());
        restarted.Run(4);
        EXPECT_EQ(PlayerPrefsSafe::GetString(PlayerConst::MEMORY_LAST_STEP), "Step_OpenSkill");
        const std::string skill = "LearnHomePanels/SkillPanel" + kList;
        ASSERT_TRUE(restarted.IsActive(skill + "/" + character.skill)) << "the skill copy is open on it";
        EXPECT_FALSE(restarted.IsActive("LearnHomePanels/ProfilePlayerPanel"));

        // What the active lifestyles give, from the catalogue (a new life has no master class or
        // property adding to them).
        float life = 0, time = 0;
        int money = 0, active = 0;
        const LifeStylesDictionary& lifestyles = LifeStylesDictionary::Instance();
        for (const auto& [id, training] : lifestyles.TrainingUserSkill) {
            const auto* row = lifestyles.AllLifestylesDictionary.Find(training.lifestyle_id);
            if (training.active != 1 || row == nullptr) continue;
            ++active;
            life += row->lifestyle_health;
            time += row->lifestyle_free_time;
            money += row->lifestyle_money;
        }
        ASSERT_GT(active, 0) << "the life has its starting lifestyles";
        ASSERT_TRUE(life != 0 || time != 0 || money != 0);
        const auto& culture = lp::Culture::Current();
        EXPECT_EQ(restarted.TextOf(skill + "/Header/TotalMoney"),
                  ExtensionChangesCurrencyInLocalizationText::LocAddAcronym(money));
        EXPECT_EQ(restarted.TextOf(skill + "/Header/TotalTime"), culture.FormatFloat(time));
        EXPECT_EQ(restarted.TextOf(skill + "/Header/TotalLife"), culture.FormatFloat(life));

        EXPECT_TRUE(restarted.IsActive(skill + "/" + character.skill +
                                       "/Buttons/ImprovementBtn/IndexArrowImageBlock"));
        EXPECT_GE(ExpectShownArrowsVisible(restarted, "the resumed skill copy"), 1);
        EXPECT_TRUE(restarted.Tap(skill + "/" + character.skill + "/Buttons/ImprovementBtn"));
        restarted.Run(1.5);
        EXPECT_TRUE(restarted.IsActive("LearnHomePanels/MasterClassPanel"));
        JobDictionary::Instance().DeleteJobData();
        PlayerAssetManagement::Instance().ClearMemory();
        PlayerAssetManagement::Instance().ClientsideDataObject({});
    }
}

}  // namespace
