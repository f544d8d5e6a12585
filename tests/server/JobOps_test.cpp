// The job operations as the game uses them: the catalogues, hiring by the server's checks, the
// records the game restores a job from, leaving, and the profession experience.
#include <limits>

#include "OpsFixture.h"

namespace {

using lpserver::testing::OpsTest;
using nlohmann::json;

constexpr int kJanitor = 3;      // no faculty
constexpr int kAccountant = 12;  // faculty 3, whose college is program 7

class JobOps : public OpsTest {
 protected:
    int Hire(const std::string& uid, int vacancy) {
        return Status("goToWork", {{"uid", uid}, {"vacancy_id", std::to_string(vacancy)}});
    }
    int Leave(const std::string& uid, int vacancy) {
        return Status("dismissalEmployee", {{"uid", uid}, {"vacancy_id", std::to_string(vacancy)}});
    }
    // The field is left out, not sent as 0, when ended jobs are wanted too.
    json Records(const std::string& uid, bool onlyActive) {
        if (onlyActive) return Call("getUserHRRecords", {{"uid", uid}, {"only_active", "1"}});
        return Call("getUserHRRecords", {{"uid", uid}});
    }
    int Experience(const std::string& uid, int profession) {
        json answer =
            Call("getUserExperience", {{"uid", uid}, {"profession_id", std::to_string(profession)}});
        EXPECT_EQ(answer["status"], 1);
        // The fallback of -1 keeps a missing field apart from a real total of 0.
        return answer["data"].value("profession_experience", -1);
    }
};

TEST_F(JobOps, TheCataloguesAreTheBuiltInCopies) {
    struct Case {
        const char* method;
        std::size_t rows;
    };
    // Row counts pin the built-in data: adding or removing a vacancy means changing 22 here.
    for (Case c : {Case{"getVacancies", 22}, Case{"getFactoryQualifications", 7},
                   Case{"getFactoryQualificationsExperience", 15}}) {
        json answer = Call(c.method);
        EXPECT_EQ(answer["status"], 1) << c.method;
        EXPECT_EQ(answer["data"].size(), c.rows) << c.method;
    }
}

TEST_F(JobOps, HiringAnswersByTheServersChecks) {
    const std::string uid = NewGuest();
    struct Step {
        const char* what;
        std::string uid;
        std::string vacancy;
        int status;
    };
    // The order matters, as all steps but the first act on one player. The missing education has
    // to be tried before the hiring, or the answer would be the -5 of an employed player;
    // repeating the same hiring answers 1 again.
    const Step steps[] = {
        {"unknown player", "nobody", "3", -1},
        {"no vacancy field", uid, "x", -1},
        {"unknown vacancy", uid, "999", -10},
        {"education missing", uid, std::to_string(kAccountant), -14},
        {"hired", uid, std::to_string(kJanitor), 1},
        {"the same hiring again", uid, std::to_string(kJanitor), 1},
        {"another job while employed", uid, "4", -5},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(Status("goToWork", {{"uid", s.uid}, {"vacancy_id", s.vacancy}}), s.status);
    }
    // Seven calls, two of them answered 1, leave one record: the repeat added none and the
    // refusals wrote nothing.
    EXPECT_EQ(db().QueryInt("SELECT COUNT(*) FROM hr_records"), 1);

    // A finished college of the faculty opens the accountant's vacancy.
    EXPECT_EQ(Leave(uid, kJanitor), 1);
    // The finished training is written straight into the store. The janitor's job had to end
    // first, since an employed player is refused another one.
    db().Run(
        "INSERT INTO user_education (user_id, eprogram_id, training_end) SELECT id, 7, '2026-01-01 10:00:00' "
        "FROM users WHERE uid = ?",
        uid);
    EXPECT_EQ(Hire(uid, kAccountant), 1);
}

TEST_F(JobOps, TheRecordsHoldTheJobAsTheGameRestoresItAndLeavingEndsIt) {
    const std::string uid = NewGuest();
    EXPECT_EQ(Records(uid, true)["data"].size(), 0u);
    EXPECT_EQ(Status("getUserHRRecords", {{"uid", "nobody"}}), -1);
    ASSERT_EQ(Hire(uid, kJanitor), 1);

    json answer = Records(uid, true);
    ASSERT_EQ(answer["status"], 1);
    ASSERT_EQ(answer["data"].size(), 1u);
    // Refers into the answer, which must stay alive, and is const, so reading a key that is absent
    // is not allowed: the fields expected to be null must still be present.
    const json& record = answer["data"][0];
    EXPECT_EQ(record["vacancy_id"], kJanitor);
    EXPECT_EQ(record["profession_id"], 2);
    EXPECT_EQ(record["profession_acronym"], "profession_janitor");
    EXPECT_EQ(record["company_name_en"], "Yards & Parks");
    EXPECT_EQ(record["free_time"], -6);
    EXPECT_EQ(record["hr_record_salary"], 25) << "the profession's pay basis";
    // The types are part of the contract: this id travels as a string, while vacancy_id above is
    // compared as a number.
    EXPECT_TRUE(record["company_id"].is_string());
    EXPECT_TRUE(record["fqualification_id"].is_null());
    EXPECT_TRUE(record["from_last_wage_payment_seconds"].is_null());

    struct Step {
        int vacancy;
        int status;
    };
    // A job not held and a job already left both answer -10; just the middle step ends something.
    for (Step s : {Step{4, -10}, Step{kJanitor, 1}, Step{kJanitor, -10}}) {
        SCOPED_TRACE(s.vacancy);
        EXPECT_EQ(Leave(uid, s.vacancy), s.status);
    }
    EXPECT_EQ(Records(uid, true)["data"].size(), 0u);
    EXPECT_EQ(Records(uid, false)["data"].size(), 1u) << "the ended job is kept";
    EXPECT_EQ(Hire(uid, 4), 1) << "free again";
}

TEST_F(JobOps, ProfessionExperienceAddsUpPerProfession) {
    const std::string uid = NewGuest();
    ASSERT_EQ(Hire(uid, kJanitor), 1);  // profession 2
    EXPECT_EQ(Experience(uid, 2), 0);
    // Gains add up, 5 + 7 + 0 = 12, and a gain of 0 is accepted.
    for (const char* gain : {"5", "7", "0"})
        EXPECT_EQ(Status("addUserExperience", {{"uid", uid}, {"profession_id", "2"}, {"experience", gain}}),
                  1);
    EXPECT_EQ(Experience(uid, 2), 12);
    // Profession 3 has no entry yet still answers 0, not an error.
    EXPECT_EQ(Experience(uid, 3), 0);
    EXPECT_EQ(Status("getUserExperience", {{"uid", uid}, {"profession_id", "two"}}), -1);
}

// Experience comes from work: never negative, only in a profession the player was hired in (the
// job may have ended since: its last minutes may come late), and the total stays an int.
TEST_F(JobOps, ExperienceIsRefusedOutsideThePlayersWorkAndHeldInRange) {
    const std::string uid = NewGuest();
    // Takes text, so that malformed numbers can be sent as well.
    auto add = [&](const char* profession, const char* gain) {
        return Status("addUserExperience",
                      {{"uid", uid}, {"profession_id", profession}, {"experience", gain}});
    };
    EXPECT_EQ(add("2", "5"), -1) << "never hired";
    ASSERT_EQ(Hire(uid, kJanitor), 1);
    // The player works in profession 2, so the first report alone counts. The others fail on a
    // negative gain, a profession not worked in, an unknown or negative id, or a gain that is no
    // number.
    const struct {
        const char* profession;
        const char* gain;
        int status;
    } reports[] = {
        {"2", "5", 1}, {"2", "-3", -1}, {"3", "5", -1}, {"999", "5", -1}, {"-2", "5", -1}, {"2", "x", -1},
    };
    for (const auto& report : reports)
        EXPECT_EQ(add(report.profession, report.gain), report.status)
            << report.profession << " " << report.gain;
    // Still 5, so the refused reports left the total alone.
    EXPECT_EQ(Experience(uid, 2), 5);
    EXPECT_EQ(Experience(uid, 3), 0);

    ASSERT_EQ(Leave(uid, kJanitor), 1);
    EXPECT_EQ(add("2", "1"), 1) << "a late minute of the ended job";
    // The total stands at 5 + 1 = 6. Two rounds bring it to 2000000006; the third would pass
    // 2147483647, so it is held there, and the report still answers 1.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(add("2", "1000000000"), 1);
    EXPECT_EQ(Experience(uid, 2), std::numeric_limits<int>::max());
}

}  // namespace
