// The rating sheet: the list's places and backgrounds with the player's own fixed rows, a newer
// load winning over an older answer, the entries' profile openings and the guest profile's blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "core/PlayerPrefsSafe.h"
#include "core/SliderPanel.h"
#include "goals/RatingList.h"
#include "goals/RatingPanel.h"
#include "goals/RatingProfile.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Culture.h"
#include "platform/services/JsonRecord.h"
#include "platform/services/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/LevelDirectory.h"
#include "player/LifeStylesDictionary.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "tests/core/KitWorld.h"

namespace {

// Builds the text of a ranking answer in which the place can be read from the data: P1 has 9999
// money, P2 has 9998 and so on. All entries are level 3, which differs from the level the fixture
// gives the player.
std::string Ranking(int players) {
    std::string data;
    for (int i = 1; i <= players; ++i) {
        // The comma goes in front of every entry but the first, so zero players still give a valid
        // empty array.
        if (!data.empty()) data += ",";
        data +=
            R"({"nickname":"P)" + std::to_string(i) + R"(","total_money":)" + std::to_string(10000 - i) +
            R"(,"character_level":3,"appearance_icon_name":"appearance_euroman_icon","profession_icon_name":"",)"
            R"("country_icon_name":"ru"})";
    }
    return R"({"status":1,"data":[)" + data + "]}";
}

// Lets a test pass a ranking straight to RenderRating, without a request or frames to wait for.
RatingDataModel Parse(const std::string& json) {
    RatingDataModel model;
    lp::ReadRecord(lp::Json::parse(json), model);
    return model;
}

class Rating : public ::testing::Test {
 protected:
    void SetUp() override {
        // P2 is in any ranking of two or more players, so the player is found by default. The 77
        // money and level 4 differ from the ranking's figures, which shows whether an own row was
        // filled from the list or from the device.
        PlayerPrefsSafe::SetString(PlayerConst::PLAYER_NAME, "P2");
        PlayerPrefsSafe::SetString(PlayerConst::CHARACTER_IMAGE_NAME, "appearance_euroman");
        PlayerAssetManagement::Instance().PlayerMoney = 77;
        PlayerAssetManagement::Instance().PlayerLevel = 4;
        lp::GameObject* canvas = lp::GameObject::Create("Canvas");
        canvas->AddComponent<lp::RectTransform>()->Stretch();
        // The shell has to exist before the builder runs, since the context hands it over. The
        // guest sheet is built under the same canvas, where it is looked up below.
        shell = MakeHomePanelShell(canvas, HomePanelNames::RatingPanel);
        HomePanelContext context;
        context.shell = shell;
        context.home.homePanels = canvas;
        BuildRatingPanel(context);
        list = shell.panel->GetComponent<RPLoadRatingData>();
        guest = canvas->Find("RatingGuestPanel")->GetComponent<RatingGuestProfile>();
        ASSERT_NE(list, nullptr);
        ASSERT_NE(guest, nullptr);
    }

