// The education screen built by its panel builder: the program cards' states, the profession it
// opens on, the guidance arrow, the missing-education popup and the footer badge.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "career/EFacultyLoadEducationProgram.h"
#include "career/EPSelectProfession.h"
#include "career/EducationLogic.h"
#include "career/EducationOpenPanel.h"
#include "career/EducationPanel.h"
#include "career/GoToEducationInWorkPanel.h"
#include "career/GoToEducationPanelConfirmModal.h"
#include "career/RenderEducationData.h"
#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "core/OpenPopupAnimation.h"
#include "core/StartCoroutinesConst.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/EducationDirectory.h"
#include "player/Player.h"
#include "player/PlayerAssetManagement.h"
#include "player/VacanciesDictionary.h"
#include "tests/core/KitWorld.h"

namespace {

// A record of the player for a catalogue program.
void SetRecord(int id, int secondsLeft, bool ended = false, int accelerations = 0) {
    // The id must be in the catalogue, and UserEducationData must already hold a value, since it
    // is written through below; SetUp sees to both.
    const auto& row = EducationDirectory::Instance().EducationData.At(id);
    UserEProgramsModel::Data record;
    record.eprogram_id = id;
    record.efaculty_id = row.efaculty_id;
    record.etype_id = row.etype_id;
    record.study_time = row.study_time;
    record.training_seconds = secondsLeft;
    record.acceleration_count = accelerations;
    // The end time is what sets a finished record apart; a running one keeps the field at its
    // default and has seconds left, as in SetRecord(1, 300).
    if (ended) record.training_end = "2026-01-01 10:00:00";
    EducationDirectory::Instance().UserEducationData->Set(id, record);
}

// Builds the real panel in a small scene and opens it once, so each test starts with the
// profession column filled and no programs taken. Tests then change the player singletons, trigger
// a selection or an opening, and let the world run before they read the scene. The helpers find
// objects by the names the panel builder gives them, so renaming an object there means changing it
// here.
class EducationScreen : public ::testing::Test {
 protected:
    void SetUp() override {
        lp::GameObject::Create("Routines")->AddComponent<StartCoroutinesConst>();
        EFacultyLoadEducationProgram::LoadMockFactoryQualificationsData();
        lp::GameObject* canvas = lp::GameObject::Create("Canvas");
        canvas->AddComponent<lp::RectTransform>()->Stretch();
        shell = MakeHomePanelShell(canvas, HomePanelNames::EducationPanel);
        HomePanelContext context;
        context.shell = shell;
        context.home.homePanels = canvas;
        BuildEducationPanel(context);
        shell.panel->SetActive(true);
        world.Frame();
        // The countdown owner has loaded the (empty) stored programs by now.
        EducationDirectory::Instance().UserEducationData.emplace();
        // The column is built and the opening's choice made.
        world.Run(0.7);
        // A fatal failure in SetUp keeps the test body from running, so the helpers below can
        // count on a filled column.
        ASSERT_TRUE(Column()->childCount() > 0);
    }

