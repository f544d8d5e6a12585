/*
 * Follows one job through an in-memory store: OpenEmployment writes a record, FindActiveJob reads
 * it back for that player alone, and EndEmployment closes it, after which the look-up finds
 * nothing.
 */
#include "server/Employment.h"

#include <gtest/gtest.h>

namespace {

using lpserver::ActiveJob;

ActiveJob Janitor() {
    ActiveJob job;
    job.vacancyId = 4;
    job.professionId = 2;
    job.professionIconName = "profession_janitor";
    job.salary = 12;
    job.hired = "2026-12-29 10:00:00";
    job.record = {{"vacancy_id", 4}, {"company_name_en", "Clean City"}};
    return job;
}

TEST(Employment, OneOpenJobPerPlayerUntilItEnds) {
    auto db = lpserver::Db::Open(":memory:", true);
    EXPECT_FALSE(lpserver::FindActiveJob(*db, 1));
    // Ending without an open job changes nothing and answers false.
    EXPECT_FALSE(lpserver::EndEmployment(*db, 1, "2026-12-29 11:00:00"));

    std::int64_t id = lpserver::OpenEmployment(*db, 1, Janitor());
    auto job = lpserver::FindActiveJob(*db, 1);
    ASSERT_TRUE(job);
    EXPECT_EQ(job->hrRecordId, id);
    EXPECT_EQ(job->professionIconName, "profession_janitor");
    EXPECT_EQ(job->salary, 12);
    EXPECT_EQ(job->record.value("company_name_en", ""), "Clean City");
    EXPECT_FALSE(lpserver::FindActiveJob(*db, 2)) << "another player's job";

    EXPECT_TRUE(lpserver::EndEmployment(*db, 1, "2026-12-29 11:00:00"));
    EXPECT_FALSE(lpserver::FindActiveJob(*db, 1));
    // An open record has an empty end time; ending fills it in, so one row matches.
    EXPECT_EQ(db->QueryInt("SELECT COUNT(*) FROM hr_records WHERE ended <> ''"), 1) << "the record is kept";
}

}  // namespace
