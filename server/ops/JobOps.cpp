// Jobs: the vacancy and qualification catalogues, hiring and leaving (the shared hr_records
// table), and each player's profession experience (kept with the levels' experience reports).
// The game hires on the device first and confirms here later, so a repeated hiring of the same
// vacancy is accepted again; free time is the game's to check.
#include "server/Catalogue.h"
#include "server/Employment.h"
#include "server/GameServer.h"
#include "server/Players.h"
#include "server/WorkTasks.h"

namespace {

constexpr std::string_view kVacancies = "vacancies";
constexpr std::string_view kQualifications = "factory_qualifications";
constexpr std::string_view kQualificationsExperience = "factory_qualifications_experience";
// Must equal the catalogue name that the education operations seed, or FinishedFaculty would find
// no program.
constexpr std::string_view kEducation = "education_programs";

// The fields of the vacancy that the employment record copies.
const char* const kCopiedFields[] = {
    "vacancy_id",         "profession_id",      "profession_acronym", "profession_name_ru",
    "profession_name_en", "profession_name_pt", "efaculty_id",        "profession_icon_name",
    "company_name_ru",    "company_name_en",    "company_name_pt",    "bline_name_en",
    "bline_name_ru",      "bline_icon_name",    "free_time",          "health",
};

std::int64_t IntField(const nlohmann::json& row, const char* field) {
    auto it = row.find(field);
    return it != row.end() && it->is_number() ? it->get<std::int64_t>() : 0;
}

// The vacancy's own minimum salary wins unless it is 0 or missing. With 0 there and 900 as the
// profession's minimum, the result is 900.
std::int64_t PayBasis(const nlohmann::json& vacancy) {
    const std::int64_t own = IntField(vacancy, "vacancy_min_salary");
    return own != 0 ? own : IntField(vacancy, "profession_min_salary");
}

// Whether the player finished a program of the faculty.
bool FinishedFaculty(lpserver::Db& db, std::int64_t player, std::int64_t faculty) {
    // A filled training_end marks a finished program, as completeUserTraining writes it; programs
    // in progress don't count.
    lpserver::Statement st =
        db.Query("SELECT eprogram_id FROM user_education WHERE user_id = ? AND training_end <> ''", player);
    while (st.Step()) {
        // The faculty is known only to the catalogue, so each finished program is looked up there.
        // One that the catalogue has dropped can't prove a faculty and is passed over.
        const nlohmann::json row = lpserver::CatalogueRow(db, kEducation, "eprogram_id", st.Int(0));
        if (row.is_object() && IntField(row, "efaculty_id") == faculty) return true;
    }
    return false;
}

// One employment as the game's record holds it.
nlohmann::json RecordAnswer(lpserver::Statement& st, const lpserver::OpRequest& req) {
    // The column numbers used here follow the SELECT in getUserHRRecords, so the two must change
    // together. Parsing is told not to throw: broken text yields a discarded value, which the next
    // line replaces with an empty object.
    nlohmann::json stored = nlohmann::json::parse(st.Text(7), nullptr, false);
    if (!stored.is_object()) stored = nlohmann::json::object();
    // Identity, pay and hiring date come from table columns, company_id from the stored JSON as a
    // string ("0" if absent). The qualification and wage payment fields are fixed blanks that keep
    // the record's shape complete.
    nlohmann::json record = {{"hr_record_id", st.Int(0)},
                             {"employee_id", st.Int(1)},
                             {"employment_date", st.Text(5)},
                             {"user_id", st.Int(1)},
                             {"uid", req.form.Text("uid")},
                             {"nickname", st.Text(8)},
                             {"user_money", st.Int(9)},
                             {"user_health", st.Double(10)},
                             {"vacancy_id", st.Int(2)},
                             {"profession_id", st.Int(3)},
                             {"company_id", std::to_string(IntField(stored, "company_id"))},
                             {"fqualification_id", nullptr},
                             {"step_ladder", nullptr},
                             {"fqualification_name_ru", ""},
                             {"fqualification_name_en", ""},
                             {"fqualification_name_pt", ""},
                             {"fqualification_start_datetime", ""},
                             {"fqualification_end_datetime", ""},
                             {"hr_record_salary", st.Int(4)},
                             {"last_wage_payment_datetime", ""},
                             {"from_last_wage_payment_seconds", nullptr}};
    // Fields already set above are not overwritten, so vacancy_id and profession_id keep their
    // column values. The rest come from the stored copy, and a field missing there becomes an
    // empty string, even for numeric ones such as health.
    for (const char* field : kCopiedFields)
        if (!record.contains(field))
            record[field] = stored.contains(field) ? stored[field] : nlohmann::json("");
    return record;
}

}  // namespace

