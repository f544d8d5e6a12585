/*
 * Checks each source of the player's per-minute balance (lifestyle, property, job and education)
 * and then their sum. The tests fill the shared catalogue tables through small row builders, run a
 * calculator and compare the PlayerActive it returns. Job tests also depend on the selected
 * qualification step, which lives in the preference store and not in the tables, so both have to
 * be reset between the rows of a job table. The last tests put a candidate set of trainings
 * through the same sum to decide whether a lifestyle switch fits into a day, including when a
 * source throws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "EconomyTestData.h"
#include "player/CalculateLifeStyle.h"
#include "player/CalculateProperty.h"
#include "player/CalculateUserAssets.h"
#include "player/CalculateWork.h"
#include "player/EductionCalculate.h"
#include "player/JobQualificationManager.h"
#include "player/PreviewCalculationUserAssets.h"
#include "player/PreviewLifeStyle.h"

using namespace economy_test;

namespace {

using EconomyCalculators = Fixture;

// The health and free-time bonuses are the same for each property, so tests tell properties apart
// by money. 0.5 and -0.25 are exact in binary, which keeps the expected sums free of rounding.
void AddProperty(int propertyId, int lifestyleId, int typeId, int opensLevel, int bonusMoney) {
    PropertyModel::Data row;
    row.property_id = propertyId;
    row.lifestyle_id = lifestyleId;
    row.property_type_id = typeId;
    row.opens_character_level = opensLevel;
    row.bonus_money = bonusMoney;
    row.bonus_health = 0.5f;
    row.bonus_free_time = -0.25f;
    PropertyDirectory::Instance().PropertyData.Set(propertyId, row);
}

// Ownership is a table of its own beside the catalogue, so a property can be owned without having
// a catalogue row.
void Own(int propertyId, int active) {
    UserPropertyModel::Data owned;
    owned.property_id = propertyId;
    owned.active = active;
    PropertyDirectory::Instance().UserProperty.Set(propertyId, owned);
}

void AddMasterClass(int levelId, int lifestyleId, float money, bool finished) {
    MCTrainingModel::Data mc;
    mc.mclass_level_id = levelId;
    mc.lifestyle_id = lifestyleId;
    mc.money = money;
    mc.health = 1.0f;
    mc.free_time = -1.0f;
    // An unfinished master class holds a blank, not "+"; the 1000 of class 13 below shows that
    // such a row adds nothing.
    mc.training_end = finished ? "+" : " ";
    MClassCharacterIdDirectory::Instance().UserMasterClass.Set(levelId, mc);
}

}  // namespace

TEST_F(EconomyCalculators, LifestylesCountOnlyFinishedActiveTrainingsWithMasterClassesAndProperty) {
    AddTraining(Training(1, -100, -1, -2, true, 1));  // counts
    AddTraining(Training(2, -50, -1, -1, true, 0));   // finished, not in use
    AddTraining(Training(3, -70, -1, -1, false, 1));  // in use, not finished
    AddMasterClass(11, 1, 20, true);
    AddMasterClass(12, 1, 5, true);
    AddMasterClass(13, 1, 1000, false);
    // Property 21 belongs to lifestyle 1, the one whose training counts, so its bonus of 30 joins
    // the sum.
    AddProperty(21, 1, 6, 1, 30);
    Own(21, 1);

    const PlayerActive sum = CalculateLifeStyle().CalculateData();
    // Money is -45: training 1, the two finished master classes of lifestyle 1 and the property.
    // Trainings 2 and 3 would add -50 and -70 if being finished or being in use were enough alone.
    EXPECT_DOUBLE_EQ(sum.Money, -100 + 20 + 5 + 30);
    EXPECT_FLOAT_EQ(sum.Health, -1 + 2 + 0.5f);
    EXPECT_DOUBLE_EQ(sum.FreeTime, -2 - 2 - 0.25);
    EXPECT_DOUBLE_EQ(sum.AddExpVacancy, 0);

    // The same inactive training in a candidate set counts, without the property bonus.
    const PlayerActive preview =
        PreviewLifeStyle({Training(1, -100, -1, -2, true, 0), Training(2, -50, -1, -1, true, 0),
                          Training(3, -70, -1, -1, false, 1)})
            .CalculateData();
    // In a candidate set the active flag is ignored but the finished one is not: training 2 now
    // costs its 50, and training 3 is still left out. Lifestyle 1 keeps its master classes (20 +
    // 5) and loses the 30 of the property, which gives -125.
    EXPECT_DOUBLE_EQ(preview.Money, -100 + 25 - 50);
    EXPECT_DOUBLE_EQ(preview.FreeTime, -2 - 2 - 1);
}

// Two houses of lifestyle 6 compete for a single bonus. An active one wins whatever its level, and
// with two active the first owned does, so 30 beats 50; the opening level decides when neither is
// active.
TEST_F(EconomyCalculators, PropertyBonusIsTheActiveItemElseTheHighestOpeningLevel) {
    struct Row {
        const char* name;
        int activeLevel3, activeLevel5;
        bool ownLevel3, ownLevel5;
        int expectedMoney;
    };
    const Row rows[] = {
        {"neither active: the level-5 house", 0, 0, true, true, 50},
        {"level-3 house active", 1, 0, true, true, 30},
        {"both active: the first owned", 1, 1, true, true, 30},
        {"only the level-3 house owned", 0, 0, true, false, 30},
        {"nothing owned", 0, 0, false, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Clears the ownership left by the row before; otherwise "nothing owned" would still find
        // a house.
        lp::testing::ResetCatalogues();
        AddProperty(31, 6, 4, 3, 30);
        AddProperty(32, 6, 4, 5, 50);
        AddProperty(33, 9, 7, 9, 1000);  // another type
        Own(33, 1);
        if (row.ownLevel3) Own(31, row.activeLevel3);
        if (row.ownLevel5) Own(32, row.activeLevel5);
        Own(99, 1);  // no catalogue row: skipped
        // The argument 6 is the lifestyle id of houses 31 and 32. House 33 is active and pays
        // 1000, but it has lifestyle 9 and type 7, so it must not show up here.
        EXPECT_DOUBLE_EQ(CalculateProperty::CalculateData(6).Money, row.expectedMoney);
    }
}

// On the ladder the salary is the vacancy minimum times the rate of the step: with 180 experience
// step 2 (from 100) is reached and step 3 (from 250) is not, so 1000 * 1.2 = 1200. Reaching a
// threshold exactly is enough, as 250 pays 1500. A lower step that the player selected is kept,
// while a selection above the reached step falls back to the highest one reached.
TEST_F(EconomyCalculators, SalaryFollowsTheProfessionAndTheQualificationLadder) {
    struct Row {
        const char* name;
        int professionId, vacancyMin, professionMin;
        bool finishedStage2;
        int selectedBefore;
        double experience;
        double expectedSalary;
        int expectedSelected;
    };
    const Row rows[] = {
        {"profession 2 pays the vacancy minimum flat", 2, 500, 300, true, 0, 180, 500, 0},
        {"profession 1 falls back to the profession minimum", 1, 0, 300, true, 0, 180, 300, 0},
        {"profession 2 with no minimum works the ladder", 2, 0, 0, false, 0, 180, 0, 1},
        {"no finished program of the faculty: profession minimum, step 1", 5, 1000, 300, false, 3, 180, 300,
         1},
        {"ladder, nothing selected: highest reached step", 5, 1000, 300, true, 0, 180, 1200, 2},
        {"ladder, step 1 selected: stays", 5, 1000, 300, true, 1, 180, 1000, 1},
        {"ladder, selected step not reached: highest reached", 5, 1000, 300, true, 3, 180, 1200, 2},
        {"ladder, all steps reached", 5, 1000, 300, true, 0, 250, 1500, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The selected step is kept in the store, so without this reset one row's choice would
        // become the next row's starting state. The catalogues need their own reset, since
        // clearing the store does not touch them.
        ResetStore();
        lp::testing::ResetCatalogues();
        AddVacancy(7, row.professionId, 4, row.vacancyMin, row.professionMin, 2);
        Employ(7, row.professionId, -0.5f, -8);
        AddLadderRow(1, 2, 1, 0, 1.0f);
        AddLadderRow(2, 2, 2, 100, 1.2f);
        AddLadderRow(3, 2, 3, 250, 1.5f);
        // Faculty 4 and stage 2 match the vacancy and the three ladder rows above. While this
        // program is unfinished the ladder cannot be climbed, and the row expects the profession
        // minimum.
        AddUserProgram(40, 4, 2, row.finishedStage2, 0);
        if (row.selectedBefore != 0) JobQualificationManager::SetQualificationStepLadder(row.selectedBefore);

        CalculateWork work;
        const auto ladder = work.GetDataPrototypeQualification(7);
        // The ladder is dereferenced further down, so a missing one has to end the test here.
        ASSERT_TRUE(ladder.has_value());
        const int stage = work.GetEFacultyId();
        // Stage -1 or a vacancy that passes the faculty check takes the flat salary; the rest take
        // the ladder salary, which also needs the job experience. Both paths leave their choice in
        // the stored step that is checked last.
        const double salary = stage == -1 || CalculateWork::CheckToCalculateFacultyVacancy(7)
                                  ? work.GetIncomeWorkPlayer()
                                  : work.GetIncomeQualifications(*ladder, stage, row.experience);
        EXPECT_DOUBLE_EQ(salary, row.expectedSalary);
        EXPECT_EQ(JobQualificationManager::GetQualificationStepLadder(), row.expectedSelected);
    }
}

// The ladder starts with the rows of stage 2, steps 1 and 2. Later stages add just the steps still
// missing: row 3 repeats step 2 and is dropped, row 4 brings step 3, and row 5 comes too late for
// it. The result is rows 1, 2 and 4.
TEST_F(EconomyCalculators, LadderTakesTheStageRowsThenHigherStepsOfLaterStagesOfTheFaculty) {
    AddVacancy(7, 5, 4, 1000, 300, 2);
    Employ(7, 5, 0, -8);
    AddUserProgram(40, 4, 1, true, 0);
    AddUserProgram(41, 4, 3, true, 0);
    AddUserProgram(42, 4, 2, true, 0);  // last finished in table order: stage 2, not the highest
    AddCatalogueProgram(40, 4, 1, 0, 0, 0);
    // The catalogue sets the upper bound: stage 3 is the highest that faculty 4 offers, which is
    // what keeps row 6 out.
    AddCatalogueProgram(41, 4, 3, 0, 0, 0);
    AddLadderRow(1, 2, 1, 0, 1.0f);
    AddLadderRow(2, 2, 2, 100, 1.2f);
    AddLadderRow(3, 3, 2, 100, 9.0f);  // step already in the ladder
    AddLadderRow(4, 3, 3, 300, 1.5f);
    AddLadderRow(5, 3, 3, 350, 1.6f);  // second row of step 3: the first is taken
    AddLadderRow(6, 4, 4, 500, 2.0f);  // stage above the faculty's highest

    const auto ladder = CalculateWork().GetDataPrototypeQualification(7);
    ASSERT_TRUE(ladder.has_value());
    ASSERT_EQ(ladder->size(), 3u);
    EXPECT_EQ((*ladder)[0].fqexperience_id, 1);
    EXPECT_EQ((*ladder)[0].stage, 2);
    EXPECT_EQ((*ladder)[0].vacancyId, 7);
    EXPECT_EQ((*ladder)[2].fqexperience_id, 4);
    // The vacancy id is also written into the shared catalogue row, not just into the returned
    // ladder, so building a ladder changes the table.
    EXPECT_EQ(JobDictionary::Instance().FactoryQualificationsExperienceData.At(2).vacancyId, 7);

    // After the reset there are no ladder rows and no programs. The result is then a single
    // made-up step 1 with stage -1, not an empty ladder.
    const auto fallback = [] {
        lp::testing::ResetCatalogues();
        AddVacancy(8, 5, 4, 1000, 300, 2);
        Employ(8, 5, 0, -8);
        return CalculateWork().GetDataPrototypeQualification(8);
    }();
    ASSERT_TRUE(fallback.has_value());
    ASSERT_EQ(fallback->size(), 1u);
    EXPECT_EQ((*fallback)[0].fqualification_acronym, "Worker");
    EXPECT_EQ((*fallback)[0].stage, -1);
    EXPECT_EQ((*fallback)[0].step_ladder, 1);
    EXPECT_EQ((*fallback)[0].vacancyId, 8);
}

// The vacancy gives 2 experience a minute, and step 2 multiplies it by 1.5 to 3. Step 3 has no row
// in the qualification table, so the plain 2 remains.
TEST_F(EconomyCalculators, JobExperienceUsesTheSelectedStepsRate) {
    AddVacancy(7, 5, 4, 1000, 300, 2);
    Employ(7, 5, -0.5f, -8);
    FactoryQualificationsModel::Data q;
    q.fqualification_id = 1;
    q.step_ladder = 2;
    q.experience_rate = 1.5;
    JobDictionary::Instance().FactoryQualificationsData.Set(1, q);

    JobQualificationManager::SetQualificationStepLadder(2);
    EXPECT_DOUBLE_EQ(CalculateWork().GetExperienceInOneMinute(), 3.0);
    JobQualificationManager::SetQualificationStepLadder(3);
    EXPECT_DOUBLE_EQ(CalculateWork().GetExperienceInOneMinute(), 2.0);
}

TEST_F(EconomyCalculators, WithoutDataEverySourceIsZero) {
    // Job record whose vacancy table is not loaded, no programs, no trainings.
    Employ(7, 5, -0.5f, -8);
    // Pay and experience come from the vacancy and are 0 without it. Health and free time are
    // stored in the job record itself, so they still count.
    const PlayerActive job = CalculateWork().CalculateData();
    EXPECT_DOUBLE_EQ(job.Money, 0);
    EXPECT_DOUBLE_EQ(job.AddExpVacancy, 0);
    EXPECT_FLOAT_EQ(job.Health, -0.5f);
    EXPECT_DOUBLE_EQ(job.FreeTime, -8);

    lp::testing::ResetCatalogues();
    const PlayerActive sum = CalculateUserAssets().CalculateUserResource();
    EXPECT_DOUBLE_EQ(sum.Money, 0);
    EXPECT_FLOAT_EQ(sum.Health, 0);
    EXPECT_DOUBLE_EQ(sum.FreeTime, 0);
    EXPECT_DOUBLE_EQ(sum.ExpensesPlayer, 0);
}

// Program 1 is charged and program 2, also running, is not. Costs come from the catalogue row with
// the same program id.
TEST_F(EconomyCalculators, EducationChargesOnlyTheFirstRunningProgram) {
    AddCatalogueProgram(1, 4, 1, -10, -0.5, -3);
    AddCatalogueProgram(2, 4, 2, -99, -9, -9);
    AddUserProgram(3, 4, 1, true, 0);  // finished, not running
    AddUserProgram(1, 4, 1, false, 600);
    AddUserProgram(2, 4, 2, false, 600);
    PlayerActive running = EductionCalculate().CalculateData();
    EXPECT_DOUBLE_EQ(running.Money, -10);
    EXPECT_FLOAT_EQ(running.Health, -0.5f);
    EXPECT_DOUBLE_EQ(running.FreeTime, -3);

    // Without its catalogue row the first running program costs nothing, and the charge does not
    // move on to program 2, whose -99 would show here.
    EducationDirectory::Instance().EducationData.Remove(1);
    running = EductionCalculate().CalculateData();
    EXPECT_DOUBLE_EQ(running.Money, 0);
    EXPECT_DOUBLE_EQ(running.FreeTime, 0);
}

// Expenses add up the sources whose own money is negative: in the first row -30 and -15.2 make
// -45.2, while the lifestyle's 120.7 stays out. In the last row no source is negative, so expenses
// are 0.
TEST_F(EconomyCalculators, SumAddsEverySourceAndCountsTheCostlySourcesAsExpenses) {
    struct Row {
        float lifestyleMoney;
        int jobMoney;
        double educationMoney;
        double expectedMoney, expectedExpenses;
    };
    const Row rows[] = {
        {120.7f, -30, -15.2, 75.5, -45.2},
        {-0.9f, 0, 0, -0.9, -0.9},
        {50, 20, 0, 70, 0},
    };
    for (const Row& row : rows) {
        lp::testing::ResetCatalogues();
        AddTraining(Training(1, row.lifestyleMoney, 0, 0, true, 1));
        if (row.jobMoney != 0) {
            AddVacancy(7, 1, 0, row.jobMoney, 0, 0);
            Employ(7, 1, 0, 0);
        }
        AddCatalogueProgram(1, 4, 1, row.educationMoney, 0, 0);
        AddUserProgram(1, 4, 1, false, 60);
        const PlayerActive sum = CalculateUserAssets().CalculateUserResource();
        // Lifestyle money is a float, and 120.7f widened to double is not exactly 120.7, hence the
        // tolerance.
        EXPECT_NEAR(sum.Money, row.expectedMoney, 1e-5);
        EXPECT_NEAR(sum.ExpensesPlayer, row.expectedExpenses, 1e-5);
    }
}

// Job and education spend 8 + 4 hours. A candidate of 12 fills the day to exactly 24 and is
// allowed; 12.5 makes 24.5 and is refused.
TEST_F(EconomyCalculators, LifestyleSwitchIsAllowedUpToTwentyFourHoursSpent) {
    AddVacancy(7, 1, 0, 100, 0, 0);
    Employ(7, 1, 0, -8);
    AddCatalogueProgram(1, 4, 1, 0, 0, -4);
    AddUserProgram(1, 4, 1, false, 60);
    EXPECT_TRUE(PreviewCalculationUserAssets::CheckTimeCalculateUserAssets(
        PreviewLifeStyle({Training(1, 0, 0, -12, true, 0)})));
    EXPECT_FALSE(PreviewCalculationUserAssets::CheckTimeCalculateUserAssets(
        PreviewLifeStyle({Training(1, 0, 0, -12.5f, true, 0)})));
}

// A candidate day that cannot be summed (here the job's qualification step cannot be read) is
// never allowed, and the failure reaches the caller of the plain sum.
TEST_F(EconomyCalculators, ASumWithAFailingSourceFailsAndTheSwitchIsRefused) {
    auto store = std::make_shared<BreakableStore>();
    lp::Services::SetPrefs(store);
    AddVacancy(7, 1, 0, 100, 0, 1);
    Employ(7, 1, 0, -8);
    const PreviewLifeStyle fits({Training(1, 0, 0, -2, true, 0)});
    // The same candidate fits while the store can be read (8 + 2 hours), so the refusal below
    // comes from the failure and not from the hours.
    EXPECT_TRUE(PreviewCalculationUserAssets::CheckTimeCalculateUserAssets(fits));

    store->BreakReadsOf(JobQualificationManager::SELECTED_QUALIFICATION);
    EXPECT_FALSE(PreviewCalculationUserAssets::CheckTimeCalculateUserAssets(fits));
    EXPECT_THROW(CalculateUserAssets().CalculateUserResource(), std::runtime_error);
    // A value that no sum here would give: if it survives, UpdateActiveTotalCalculateRes has
    // caught the failure without writing totals.
    assets.TotalMoneyValue = 7;
    CalculateUserAssets().UpdateActiveTotalCalculateRes();
    EXPECT_EQ(assets.TotalMoneyValue, 7) << "the totals stay as they were";
    // Puts a readable store back before the fixture is torn down.
    lp::Services::SetPrefs(std::make_shared<lp::MemoryPrefsStore>());
}