    // Entries are found by nickname because their objects are named after it, so a ranking used
    // here needs distinct nicknames.
    lp::GameObject* Entry(const std::string& nickname) const { return shell.list->Find(nickname); }
    // A missing object, child or text gives a marker instead of a crash. The marker also keeps a
    // missing text apart from an empty one, which matters where a block is expected to be cleared.
    static std::string TextOf(lp::GameObject* object, std::string_view path) {
        lp::GameObject* child = object ? object->Find(path) : nullptr;
        auto* text = child ? child->GetComponent<lp::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // The entry must exist and carry an image; callers check the entry first.
    static lp::Color Background(lp::GameObject* entry) { return entry->GetComponent<lp::Image>()->color(); }
    lp::GameObject* Top() const { return list->_playerTopInRatingGameObj.get(); }
    lp::GameObject* Footer() const { return list->_playerFooterInRatingGameObj.get(); }
    // Reads the mark's own flag, so the result does not depend on whether the panel around it is
    // shown.
    bool MarkShown() const { return list->_playerNot100PositionInRatingGameObj->activeSelf(); }

    kit::KitWorld world;
    HomePanelShell shell;
    RPLoadRatingData* list = nullptr;
    RatingGuestProfile* guest = nullptr;
};

TEST_F(Rating, PlacesBackgroundsAndTheOwnRows) {
    struct Case {
        const char* nickname;
        // A player who is not in the list gets the place 1000 and the mark. One who is found gets
        // the real place without it.
        std::string place;  // in the own rows
        bool mark;
    };
    // The same sheet loaded in turn: a load that finds the player hides the mark again.
    const Case cases[] = {
        {"P2", "2", false}, {"P7", "7", false}, {"Nobody", "1000", true}, {"P2", "2", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nickname);
        PlayerPrefsSafe::SetString(PlayerConst::PLAYER_NAME, c.nickname);
        // Returns true when there were entries to show. The same eight players are rendered in
        // each case, so a count of 8 also shows that the entries of the last load were replaced
        // and not added to.
        ASSERT_TRUE(list->RenderRating(Parse(Ranking(8))));
        ASSERT_EQ(list->Entries().size(), 8u);
        for (int place = 1; place <= 8; ++place) {
            const std::string nickname = "P" + std::to_string(place);
            lp::GameObject* entry = Entry(nickname);
            ASSERT_NE(entry, nullptr);
            EXPECT_TRUE(entry->activeSelf());
            EXPECT_EQ(TextOf(entry, "PositionNumber"), std::to_string(place));
            EXPECT_EQ(TextOf(entry, "Money/Value"), lp::Culture::Current().FormatN0(10000 - place));
            const bool own = nickname == c.nickname;
            // The field names do not follow the places. Within the first three the player's own
            // entry takes _bgFirstPlace and the others _bgSecondPlace; further down the own entry
            // takes _bgSecondPlaceActive and the rest the default. For P2 as the player, place 1
            // is therefore drawn with _bgSecondPlace.
            const lp::Color expected = place <= 3
                                           ? (own ? list->_bgFirstPlace : list->_bgSecondPlace)
                                           : (own ? list->_bgSecondPlaceActive : list->_bgDefaultPlace);
            EXPECT_EQ(Background(entry), expected) << nickname;
        }
        // The top and the footer row are filled alike, so both are held to the same place and
        // name.
        for (lp::GameObject* row : {Top(), Footer()}) {
            EXPECT_EQ(TextOf(row, "PositionNumber"), c.place);
            EXPECT_EQ(TextOf(row, "PlayerName"), c.nickname);
        }
        EXPECT_EQ(MarkShown(), c.mark);
        EXPECT_FALSE(list->_template->activeSelf());
    }
    // Outside the list the own rows show the device's data.
    PlayerPrefsSafe::SetString(PlayerConst::PLAYER_NAME, "Nobody");
    list->RenderRating(Parse(Ranking(3)));
    EXPECT_EQ(TextOf(Top(), "Avatar/Star/Value"), "4");
    EXPECT_EQ(TextOf(Top(), "Money/Value"), "77");
    // No entries: the list and the rows stay as they were.
    EXPECT_FALSE(list->RenderRating(Parse(R"({"status":1,"data":[]})")));
    // An empty answer returns false before anything is replaced, so the three entries of the
    // previous load are still there.
    EXPECT_EQ(list->Entries().size(), 3u);
}

TEST_F(Rating, ANewerLoadWinsOverAnOlderAnswer) {
    // The answers are used in the order they are queued, so the first load gets three players and
    // the second five. The count of entries then tells which answer is on screen.
    world.http->AnswerOnce("getTotalRating", Ranking(3));
    world.http->AnswerOnce("getTotalRating", Ranking(5));
    world.http->Hold("getTotalRating");
    // Showing the panel starts a load by itself. The hold set just before keeps that answer back.
    shell.panel->SetActive(true);  // the first load
    world.Frame();
    // Lifting the hold affects later requests only. The first answer stays held until ReleaseHeld,
    // so the second load finishes ahead of it.
    world.http->Unhold("getTotalRating");
    list->LoadRatingData();
    world.Frame();
    world.Frame();
    EXPECT_EQ(list->Entries().size(), 5u);
    world.http->ReleaseHeld();
    world.Frame();
    world.Frame();
    EXPECT_EQ(list->Entries().size(), 5u) << "the older answer is dropped";
    EXPECT_EQ(world.http->CountFor("getTotalRating"), 2);

    // A failed load shows an empty list.
    world.http->Fail("getTotalRating");
    list->LoadRatingData();
    world.Frame();
    world.Frame();
    EXPECT_TRUE(list->Entries().empty());
}

TEST_F(Rating, TheOwnEntryOpensTheOwnProfileAndAnotherEntryTheGuestSheet) {
    std::vector<std::string> lines;
    const int listener =
        lp::Log::AddListener([&](lp::LogType, const std::string& line) { lines.push_back(line); });
    world.http->Answer("getTotalRating", Ranking(3));
    world.http->Answer(
        "getUserProfile",
        R"({"status":1,"data":{"profile":{"nickname":"P3","money":1500,"character_level":2,)"
        R"("appearance_image_name":"appearance_euroman","appearance_icon_name":"appearance_euroman_icon",)"
        R"("country_icon_name":"br","last_visit":"","game_minutes":125,"total_experience":40},)"
        R"("lifestyle":[],"achievements":[],"awards":[]}})");
    shell.panel->SetActive(true);
    world.Frame();
    world.Frame();
    // The presses below need the entries, which appear only after the answer has been handled.
    ASSERT_EQ(list->Entries().size(), 3u);

    Entry("P2")->GetComponent<lp::Button>()->Invoke();
    world.Frame();
    // The own entry sends no profile request. The log line is the visible sign that the press took
    // the route to the player's own profile.
    EXPECT_EQ(world.http->CountFor("getUserProfile"), 0);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "ProfilePlayerPanel is not in this build"), lines.end());

