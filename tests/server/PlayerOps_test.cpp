// The stand-in server's operations of the foundation, the player and the life story: unknown
// players, bookings and their acknowledgement, catalogues, choices, visits, profile, obituary.
#include "OpsFixture.h"
#include "server/Employment.h"
#include "server/Players.h"
#include "server/ServerSideOperations.h"
#include "support/ChildProcess.h"

#include <chrono>
#include <set>

namespace {

using lpserver::testing::OpsTest;
using nlohmann::json;
using Fields = std::initializer_list<std::pair<std::string, std::string>>;

// Adds nothing to OpsTest; it only gives the cases below their own suite name, while helpers such
// as NewGuest, Call, Status and db() come from the fixture.
class PlayerOps : public OpsTest {};

// Runs each row twice, once with a well-formed uid that nobody owns and once with an empty one,
// and expects the same status both times. getUser answers with its own code, -23, and the other
// operations with -1.
TEST_F(PlayerOps, EveryOperationRefusesAnUnknownOrEmptyUid) {
    // The other fields are filled in so that the uid is what remains to be refused.
    // addUserExperience appears with and without profession_id because the two forms add to
    // different totals.
    const struct {
        const char* method;
        std::vector<std::pair<std::string, std::string>> fields;  // after "uid"
        int expected;
        bool anonymousAllowed = false;  // the game reports screens before it has an account
    } rows[] = {
        {"getUser", {}, -23},
        {"setUser",
         {{"money", "1"},
          {"diamonds", "1"},
          {"health", "1"},
          {"free_time", "1"},
          {"iq_attempts", "1"},
          {"experience", "1"},
          {"level", "1"},
          {"clientside_data", ""}},
         -1},
        {"regVisit", {{"scene", "scene_main"}}, -1, true},
        {"updateFirebaseToken", {{"fcm_token", "t"}, {"language", "en"}}, -1},
        {"createAccount", {{"email", "a@b.c"}, {"pwd", "p"}}, -1},
        {"updateNickname", {{"nickname", "Someone"}}, -1},
        {"createUserRemark", {{"remark", "hi"}, {"email", "a@b.c"}}, -1},
        {"addUserExperience", {{"experience", "5"}}, -1},
        {"addUserExperience", {{"profession_id", "1"}, {"experience", "5"}}, -1},
        {"setUserActiveAppearanceID", {{"appearance_id", "1"}}, -1},
        {"setUserCharacterID", {{"character_id", "2"}}, -1},
        {"getUserACategoryProgress", {}, -1},
        {"getUserServerSideOperations", {}, -1},
        {"setUserServerSideOperationsReceived", {{"records_ids", "1"}}, -1},
        {"getUserObituary", {}, -1},
    };
    // One real player exists while the rows run, so a refusal can't come merely from an empty
    // users table. The new uid is not needed and is dropped.
    NewGuest();
    for (const auto& row : rows) {
        for (const std::string uid : {"0123456789abcdef0123456789abcdef", ""}) {
            // regVisit is still tried with the unknown uid, which it refuses. Only its empty uid
            // is skipped, because VisitsTokensRemarksAndExperience expects that one to succeed.
            if (uid.empty() && row.anonymousAllowed) continue;
            lp::Form form;
            form.Add("method", row.method);
            form.Add("uid", uid);
            for (const auto& [name, value] : row.fields) form.Add(name, value);
            auto [http, body] = PostBody(form);
            // A refused operation is still a successful HTTP exchange: the refusal is the status
            // inside the JSON body. HTTP 400 is kept for bodies that can't be read as a form, as
            // the malformed-body case shows.
            EXPECT_EQ(http, 200) << row.method;
            EXPECT_EQ(json::parse(body)["status"], row.expected) << row.method << " uid=" << uid;
        }
    }
}

// Follows bookings from creation through listing to acknowledgement, with a second player whose
// booking must stay untouched throughout.
TEST_F(PlayerOps, BookingsAreListedUntilAcknowledgedAndAcksMayRepeat) {
    std::string uid = NewGuest();
    std::string other = NewGuest();
    auto first = lpserver::BookServerOperationForUid(db(), uid, 100, 0);
    auto second = lpserver::BookServerOperationForUid(db(), uid, 0, -3);
    auto foreign = lpserver::BookServerOperationForUid(db(), other, 5, 5);
    // The three results are dereferenced below as record ids, so the case has to stop here if one
    // of them is empty.
    ASSERT_TRUE(first && second && foreign);
    EXPECT_FALSE(lpserver::BookServerOperationForUid(db(), "nope", 1, 1));

    // Pending bookings are listed in the order they were made, with signed amounts: +100 is money
    // given and -3 is diamonds taken.
    json ops = Call("getUserServerSideOperations", {{"uid", uid}});
    ASSERT_EQ(ops["status"], 1);
    ASSERT_EQ(ops["data"].size(), 2u);
    EXPECT_EQ(ops["data"][0]["operation_record_id"], *first);
    EXPECT_EQ(ops["data"][0]["money"], 100);
    EXPECT_EQ(ops["data"][1]["operation_record_id"], *second);
    EXPECT_EQ(ops["data"][1]["diamonds"], -3);

    // Another player's id in the list changes nothing of theirs.
    std::string ids = std::to_string(*first) + "," + std::to_string(*second) + "," + std::to_string(*foreign);
    EXPECT_EQ(Status("setUserServerSideOperationsReceived", {{"uid", uid}, {"records_ids", ids}}), 1);
    // The same list again, now with nothing left to acknowledge, still answers 1, so a client may
    // resend it after losing the first answer.
    EXPECT_EQ(Status("setUserServerSideOperationsReceived", {{"uid", uid}, {"records_ids", ids}}), 1);
    EXPECT_TRUE(Call("getUserServerSideOperations", {{"uid", uid}})["data"].empty());
    EXPECT_EQ(Call("getUserServerSideOperations", {{"uid", other}})["data"].size(), 1u);

    // One bad element refuses the whole list: "1, 2" fails for its space alone and "1,,2" for the
    // empty place between the commas. The calls are made as the other player, who still has a
    // pending booking that must survive them.
    for (const char* bad : {"", "1;2", "1, 2", "x", "1,,2"})
        EXPECT_EQ(Status("setUserServerSideOperationsReceived", {{"uid", other}, {"records_ids", bad}}), -1)
            << bad;
    EXPECT_EQ(Call("getUserServerSideOperations", {{"uid", other}})["data"].size(), 1u);
}

TEST_F(PlayerOps, CataloguesComeFromTheGameData) {
    json levels = Call("getCharacterLevels");
    ASSERT_EQ(levels["status"], 1);
    ASSERT_GE(levels["data"].size(), 30u);
    // Level ids run from 1 without gaps and in order, so the level with id 3 is at index 2. A
    // reordered or missing row fails here.
    for (size_t i = 0; i < levels["data"].size(); ++i)
        EXPECT_EQ(levels["data"][i]["character_level_id"], i + 1);

    json appearances = Call("getAppearances");
    ASSERT_EQ(appearances["status"], 1);
    EXPECT_EQ(appearances["data"][0]["appearance_id"], 1);

    json characters = Call("getCharacterLifestyles");
    ASSERT_EQ(characters["status"], 1);
    // The set folds repeated character ids together, so the check is on which characters occur and
    // not on how many rows each one has.
    std::set<int> ids;
    for (const json& row : characters["data"]) ids.insert(row["character_id"].get<int>());
    EXPECT_EQ(ids, (std::set<int>{2, 3, 4}));

    json access = Call("getCharacterLevelSceneStatuses");
    ASSERT_EQ(access["status"], 1);
    EXPECT_FALSE(access["data"].empty());

    json settings = Call("getServerSettings");
    ASSERT_EQ(settings["status"], 1);
    const json& s = settings["data"]["server_settings"];
    EXPECT_TRUE(s["reg_bonus_diamonds"].is_number_integer());
    EXPECT_TRUE(s["property_selling_coefficient"].is_number());
    // The time comes wrapped: current_timestamp is an array of one row, and the string is in that
    // row's field of the same name.
    ASSERT_EQ(s["current_timestamp"].size(), 1u);
    EXPECT_TRUE(s["current_timestamp"][0]["current_timestamp"].is_string());
}

// Counts the levels after a normal start, restarts the server on an empty directory and expects
// the same count, so the catalogues can't depend on the files being there at every start.
TEST_F(PlayerOps, CataloguesSurviveAStartWithoutTheirFiles) {
    size_t levels = Call("getCharacterLevels")["data"].size();
    // Without this check, a catalogue that was empty from the beginning would pass the comparison
    // below as 0 equal to 0.
    ASSERT_GT(levels, 0u);
    lpserver::testing::TempDir empty;
    Restart(empty.path());
    EXPECT_EQ(Call("getCharacterLevels")["data"].size(), levels);
    EXPECT_EQ(Call("getServerSettings")["status"], 1);
}

// The order matters: the refused character 9 must not use up the single choice, 3 then takes it,
// and 2 gets -27 and leaves 3 in place.
TEST_F(PlayerOps, ACharacterIsBoundOnceWithItsStartingLifestyles) {
    std::string uid = NewGuest();
    EXPECT_EQ(Status("setUserCharacterID", {{"uid", uid}, {"character_id", "9"}}), -1);
    EXPECT_EQ(Status("setUserCharacterID", {{"uid", uid}, {"character_id", "3"}}), 1);
    EXPECT_EQ(Status("setUserCharacterID", {{"uid", uid}, {"character_id", "2"}}), -27);
    EXPECT_EQ(Call("getUser", {{"uid", uid}})["data"]["character_id"], 3);
    // Binding the character also starts six active trainings, each with a begin and an end time.
    // The join is needed because skill_trainings refers to the numeric users.id and not to the
    // uid.
    EXPECT_EQ(db().QueryInt("SELECT COUNT(*) FROM skill_trainings s JOIN users u ON u.id = s.user_id "
                            "WHERE u.uid = ? AND s.active = 1 AND s.training_begin <> '' "
                            "AND s.training_end <> ''",
                            uid),
              6);

    EXPECT_EQ(Status("setUserActiveAppearanceID", {{"uid", uid}, {"appearance_id", "2"}}), 1);
    // An unknown appearance is refused without clearing the earlier choice, which getUser still
    // reports as 2.
    EXPECT_EQ(Status("setUserActiveAppearanceID", {{"uid", uid}, {"appearance_id", "999"}}), -1);
    EXPECT_EQ(Call("getUser", {{"uid", uid}})["data"]["active_appearance_id"], 2);
}

TEST_F(PlayerOps, VisitsTokensRemarksAndExperience) {
    std::string uid = NewGuest();
    // A visit with an empty uid is accepted and gets a visit_id, which is a string and not a
    // number.
    json visit = Call("regVisit", {{"uid", ""},
                                   {"scene", "scene_game_loading"},
                                   {"app_version", "1.0"},
                                   {"app_store", "GooglePlay"},
                                   {"device_operating_system", "Linux"},
                                   {"device_model", "PC"},
                                   {"device_uid", "d1"}});
    EXPECT_EQ(visit["status"], 1);
    EXPECT_TRUE(visit["data"]["visit_id"].is_string());
    EXPECT_EQ(Status("regVisit", {{"uid", uid}, {"scene", "scene_main"}}), 1);
    // An unacceptable scene name gives 0, not the -1 used for an unknown uid. The getUser call
    // further down also shows that the users table is still there after this text was sent.
    EXPECT_EQ(Status("regVisit", {{"uid", uid}, {"scene", "'; DROP TABLE users; --"}}), 0);
    EXPECT_EQ(Status("regVisit", {{"uid", uid}, {"scene", ""}}), 0);

    EXPECT_EQ(Status("updateFirebaseToken", {{"uid", uid}, {"fcm_token", "tok"}, {"language", "ru"}}), 1);
    EXPECT_EQ(Call("getUser", {{"uid", uid}})["data"]["fcm_token"], "tok");
    EXPECT_EQ(Status("updateFirebaseToken", {{"uid", uid}, {"fcm_token", ""}, {"language", "ru"}}), -1);

    EXPECT_EQ(Status("createUserRemark", {{"uid", uid}, {"remark", "Nice <b>game</b>"}, {"email", "a@b.c"}}),
              1);
    EXPECT_EQ(Status("createUserRemark", {{"uid", uid}, {"remark", std::string(5000, 'r')}, {"email", ""}}),
              -1);

    // Without profession_id the amount may be negative and have a decimal comma. With
    // profession_id, even "2.5" is refused.
    EXPECT_EQ(Status("addUserExperience", {{"uid", uid}, {"experience", "-12,5"}}), 1);
    ASSERT_EQ(Status("goToWork", {{"uid", uid}, {"vacancy_id", "3"}}), 1);  // a janitor, profession 2
    EXPECT_EQ(Status("addUserExperience", {{"uid", uid}, {"profession_id", "2"}, {"experience", "40"}}), 1);
    EXPECT_EQ(Status("addUserExperience", {{"uid", uid}, {"profession_id", "2"}, {"experience", "2"}}), 1);
    EXPECT_EQ(Status("addUserExperience", {{"uid", uid}, {"profession_id", "2"}, {"experience", "2.5"}}), -1);
    // Accepted reports add up, 40 + 2 = 42, and the refused 2.5 leaves the total as it was.
    EXPECT_EQ(db().QueryInt("SELECT p.experience FROM profession_experience p JOIN users u ON u.id = "
                            "p.user_id WHERE u.uid = ? AND p.profession_id = 2",
                            uid),
              42);
}

TEST_F(PlayerOps, ProfileByNicknameAndObituary) {
    std::string uid = NewGuest();
    // The nickname is read back from the server because getUserProfile looks a player up by
    // nickname and not by uid.
    std::string nickname = Call("getUser", {{"uid", uid}})["data"]["nickname"];
    // The statuses of these four calls are not checked here; the profile read afterwards shows
    // their effect, such as money 700 and level 3.
    Status("setUserCharacterID", {{"uid", uid}, {"character_id", "2"}});
    Status("setUserActiveAppearanceID", {{"uid", uid}, {"appearance_id", "1"}});
    Status("updateFirebaseToken", {{"uid", uid}, {"fcm_token", "tok"}, {"language", "ru"}});
    Status("setUser", {{"uid", uid},
                       {"money", "700"},
                       {"diamonds", "1"},
                       {"health", "90"},
                       {"free_time", "10"},
                       {"iq_attempts", "1"},
                       {"experience", "30"},
                       {"level", "3"},
                       {"clientside_data", ""}});

    json profile = Call("getUserProfile", {{"nickname", nickname}});
    ASSERT_EQ(profile["status"], 1);
    const json& p = profile["data"]["profile"];
    EXPECT_EQ(p["nickname"], nickname);
    EXPECT_EQ(p["money"], 700);
    EXPECT_EQ(p["character_level"], 3);
    EXPECT_EQ(p["appearance_icon_name"], "appearance_euroman_icon");
    // This case sends "ru" only as the language of the push token, so the country icon follows
    // from that call.
    EXPECT_EQ(p["country_icon_name"], "ru");
    EXPECT_FALSE(p["last_visit"].get<std::string>().empty());
    EXPECT_EQ(profile["data"]["lifestyle"].size(), 6u);
    EXPECT_EQ(p["profession_icon_name"], "") << "unemployed";
    EXPECT_EQ(Status("getUserProfile", {{"nickname", "nobody here"}}), -1);

    // An employed player's profile names the job's profession.
    lpserver::ActiveJob job;
    // The job is written straight to the store through OpenEmployment instead of by goToWork. The
    // icon name and the record's acronym are set separately, and the profile must return both.
    job.vacancyId = 3;
    job.professionId = 2;
    job.professionIconName = "profession_janitor";
    job.hired = "2026-12-29 10:00:00";
    job.record = {{"profession_acronym", "profession_janitor"}};
    lpserver::OpenEmployment(db(), *lpserver::FindPlayer(db(), uid), job);
    // Copied by value on purpose: Call returns a temporary, and a reference into it would dangle
    // after this statement.
    const json employed = Call("getUserProfile", {{"nickname", nickname}})["data"]["profile"];
    EXPECT_EQ(employed["profession_acronym"], "profession_janitor");
    EXPECT_EQ(employed["profession_icon_name"], "profession_janitor");

    json obituary = Call("getUserObituary", {{"uid", uid}});
    // For a known player the obituary's fields are at the top level, with no status or data around
    // them. An unknown uid does get a status, -1.
    EXPECT_FALSE(obituary.contains("status"));
    EXPECT_EQ(obituary["money"], 700);
    EXPECT_EQ(obituary["max_money"], 700);
    EXPECT_TRUE(obituary["lifetime"].is_string());
    EXPECT_TRUE(obituary["players_percentage"].is_number());

    // Compared with an empty array because a null here would be a different answer.
    EXPECT_EQ(Call("getUserACategoryProgress", {{"uid", uid}})["data"], json::array());
}

TEST_F(PlayerOps, AMalformedBodyIsRefusedWithoutHarm) {
    std::string uid = NewGuest();
    // A broken percent escape, a field given twice and a field without a name. PostRaw takes the
    // body ready-made, so these reach the server as written.
    for (const std::string body : {"method=getUser&uid=%zz", "method=getUser&uid=a&uid=b", "=x"}) {
        auto [http, answer] = PostRaw(body);
        EXPECT_EQ(http, 400) << body;
    }
    // The server must still serve ordinary requests after the refused bodies.
    EXPECT_EQ(Call("getUser", {{"uid", uid}})["status"], 1);
}

}  // namespace

