// The skill panel's card states from the player's level and trainings, and the self-development
// popup: which training each block shows, a hidden block coming back, and the badge.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ConvertTime.h"
#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "core/LearnGameLinks.h"
#include "core/PlayerPrefsSafe.h"
#include "core/StartCoroutinesConst.h"
#include "development/HelpSkill.h"
#include "development/LoadLifestyles.h"
#include "development/LogicProgressPanel.h"
#include "development/MClassLoad.h"
#include "development/MClassOpenPanel.h"
#include "development/MasterClassPanelBuilder.h"
#include "development/OpenSkillPanel.h"
#include "development/ProgressPanelBuilder.h"
#include "development/ProgressPanelContent.h"
#include "development/SkillDirectory.h"
#include "development/SkillLoad.h"
#include "development/SkillLoadUser.h"
#include "development/SkillPanelBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Assets.h"
#include "platform/services/IClock.h"
#include "platform/services/MemoryFiles.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/EducationDirectory.h"
#include "player/LifeStylesDictionary.h"
#include "player/MClassCharacterIdDirectory.h"
#include "player/OpenNewLevelPanel.h"
#include "player/PlayerAssetManagement.h"
#include "player/ProgressPanel.h"
#include "tests/core/KitWorld.h"

namespace {

using Kind = ProgressBlockState::Kind;

// Holds a player on character 2 at level 2 whose one training is lifestyle 1, finished and in use.
// Tests change the shared dictionaries through Put and then look either at the state the logic
// returns or at the cards built from it.
class SkillPanels : public ::testing::Test {
 protected:
    // The asset root, the file store and the clock are set before the catalogues are applied,
    // because with no server answer both catalogues are read from files.
    void SetUp() override {
        lp::Assets::SetRoot(LIFEPATH_ASSETS_DIR);
        lp::Services::SetFiles(std::make_shared<lp::MemoryFiles>());
        // A fixed moment makes the seconds left of a study exact, so times, fills and prices can
        // be compared with plain numbers.
        clock = std::make_shared<lp::ManualClock>(*lp::DateTime::FromParts(2026, 5, 4, 12, 0, 0));
        lp::Services::SetClock(clock);
        PlayerPrefsSafe::SetInt("CharacterId", 2);
        PlayerPrefsSafe::SetString("Language", "en");
        EducationDirectory::Instance().UserEducationData.emplace();
        SkillLoadUser::IsLoadingData = true;
        PlayerAssetManagement::Instance().PlayerLevel = 2;
        LoadLifestyles().Apply(std::nullopt);
        SkillLoad::Apply(2, std::nullopt);
        Put(Finished(1, 1));
    }

    // A finished training carries "+" in both marks instead of a moment. The category follows from
    // the id, four to each: lifestyle 4 gives 1 and lifestyle 5 gives 2.
    SkillTraningModel::Data Finished(int lifestyleId, int active) {
        SkillTraningModel::Data training;
        training.lifestyle_id = lifestyleId;
        training.category_id = (lifestyleId - 1) / 4 + 1;
        training.active = active;
        training.training_begin = training.training_end = "+";
        return training;
    }
    // Starts from a finished record and clears its end, which is what makes it running. The length
    // is in minutes but the age in seconds: Running(2, 15, 10) has 14 min 50 s to go.
    SkillTraningModel::Data Running(int lifestyleId, int studyMinutes, double ago) {
        SkillTraningModel::Data training = Finished(lifestyleId, 0);
        training.study_time = studyMinutes;
        training.training_end = "";
        training.training_begin = ConvertTime::MomentText(clock->Now().AddSeconds(-ago));
        return training;
    }
    // Keyed by lifestyle, so a later Put for the same id takes the place of the earlier one; that
    // is how a test moves a skill from running to finished.
    void Put(const SkillTraningModel::Data& training) {
        LifeStylesDictionary::Instance().TrainingUserSkill.Set(training.lifestyle_id, training);
    }