    Entry("P3")->GetComponent<lp::Button>()->Invoke();
    world.Frame();
    world.Frame();
    ASSERT_EQ(world.http->CountFor("getUserProfile"), 1);
    // The guest profile is requested by nickname, so the form must carry the pressed entry's name
    // and not the player's.
    EXPECT_EQ(world.http->SentFor("getUserProfile")[0].form.Get("nickname"), "P3");
    EXPECT_TRUE(guest->_isOpenRating);
    EXPECT_TRUE(guest->_sheet->IsOpen());
    EXPECT_EQ(guest->_nameText->text(), "P3");
    EXPECT_EQ(guest->_avatarBlock->Find("Flag")->GetComponent<lp::Image>()->sprite(), "Flags/br");

    // A status other than 1 leaves the sheet closed; the visit is reported either way.
    guest->Close();
    // The panel is hidden only once the closing has run its course, so time has to pass before the
    // check.
    world.Run(1);
    EXPECT_FALSE(guest->_panel->activeSelf()) << "the closed sheet's panel is hidden";
    // Replaces the profile answer given earlier, so the next press gets the refusal.
    world.http->Answer("getUserProfile", R"({"status":-1})");
    Entry("P1")->GetComponent<lp::Button>()->Invoke();
    world.Frame();
    world.Frame();
    EXPECT_FALSE(guest->_isOpenRating);
    EXPECT_FALSE(guest->_sheet->IsOpen());
    // Three entries were pressed, but only P3 and P1 count as visits. The own entry reports none.
    EXPECT_EQ(world.http->CountFor("regVisit"), 2);
    lp::Log::RemoveListener(listener);
}

