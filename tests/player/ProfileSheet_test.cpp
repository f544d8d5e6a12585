// The player's own profile sheet, built as the home scene builds it: the best achievement per
// category, the lifestyle lines and totals, the portrait's fallbacks, the flag stored once, the
// hint circles and the nickname editor.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/ConvertTime.h"
#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "core/LearnGameLinks.h"
#include "core/PlayerPrefsSafe.h"
#include "development/ControllerHelpRedCircle.h"
#include "development/EventClickToSkillCategory.h"
#include "development/ProfilePanelBuilder.h"
#include "development/SkillDirectory.h"
#include "goals/AchievementsDirectory.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "platform/time/Spawn.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/JobDictionary.h"
#include "player/LifeStylesDictionary.h"
#include "player/MClassCharacterIdDirectory.h"
#include "player/PPPlayerEvents.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "player/PlayerLinks.h"
#include "player/ProfileSheetControls.h"
#include "tests/core/KitWorld.h"

namespace {

// The acronym becomes the drawn cell's name, so category 5 is looked for as "cat5". Repeating 'I'
// gives right Roman numerals only for stages 1 to 3, and stage 0 gives an empty string. The stage
// must not be negative, because the cast to size_t would ask for an enormous string.
AchievementsModel::Data Achievement(int id, int category, int stage) {
    AchievementsModel::Data a;
    a.achievement_id = id;
    a.acategory_id = category;
    a.acategory_acronym = "cat" + std::to_string(category);
    // A path in place of a file name, so that each drawn cell also checks that such names are
    // turned away.
    a.acategory_icon_name = "../secret";
    a.achievement_stage = stage;
    a.achievement_stage_roman = std::string(static_cast<std::size_t>(stage), 'I');
    a.achievement_name_en = "A" + std::to_string(id);
    return a;
}

// All three languages share one name, which keeps the expected titles independent of the language
// in use.
ResponseLifestylesModel::Data Lifestyle(int id, int category, int money, float health, float freeTime) {
    ResponseLifestylesModel::Data row;
    row.lifestyle_id = id;
    row.lifestyle_acronym = "style" + std::to_string(id);
    row.icon_name = "fast_food";
    row.lifestyle_category_id = category;
    row.lifestyle_money = money;
    row.lifestyle_health = health;
    row.lifestyle_free_time = freeTime;
    row.lifestyle_name_ru = row.lifestyle_name_en = row.lifestyle_name_pt = "Style " + std::to_string(id);
    return row;
}

// Begin and end are marked by text: "+" for reached, empty for not. Begun without ended is a skill
// being learnt, both together a finished one. Whether a finished lifestyle is in force is a
// separate matter, decided by active.
SkillTraningModel::Data Training(int lifestyleId, int category, bool begun, bool ended, int active = 0) {
    SkillTraningModel::Data t;
    t.lifestyle_id = lifestyleId;
    t.category_id = category;
    t.active = active;
    t.training_begin = begun ? "+" : "";
    t.training_end = ended ? "+" : "";
    return t;
}

// Builds the real profile panel under a bare canvas for each test and reads the result back
// through object paths. The helpers turn missing objects into values, so a wrong path fails a
// comparison instead of dereferencing null.
class ProfileSheet : public ::testing::Test {
 protected:
    // The name and character are stored before the panel is built, so nothing in it can start from
    // a blank player. A failed ASSERT here makes gtest skip the test body, which is why the tests
    // use sheet without checking it. Character 2 matters to the hint circles, whose data is filed
    // under that number.
    void SetUp() override {
        PlayerPrefsSafe::SetString(PlayerConst::PLAYER_NAME, "Hero");
        PlayerPrefsSafe::SetString(PlayerConst::CHARACTER_IMAGE_NAME, "appearance_euroman");
        PlayerPrefsSafe::SetInt(PlayerConst::CHARACTER_ID, 2);
        canvas = lp::GameObject::Create("Canvas");
        canvas->AddComponent<lp::RectTransform>()->Stretch();
        shell = MakeHomePanelShell(canvas, HomePanelNames::ProfilePlayerPanel);
        HomePanelContext context;
        context.shell = shell;
        context.home.homePanels = canvas;
        BuildProfilePanel(context);
        sheet = shell.panel->GetComponent<PPPlayerEvents>();
        editor = shell.panel->GetComponent<EditProfileName>();
        ASSERT_NE(sheet, nullptr);
        ASSERT_EQ(PPPlayerEvents::Instance(), sheet);
    }