    // Keeps the shell in the fixture, because Shown and Pressable find the cards through its list.
    // Call it before either of them; the returned panel is null if the builder added no
    // OpenSkillPanel.
    OpenSkillPanel* BuildPanel() {
        lp::GameObject* canvas = lp::GameObject::Create("Canvas");
        canvas->AddComponent<lp::RectTransform>()->Stretch();
        shell = MakeHomePanelShell(canvas, HomePanelNames::SkillPanel);
        HomePanelContext context;
        context.shell = shell;
        context.home.homePanels = canvas;
        BuildSkillPanel(context);
        world.Frame();
        return shell.panel->GetComponent<OpenSkillPanel>();
    }
    // Looks at the whole chain of parents, so false can mean that the part is missing, is switched
    // off itself, or sits under something hidden.
    bool Shown(int lifestyleId, const std::string& part) {
        lp::GameObject* object = shell.list->Find("Skill_" + std::to_string(lifestyleId) + "/" + part);
        return object && object->activeInHierarchy();
    }
    // Demands a button that exists, is visible and takes presses. A false result does not say
    // which of the three failed, so tests add Shown where the difference matters.
    bool Pressable(int lifestyleId, const std::string& button) {
        lp::GameObject* object =
            shell.list->Find("Skill_" + std::to_string(lifestyleId) + "/Buttons/" + button);
        return object && object->activeInHierarchy() && object->GetComponent<lp::Button>()->interactable();
    }

