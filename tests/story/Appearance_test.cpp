// The appearance carousel over the built-in catalogue (ids 1 to 6 offered, 7 not): where it
// opens, what each move stores, its ends, and the report when the scene ends.

#include <string>

#include "core/OpenPopupAnimation.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/ui/Image.h"
#include "story/LoadAppearancesData.h"
#include "story/SelectPerson.h"
#include "tests/story/StoryFixture.h"

namespace {

using storytest::StoryTest;

// Tests open the real scene through this fixture, then compare three views of one choice: the open
// element in the carousel, the arrows at its ends, and the id and image name held in
// PlayerPrefsSafe.
class AppearanceTest : public StoryTest {
 protected:
    // Looks the component up again on each call, so a test that opens the scene twice works with
    // the latest carousel and not with a pointer into the scene that was replaced.
    void Open() {
        game().LoadScene("ChoosingTheAppearanceScene");
        game().RunFrames(2);
        select = Component<SelectPerson>("Canvas/SelectPerson");
        ASSERT_NE(select, nullptr);
    }
    // The names of the elements shown (open), in carousel order.
    std::vector<std::string> Shown() {
        // Comparing the whole list with a single name checks two things at once: which appearance
        // is open, and that no second one is still open beside it.
        std::vector<std::string> names;
        for (const auto& element : select->_imagesPerson) {
            if (element && element->GetComponent<OpenPopupAnimation>()->IsOpenInfo())
                names.push_back(element->name());
        }
        return names;
    }
    bool Arrow(const char* name) { return game().IsActive(std::string("Canvas/") + name); }

