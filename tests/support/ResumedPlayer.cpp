/*
 * Puts one player on both the in-process server and the device, then boots the game into the home
 * scene. The server creates the account first, and its uid ties the two sides together. The stored
 * prefs must be in place before the game starts, so seeding comes between PrepareGame and
 * EnterHome. The job and quest helpers work on the same database by that uid.
 */
#include "tests/support/ResumedPlayer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/PlayerPrefsSafe.h"
#include "core/Server.h"
#include "player/JobDictionary.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "server/Db.h"
#include "server/Employment.h"
#include "server/GameServer.h"
#include "server/Players.h"

namespace lp::testing {

std::string SeedResumedPlayer(GameHarness& game, const ResumedPlayer& player) {
    const auto reply = game.server().HandleBody("method=createGuest");
    const std::string uid = nlohmann::json::parse(reply.body)["data"]["uid"].get<std::string>();
    // The guest's row already exists, so the test's assets overwrite what createGuest gave it.
    // Free time and appearance are not sent here; they are stored on the device only.
    game.server().db().Run(
        "UPDATE users SET money = ?, diamonds = ?, health = ?, character_level_id = ?, character_id = ? "
        "WHERE uid = ?",
        player.money, player.diamonds, static_cast<double>(player.health), player.level, player.characterId,
        uid);
    StoreResumedPlayer(uid, player);
    return uid;
}

void StoreResumedPlayer(const std::string& uid, const ResumedPlayer& player) {
    PlayerPrefsSafe::SetString(PlayerConst::PLAYER_UID, uid);
    PlayerPrefsSafe::SetString(PlayerConst::DEFAULT_SCENE, "HomeScene");
    // Zero and an empty appearance write no key at all, so the device holds no entry instead of a
    // blank one.
    if (player.characterId != 0) PlayerPrefsSafe::SetInt(PlayerConst::CHARACTER_ID, player.characterId);
    if (!player.appearance.empty())
        PlayerPrefsSafe::SetString(PlayerConst::CHARACTER_IMAGE_NAME, player.appearance);
    PlayerAssetManagement::SavePlayerAsset stored;
    stored._money = player.money;
    stored._diamonds = player.diamonds;
    stored._health = player.health;
    stored._freeTime = player.freeTime;
    stored._characterlevel = player.level;
    stored._clientsideData = R"({"DefaultScene":"HomeScene","MemoryLastStep":"finish"})";
    GetDataJsonFormatInPlayerPrefs::SaveDataOneElement(PlayerConst::PLAYER_ASSETS_DATA, stored);
}

bool EnterHome(GameHarness& game, double settleSeconds) {
    game.StartGame();
    // Waits up to the harness's default of 30 s of play time, counted in frames and not by the
    // wall clock.
    if (!game.RunUntilScene("HomeScene")) {
        ADD_FAILURE() << "the game did not reach the home scene";
        return false;
    }
    PlayerAssetManagement::Instance().RestoringFromFile();
    game.Run(settleSeconds);
    // Checked only after the settle time, since the connection is made while those frames run; too
    // short a settleSeconds fails here.
    if (!Server::Instance().IsConnectToServer) {
        ADD_FAILURE() << "the game did not connect to the in-process server";
        return false;
    }
    return true;
}

std::string StartResumedPlayer(GameHarness& game, const ResumedPlayer& player, double settleSeconds) {
    GameHarness::GameOptions options;
    options.backend = GameHarness::Backend::InProcessServer;
    game.PrepareGame(options);
    std::string uid = SeedResumedPlayer(game, player);
    return EnterHome(game, settleSeconds) ? uid : std::string();
}

int ServerQuestState(GameHarness& game, const std::string& uid, int questId) {
    // Quests are keyed by the user's row id, so the join finds it from the uid. No matching row
    // gives -1.
    return static_cast<int>(
        game.server()
            .db()
            .QueryInt("SELECT q.state FROM user_quests q JOIN users u ON u.id = q.user_id "
                      "WHERE u.uid = ? AND q.quest_id = ?",
                      uid, questId)
            .value_or(-1));
}

void HireJanitor(GameHarness& game, const std::string& uid, const std::string& hired) {
    const auto player = lpserver::FindPlayer(game.server().db(), uid);
    // A fatal assertion leaves only this function, which must return void for it; the caller runs
    // on unless it checks for the failure.
    ASSERT_TRUE(player) << uid;
    lpserver::ActiveJob job;
    job.vacancyId = 4;
    job.professionId = 2;
    job.salary = 12;
    job.hired = hired;
    job.record = {{"vacancy_id", 4}, {"min_experience", 2}};
    UserHRRecordsModel::Data record;
    // The device's record takes the id the server gave the employment, so both sides name the same
    // row.
    record.hr_record_id = static_cast<int>(lpserver::OpenEmployment(game.server().db(), *player, job));
    record.vacancy_id = 4;
    record.profession_id = 2;
    record.profession_acronym = "profession_janitor";
    record.hr_record_salary = 12;
    GetDataJsonFormatInPlayerPrefs::SaveDataOneElement("UserHRRecords", record);
    // The saved copy alone would not change the employment already held in memory, so the
    // dictionary is given the record too.
    JobDictionary::Instance().ChangesUserHRRecordsData(record, 0);
}

}  // namespace lp::testing