    kit::KitWorld world;
    std::shared_ptr<lp::ManualClock> clock;
    HomePanelShell shell;
};

// Takes one built panel through the states in turn. The cards do not follow the dictionaries by
// themselves here: each change is followed by UpdateDataInCategory and a frame before the next
// check.
TEST_F(SkillPanels, EachCardShowsItsStateFromTheLevelAndTheTrainings) {
    OpenSkillPanel* panel = BuildPanel();
    ASSERT_NE(panel, nullptr);
    // Nutrition for character 2 at level 2: fast food active; home cooking and healthy food open;
    // restaurants at level 9.
    panel->OpenSkillPanels(1);
    world.Frame();
    EXPECT_TRUE(Shown(1, "SelectedElement"));
    EXPECT_FALSE(Shown(1, "Buttons/SelectBtn"));
    EXPECT_TRUE(Pressable(2, "StudyBtn"));
    EXPECT_TRUE(Shown(2, "HelpStudyRedIcon"));
    EXPECT_TRUE(Pressable(3, "StudyBtn"));
    EXPECT_FALSE(Pressable(4, "StudyBtn"));
    EXPECT_TRUE(Shown(4, "RedCircle"));
    // The player's level is wrapped in the red tags when it is below the needed one, here 2 of 9.
    EXPECT_EQ(shell.list->Find("Skill_4/LevelProgress")->GetComponent<lp::Text>()->text(),
              OpenSkillPanel::StartRedTag + "2" + OpenSkillPanel::EndRedTag + " / 9");
    // With the level reached, the same text comes without tags, even though 2 is above the needed
    // 1.
    EXPECT_EQ(shell.list->Find("Skill_2/LevelProgress")->GetComponent<lp::Text>()->text(), "2 / 1");

    // Home cooking runs: its own card shows the study state, the others are blocked.
    Put(Running(2, 15, 10));
    panel->UpdateDataInCategory();
    world.Frame();
    EXPECT_TRUE(Shown(2, "StudyStateBlock"));
    EXPECT_FALSE(Shown(2, "Buttons/StudyBtn"));
    EXPECT_TRUE(Pressable(2, "FastLearnedBtn"));
    // Level 9 is what card 4 needs, so from here the level can no longer be the reason its buttons
    // stay blocked.
    PlayerAssetManagement::Instance().PlayerLevel = 9;
    panel->UpdateDataInCategory();
    world.Frame();
    EXPECT_FALSE(Pressable(4, "StudyBtn")) << "blocked while another study runs";
    EXPECT_FALSE(Pressable(4, "FastLearnedBtn"));

    // Finished: the select button, and Improved while the skill has no master classes.
    Put(Finished(2, 0));
    panel->UpdateDataInCategory();
    world.Frame();
    EXPECT_TRUE(Pressable(2, "SelectBtn"));
    EXPECT_FALSE(Shown(2, "Buttons/StudyBtn"));
    EXPECT_TRUE(Shown(2, "Improved"));
    EXPECT_FALSE(Shown(2, "Buttons/ImprovementBtn"));
    // One master class for skill 2, opening at level 1 and so within the player's reach, is enough
    // to swap the Improved mark for the improvement button and its hint icon.
    MClassCharModel::Data level;
    level.mclass_level_id = 201;
    level.lifestyle_id = 2;
    level.opens_character_level_id = 1;
    // The outer key is the character id, and indexing creates that character's table if it has
    // none; the inner key is the master class level.
    MClassCharacterIdDirectory::Instance().MClassCharacterId[2].Set(201, level);
    panel->UpdateDataInCategory();
    world.Frame();
    EXPECT_TRUE(Shown(2, "Buttons/ImprovementBtn"));
    EXPECT_TRUE(Shown(2, "Buttons/ImprovementBtn/HelpImprovementRedIcon"));

    // Hidden, the panel keeps its cards as they were.
    shell.panel->SetActive(false);
    Put(Running(3, 30, 1));
    panel->UpdateDataInCategory();
    shell.panel->SetActive(true);
    EXPECT_FALSE(Shown(3, "StudyStateBlock"));
}

TEST_F(SkillPanels, TheLevelUpSheetListsTheCharactersSkillsWithTheirPropertyIcons) {
    BuildPanel();
    const auto& links = OpenNewLevelPanel::Links::Get();
    // The result is optional, so a character without a skill table, such as 7, gives no value and
    // not an empty list.
    const auto skills = links.Skills(2);
    ASSERT_TRUE(skills.has_value());
    EXPECT_EQ(skills->size(), 24u);
    EXPECT_FALSE(links.Skills(7).has_value());
    EXPECT_EQ(links.PropertyIcon(1), "HomeScene/PropertyType/property_type_1");
    EXPECT_EQ(links.PropertyIcon(7), "") << "type 7 has no picture";
}

// Walks down the order of preference: a running study wins, then an open skill not yet studied,
// then the closed one with the lowest level, then nothing.
TEST_F(SkillPanels, TheSkillBlockShowsTheRunningThenTheNextThenTheLowestClosedSkill) {
    Put(Running(2, 10, 600 - 90));  // 90 s to go
    ProgressBlockState running = LogicProgressPanel::Skill();
    EXPECT_EQ(running.kind, Kind::Running);
    EXPECT_EQ(running.id, 2);
    EXPECT_EQ(running.time, ConvertTime::Convert(90));
    // Of the 600 s of study 510 have passed, so the bar stands at 0.85.
    EXPECT_NEAR(running.fill, 510.0 / 600.0, 1e-3);
    // 90 s hold one whole minute, and the price adds one to it: 1 + 1 = 2.
    EXPECT_EQ(running.price, 2);
    EXPECT_EQ(running.name, "\"Home cooking\"");

    // With zero minutes the share of time passed has no divisor, so the fill has to be settled
    // without dividing.
    Put(Running(2, 0, 5));
    EXPECT_FLOAT_EQ(LogicProgressPanel::Skill().fill, 1.0f) << "a study of no length is full";

    // Clearing drops lifestyle 1 as well. It is put back as finished so that 2 is the first skill
    // left to study.
    LifeStylesDictionary::Instance().TrainingUserSkill.Clear();
    Put(Finished(1, 1));
    ProgressBlockState next = LogicProgressPanel::Skill();
    EXPECT_EQ(next.kind, Kind::Available);
    EXPECT_EQ(next.id, 2);
    EXPECT_EQ(next.categoryId, 1);

    // Every skill open at level 2 taken: the lowest closed one.
    for (const auto& [id, row] : *SkillDirectory::Instance().GetCharacterIdSkillData())
        if (row.character_level_id <= 2) Put(Finished(id, 0));
    ProgressBlockState closed = LogicProgressPanel::Skill();
    EXPECT_EQ(closed.kind, Kind::Closed);
    // Levels 1 and 2 are used up, so the next one, 3, is reported. A closed skill's name comes
    // bare, while the running one above is in quotes.
    EXPECT_EQ(closed.level, 3);
    EXPECT_EQ(closed.name, "Running");

    // Once each row of the character's table has a finished training, no skill is left to run,
    // open or wait for.
    for (const auto& [id, row] : *SkillDirectory::Instance().GetCharacterIdSkillData()) Put(Finished(id, 0));
    EXPECT_EQ(LogicProgressPanel::Skill().kind, Kind::Nothing);
    // For character 0 the directory hands back a null table, which the block has to accept. Code
    // that dereferences the table, as the loops above do, must come before this line.
    PlayerPrefsSafe::SetInt("CharacterId", 0);
    EXPECT_EQ(LogicProgressPanel::Skill().kind, Kind::Nothing) << "no table for the character";
}

TEST_F(SkillPanels, TheEducationBlockShowsTheLowestClosedProgramWithItsLevel) {
    ResponseEductionModel::Data program;
    program.eprogram_id = 5;
    program.efaculty_name_en = "Law";
    program.etype_name_en = "college";
    // Level 7 is above the player's 2, which makes this program closed; being the only one, it is
    // also the lowest.
    program.opens_character_level_id = 7;
    EducationDirectory::Instance().EducationData.Set(5, program);
    const ProgressBlockState state = LogicProgressPanel::Education();
    EXPECT_EQ(state.kind, Kind::Closed);
    EXPECT_EQ(state.level, 7);
    // The faculty is quoted and the type follows in brackets without a space. Both parts come from
    // the English fields, matching the language chosen in SetUp.
    EXPECT_EQ(state.name, "\"Law\"(college)");
}

TEST_F(SkillPanels, TheBadgeCountsBusyTracksOutOfThoseWithSomethingToDo) {
    // The third state keeps its default kind, which counts as neither busy nor something to do.
    ProgressBlockState running, available, nothing;
    running.kind = Kind::Running;
    available.kind = Kind::Available;
    struct Case {
        ProgressBlockState education, skill, masterClass;
        const char* text;
        const char* icon;
    };
    // Running adds to both numbers, Available to the total alone: a running education and an
    // available skill make 1/2. The icon name is joined in track order, "active" for a running
    // track and "translucent" for an available one, and a track with nothing adds no part.
    for (const Case& c : {Case{running, available, nothing, "1/2", "education_active_skill_translucent_icon"},
                          Case{nothing, nothing, nothing, "0/0", "icon"},
                          Case{running, running, available, "2/3",
                               "education_active_skill_active_mclass_translucent_icon"}}) {
        SCOPED_TRACE(c.icon);
        const auto badge = LogicProgressPanel::BadgeOf(c.education, c.skill, c.masterClass);
        EXPECT_EQ(std::to_string(badge.busy) + "/" + std::to_string(badge.total), c.text);
        EXPECT_EQ(badge.icon, c.icon);
    }
}

TEST_F(SkillPanels, AHiddenSkillBlockComesBackOnceItHasSomethingToShow) {
    lp::GameObject::Create("Routines")->AddComponent<StartCoroutinesConst>();
    // A program the player's level has not opened: the education block shows it throughout.
    ResponseEductionModel::Data program;
    program.eprogram_id = 5;
    program.opens_character_level_id = 7;
    EducationDirectory::Instance().EducationData.Set(5, program);
    lp::GameObject* popup = lp::GameObject::Create("ProgressPanel");
    popup->AddComponent<lp::RectTransform>()->Stretch();
    popup->AddComponent<ProgressPanel>();
    HomePanelContext context;
    context.home.progressPanel = popup;
    BuildProgressPanelContent(context);
    auto* content = popup->GetComponent<ProgressPanelContent>();
    ASSERT_NE(content, nullptr);
    lp::GameObject* block = popup->Find("Window/SortBlock/SkillBlock");
    ASSERT_NE(block, nullptr);
    auto* box = popup->Find("Window/SortBlock")->GetComponent<lp::RectTransform>();
    // Copied while both blocks still have something to show, before the first Rebuild call below,
    // so it can serve as the size to return to.
    const lp::Vector2 fullSize = box->sizeDelta();

    // Finishing the whole table leaves the skill block with the state Nothing, the case in which
    // Rebuild hides it and shrinks the box.
    for (const auto& [id, row] : *SkillDirectory::Instance().GetCharacterIdSkillData()) Put(Finished(id, 0));
    content->Rebuild();
    EXPECT_FALSE(block->activeSelf());
    EXPECT_EQ(box->sizeDelta(),
              (lp::Vector2{ProgressPanelContent::_whiteSortblock, ProgressPanelContent::_heightSortblock}));

    // With only lifestyle 1 finished, a skill open at the player's level is available again, and
    // the same content object must undo the hiding.
    LifeStylesDictionary::Instance().TrainingUserSkill.Clear();
    Put(Finished(1, 1));
    content->Rebuild();
    EXPECT_TRUE(block->activeSelf());
    EXPECT_TRUE(popup->Find("Window/SortBlock/SkillBlock/StartBlock")->activeSelf());
    // The comparison with the full size makes sense only with both blocks on, so the test stops
    // here if the education block has gone.
    ASSERT_TRUE(popup->Find("Window/SortBlock/EducationBlock")->activeSelf());
    EXPECT_EQ(box->sizeDelta(), fullSize) << "the box grows back with the block";
}

}  // namespace

