// "getUserSkills": the player's skill trainings, as the game keeps them (a character's starting
// lifestyles are booked when the character is first bound).
#include "server/GameServer.h"
#include "server/Players.h"

LPSERVER_FEATURE(SkillTrainings) {
    using namespace lpserver;
    server.RegisterOperation("getUserSkills", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        if (!player) return Status(-1);
        nlohmann::json rows = nlohmann::json::array();
        Statement st = req.db.Query(
            "SELECT id, lifestyle_id, lifestyle_category_id, lifestyle_acronym, study_time, free_time, "
            "money, health, active, training_begin, training_end FROM skill_trainings "
            "WHERE user_id = ? ORDER BY id",
            *player);
        while (st.Step()) {
            rows.push_back({{"id", st.Int(0)},
                            {"lifestyle_id", st.Int(1)},
                            {"lifestyle_category_id", st.Int(2)},
                            {"lifestyle_acronym", st.Text(3)},
                            {"category_id", st.Int(2)},
                            {"name_en", ""},
                            {"name_ru", ""},
                            {"name_pt", ""},
                            {"study_time", st.Int(4)},
                            {"free_time", st.Double(5)},
                            {"money", st.Double(6)},
                            {"health", st.Double(7)},
                            {"property_is_needed", 0},
                            {"needed_ptype_id", 0},
                            {"active", st.Int(8)},
                            {"training_begin", st.Text(9)},
                            {"training_end", st.Text(10)},
                            {"seconds_passed", 0},
                            {"icon_name", st.Text(3)}});
        }
        return StatusData(1, std::move(rows));
    });
}