namespace {

// ./play's way to give a player money or diamonds: the server program books a grant on its
// store, while the game's server may be running on the same file.
TEST_F(PlayerOps, TheServerProgramBooksAGrantForAUid) {
    std::string uid = NewGuest();
    const std::string program = std::string(LIFEPATH_BINARY_DIR) + "/lifepath-server";
    // The same file the running game server has open, so the grant is written by a second process
    // beside it.
    const std::string store = game().options().dbPath;
    // Runs the program to its end and returns its exit code; -1 stands for no code within ten
    // seconds.
    auto run = [&](const std::string& grant) {
        lp::testing::ChildProcess child(program, {"--db", store, "--grant", grant});
        auto code = child.Wait(std::chrono::seconds(10));
        return code.value_or(-1);
    };
    // A grant is written as uid, money, diamonds, separated by commas.
    EXPECT_EQ(run(uid + ",250,7"), 0);
    EXPECT_NE(run("0123456789abcdef0123456789abcdef,1,1"), 0);
    EXPECT_NE(run(uid + ",lots,1"), 0);
    // Asked of the server that was running all along. The single row also shows that the unknown
    // uid and the amount "lots" booked nothing for this player.
    json ops = Call("getUserServerSideOperations", {{"uid", uid}});
    ASSERT_EQ(ops["data"].size(), 1u);
    EXPECT_EQ(ops["data"][0]["money"], 250);
    EXPECT_EQ(ops["data"][0]["diamonds"], 7);
}

}  // namespace