    SelectPerson* select = nullptr;
};

TEST_F(AppearanceTest, WithNothingStoredTheFirstIsShownAndStored) {
    Open();
    ASSERT_EQ(select->_imagesPerson.size(), 6u) << "the appearance that is not offered gets no element";
    EXPECT_FALSE(game().Exists("Canvas/SelectPerson/appearance_latinoman"));
    EXPECT_EQ(Shown(), std::vector<std::string>{"appearance_euroman"});
    // No move has been made yet, so opening the scene is itself what writes the id and the image
    // name.
    EXPECT_EQ(PlayerPrefsSafe::GetInt("AppearanceId"), 1);
    EXPECT_EQ(PlayerPrefsSafe::GetString("CharacterImageName"), "appearance_euroman");
    EXPECT_FALSE(Arrow("LeftArrow"));
    EXPECT_TRUE(Arrow("RigthArrow"));
    EXPECT_FALSE(game().IsActive("Canvas/SelectPerson/PersonMan")) << "the template is hidden again";
    auto* photo = game().Find("Canvas/SelectPerson/appearance_euroman/Photo")->GetComponent<lp::Image>();
    EXPECT_EQ(photo->sprite(), "ChoosingTheAppearanceScene/appearance_euroman");
    auto* icon =
        game().Find("Canvas/SelectPerson/appearance_euroman/Logo/ImageIcon")->GetComponent<lp::Image>();
    EXPECT_EQ(icon->sprite(), "HomeScene/VacanciesPanel/Professions/default/appearance_euroman_icon");
}

TEST_F(AppearanceTest, OpensOnTheStoredChoiceAndStopsAtTheEnds) {
    // Id 6 is the last one offered, so the carousel opens at its right end and the moves below can
    // walk the full length back to 1.
    PlayerPrefsSafe::SetInt("AppearanceId", 6);
    Open();
    EXPECT_EQ(Shown(), std::vector<std::string>{"appearance_africanwoman"});
    EXPECT_FALSE(Arrow("RigthArrow"));
    EXPECT_TRUE(Arrow("LeftArrow"));

    // The arrow is hidden here, so the tap alone would prove little. The direct call goes past the
    // arrow and shows that the move itself respects the end.
    game().Tap("Canvas/RigthArrow");
    select->Next();
    EXPECT_EQ(PlayerPrefsSafe::GetInt("AppearanceId"), 6) << "past the last nothing changes";

    // Each move stores what it shows; the arrows follow the ends.
    const struct {
        // Direction of the move: true calls Next, false calls Previous.
        bool right;
        int id;
        const char* image;
        // Expected visibility of the left arrow after the move; it is false just for the rows that
        // end on id 1.
        bool left;
        bool rightArrow;
    } moves[] = {
        {false, 5, "appearance_africanman", true, true}, {false, 4, "appearance_asianwoman", true, true},
        {false, 3, "appearance_asianman", true, true},   {false, 2, "appearance_eurowoman", true, true},
        {false, 1, "appearance_euroman", false, true},   {false, 1, "appearance_euroman", false, true},
        {true, 2, "appearance_eurowoman", true, true},
    };
    // The rows form one walk, so their order matters: each starts where the one before stopped.
    // From 6 the choice goes 5, 4, 3, 2, 1, then stays at 1 on the extra Previous, and the last
    // row goes forward to 2.
    for (const auto& move : moves) {
        SCOPED_TRACE(move.image);
        if (move.right)
            select->Next();
        else
            select->Previous();
        // Gives the change of element time to finish before the open elements are listed.
        game().Run(0.6);
        EXPECT_EQ(PlayerPrefsSafe::GetInt("AppearanceId"), move.id);
        EXPECT_EQ(PlayerPrefsSafe::GetString("CharacterImageName"), move.image);
        EXPECT_EQ(Shown(), std::vector<std::string>{move.image});
        EXPECT_EQ(Arrow("LeftArrow"), move.left);
        EXPECT_EQ(Arrow("RigthArrow"), move.rightArrow);
    }
}

TEST_F(AppearanceTest, AChoiceNoLongerOfferedFallsBackToTheFirst) {
    // Id 7 is in the catalogue but not offered, so no element matches the stored choice. Opening
    // must then overwrite the stored 7 with 1, or the preferences and the picture would disagree.
    PlayerPrefsSafe::SetInt("AppearanceId", 7);
    Open();
    EXPECT_EQ(Shown(), std::vector<std::string>{"appearance_euroman"});
    EXPECT_EQ(PlayerPrefsSafe::GetInt("AppearanceId"), 1);
    // Moving on from the fallback gives id 2. An element left open by the fallback would appear as
    // a second name in the list.
    select->Next();
    game().Run(0.6);
    EXPECT_EQ(Shown(), std::vector<std::string>{"appearance_eurowoman"}) << "one element at a time";
}

TEST_F(AppearanceTest, AServerEntryAfterTheBuildWaitsForTheNextOpening) {
    // Entry 8 is new, and entry 2 replaces a built-in one with free set to 0, which takes it out
    // of the offer.
    transport().Answer(
        "getAppearances",
        R"({"status":1,"data":[{"appearance_id":8,"image_name":"appearance_new","icon_name":"x","free":1},)"
        R"({"appearance_id":2,"image_name":"appearance_eurowoman","icon_name":"y","free":0}]})");
    // The half second makes the answer arrive after the carousel has been built from the built-in
    // catalogue.
    transport().Delay("getAppearances", 0.5);
    Open();
    game().Run(1);
    auto* loader = Component<LoadAppearancesData>("ChoosingTheAppearance");
    // The loader's catalogue already holds the new entry while the carousel keeps its six
    // elements, so the data and the elements part until the scene is opened again.
    ASSERT_NE(loader->AppearancesData->Find(8), nullptr);
    EXPECT_EQ(loader->AppearancesData->Find(2)->free, 0) << "merged by id";
    EXPECT_EQ(select->_imagesPerson.size(), 6u);
    EXPECT_FALSE(game().Exists("Canvas/SelectPerson/appearance_new"));
    // Without the delay the second opening shows the merged catalogue: 8 gains an element and 2
    // loses its own.
    transport().Delay("getAppearances", 0);
    Open();
    game().RunFrames(3);
    EXPECT_TRUE(game().Exists("Canvas/SelectPerson/appearance_new"));
    EXPECT_FALSE(game().Exists("Canvas/SelectPerson/appearance_eurowoman"));
}

TEST_F(AppearanceTest, ContinueRecordsTheNextSceneAndTheChoiceIsReportedOnLeaving) {
    PlayerPrefsSafe::SetString("PlayerUID", "uid-1");
    transport().Answer("setUserActiveAppearanceID", R"({"status":1})");
    Open();
    EXPECT_EQ(PlayerPrefsSafe::GetString("DefaultScene"), "ChoosingTheAppearanceScene");
    EXPECT_EQ(visits.front(), std::make_pair(std::string("scene_training_select_appearance"), true));
    // Moves the choice from 1 to 2, the id expected in the report below.
    select->Next();
    EXPECT_FALSE(game().Tap("Canvas/Button")) << "hidden for 0.3 s and its fade";
    game().Run(1.5);
    ASSERT_TRUE(game().Tap("Canvas/Button"));
    EXPECT_EQ(Scene(), "CharacterSelectionScene");
    ASSERT_EQ(clientside.size(), 1u);
    EXPECT_EQ(clientside[0].value, "CharacterSelectionScene");
    // The report is sent when the scene ends, so it is looked for after the next scene has had a
    // few frames.
    game().RunFrames(3);
    auto sent = transport().SentFor("setUserActiveAppearanceID");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].form.Get("uid"), "uid-1");
    EXPECT_EQ(sent[0].form.Get("appearance_id"), "2");
    EXPECT_EQ(game().CountLog(lp::LogType::Info, "appearanceId сохранен в базе"), 1);
}

}  // namespace