    // Paths start below the content node. The result is null when nothing matches, which the three
    // readers below allow for but direct callers do not.
    lp::GameObject* At(std::string_view path) const {
        return shell.panel->Find(std::string("Panel/Wrapper/Content/") + std::string(path));
    }
    std::string TextAt(std::string_view path) const {
        lp::GameObject* object = At(path);
        auto* text = object ? object->GetComponent<lp::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // Reads the object's own active flag. A missing object counts as hidden too.
    bool Shown(std::string_view path) const {
        lp::GameObject* object = At(path);
        return object != nullptr && object->activeSelf();
    }
    std::string SpriteAt(std::string_view path) const {
        lp::GameObject* object = At(path);
        auto* image = object ? object->GetComponent<lp::Image>() : nullptr;
        return image ? image->sprite() : "<none>";
    }
    // Empty slots are skipped, so the names can be fewer than the entries in the list.
    std::vector<std::string> CellNames() const {
        std::vector<std::string> names;
        for (const auto& cell : sheet->_createAllAchievemetns)
            if (cell) names.push_back(cell->name());
        return names;
    }
    // Data and profile are both optional and must be created before they are filled. Status 1
    // marks an accepted answer, and the profile itself keeps its defaults.
    static UserProfileModel Record(std::vector<AchievementsModel::Data> achievements) {
        UserProfileModel record;
        record.status = 1;
        record.data.emplace();
        record.data->profile.emplace();
        record.data->achievements = std::move(achievements);
        return record;
    }

    // Declared first, so it is constructed before the members below and destroyed after them.
    kit::KitWorld world;
    lp::GameObject* canvas = nullptr;
    HomePanelShell shell;
    PPPlayerEvents* sheet = nullptr;
    EditProfileName* editor = nullptr;
};

TEST_F(ProfileSheet, ShowsTheBestStageOfEachCategoryHighestFirst) {
    struct Case {
        const char* name;
        std::vector<AchievementsModel::Data> rows;
        std::vector<std::string> cells;  // in order; none: the "nothing yet" text
        std::vector<std::string> stages;
    };
    // In the first case only stage 3 is left of category 5. In the second, category 1 leads with
    // stage 3, categories 4 and 9 tie at stage 2 and keep the order in which they came, and
    // category 7 drops out at stage 0.
    const Case cases[] = {
        {"stages 1, 3, 2 of one category",
         {Achievement(1, 5, 1), Achievement(2, 5, 3), Achievement(3, 5, 2)},
         {"cat5"},
         {"III"}},
        {"a category at stage 0 is left out, ties keep the first met",
         {Achievement(1, 7, 0), Achievement(2, 4, 2), Achievement(3, 9, 2), Achievement(4, 1, 3)},
         {"cat1", "cat4", "cat9"},
         {"III", "II", "II"}},
        {"only stage 0", {Achievement(1, 7, 0)}, {}, {}},
        {"none", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases draw on the same sheet, so each call must also remove the cells of the one
        // before: the third case has to end with none although the second drew three.
        sheet->AchievementsPlayer(Record(c.rows));
        EXPECT_EQ(CellNames(), c.cells);
        // Bounded by both lists, because a wrong cell count has already been reported above and
        // must not lead to reading past the end.
        for (std::size_t i = 0; i < c.stages.size() && i < sheet->_createAllAchievemetns.size(); ++i) {
            lp::GameObject* cell = sheet->_createAllAchievemetns[i].get();
            EXPECT_EQ(cell->Find("StageImage/Value")->GetComponent<lp::Text>()->text(), c.stages[i]);
            EXPECT_TRUE(cell->Find("IconInfo")->activeSelf());
            // An icon name that is no plain file name never becomes a path.
            EXPECT_EQ(cell->Find("IconInfo")->GetComponent<lp::Image>()->sprite(), "");
        }
        // Exactly one of the two blocks may be visible: the text when there are no cells, the
        // scroll area otherwise.
        const bool none = c.cells.empty();
        EXPECT_EQ(Shown("Content2/AllElements/NoDataText"), none);
        EXPECT_EQ(Shown("Content2/AllElements/ScrollBlock"), !none);
    }
}

TEST_F(ProfileSheet, TheOfflineProfileDrawsLifestylesHidesZeroLinesAndTakesHeldAchievements) {
    auto& lifestyles = LifeStylesDictionary::Instance();
    lifestyles.AllLifestylesDictionary.Set(1, Lifestyle(1, 1, -50, 0.0f, 0.5f));
    lifestyles.AllLifestylesDictionary.Set(5, Lifestyle(5, 2, 0, 0.0f, 0.0f));
    // Lifestyle 9 would cancel lifestyle 1 exactly, +50 against -50 money and -0.5 against 0.5
    // time. It is finished but not active, so the total must stay at -50; counting it by mistake
    // would give 0 and hide the money line.
    lifestyles.AllLifestylesDictionary.Set(9, Lifestyle(9, 3, 50, 0.0f, -0.5f));
    lifestyles.TrainingUserSkill.Set(1, Training(1, 1, true, true, 1));
    lifestyles.TrainingUserSkill.Set(5, Training(5, 2, true, true, 1));
    lifestyles.TrainingUserSkill.Set(9, Training(9, 3, true, true, 0));
    PlayerAssetManagement::Instance().PlayerMoney = 1234567;
    auto& achievements = AchievementsDirectory::Instance();
    achievements.AllAchievements.Set(2, Achievement(2, 3, 2));
    // The held entry is left blank because only its key matters here: category and stage come from
    // the catalogue row with the same id.
    achievements.UserAchievements.Set(2, {});

    sheet->UpdateProfileInLocalData();
    EXPECT_EQ(TextAt("Head/NameBlock/NameText"), "Hero");
    EXPECT_EQ(TextAt("Content1/InfoBlocks/Nutrition/TitleText"), "Style 1");
    // Lifestyle 1 has no health effect, so its Life line is hidden while Money and Time remain.
    // Lifestyle 5 is zero throughout and loses all three lines.
    EXPECT_FALSE(Shown("Content1/InfoBlocks/Nutrition/DataBlock/Life"));
    EXPECT_TRUE(Shown("Content1/InfoBlocks/Nutrition/DataBlock/Money"));
    EXPECT_TRUE(Shown("Content1/InfoBlocks/Nutrition/DataBlock/Time"));
    for (const char* line : {"Life", "Time", "Money"})
        EXPECT_FALSE(Shown(std::string("Content1/InfoBlocks/Transportations_Mode/DataBlock/") + line))
            << line;
    // The inactive lifestyle is not in force: its category keeps its drawing.
    EXPECT_EQ(TextAt("Content1/InfoBlocks/Sleep_Schedule/TitleText"), "");
    EXPECT_FALSE(Shown("Content1/TotalRow/TotalDataBlock/Life"));
    EXPECT_TRUE(Shown("Content1/TotalRow/TotalDataBlock/Money"));
    EXPECT_EQ(TextAt("Content1/TotalRow/TotalDataBlock/Money/CountText"), "-50");
    EXPECT_EQ(SpriteAt("LifestyleBlock/Nutrition/BlockImage"),
              "HomeScene/ProfilePanel/LifestyleIcons/fast_food");
    EXPECT_EQ(sheet->TotalMoneyValue(), -50);
    const std::string money = TextAt("Head/TotalMoney/Value");
    // Searching backwards from position 0 can only match at the start, so a result of 0 means that
    // the text begins with the money tag.
    EXPECT_EQ(money.rfind(PPPlayerEvents::kMoneyTag, 0), 0u) << money;
    EXPECT_EQ(TextAt("Head/TotalWealth/Value"), money);
    EXPECT_EQ(CellNames(), std::vector<std::string>{"cat3"});

    // A held achievement without its catalogue row keeps the previous drawing (logged).
    achievements.UserAchievements.Set(99, {});
    PlayerPrefsSafe::SetString(PlayerConst::PLAYER_NAME, "Renamed");
    // The stored name is now "Renamed", so seeing "Hero" afterwards shows that the whole redraw
    // was given up and not just the achievements.
    sheet->UpdateProfileInLocalData();
    EXPECT_EQ(TextAt("Head/NameBlock/NameText"), "Hero");
}

TEST_F(ProfileSheet, ThePortraitFallsBackToTheDefaultLookThenToNoIcon) {
    struct Case {
        const char* profession;
        const char* look;
        const char* sprite;
    };
    const std::string folder = "HomeScene/VacanciesPanel/Professions/";
    // The two parts fall back separately. An empty or unknown profession gives the default folder
    // with the look kept, and an unknown look gives not_icon. Names that hold path steps, as in
    // the last row, end at the same fallbacks and never reach the sprite path.
    const Case cases[] = {
        {"profession_janitor", "appearance_euroman_icon", "profession_janitor/appearance_euroman_icon"},
        {"", "appearance_euroman_icon", "default/appearance_euroman_icon"},
        {"no_such_job", "appearance_euroman_icon", "default/appearance_euroman_icon"},
        {"", "nobody_icon", "default/not_icon"},
        {"..", "../../x", "default/not_icon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.profession) + " " + c.look);
        UserProfileModel::Profile profile;
        profile.profession_acronym = c.profession;
        profile.appearance_icon_name = c.look;
        // Called directly with a made-up profile, so no request or stored name plays a part in the
        // portrait.
        sheet->RenderProfileData(profile, Record({}));
        EXPECT_EQ(SpriteAt("Head/AvatarBlock/PlayerIcon"), folder + c.sprite);
    }
}

TEST_F(ProfileSheet, TheServersProfileDrawsOverAndStoresTheFlagOnce) {
    // The last visit is deliberately not a date; the rest of the profile must still be drawn from
    // this answer.
    const std::string answer =
        R"({"status":1,"data":{"profile":{"nickname":"Hero","money":10,"country_icon_name":"ru",)"
        R"("game_minutes":90,"last_visit":"bad"},"lifestyle":[],"achievements":[],"awards":[]}})";
    struct Case {
        std::string stored;
        std::string after;
    };
    // An empty flag and "no_flag" both count as unset and take the server's "ru". A stored "br" is
    // kept, although the picture shows the server's flag in every case.
    const Case cases[] = {{"", "ru"}, {"no_flag", "ru"}, {"br", "br"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        PlayerPrefsSafe::SetString(PlayerConst::PLAYER_FLAG, c.stored);
        // The answer has to be queued before the panel opens, as opening sends the request. Half a
        // second of world time then lets the reply arrive and be drawn.
        world.http->AnswerOnce("getUserProfile", answer);
        sheet->OpenProfilePlayerPanel();
        world.Run(0.5);
        EXPECT_EQ(PlayerPrefsSafe::GetString(PlayerConst::PLAYER_FLAG), c.after);
        EXPECT_EQ(SpriteAt("Head/AvatarBlock/Flag"), "Flags/ru");
        EXPECT_EQ(world.http->Of("getUserProfile").back().form.Get("nickname"), "Hero");
    }
    // Convert takes seconds while the server sends minutes, so 90 minutes are passed as 5400.
    EXPECT_EQ(TextAt("Head/GameMinutes/Value"), ConvertTime::Convert(90 * 60));

    // Refused or failed: the device's drawing stays.
    PlayerPrefsSafe::SetString(PlayerConst::PLAYER_NAME, "Offline");
    // The stored name was changed to one that the earlier answer did not hold. "Offline" on the
    // sheet therefore proves that it was redrawn from the device and that neither the refusal nor
    // the failed request replaced it.
    world.http->AnswerOnce("getUserProfile", R"({"status":-1})");
    sheet->OpenProfilePlayerPanel();
    world.Run(0.5);
    EXPECT_EQ(TextAt("Head/NameBlock/NameText"), "Offline");
    world.http->Fail("getUserProfile");
    sheet->OpenProfilePlayerPanel();
    world.Run(0.5);
    EXPECT_EQ(TextAt("Head/NameBlock/NameText"), "Offline");
    EXPECT_TRUE(shell.panel->activeSelf());
}

TEST_F(ProfileSheet, HintCircles) {
    // Filed under 2, the character id stored in SetUp.
    auto& skills = SkillDirectory::Instance().SkillData[2];
    auto& lifestyles = LifeStylesDictionary::Instance();
    for (int category = 1; category <= 6; ++category) {
        SkillModel::Data skill;
        // Gives the ids 1, 5, 9, 13, 17 and 21, one skill for each category. The master class
        // below uses 17, which is 5 * 4 - 3 and so belongs to category 5.
        skill.lifestyle_id = category * 4 - 3;
        skill.lifestyle_category_id = category;
        skill.character_level_id = 1;
        skills.Set(skill.lifestyle_id, skill);
        lifestyles.AllLifestylesDictionary.Set(skill.lifestyle_id,
                                               Lifestyle(skill.lifestyle_id, category, 0, 0, 0));
    }
    MClassCharModel::Data masterClass;
    masterClass.mclass_level_id = 201;
    masterClass.lifestyle_id = 17;  // category 5
    masterClass.opens_character_level_id = 1;
    MClassCharacterIdDirectory::Instance().MClassCharacterId[2].Set(201, masterClass);
    auto* circles = ControllerHelpRedCircle::Instance();
    ASSERT_NE(circles, nullptr);
    // Packs the circles of the six categories into one string, in category order, so one
    // comparison also catches a circle lit in the wrong place. 'B' exists only to expose both
    // circles showing at once, which no step expects.
    const auto state = [&] {
        std::string out;
        for (int category = 1; category <= 6; ++category) {
            const std::string block = "LifestyleBlock/" + PPPlayerEvents::GetNameCategory(category);
            const bool red = Shown(block + "/RedCircle");
            const bool yellow = Shown(block + "/YellowCircle");
            out += red && yellow ? 'B' : red ? 'R' : yellow ? 'Y' : '-';
        }
        return out;
    };

    circles->OpenProfileCategory();
    EXPECT_EQ(state(), "RRRRRR") << "nothing taken, every category open at level 1";

    // One skill in progress changes every category: its own turns yellow and the other five lose
    // their red circle, since nothing new is offered while something is being learnt.
    lifestyles.TrainingUserSkill.Set(9, Training(9, 3, true, false));
    circles->OpenProfileCategory();
    EXPECT_EQ(state(), "--Y---") << "a skill being learnt in category 3";

    // With every skill finished, no category has a skill left to offer, so any circle that remains
    // must come from the master class.
    lifestyles.TrainingUserSkill.Clear();
    for (int category = 1; category <= 6; ++category)
        lifestyles.TrainingUserSkill.Set(category * 4 - 3,
                                         Training(category * 4 - 3, category, true, true, 1));
    circles->OpenProfileCategory();
    EXPECT_EQ(state(), "----R-") << "a finished skill with an open master class";

    MCTrainingModel::Data running;
    running.mclass_level_id = 201;
    running.lifestyle_id = 17;
    // Only the beginning is marked; with no end set the master class counts as running, and its
    // category turns from red to yellow.
    running.training_begin = "+";
    MClassCharacterIdDirectory::Instance().UserMasterClass.Set(201, running);
    circles->OpenProfileCategory();
    EXPECT_EQ(state(), "----Y-") << "the master class runs";

    MClassCharacterIdDirectory::Instance().UserMasterClass.Clear();
    // The running entry is removed first, because it would keep the circle yellow. The catalogue
    // row is then changed in place to open at level 3.
    MClassCharacterIdDirectory::Instance().MClassCharacterId[2].Find(201)->opens_character_level_id = 3;
    circles->OpenProfileCategory();
    EXPECT_EQ(state(), "------") << "the master class opens above the player's level";
}

TEST_F(ProfileSheet, RenamesOnlyWhenTheServerAccepts) {
    std::vector<std::string> quests;
    auto& links = PlayerLinks::Get();
    const auto keep = links.EndQuestSystemTarget;
    // The link object is shared by the whole process and this callback refers to a local list, so
    // the previous target is kept and put back at the end.
    links.EndQuestSystemTarget = [&](const std::string& acronym) { quests.push_back(acronym); };
    std::vector<std::string> logged;
    // The listener also writes to a local list, hence its removal after the loop.
    const int listener =
        lp::Log::AddListener([&](lp::LogType, const std::string& line) { logged.push_back(line); });

    struct Case {
        const char* typed;
        std::optional<std::string> answer;  // none: the transport fails; "" no request expected
        const char* stored;
        bool inputOpen;
        const char* log;  // a line the editor logs without a snackbar, "" none
    };
    // The rows build on one another: once " Ace" is accepted, each later refusal must leave " Ace"
    // stored. The leading blank is sent and saved as typed, while a name of blanks alone is
    // refused without a request. Typing the current name closes the input and sends nothing.
    const Case cases[] = {
        {"Hero", std::string(), "Hero", false, ""},
        {"   ", std::string(), "Hero", true, "Имя не может быть пустым"},
        {" Ace", std::string(R"({"status":1})"), " Ace", false, ""},
        {"Taken", std::string(R"({"status":0})"), " Ace", true, "Имя занято или не подходит"},
        {"Bad", std::string(R"({"status":-1})"), " Ace", true,
         "Произошла ошибка. Неверные параметры запроса."},
        {"Lost", std::nullopt, " Ace", true, "ConnectionError"},
    };
    shell.panel->SetActive(true);
    world.Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        editor->OpenEdit();
        ASSERT_TRUE(editor->_inputProfileBlock->activeSelf());
        editor->_inputText->SetText(c.typed);
        // The request log grows across the rows, so the test compares against the count taken
        // before saving: one more when a request is due, none otherwise.
        const std::size_t sentBefore = world.http->Of("updateNickname").size();
        logged.clear();
        quests.clear();
        if (!c.answer)
            world.http->FailOnce("updateNickname", lp::HttpResult::ConnectionError);
        else if (!c.answer->empty())
            world.http->AnswerOnce("updateNickname", *c.answer);
        // Saving runs as a spawned task, so world time has to pass before its outcome can be read.
        lp::Spawn(editor->SaveProfileName());
        world.Run(0.3);
        const auto sent = world.http->Of("updateNickname");
        // A missing answer stands for a failed transport, which still sends a request; only an
        // empty answer string means that none is expected.
        const bool expectRequest = !c.answer || !c.answer->empty();
        ASSERT_EQ(sent.size(), sentBefore + (expectRequest ? 1 : 0));
        if (expectRequest) {
            EXPECT_EQ(sent.back().form.Get("nickname"), c.typed);
        }
        EXPECT_EQ(PlayerPrefsSafe::GetString(PlayerConst::PLAYER_NAME), c.stored);
        EXPECT_EQ(editor->_inputProfileBlock->activeSelf(), c.inputOpen);
        const bool accepted = c.answer && *c.answer == R"({"status":1})";
        // The quest is reported exactly once on acceptance and not at all for an unchanged,
        // refused or lost name.
        EXPECT_EQ(quests, accepted ? std::vector<std::string>{"quest_change_character_name"}
                                   : std::vector<std::string>{});
        if (accepted) {
            EXPECT_EQ(TextAt("Head/NameBlock/NameText"), c.typed);
        }
        if (*c.log != '\0') {
            EXPECT_NE(std::find(logged.begin(), logged.end(), c.log), logged.end()) << c.log;
        }
        // Closes an input left open by a refusal, so that the next row's assertion really tests
        // OpenEdit.
        editor->_inputProfileBlock->SetActive(false);
    }
    lp::Log::RemoveListener(listener);
    links.EndQuestSystemTarget = keep;
}

TEST_F(ProfileSheet, TheQuestGuidancePointsAtTheNicknameAndAtACategory) {
    PlayerLinks::Get().OpenProfileChangesCharacterName();
    world.Frame();
    ASSERT_TRUE(shell.panel->activeSelf());
    EXPECT_TRUE(Shown("Head/IndexArrowImageBlock"));
    editor->OpenEdit();
    // Opening the editor is what the arrow asked for, so it goes away at once, without waiting for
    // a save.
    EXPECT_FALSE(Shown("Head/IndexArrowImageBlock"));

    // Category 5 is the block named Fun. Its arrow is still hidden at 0.5 s and must be there by
    // 0.9 s in total, which brackets the delay without fixing its exact length.
    PPPlayerEvents::Links::Get().FindCategory(5);
    world.Run(0.5);
    EXPECT_FALSE(Shown("LifestyleBlock/Fun/IndexArrowImageBlock")) << "it waits for the sheet";
    world.Run(0.4);
    EXPECT_TRUE(Shown("LifestyleBlock/Fun/IndexArrowImageBlock"));
    // Without a skill panel in this world the tap only takes the arrow away.
    At("LifestyleBlock/Fun")->GetComponent<EventClickToSkillCategory>()->Click();
    EXPECT_FALSE(Shown("LifestyleBlock/Fun/IndexArrowImageBlock"));
}

TEST_F(ProfileSheet, TheTutorialsCopyHandsCategoryTapsToTheTutorialAndStaysOffline) {
    const HomePanelShell copy = MakeHomePanelShell(canvas, "LearnProfile");
    HomePanelContext context;
    context.shell = copy;
    context.home.homePanels = canvas;
    context.isLearn = true;
    BuildProfilePanel(context);
    // Building the copy must not take over the shared instance, because other code reaches the
    // scene's sheet through it.
    EXPECT_EQ(PPPlayerEvents::Instance(), sheet) << "the copy is never the scene's sheet";
    auto* learn = copy.panel->GetComponent<PPPlayerEvents>();
    ASSERT_NE(learn, nullptr);

    std::vector<int> taps;
    auto& links = LearnGameLinks::Get();
    const auto keep = links.CloseProfileOpenSkill;
    // Taps in the copy are collected here instead of reaching the tutorial. The shared callback is
    // put back once the tap is done, since this one refers to a local list.
    links.CloseProfileOpenSkill = [&](int categoryId) { taps.push_back(categoryId); };
    learn->OpenProfilePlayerPanel();
    world.Frame();
    EXPECT_TRUE(copy.panel->activeSelf());
    EXPECT_EQ(
        copy.panel->Find("Panel/Wrapper/Content/Head/NameBlock/NameText")->GetComponent<lp::Text>()->text(),
        "Hero");
    // Sleep_Schedule is category 3, the number that the tutorial must receive.
    copy.panel->Find("Panel/Wrapper/Content/LifestyleBlock/Sleep_Schedule")
        ->GetComponent<EventClickToSkillCategory>()
        ->Click();
    links.CloseProfileOpenSkill = keep;
    EXPECT_EQ(taps, std::vector<int>{3});
    // The copy draws the stored name from the device; opening it must ask for no profile and
    // register no visit.
    EXPECT_TRUE(world.http->Of("getUserProfile").empty());
    EXPECT_TRUE(world.http->Of("regVisit").empty());
}

TEST_F(ProfileSheet, HelpPopupsCloseTogetherTwoSecondsAfterTheLastOpening) {
    shell.panel->SetActive(true);
    world.Frame();
    // Each block has a click handler under LifestyleBlock and a popup under HelpBlocks, joined
    // only by their common name.
    const auto popup = [&](const char* name) {
        return At(std::string("HelpBlocks/") + name)->GetComponent<OpenPopupAnimation>();
    };
    const auto events = [&](const char* name) {
        return At(std::string("LifestyleBlock/") + name)->GetComponent<PPLifestyleBlockEvents>();
    };
    // Traced in seconds: Nutrition opens at 0 and Fun at 1. Fun is still open at 2.9 and closed at
    // 3.1, so its two seconds run from the second opening. A timer left over from the first would
    // have closed it at 2.
    events("Nutrition")->OpenHelpBlock();
    EXPECT_TRUE(popup("Nutrition")->IsOpenInfo());
    world.Run(1);
    events("Fun")->OpenHelpBlock();
    EXPECT_FALSE(popup("Nutrition")->IsOpenInfo()) << "the first closes at once";
    EXPECT_TRUE(popup("Fun")->IsOpenInfo());
    world.Run(1.9);
    EXPECT_TRUE(popup("Fun")->IsOpenInfo());
    world.Run(0.2);
    EXPECT_FALSE(popup("Fun")->IsOpenInfo()) << "2 s after the last opening";
}

}  // namespace