    lp::GameObject* Column() const { return shell.list->Find("EducationContent/ProfessionContent"); }
    lp::GameObject* Cards() const { return shell.list->Find("EducationContent/FacultyContent"); }
    lp::GameObject* Card(int id) const { return Cards()->Find("Education_" + std::to_string(id)); }
    bool Shown(int id, const std::string& part) const {
        // A missing card or part reads as false, just like a hidden one. The flag is the object's
        // own, so a hidden parent does not change the answer.
        lp::GameObject* object = Card(id) ? Card(id)->Find(part) : nullptr;
        return object && object->activeSelf();
    }
    void Select(const std::string& profession) {
        // The result of Find is used unchecked: the profession must be one of the column's
        // entries.
        Column()->Find(profession)->GetComponent<EPSelectProfession>()->SelectProfession(false);
    }
    kit::KitWorld world;
    HomePanelShell shell;
};

// Runs a table of player states through one card each and compares the level line, both pairs of
// marks and the buttons.
TEST_F(EducationScreen, CardStates) {
    const std::string red = EducationLogic::StartRedTag, end = EducationLogic::EndRedTag;
    struct Case {
        const char* what;
        int level;
        // Kept as a function because the records may be written only after the loop has emptied
        // the store; built with the table, they would be lost.
        std::function<void()> records;
        const char* profession;
        int card;
        std::string levelLine;
        bool levelMark, educationMark, learn, learnOpen, cancel, speedUp, inTraining, learned;
    };
    // The level line is the player's level over the required one, red when too low: level 1 for a
    // stage that needs 4 gives a red "1", then " / 4". Stage 2 opens with level 4 and program 1
    // ended, but stays closed when the ended program is 4, which belongs to another faculty. A
    // running program shows the speed-up button until 3 accelerations are used, then the
    // in-training button takes its place.
    const Case cases[] = {
        {"stage 1, nothing taken", 1, [] {}, "profession_pastry_technologist", 1, "1 / 1", true, true, true,
         true, false, false, false, false},
        {"stage 1 opens at level 1 for any level", 7, [] {}, "profession_pastry_technologist", 1, "7 / 1",
         true, true, true, true, false, false, false, false},
        {"stage 2 without level nor stage 1", 1, [] {}, "profession_pastry_technologist", 2,
         red + "1" + end + " / 4", false, false, true, false, false, false, false, false},
        {"stage 2 with level, stage 1 done", 4, [] { SetRecord(1, 0, true); },
         "profession_pastry_technologist", 2, "4 / 4", true, true, true, true, false, false, false, false},
        {"stage 1 of another faculty does not count", 4, [] { SetRecord(4, 0, true); },
         "profession_pastry_technologist", 2, "4 / 4", true, false, true, false, false, false, false, false},
        {"running", 1, [] { SetRecord(1, 300); }, "profession_pastry_technologist", 1, "1 / 1", true, true,
         false, false, true, true, false, false},
        {"running with every speed-up used", 1, [] { SetRecord(1, 300, false, 3); },
         "profession_pastry_technologist", 1, "1 / 1", true, true, false, false, true, false, true, false},
        {"ended", 1, [] { SetRecord(1, 0, true); }, "profession_pastry_technologist", 1, "1 / 1", true, true,
         false, true, false, false, false, true},
        {"another profession's program runs", 1, [] { SetRecord(4, 300); }, "profession_pastry_technologist",
         1, "1 / 1", true, true, true, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from an empty store, so that a record of the previous case cannot leak into this
        // one.
        EducationDirectory::Instance().UserEducationData.emplace();
        PlayerAssetManagement::Instance().PlayerLevel = c.level;
        c.records();
        // Comes after the level and the records are set, because the selection is what brings the
        // cards up to date with them.
        Select(c.profession);
        world.Frame();
        ASSERT_NE(Card(c.card), nullptr);
        EXPECT_EQ(Card(c.card)->Find("LevelProgress")->GetComponent<lp::Text>()->text(), c.levelLine);
        EXPECT_EQ(Shown(c.card, "FullLevel"), c.levelMark);
        // The two marks of a pair exclude each other, so one expected value checks both; the same
        // holds for the education marks below.
        EXPECT_EQ(Shown(c.card, "RedCircle"), !c.levelMark);
        EXPECT_EQ(Shown(c.card, "FullEducation"), c.educationMark);
        EXPECT_EQ(Shown(c.card, "NoEducation"), !c.educationMark);
        EXPECT_EQ(Shown(c.card, "LearnButton"), c.learn);
        // Read even when the button is hidden: in the "ended" case it is not shown, yet still
        // interactable.
        EXPECT_EQ(Card(c.card)->Find("LearnButton")->GetComponent<lp::Button>()->interactable(), c.learnOpen);
        EXPECT_EQ(Shown(c.card, "CanselLearnButton"), c.cancel);
        EXPECT_EQ(Shown(c.card, "SpeedUpButton"), c.speedUp);
        EXPECT_EQ(Shown(c.card, "InTrainingButton"), c.inTraining);
        EXPECT_EQ(Shown(c.card, "LearnedBlock"), c.learned);
        EXPECT_EQ(Shown(c.card, "TimerText"), !c.learned);
    }
}

// Checks the choice of profession on its own first, then that a fresh opening of the panel really
// selects it.
TEST_F(EducationScreen, OpensOnTheRunningOrTheSuggestedProfession) {
    auto* opener = shell.panel->GetComponent<EducationOpenPanel>();
    ASSERT_NE(opener, nullptr);
    struct Case {
        const char* what;
        int level, iq;
        std::function<void()> records;
        std::string expected;
    };
    // Program 1 ended moves the choice on to the electrician, the first stage of the next faculty.
    // Program 10 with 50 seconds left wins although nothing else is taken. With the whole
    // catalogue ended nothing is left to suggest, so the first profession returns.
    const Case cases[] = {
        {"nothing taken, level 1", 1, 0, [] {}, "profession_pastry_technologist"},
        {"the first stage done: the next faculty's first stage", 1, 0, [] { SetRecord(1, 0, true); },
         "profession_electrician"},
        {"a running program wins", 1, 0, [] { SetRecord(10, 50); }, "profession_turner"},
        {"every program taken: the first profession", 20, 500,
         [] {
             for (const auto& [id, row] : EducationDirectory::Instance().EducationData)
                 SetRecord(id, 0, true);
         },
         "profession_pastry_technologist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EducationDirectory::Instance().UserEducationData.emplace();
        PlayerAssetManagement::Instance().PlayerLevel = c.level;
        PlayerAssetManagement::Instance().PlayerIQ(c.iq);
        c.records();
        // Asked before the panel reopens, so a wrong choice can be told from a selection that did
        // not happen.
        EXPECT_EQ(EducationOpenPanel::ProfessionToOpen(), c.expected);
        // Shown again: the selection follows half a second later.
        shell.panel->SetActive(false);
        shell.panel->SetActive(true);
        // Together 0.3 + 0.4 = 0.7 seconds, which passes the half-second delay.
        world.Run(0.3);
        world.Run(0.4);
        // Each case after the first expects another profession than the one before it, so a
        // selection left over from the previous case cannot pass.
        EXPECT_TRUE(Column()->Find(c.expected + "/Selected")->activeSelf());
    }
}

// With program 1 ended the arrow belongs on card 2, neither on the finished stage nor on the later
// one.
TEST_F(EducationScreen, TheArrowPointsAtTheLowestStageNotEnded) {
    auto* goTo = shell.list->GetComponent<GoToEducationInWorkPanel>();
    SetRecord(1, 0, true);
    // An unknown profession is refused with false; the next call shows that a known one is
    // accepted.
    EXPECT_FALSE(goTo->SelectedOpenElement("no_such_profession", true));
    ASSERT_TRUE(goTo->SelectedOpenElement("profession_pastry_technologist", true));
    auto arrow = [&](int id) { return Shown(id, "Helpbtn/IndexArrowImageBlock"); };
    // The arrow appears with a delay and goes away by itself: it is looked for after 1.2 seconds
    // and must be gone after 1.2 + 3 = 4.2.
    world.Run(1.2);
    EXPECT_FALSE(arrow(1));
    EXPECT_TRUE(arrow(2));
    EXPECT_FALSE(arrow(3));
    world.Run(3);
    EXPECT_FALSE(arrow(2));
}

// Follows the popup from the vacancy the player lacks the education for to the education screen,
// with the matching profession selected and the arrow on its card.
TEST_F(EducationScreen, TheMissingEducationPopupShowsTheVacancysProfessionAndLeadsThere) {
    lp::GameObject* popup = shell.panel->parent()->Find("NoEducationConfirmModal");
    ASSERT_NE(popup, nullptr);
    auto* render = popup->GetComponent<RenderEducationData>();
    auto* fade = popup->GetComponent<OpenPopupAnimation>();
    auto* name = popup->Find("FacultyName")->GetComponent<lp::Text>();
    // The dictionary is a singleton, so it is emptied here and again at the end to leave just
    // these two vacancies in play.
    VacanciesDictionary::Instance().VacanciesData.Clear();
    ResponseVacanciesDataModel::Data vacancy;
    vacancy.vacancy_id = 12;
    vacancy.efaculty_id = 4;
    vacancy.profession_icon_name = "profession_turner";
    VacanciesDictionary::Instance().VacanciesData.Set(12, vacancy);
    // A copy that differs in nothing but its id and faculty, so a refusal can come only from the
    // faculty without programs.
    ResponseVacanciesDataModel::Data unknownFaculty = vacancy;
    unknownFaculty.vacancy_id = 13;
    unknownFaculty.efaculty_id = 99;
    VacanciesDictionary::Instance().VacanciesData.Set(13, unknownFaculty);

    // An unknown vacancy and a vacancy of a faculty without programs show nothing.
    for (int id : {77, 13}) {
        // The popup takes its vacancy from this player field, not from an argument, so it must be
        // set before rendering or opening.
        Player::Instance().TMPVacancyId = id;
        EXPECT_FALSE(render->Render()) << id;
        // This loop has to run before the successful opening, which fills the label and would
        // leave a name here.
        EXPECT_EQ(name->text(), "") << id;
    }

    Player::Instance().TMPVacancyId = 12;
    // Render is not called directly this time: the name must appear through the opening itself.
    // The 0.2 seconds outlast the fade of 0.1.
    fade->Open(0.1f);
    world.Run(0.2);
    EXPECT_EQ(name->text(), EducationDirectory::Instance().EducationData.At(10).profession_name_en);
    auto* goTo = popup->GetComponent<GoToEducationPanelConfirmModal>();
    // The vacancy's icon name doubles as the name of the profession's entry in the column, which
    // is how the popup knows where to lead.
    EXPECT_EQ(goTo->ProfessionIconName(), "profession_turner");
    goTo->OpenEducationData();
    // The selection is checked after 1.2 seconds and the arrow one second later, since it follows
    // the selection.
    world.Run(1.2);
    EXPECT_TRUE(Column()->Find("profession_turner/Selected")->activeSelf());
    world.Run(1);
    EXPECT_TRUE(Shown(10, "Helpbtn/IndexArrowImageBlock"));
    VacanciesDictionary::Instance().VacanciesData.Clear();
    Player::Instance().TMPVacancyId = 0;
}

}  // namespace
