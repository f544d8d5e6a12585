// The home footer over the panel host: which opener shows which panel, what it reports, what it
// plays and what it leaves alone; shells that no feature filled stay silent.

#include <functional>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "core/PlayerPrefsSafe.h"
#include "core/RegVizitAwaitOneMinute.h"
#include "core/SliderPanel.h"
#include "core/SurvivingServices.h"
#include "platform/scene/GameObject.h"
#include "player/JobDictionary.h"
#include "story/FooterActivityBlock.h"
#include "tests/story/HomeFixture.h"

namespace {

using HomeFooterTest = storytest::HomeTest;

// Loads the home through HomeTest, calls the footer's openers directly and reads the result from
// the active panels, the open sheets, the recorded visits and the log. This test covers what the
// others rest on: each name in kAll has a sheet, a list holding the builder's Row, and a panel
// that starts hidden yet counts as filled.
TEST_F(HomeFooterTest, EveryShellIsMadeAndFilledByItsBuilder) {
    LoadHome();
    // The tutorial's copies of five panels are filled by the same builders.
    ASSERT_EQ(built.size(), std::size(HomePanelNames::kAll) + 5);
    EXPECT_NE(Component<HomePanels>("HomePanels"), nullptr);
    for (const std::string* name : HomePanelNames::kAll) {
        SCOPED_TRACE(*name);
        EXPECT_NE(Sheet(*name), nullptr);
        EXPECT_TRUE(game().Exists("HomePanels/" + *name + "/" + HomePanelShell::kListPath + "/Row"));
        EXPECT_FALSE(Shown(*name));
        EXPECT_TRUE(footer->IsFilled(*name));
    }
}

// All openers run in one loaded home, one after another, so each row also proves that its opener
// puts away the panel of the row before.
TEST_F(HomeFooterTest, EachOpenerShowsItsPanelOpensItsSheetAndReports) {
    const struct {
        const char* opener;
        std::function<void(FooterActivityBlock&)> open;
        // Points at the same string object that kAll lists, which lets the loop below tell the
        // opened panel by address.
        const std::string* panel;
        const char* visit;  // "": none
    } rows[] = {
        {"OpenVacanciesPanel", &FooterActivityBlock::OpenVacanciesPanel, &HomePanelNames::VacanciesPanel,
         "scene_job"},
        {"OpenJobPanel", &FooterActivityBlock::OpenJobPanel, &HomePanelNames::JobPanel, "scene_job"},
        {"OpenTaskPanel", &FooterActivityBlock::OpenTaskPanel, &HomePanelNames::TaskPanel, "scene_job_tasks"},
        {"OpenEducationPanel", &FooterActivityBlock::OpenEducationPanel, &HomePanelNames::EducationPanel,
         "scene_education"},
        {"OpenIQPanel", &FooterActivityBlock::OpenIQPanel, &HomePanelNames::IQTestPanel, ""},
        {"OpenMainAchievementsPanel", &FooterActivityBlock::OpenMainAchievementsPanel,
         &HomePanelNames::MainAchievementsPanel, ""},
        {"OpenPropertyPanel", &FooterActivityBlock::OpenPropertyPanel, &HomePanelNames::PropertyPanel, ""},
        {"OpenBudgetPanel", &FooterActivityBlock::OpenBudgetPanel, &HomePanelNames::BudgetPanel,
         "scene_budget"},
        {"OpenTargetPanel", &FooterActivityBlock::OpenTargetPanel, &HomePanelNames::QuestsPanel,
         "scene_quests"},
    };
    LoadHome();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.opener);
        visits.clear();
        // A mark that no report can leave: an unset SceneUpdate would give an empty string, so "-"
        // means that no report came at all.
        std::string repeatedAtReport = "-";
        // Takes the place of the fixture's recorder and is set anew in each row, since it captures
        // that row's own repeatedAtReport. It notes SceneUpdate at the moment of the report, which
        // shows the order of closing and reporting.
        FeatureLinks::Get().Viziting = [&](const std::string& scene, bool isScene) {
            visits.emplace_back(scene, isScene);
            repeatedAtReport = RegVizitAwaitOneMinute::Instance().SceneUpdate.value_or("");
        };
        row.open(*footer);
        EXPECT_TRUE(Shown(*row.panel));
        EXPECT_TRUE(Sheet(*row.panel)->IsOpen());
        // Tests the first character, so an empty string marks an opener that must report nothing.
        if (*row.visit) {
            ASSERT_EQ(visits.size(), 1u);
            EXPECT_EQ(visits[0], std::make_pair(std::string(row.visit), true));
            // The closing of the others came first.
            EXPECT_EQ(repeatedAtReport, "scene_main");
        } else {
            EXPECT_TRUE(visits.empty());
        }
        // Only the panel just opened is shown (the property panel outlives CloseAllPanel).
        for (const std::string* other : HomePanelNames::kAll) {
            // The property panel is opened partway through the table and is still up in the budget
            // and quests rows, so it is left out of the check.
            if (other == row.panel || *other == HomePanelNames::PropertyPanel) continue;
            EXPECT_FALSE(Shown(*other)) << *other;
        }
        game().Run(1);
    }
}