// A player works through one active job at a time. goToWork opens it after checking the vacancy
// and the required faculty, dismissalEmployee settles its ended tasks and closes it, and
// getUserHRRecords lists present and past employments from hr_records. The catalogues are seeded
// before the operations that read them are registered.
LPSERVER_FEATURE(Jobs) {
    using namespace lpserver;
    SeedCatalogue(server, kVacancies, "data/Vacancies.json");
    SeedCatalogue(server, kQualifications, "data/FactoryQualifications.json");
    SeedCatalogue(server, kQualificationsExperience, "data/FactoryQualificationsExperience.json");
    MigrateEmployment(server.db());

    server.RegisterOperation("getVacancies",
                             [](OpRequest& req) { return StatusData(1, CatalogueRows(req.db, kVacancies)); });
    server.RegisterOperation("getFactoryQualifications", [](OpRequest& req) {
        return StatusData(1, CatalogueRows(req.db, kQualifications));
    });
    server.RegisterOperation("getFactoryQualificationsExperience", [](OpRequest& req) {
        return StatusData(1, CatalogueRows(req.db, kQualificationsExperience));
    });

    server.RegisterOperation("goToWork", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        auto vacancyId = req.form.Int("vacancy_id");
        if (!player || !vacancyId) return Status(-1);
        // Looked up before the active job check because answering a resend needs the vacancy's row
        // as well.
        const nlohmann::json vacancy = CatalogueRow(req.db, kVacancies, "vacancy_id", *vacancyId);
        // Any active job blocks a new hiring with -5. This check precedes the faculty check, so a
        // resend is not tested for education again.
        if (auto job = FindActiveJob(req.db, *player)) {
            // A resend of the hiring already made is answered as it was.
            if (job->vacancyId == *vacancyId && vacancy.is_object()) return StatusData(1, vacancy);
            return Status(-5);
        }
        if (!vacancy.is_object()) return Status(-10);
        const std::int64_t faculty = IntField(vacancy, "efaculty_id");
        // A faculty of 0, which is also what a missing field reads as, means that the vacancy asks
        // for no education.
        if (faculty > 0 && !FinishedFaculty(req.db, *player, faculty)) return Status(-14);
        ActiveJob job;
        job.vacancyId = *vacancyId;
        job.professionId = IntField(vacancy, "profession_id");
        job.professionIconName = vacancy.value("profession_icon_name", "");
        job.salary = PayBasis(vacancy);
        job.hired = MomentText(req.server.Now());
        // Fields that the vacancy lacks are left out here, and RecordAnswer puts empty strings in
        // their place when the record is read.
        for (const char* field : kCopiedFields)
            if (vacancy.contains(field)) job.record[field] = vacancy[field];
        // Kept apart from kCopiedFields because RecordAnswer reads it as a number and sends it as
        // a string.
        job.record["company_id"] = IntField(vacancy, "company_id");
        OpenEmployment(req.db, *player, job);
        return StatusData(1, vacancy);
    });

    server.RegisterOperation("dismissalEmployee", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        auto vacancyId = req.form.Int("vacancy_id");
        if (!player || !vacancyId) return Status(-1);
        auto job = FindActiveJob(req.db, *player);
        // The named vacancy must be the active one, so a late dismissal from an earlier job can't
        // end the current one.
        if (!job || job->vacancyId != *vacancyId) return Status(-10);
        // One moment serves both the settling of tasks and the end of employment, so the two can't
        // disagree.
        const auto now = req.server.Now();
        // Settling comes before EndEmployment, while the job found above is still the player's
        // active one. The clock is passed as whole seconds since its epoch.
        PayEndedTasks(req.db, *player, *job,
                      std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count());
        EndEmployment(req.db, *player, MomentText(now));
        return Status(1);
    });

    server.RegisterOperation("getUserHRRecords", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        if (!player) return Status(-1);
        // Only the exact text "1" narrows the list; any other value, or none, returns past
        // employments too.
        const bool onlyActive = req.form.Text("only_active") == "1";
        std::optional<std::int64_t> profession;
        // An absent profession_id means no filter, while one that is present but not a number is
        // refused. Testing Has first keeps a malformed filter from silently listing everything.
        if (req.form.Has("profession_id")) {
            profession = req.form.Int("profession_id");
            if (!profession) return Status(-1);
        }
        MigrateEmployment(req.db);
        // Each filter switches itself off inside the query: a flag of 0 admits inactive rows, and
        // an empty profession admits all professions. That is why the profession is bound twice,
        // once for the NULL test and once for the comparison. Newest records come first.
        Statement st = req.db.Query(
            "SELECT h.id, h.user_id, h.vacancy_id, h.profession_id, h.salary, h.hired, h.active, h.record, "
            "u.nickname, u.money, u.health FROM hr_records h JOIN users u ON u.id = h.user_id "
            "WHERE h.user_id = ? AND (? = 0 OR h.active = 1) AND (? IS NULL OR h.profession_id = ?) "
            "ORDER BY h.id DESC",
            *player, onlyActive ? 1 : 0, profession, profession);
        nlohmann::json records = nlohmann::json::array();
        while (st.Step()) records.push_back(RecordAnswer(st, req));
        return StatusData(1, std::move(records));
    });

    server.RegisterOperation("getUserExperience", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        auto profession = req.form.Int("profession_id");
        if (!player || !profession) return Status(-1);
        return StatusData(1, {{"profession_experience", ProfessionExperience(req.db, *player, *profession)}});
    });
}