namespace {

// An empty name, a slash or backslash, or ".." gives an empty path, so no name can lead out of the
// folder. Digits, hyphens and underscores pass unchanged behind the folder prefix.
TEST(SkillIcons, ANameFromTheServerStaysInTheIconsFolder) {
    for (const char* bad : {"", "../secret", "a/b", "..", "x\\y"})
        EXPECT_EQ(OpenSkillPanel::LifestyleIcon(bad), "") << bad;
    EXPECT_EQ(OpenSkillPanel::LifestyleIcon("3-room_renting"), "HomeScene/LifestyleIcons/3-room_renting");
}

}  // namespace

namespace {

TEST_F(SkillPanels, TheQuestGuidancePointsAtTheButtonOfTheQuestsKind) {
    lp::GameObject::Create("Host")->AddComponent<StartCoroutinesConst>();
    OpenSkillPanel* panel = BuildPanel();
    ASSERT_NE(panel, nullptr);
    HelpSkill* help = panel->_openHelpSkill.get();
    ASSERT_NE(help, nullptr);
    const char* const buttons[] = {"StudyBtn", "SelectBtn", "ImprovementBtn"};
    // Joins the names of all buttons whose arrow is on. Two arrows at once would read
    // "StudyBtnSelectBtn" and fail the comparison, while an empty string means that none is on.
    auto pointed = [&](int lifestyleId) {
        std::string shown;
        for (const char* button : buttons) {
            lp::GameObject* arrow = shell.list->Find("Skill_" + std::to_string(lifestyleId) + "/Buttons/" +
                                                     button + "/" + HelpSkill::IndexArrowImageBlock);
            if (arrow && arrow->activeSelf()) shown += button;
        }
        return shown;
    };

    struct Case {
        const char* what;
        bool finished;  // home cooking (2) studied and not in use
        int target;
        const char* kind;
        const char* arrow;  // "" none
    };
    const Case cases[] = {
        {"learn", false, 2, "learn_skill", "StudyBtn"},
        {"activate a studied skill", true, 2, "activate_skill", "SelectBtn"},
        {"activate a skill not studied yet", false, 2, "activate_skill", "StudyBtn"},
        {"a kind without a button", false, 2, "get_job", ""},
        {"no target", false, 0, "learn_skill", ""},
    };
    // Each case first removes the training of skill 2 and ends by hiding the panel, so neither the
    // study state nor the target leaks into the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LifeStylesDictionary::Instance().TrainingUserSkill.Remove(2);
        if (c.finished) Put(Finished(2, 0));
        // The target is handed over before the panel opens, since the opening below is what starts
        // the guidance.
        help->ChangesFindSkill(c.target, c.kind);
        panel->OpenSkillPanels(1);
        // The arrow must be absent at 1.2 s and present at 1.6 s after opening. A change to the
        // scroll time that moves it out of this window breaks the test.
        world.Run(1.2);
        EXPECT_EQ(pointed(2), "") << "the list scrolls first";
        world.Run(0.4);
        EXPECT_EQ(pointed(2), c.arrow);
        shell.panel->SetActive(false);
        // Zero is also the value that stands for no target in the last case, so reopening the
        // panel later points at nothing.
        EXPECT_EQ(help->_findSkill, 0) << "a hidden panel forgets its target";
    }
}

}  // namespace