// With no job record the work button leads to the vacancies, with one it leads to the job panel.
// PlayerTypeWorking is rewritten on each press to match.
TEST_F(HomeFooterTest, TheWorkButtonFollowsTheJobRecord) {
    LoadHome();
    footer->OpenWorkPanel();
    EXPECT_TRUE(Shown(HomePanelNames::VacanciesPanel));
    EXPECT_EQ(PlayerPrefsSafe::GetString("PlayerTypeWorking"), "vacancies");

    // A record with default fields is enough, as its presence decides and not its contents.
    JobDictionary::Instance().UserHRRecordsData[0] = UserHRRecordsModel::Data{};
    footer->OpenWorkPanel();
    EXPECT_TRUE(Shown(HomePanelNames::JobPanel));
    EXPECT_FALSE(Shown(HomePanelNames::VacanciesPanel));
    EXPECT_EQ(PlayerPrefsSafe::GetString("PlayerTypeWorking"), "working");
}

// Opening another panel closes the rest but leaves this one standing. It goes only after its own
// sheet is closed and some time has run.
TEST_F(HomeFooterTest, ThePropertyPanelOutlivesCloseAllUntilItsSheetCloses) {
    LoadHome();
    footer->OpenPropertyPanel();
    footer->OpenEducationPanel();
    EXPECT_TRUE(Shown(HomePanelNames::PropertyPanel));
    EXPECT_TRUE(Shown(HomePanelNames::EducationPanel));
    Sheet(HomePanelNames::PropertyPanel)->ClosePanel();
    game().Run(1);
    EXPECT_FALSE(Shown(HomePanelNames::PropertyPanel));
}

TEST_F(HomeFooterTest, TheIqTestMusicEndsWithinATickOfItsSheetClosing) {
    LoadHome();
    // Fetched after LoadHome, because the audio is built by the Survivors scene that LoadHome
    // loads first.
    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    footer->OpenIQPanel();
    game().Run(0.1);
    EXPECT_EQ(audio->ActiveMusic(), "mx_iqtest");
    // Set before ClosePanel so that the sheet does not take its usual time to close. The main
    // theme is expected back only 0.02 s later.
    Sheet(HomePanelNames::IQTestPanel)->_isMomentClose = true;
    Sheet(HomePanelNames::IQTestPanel)->ClosePanel();
    game().Run(0.02);
    EXPECT_EQ(audio->ActiveMusic(), "mx_maintheme");
}

TEST_F(HomeFooterTest, AnUnfilledShellOnlyClosesTheOthersAndSaysSo) {
    // FillShells empties the registry before it registers, so the builders from the set-up are
    // gone and only the budget has one. It must come before LoadHome, which is when the builders
    // are called.
    FillShells({&HomePanelNames::BudgetPanel});
    LoadHome();
    EXPECT_FALSE(footer->IsFilled(HomePanelNames::EducationPanel));
    // A filled panel is opened first to give the unfilled opener something to close. Its own visit
    // is then cleared, so that any visit left at the end would come from the education opener.
    footer->OpenBudgetPanel();
    ASSERT_TRUE(Shown(HomePanelNames::BudgetPanel));
    visits.clear();

    footer->OpenEducationPanel();
    EXPECT_FALSE(Shown(HomePanelNames::EducationPanel));
    EXPECT_FALSE(Sheet(HomePanelNames::EducationPanel)->IsOpen());
    EXPECT_FALSE(Shown(HomePanelNames::BudgetPanel));
    EXPECT_TRUE(visits.empty());
    // Exactly one line in the log, so the opener neither stays quiet nor repeats itself.
    EXPECT_EQ(game().CountLog(lp::LogType::Info, "EducationPanel is not in this build"), 1);
}

}  // namespace
