// The character choice: grouping the catalogue, the card and its sheet, the stored choice, and
// continue turning the starting lifestyles into the player's first trainings.

#include <string>
#include <vector>

#include "core/PlayerPrefsSafe.h"
#include "goals/CheckingEndTargetsPlayer.h"
#include "platform/services/Culture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "player/LifeStylesDictionary.h"
#include "player/Player.h"
#include "story/ButtonsEvent.h"
#include "story/CharacterInfomation.h"
#include "story/LoadCharacterSelectionData.h"
#include "tests/story/StoryFixture.h"

namespace {

using storytest::StoryTest;
using Row = CharacterLifestylesModel::Data;

// Builds one catalogue row with text derived from the ids, so expected values can be read off the
// call. The category id is set to the lifestyle id, which is why lifestyle 13 later gives category
// 13. The Portuguese name exists for odd ids alone: 1 gives "pt 1", 2 gives an empty name and so
// exercises the fallback.
Row MakeRow(int character, int lifestyle, const std::string& category, int money = 0, float health = 0,
            float time = 0) {
    Row row;
    row.character_id = character;
    row.character_acronym = "character_" + std::to_string(character);
    row.lifestyle_id = lifestyle;
    row.lifestyle_acronym = "lifestyle_" + std::to_string(lifestyle);
    row.lifestyle_category_acronym = "lifestyle_category_" + category;
    row.lifestyle_category_id = lifestyle;
    row.lifestyle_money = money;
    row.lifestyle_health = health;
    row.lifestyle_free_time = time;
    row.character_lifestyle_name_en = "en " + std::to_string(lifestyle);
    row.character_lifestyle_name_ru = "ru " + std::to_string(lifestyle);
    row.character_lifestyle_name_pt = lifestyle % 2 ? "pt " + std::to_string(lifestyle) : "";
    return row;
}

// Grouping goes by neighbouring rows and not by character id as such: the sequence 1, 2, 1 makes
// three groups of one row, because the second run of character 1 is not joined to the first. An
// empty catalogue makes no groups.
TEST(CharacterCatalogue, RunsOfOneCharacterFormGroups) {
    const struct {
        std::vector<int> characters;
        std::vector<std::size_t> sizes;
    } rows[] = {
        {{1, 1, 2, 2, 3, 3}, {2, 2, 2}},
        {{1, 1, 2, 3, 3}, {2, 1, 2}},
        {{1, 2, 1}, {1, 1, 1}},
        {{}, {}},
    };
    for (const auto& row : rows) {
        std::vector<Row> catalogue;
        // The lifestyle id is the current size plus one, so rows are numbered from 1 and stay
        // distinct within a catalogue.
        for (int c : row.characters)
            catalogue.push_back(MakeRow(c, static_cast<int>(catalogue.size()) + 1, "fun"));
        auto groups = LoadCharacterSelectionData::Group(catalogue);
        std::vector<std::size_t> sizes;
        for (const auto& g : groups) sizes.push_back(g.size());
        EXPECT_EQ(sizes, row.sizes);
    }
}

// A word written wholly in capitals keeps them, while other words get one capital and the rest in
// lower case: TV stays TV, iNDOOR becomes Indoor. The leading category prefix is dropped when it
// is in lower case; with LIFESTYLE in capitals it stays in the name. The results matter because
// the blocks of the card and the sheet are found by these names.
TEST(CharacterCatalogue, BlockNamesAreTheTitleCasedCategories) {
    const std::pair<const char*, const char*> rows[] = {
        {"lifestyle_category_nutrition", "Nutrition"},
        {"lifestyle_category_transportations_mode", "Transportations_Mode"},
        {"lifestyle_category_sleep_schedule", "Sleep_Schedule"},
        {"lifestyle_category_physical_activity", "Physical_Activity"},
        {"lifestyle_category_fun", "Fun"},
        {"lifestyle_category_housing", "Housing"},
        {"LIFESTYLE_category_TV", "LIFESTYLE_Category_TV"},
        {"lifestyle_category_iNDOOR", "Indoor"},
    };
    for (const auto& [acronym, block] : rows)
        EXPECT_EQ(CharacterInfomation::BlockName(acronym), block) << acronym;
}

// Opens the character scene and gives access to the two places that draw the same group: the card
// on the main canvas and the detail sheet on its own canvas. Tests can swap the catalogue under
// the open scene and redraw it through the component.
class CharacterTest : public StoryTest {
 protected:
    // The 0.4 s lets the scene load its data and draw the first card before the component is used.
    void Open() {
        game().LoadScene("CharacterSelectionScene");
        game().Run(0.4);
        info = Component<CharacterInfomation>("Canvas/CharacterInfomation");
        ASSERT_NE(info, nullptr);
    }
    // Replaces the catalogue with groups of the rows and draws the first.
    void UseCatalogue(const std::vector<Row>& rows) {
        auto& catalogue = LifeStylesDictionary::Instance().CharacterLifestylesDictionary;
        // Without the clear, old groups would stay under the higher keys: one new group takes key
        // 0, and the built-in groups at 1 and 2 would remain reachable by the arrows.
        catalogue.clear();
        // Keys run from 0 without gaps, because the selected index is used to look groups up by
        // key.
        int index = 0;
        for (auto& group : LoadCharacterSelectionData::Group(rows)) catalogue[index++] = group;
        // The index has to be worked out again before drawing, since the old one refers to a
        // position in the replaced catalogue.
        info->_selectedCharacterIdx = info->GetSelectedCharacterIdx();
        info->Init();
    }
    // The path is relative to the card, for example "Fun/InfoBlock/TitleText".
    std::string Card(const std::string& path) { return game().TextOf("Canvas/CharacterInfomation/" + path); }
    // The path is relative to the sheet's data panel. The texts can be read while the sheet is
    // closed, since drawing the card fills them as well.
    std::string Sheet(const std::string& path) {
        return game().TextOf("DetailCanvas/DetailInfoPanel/InfoDataInPanel/" + path);
    }
    CharacterInfomation* info = nullptr;
};

TEST_F(CharacterTest, TheBuiltInCatalogueOpensOnTheFirstCharacterAndStoresIt) {
    Open();
    EXPECT_EQ(LifeStylesDictionary::Instance().CharacterLifestylesDictionary.size(), 3u);
    // The first group belongs to character 2, so the stored value is a character id and not the
    // index 0. Opening the scene stores it without any move.
    EXPECT_EQ(PlayerPrefsSafe::GetInt("CharacterId"), 2);
    EXPECT_EQ(PlayerPrefsSafe::GetString("DefaultScene"), "CharacterSelectionScene");
    EXPECT_EQ(visits.front(), std::make_pair(std::string("scene_training_select_character"), true));
    EXPECT_FALSE(game().IsActive("Canvas/LeftArrow"));
    EXPECT_TRUE(game().IsActive("Canvas/RigthArrow"));
    EXPECT_EQ(
        game().Find("Canvas/CharacterInfomation/Nutrition/BlockImage")->GetComponent<lp::Image>()->sprite(),
        "CharacterSelectionScene/fast_food");
    EXPECT_EQ(
        game().TextOf("Canvas/CharacterTitle"),
        lp::Services::Localization().Get("LocalizationCharacterSelectionScene", "character_fast_food_lover"));
}

TEST_F(CharacterTest, ThePortraitIsTheChosenAppearance) {
    // The player object holds an image name of its own. Emptying it leaves the stored preference
    // as the source of the portrait and the icon.
    Player::Instance().CharacterImageName.clear();
    PlayerPrefsSafe::SetString("CharacterImageName", "appearance_eurowoman");
    Open();
    EXPECT_EQ(Component<lp::Image>("Canvas/Portrait")->sprite(),
              "HomeScene/VacanciesPanel/Professions/default/appearance_eurowoman");
    EXPECT_EQ(Component<lp::Image>("Canvas/Icon")->sprite(),
              "HomeScene/VacanciesPanel/Professions/default/appearance_eurowoman_icon");
}

TEST_F(CharacterTest, TotalsAndTheSheetBlankZeroValues) {
    // The expected texts use a decimal point, so the culture is fixed before anything is drawn.
    lp::Culture::SetCurrent(lp::Culture::EnUS());
    Open();
    // The three rows add up to money 10 - 5 + 0 = 5, health 0.5 - 0.25 + 0 = 0.25 and time -1.5.
    // These fractions are exact in binary, so no rounding digits can enter the texts. The housing
    // row is all zeros, to show how card and sheet differ on an empty value.
    UseCatalogue({MakeRow(7, 1, "nutrition", 10, 0.5f, -1.5f), MakeRow(7, 2, "fun", -5, -0.25f, 0),
                  MakeRow(7, 3, "housing", 0, 0, 0)});
    EXPECT_EQ(game().TextOf("Canvas/Totals/Money/CountText"), "5");
    EXPECT_EQ(game().TextOf("Canvas/Totals/Life/CountText"), "0.25");
    EXPECT_EQ(game().TextOf("Canvas/Totals/Time/CountText"), "-1.5");
    EXPECT_EQ(Sheet("Total/DataBlock/Money/CountText"), "5");
    EXPECT_EQ(Card("Housing/InfoBlock/InfoData/Money/CountText"), "0") << "the card shows 0";
    EXPECT_EQ(Sheet("Housing/DataBlock/Money/CountText"), "") << "the sheet leaves it blank";
    // The icon's own flag is read, so the result does not depend on whether the sheet around it is
    // open. A zero hides the icon along with the number, while the fun block's -5 keeps its icon.
    EXPECT_FALSE(game()
                     .Find("DetailCanvas/DetailInfoPanel/InfoDataInPanel/Housing/DataBlock/Money/Icon")
                     ->activeSelf());
    EXPECT_TRUE(
        game().Find("DetailCanvas/DetailInfoPanel/InfoDataInPanel/Fun/DataBlock/Money/Icon")->activeSelf());
    EXPECT_EQ(Sheet("Fun/DataBlock/Life/CountText"), "-0.25");
    EXPECT_EQ(PlayerPrefsSafe::GetInt("CharacterId"), 7);

    lp::Culture::SetCurrent(lp::Culture::RuRU());
    // Texts are formatted when they are drawn, so a change of culture shows after a redraw.
    info->Init();
    EXPECT_EQ(game().TextOf("Canvas/Totals/Life/CountText"), "0,25") << "in the current culture";
}

TEST_F(CharacterTest, LifestyleNamesFollowTheStoredLanguage) {
    Open();
    UseCatalogue({MakeRow(7, 1, "nutrition"), MakeRow(7, 2, "fun")});
    // The first name comes from lifestyle 1 and the second from lifestyle 2, which has no
    // Portuguese name. So "pt" gives "pt 1" but falls back to "en 2", and "de", which the rows do
    // not carry, gives English for both.
    const struct {
        const char* language;
        const char* first;
        const char* second;
    } rows[] = {
        {"ru", "ru 1", "ru 2"}, {"pt", "pt 1", "en 2"}, {"de", "en 1", "en 2"}, {"en", "en 1", "en 2"}};
    for (const auto& row : rows) {
        PlayerPrefsSafe::SetString("Language", row.language);
        // The language is read again on each draw; storing it alone changes nothing on screen.
        info->Init();
        // One name is read from the sheet and the other from the card, so both views are covered
        // by one table.
        EXPECT_EQ(Sheet("Nutrition/Title"), row.first) << row.language;
        EXPECT_EQ(Card("Fun/InfoBlock/TitleText"), row.second) << row.language;
    }
}

TEST_F(CharacterTest, MovesStopAtTheEndsAndTheLastOfRepeatedGroupsIsSelected) {
    PlayerPrefsSafe::SetInt("CharacterId", 4);
    // Zero stands for no character held in memory, which lets the stored id 4 decide. The same
    // reset is repeated below before each new lookup.
    Player::Instance().CharacterId = 0;
    Open();
    EXPECT_EQ(info->_selectedCharacterIdx, 2);
    EXPECT_FALSE(game().IsActive("Canvas/RigthArrow"));
    // Index 2 is the last of three, so this move must leave the choice at 4.
    info->NextCharacter();
    EXPECT_EQ(PlayerPrefsSafe::GetInt("CharacterId"), 4);
    // Three moves from index 2 go to 1, then 0, and the third stays at 0, where character 2 is.
    info->PrevCharacter();
    info->PrevCharacter();
    info->PrevCharacter();
    EXPECT_EQ(PlayerPrefsSafe::GetInt("CharacterId"), 2);
    EXPECT_FALSE(game().IsActive("Canvas/LeftArrow"));
    EXPECT_TRUE(game().IsActive("Canvas/RigthArrow"));

    // Character 1 owns the groups at index 0 and index 2, with character 2 between them. The
    // lookup gives 2, so a later match replaces an earlier one.
    UseCatalogue({MakeRow(1, 1, "fun"), MakeRow(2, 2, "fun"), MakeRow(1, 3, "fun")});
    PlayerPrefsSafe::SetInt("CharacterId", 1);
    Player::Instance().CharacterId = 0;
    EXPECT_EQ(info->GetSelectedCharacterIdx(), 2);
    // Id 9 matches no group, and the lookup then gives index 0 and not an invalid position.
    PlayerPrefsSafe::SetInt("CharacterId", 9);
    Player::Instance().CharacterId = 0;
    EXPECT_EQ(info->GetSelectedCharacterIdx(), 0) << "a character not in the catalogue";
}

TEST_F(CharacterTest, ContinueOfflineMakesTheStartingTrainings) {
    Open();
    // Four neighbouring rows of character 5 make a single group, so continue has four lifestyles
    // to turn into trainings. Their differing money, health and time values let the checks tell
    // one training from another.
    UseCatalogue({MakeRow(5, 11, "nutrition", -3, 0.1f, -1), MakeRow(5, 12, "fun", -1),
                  MakeRow(5, 13, "housing", -10), MakeRow(5, 14, "sleep_schedule", 0, 0.2f, -8)});
    // The list of activated skills belongs to a singleton and may hold entries already. The length
    // taken here marks where this test's additions begin.
    const std::size_t activatedBefore = CheckingEndTargetsPlayer::Instance().GetActiveSkill().size();
    game().Tap("Canvas/NextButton");
    // Continue goes through server requests before it loads the next scene, and these frames let
    // the answers come in.
    game().RunFrames(3);
    EXPECT_EQ(Scene(), "DialogueWithTheFather_3");
    const auto& trainings = LifeStylesDictionary::Instance().TrainingUserSkill;
    ASSERT_EQ(trainings.Count(), 4u);
    std::vector<int> ids;
    // Walking the dictionary also collects the keys, so the list below proves both the lifestyle
    // ids and their order.
    for (const auto& [id, training] : trainings) {
        ids.push_back(id);
        EXPECT_EQ(training.active, 1);
        EXPECT_EQ(training.training_begin, "+");
        EXPECT_EQ(training.training_end, "+");
    }
    EXPECT_EQ(ids, (std::vector<int>{11, 12, 13, 14}));
    EXPECT_FLOAT_EQ(trainings.Find(11)->money, -3.0f);
    EXPECT_FLOAT_EQ(trainings.Find(14)->free_time, -8.0f);
    // The category is carried over from the catalogue row, where it equals the lifestyle id.
    EXPECT_EQ(trainings.Find(13)->category_id, 13);
    const auto& activated = CheckingEndTargetsPlayer::Instance().GetActiveSkill();
    // Compares just the tail added since the mark; the cast gives the signed offset that iterator
    // arithmetic expects.
    EXPECT_EQ(std::vector<int>(activated.begin() + static_cast<long>(activatedBefore), activated.end()), ids);
    // The trainings are also kept as JSON text in the preferences, which is checked through the
    // last of the four ids.
    EXPECT_NE(PlayerPrefsSafe::GetString("Skill_user_training_save").find("\"lifestyle_id\":14"),
              std::string::npos);
    ASSERT_FALSE(clientside.empty());
    EXPECT_EQ(clientside.back().value, "DialogueWithTheFather_3");
    ASSERT_EQ(transport().CountFor("setUserCharacterID"), 1);
    // The id sent is the selected character's, 5, and not its position in the catalogue.
    EXPECT_EQ(transport().SentFor("setUserCharacterID")[0].form.Get("character_id"), "5");
}

TEST_F(CharacterTest, TheServersTrainingsReplaceTheStartingOnesInMemory) {
    // The server knows a single training, 40, which shares no id with the starting 11 and 12. A
    // merge would therefore leave three entries, a replacement one.
    transport().Answer(
        "getUserSkills",
        R"({"status":1,"data":[{"lifestyle_id":40,"category_id":1,"active":1,"training_begin":"+","training_end":"+"}]})");
    Open();
    UseCatalogue({MakeRow(5, 11, "nutrition"), MakeRow(5, 12, "fun")});
    game().Tap("Canvas/NextButton");
    game().RunFrames(3);
    const auto& trainings = LifeStylesDictionary::Instance().TrainingUserSkill;
    ASSERT_EQ(trainings.Count(), 1u);
    EXPECT_TRUE(trainings.Contains(40));
    EXPECT_NE(PlayerPrefsSafe::GetString("Skill_user_training_save").find("\"lifestyle_id\":12"),
              std::string::npos)
        << "the local copy keeps the starting trainings";
}

TEST_F(CharacterTest, ContinueWaitsForTheServerAndIgnoresMoreTaps) {
    // Holding the answer keeps continue in its waiting state, so the further taps fall inside the
    // wait. It has to be set up before the tap that sends the request.
    transport().Hold("getUserSkills");
    Open();
    const std::size_t activatedBefore = CheckingEndTargetsPlayer::Instance().GetActiveSkill().size();
    game().Tap("Canvas/NextButton");
    // A second continue and a back tap during the wait must both be without effect: one would
    // repeat the work, the other would leave the scene in the middle of it.
    game().Tap("Canvas/NextButton");
    game().Tap("Canvas/BackButton");
    game().Run(0.5);
    EXPECT_EQ(Scene(), "CharacterSelectionScene");
    // A count of one shows that the second tap sent no request of its own.
    EXPECT_EQ(transport().CountFor("getUserSkills"), 1);
    EXPECT_FALSE(Component<lp::Button>("Canvas/NextButton")->interactable());
    EXPECT_FALSE(Component<lp::Button>("Canvas/BackButton")->interactable());
    // From here continue runs on to its end, and the next scene may load.
    transport().ReleaseHeld();
    game().RunFrames(3);
    EXPECT_EQ(Scene(), "DialogueWithTheFather_3");
    // Measured as growth since before the first tap, so skills activated earlier do not count.
    EXPECT_EQ(CheckingEndTargetsPlayer::Instance().GetActiveSkill().size() - activatedBefore, 6u);
    int loads = 0;
    // The comparison adds 1 for each matching record. One match means the next scene was recorded
    // once in spite of the repeated taps.
    for (const auto& record : clientside) loads += record.value == "DialogueWithTheFather_3";
    EXPECT_EQ(loads, 1);
}

TEST_F(CharacterTest, BackReturnsToTheAppearanceChoice) {
    Open();
    game().Tap("Canvas/BackButton");
    EXPECT_EQ(Scene(), "ChoosingTheAppearanceScene");
    // Going back records the scene it leads to, just as continue does.
    ASSERT_EQ(clientside.size(), 1u);
    EXPECT_EQ(clientside[0].value, "ChoosingTheAppearanceScene");
}

TEST_F(CharacterTest, TheDetailSheetOpensWithItsCloseControl) {
    Open();
    // The close control is hidden until the sheet is opened, and hidden again once the sheet has
    // closed.
    EXPECT_FALSE(game().IsActive("DetailCanvas/DetailInfoPanel/BurgerClose"));
    game().Tap("Canvas/DetailButton");
    // The control is checked and tapped after the opening animation has had time to run.
    game().Run(0.6);
    EXPECT_TRUE(game().IsActive("DetailCanvas/DetailInfoPanel/BurgerClose"));
    // The tap's result matters: it shows that the control can really be touched and is not merely
    // visible.
    EXPECT_TRUE(game().Tap("DetailCanvas/DetailInfoPanel/BurgerClose"));
    game().Run(1);
    EXPECT_FALSE(game().IsActive("DetailCanvas/DetailInfoPanel/BurgerClose"));
}

}  // namespace