// Carries only an id and the effects, with no name: the title in a block comes from the lifestyle
// catalogue.
UserProfileModel::Lifestyle Lifestyle(int id, int category, float health, float time, int money) {
    UserProfileModel::Lifestyle l;
    l.lifestyle_id = id;
    l.category_id = category;
    l.health = health;
    l.free_time = time;
    l.money = money;
    l.icon_name = "fast_food";
    return l;
}

// The acronym is made from the category, and the cell's object name is made from the acronym, so a
// test can tell by the name which category a cell belongs to.
AchievementsModel::Data Achievement(int category, int stage, const std::string& roman) {
    AchievementsModel::Data a;
    a.acategory_id = category;
    a.acategory_acronym = "cat" + std::to_string(category);
    a.achievement_stage = stage;
    a.achievement_stage_roman = roman;
    a.achievement_name_ru = "Достижение " + roman;
    return a;
}

TEST_F(Rating, AProfileReplacesThePreviousProfilesBlocks) {
    // The catalogue must know the ids before Fill runs, because the profile refers to lifestyles
    // by id and the titles are taken from here.
    auto& catalogue = LifeStylesDictionary::Instance().AllLifestylesDictionary;
    for (int id : {10, 11, 12}) {
        ResponseLifestylesModel::Data row;
        row.lifestyle_id = id;
        row.lifestyle_name_ru = "Образ " + std::to_string(id);
        catalogue.Set(id, row);
    }
    UserProfileModel::Data first;
    first.profile.emplace();
    // Categories 1 and 5 fill the blocks "Nutrition" and "Fun". Lifestyles 10 and 11 share
    // category 1, so the later one takes the block, yet both still count in the totals.
    first.lifestyle = {Lifestyle(10, 1, 1.5f, 0, 0), Lifestyle(11, 1, 0, -2, 30),
                       Lifestyle(12, 5, -0.15f, 0, -5)};
    // One cell is expected from these three rows: category 5 shows stage III instead of II, and
    // category 7 at stage 0 gets no cell.
    first.achievements = {Achievement(5, 2, "II"), Achievement(7, 0, "0"), Achievement(5, 3, "III")};
    guest->Fill(first);
    lp::GameObject* nutrition = guest->_infoBlock->Find("Nutrition");
    EXPECT_EQ(TextOf(nutrition, "TitleText"), "Образ 11") << "the later lifestyle of a category";
    // An effect of 0 hides its part of the block. Lifestyle 11 has no health effect but costs or
    // brings 30 money, so only the money part shows.
    EXPECT_FALSE(nutrition->Find("DataBlock/Life")->activeSelf());
    EXPECT_TRUE(nutrition->Find("DataBlock/Money")->activeSelf());
    EXPECT_EQ(TextOf(nutrition, "DataBlock/Money/CountText"), "30");
    // The totals run over all three rows, including lifestyle 10 that has no block of its own:
    // money is 0 + 30 - 5 = 25 and health is 1.5 + 0 - 0.15 = 1.35.
    EXPECT_EQ(TextOf(guest->_totalBlock.get(), "Money/CountText"), "25");
    EXPECT_EQ(TextOf(guest->_totalBlock.get(), "Life/CountText"), lp::Culture::Current().FormatDouble(1.35));
    // A single-precision effect reads as its short text.
    EXPECT_EQ(TextOf(guest->_infoBlock->Find("Fun"), "DataBlock/Life/CountText"),
              lp::Culture::Current().FormatDouble(-0.15));
    EXPECT_EQ(guest->_lifestyleBlock->Find("Nutrition/BlockImage")->GetComponent<lp::Image>()->sprite(),
              "HomeScene/ProfilePanel/LifestyleIcons/fast_food");
    ASSERT_EQ(guest->AchievementCells().size(), 1u);
    lp::GameObject* cell = guest->AchievementCells()[0].get();
    EXPECT_EQ(cell->name(), "AchievementCell_ cat5");
    EXPECT_EQ(TextOf(cell, "StageImage/Value"), "III");
    EXPECT_TRUE(guest->_achievementsTab->Find("ScrollBlock")->activeSelf());

    // The next profile lists only "Fun" and no achievements.
    UserProfileModel::Data second;
    second.profile.emplace();
    second.lifestyle = {Lifestyle(12, 5, 0, 0, -5)};
    // The second profile goes into the same blocks without closing the sheet, so whatever Fill
    // does not reset would still show the first player's data.
    guest->Fill(second);
    // The pointer taken after the first Fill is still good, because the blocks are refilled and
    // not rebuilt.
    EXPECT_EQ(TextOf(nutrition, "TitleText"), "");
    EXPECT_FALSE(nutrition->Find("DataBlock/Money")->activeSelf());
    EXPECT_EQ(guest->_lifestyleBlock->Find("Nutrition/BlockImage")->GetComponent<lp::Image>()->sprite(), "");
    EXPECT_EQ(TextOf(guest->_totalBlock.get(), "Money/CountText"), "-5");
    // The cells are counted a frame later, after the removed objects have left the content.
    world.Frame();
    EXPECT_TRUE(guest->AchievementCells().empty());
    EXPECT_EQ(guest->_achievementsContent->childCount(), 1) << "only the template is left";
    EXPECT_FALSE(guest->_achievementsTab->Find("ScrollBlock")->activeSelf());
    EXPECT_TRUE(guest->_achievementsTab->Find("NoDataText")->activeSelf());
}