namespace {

// The tutorial's copies of the skill and master-class panels beside the home screen's panel: the
// tutorial opens the skill copy on a category; a skill's improve button opens the master-class
// copy (guided) and the home screen's panel and hands on; the copy's study taps are counted by
// the tutorial, and its rows carry the unseen fast-learning arrow.
TEST_F(SkillPanels, TheTutorialsCopiesLeadFromASkillToItsMasterClass) {
    // The links are shared by the whole process and Get returns a reference to them. This copy by
    // value keeps what was there before the test puts in its own callbacks.
    const LearnGameLinks saved = LearnGameLinks::Get();
    int closed = 0;
    int studyTaps = 0;
    LearnGameLinks::Get().CloseSkillOpenMasterClass = [&] { ++closed; };
    LearnGameLinks::Get().ClickStudyBtn = [&] { ++studyTaps; };
    MClassLoad::LoadMockMClassCharacterId();

    lp::GameObject* canvas = lp::GameObject::Create("Canvas");
    canvas->AddComponent<lp::RectTransform>()->Stretch();
    lp::GameObject* home = lp::GameObject::Create("HomePanels", canvas);
    HomePanelContext real{MakeHomePanelShell(home, HomePanelNames::MasterClassPanel), {}, false};
    real.home.homePanels = home;
    BuildMasterClassPanel(real);
    lp::GameObject* learn = lp::GameObject::Create("LearnHomePanels", canvas);
    HomePanelContext copy;
    copy.isLearn = true;
    copy.home.homePanels = learn;
    const HomePanelShell skillCopy = MakeHomePanelShell(learn, HomePanelNames::SkillPanel);
    const HomePanelShell masterCopy = MakeHomePanelShell(learn, HomePanelNames::MasterClassPanel);
    copy.shell = skillCopy;
    BuildSkillPanel(copy);
    // One context serves both copies: only the shell is swapped, while the parent and the learn
    // mark stay.
    copy.shell = masterCopy;
    BuildMasterClassPanel(copy);
    world.Run(0.5);
    EXPECT_EQ(OpenSkillPanel::Instance(), nullptr) << "copies never register";
    // The home screen's master-class panel was built too, so the instance need not be null here;
    // it just must not be the copy.
    EXPECT_NE(MClassOpenPanel::Instance.get(), masterCopy.panel->GetComponent<MClassOpenPanel>());

    LearnGameLinks::Get().OpenSkillCopy(1);
    world.Frame();
    ASSERT_TRUE(skillCopy.panel->activeSelf());
    lp::GameObject* improve = skillCopy.list->Find("Skill_1/Buttons/ImprovementBtn");
    ASSERT_NE(improve, nullptr);
    // Pressing improve has three effects that are checked next: the tutorial's callback runs once,
    // the guided copy opens, and the home screen's own panel opens beside it.
    improve->GetComponent<lp::Button>()->Invoke();
    world.Frame();
    EXPECT_EQ(closed, 1);
    ASSERT_TRUE(masterCopy.panel->activeSelf());
    EXPECT_TRUE(real.shell.panel->activeSelf());
    lp::GameObject* first = masterCopy.list->Find("MasterClass_201");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeSelf());
    // The second card exists in the copy but is switched off; a missing one would fail on the
    // dereference.
    EXPECT_FALSE(masterCopy.list->Find("MasterClass_202")->activeSelf()) << "guided: the first card only";
    EXPECT_NE(real.shell.list->Find("MasterClass_202"), nullptr);
    EXPECT_EQ(real.shell.list->Find("MasterClass_201/FastLearnBtn/ArrowFastLearnBtn"), nullptr);

    lp::GameObject* arrow = first->Find("FastLearnBtn/ArrowFastLearnBtn");
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->activeSelf());
    // The arrow is active yet fully transparent, so it can be found and switched without being
    // seen.
    EXPECT_EQ(arrow->GetComponent<lp::CanvasGroup>()->alpha(), 0.0f);
    for (int tap = 0; tap < 2; ++tap) {
        // The button is looked up anew for each tap because the frame after a tap may change the
        // card. If it is gone, no tap happens and the count below fails.
        if (lp::GameObject* study = masterCopy.list->Find("MasterClass_201/StudyBtn"))
            study->GetComponent<lp::Button>()->Invoke();
        world.Frame();
    }
    EXPECT_EQ(studyTaps, 2);
    // The callbacks hold references to this function's counters, so they must be out of the shared
    // links before it returns.
    LearnGameLinks::Get() = saved;
    // The instance is static and would otherwise outlive this test and point the next one at its
    // panel.
    MClassOpenPanel::Instance.reset();
}

}  // namespace