TEST_F(Rating, AClosedGuestSheetHidesItsPanelAndRemovesItsCells) {
    UserProfileModel::Data profile;
    profile.profile.emplace();
    profile.achievements = {Achievement(5, 2, "II"), Achievement(6, 1, "I")};
    guest->Fill(profile);
    guest->Open();
    world.Run(1);
    // Two achievement cells and the template that always stays in the content.
    ASSERT_EQ(guest->_achievementsContent->childCount(), 3);
    world.Run(1);
    EXPECT_TRUE(guest->_panel->activeSelf()) << "shown while the sheet is up";
    guest->Close();
    // Hiding the panel and removing the cells belong to the end of the closing, so the test lets
    // it run out first.
    world.Run(1.5);
    EXPECT_FALSE(guest->_panel->activeSelf());
    EXPECT_EQ(guest->_achievementsContent->childCount(), 1) << "only the template is left";
}

TEST_F(Rating, ExperienceNeededByTheProfilesLevel) {
    EXPECT_EQ(RatingNeededExperience(3), 0) << "no level table";
    // A needed experience of 0 gives an empty bar instead of a division by zero.
    EXPECT_FLOAT_EQ(RatingExperienceFill(40, 0), 0.0f);
    auto& levels = LevelDirectory::Instance().CharacterLevelLevelData;
    // The experience needed at a level stands in the row of the next one: level 1 reads row 2 and
    // needs 100, level 3 reads row 4 and needs 600. Levels 4 and 9 have no next row and fall back
    // to row 4, the size of the table.
    const int experience[] = {0, 100, 250, 600};
    for (int id = 1; id <= 4; ++id) levels.Set(id, {id, id, experience[id - 1]});
    struct Case {
        int level, needed;
    };
    // The highest level takes the row keyed by the table's size.
    for (const Case& c : {Case{1, 100}, Case{3, 600}, Case{4, 600}, Case{9, 600}})
        EXPECT_EQ(RatingNeededExperience(c.level), c.needed) << c.level;
    // The fill is rounded to three decimals, so 1 of 3 gives 0.333. It is not capped at 1: 125 of
    // 100 gives 1.25.
    EXPECT_FLOAT_EQ(RatingExperienceFill(1, 3), 0.333f);
    EXPECT_FLOAT_EQ(RatingExperienceFill(125, 100), 1.25f);
}

}  // namespace
