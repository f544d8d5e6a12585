// Property played by taps on the booted game's home scene against the in-process stand-in server:
// the home scene takes the catalogue and the owned items from the server and shows the active
// house; a grant pays for a car, which becomes the active transport on the home screen; selling it
// books the sale amount and the picture goes.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/GetPlayerDataFromServer.h"
#include "core/Language.h"
#include "core/PlayerPrefsSafe.h"
#include "core/Server.h"
#include "development/LoadProperty.h"
#include "development/LoadUserProperty.h"
#include "development/PropertyActivation.h"
#include "platform/services/IFiles.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "player/LifeStylesDictionary.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "player/PropertyDirectory.h"
#include "server/Db.h"
#include "server/GameServer.h"
#include "server/ServerSideOperations.h"
#include "tests/support/GameHarness.h"

namespace {

const std::string kList = "HomePanels/PropertyPanel/Panel/Wrapper/Content/ScrollBlock/Mask/Content/";
const std::string kPictures = "HomeCanvas/PropertyPictures/";
constexpr int kUsedCar = 1;  // transport, level 2, 3000 money, serves lifestyle 6
constexpr int kSharedRoom = 11;

class PropertyE2E : public ::testing::Test {
 protected:
    // A level-6 player the server knows, owning an active room, who has learned to drive; the
    // device was last on the home screen.
    void SetUp() override {
        lp::GameHarness::GameOptions options;
        options.backend = lp::GameHarness::Backend::InProcessServer;
        game.PrepareGame(options);
        const auto created = nlohmann::json::parse(game.server().HandleBody("method=createGuest").body);
        uid = created["data"]["uid"].get<std::string>();
        game.server().HandleBody("method=setUser&uid=" + uid +
                                 "&money=0&diamonds=0&health=90&free_time=24&iq_attempts=3&experience=0"
                                 "&level=6&clientside_data=");
        const auto player = game.server().db().QueryInt("SELECT id FROM users WHERE uid = ?", uid);
        ASSERT_TRUE(player);
        game.server().db().Run("INSERT INTO user_property (user_id, property_id, active) VALUES (?, ?, 1)",
                               *player, kSharedRoom);

        PlayerPrefsSafe::SetString(PlayerConst::PLAYER_UID, uid);
        PlayerPrefsSafe::SetString(PlayerConst::DEFAULT_SCENE, "HomeScene");
        PlayerPrefsSafe::SetString(Language::LocAcronym, "en");
        GetPlayerDataFromServer().AssetsData(true);
        PlayerAssetManagement::SavePlayerAsset stored;
        stored._health = 90;
        stored._freeTime = 24;
        stored._characterlevel = 6;
        stored._clientsideData = R"({"DefaultScene":"HomeScene","MemoryLastStep":"finish"})";
        GetDataJsonFormatInPlayerPrefs::SaveDataOneElement(PlayerConst::PLAYER_ASSETS_DATA, stored);
        // A finished driving skill, not the active lifestyle of its category.
        SkillTraningModel::Data driving;
        driving.lifestyle_id = 6;
        driving.lifestyle_category_id = 2;
        driving.lifestyle_acronym = "car";
        driving.training_begin = "2024-12-26 07:00:00";
        driving.training_end = "2024-12-26 08:00:00";
        GetDataJsonFormatInPlayerPrefs::SaveDataTwoElement("Skill_user_training_save",
                                                           std::vector<SkillTraningModel::Data>{driving});
        // The lifestyle that needs a car, as the lifestyle catalogue gives it.
        ResponseLifestylesModel::Data car;
        car.lifestyle_id = 6;
        car.lifestyle_category_id = 2;
        car.property_is_needed = 1;
        car.needed_ptype_id = 1;
        LifeStylesDictionary::Instance().AllLifestylesDictionary.Set(6, car);
        LoadProperty::IsLoadProperty = false;
        PropertyDirectory::Instance().PropertyData.Clear();
        PropertyDirectory::Instance().UserProperty.Clear();

        lpserver::BookServerOperationForUid(game.server().db(), uid, 5000, 0);
        game.StartGame();
        ASSERT_TRUE(game.RunUntilScene("HomeScene"));
        game.Run(5);
        ASSERT_TRUE(Server::Instance().IsConnectToServer);
    }
    std::int64_t ServerInt(const std::string& sql) {
        return game.server().db().QueryInt(sql, uid).value_or(-1);
    }
    std::string Sprite(const std::string& path) const {
        lp::GameObject* object = game.Find(path);
        return object ? object->GetComponent<lp::Image>()->sprite() : "";
    }
    std::string Card(int id) const {
        return kList + (id <= 10 ? "Transport/" : "Realty/") + "Property_" + std::to_string(id);
    }

    lp::GameHarness game{lp::GameHarness::Quiet(0.05)};
    std::string uid;
    PlayerAssetManagement& assets = PlayerAssetManagement::Instance();
};

TEST_F(PropertyE2E, AGrantBuysACarThatDrivesOnTheHomeScreenUntilItIsSold) {
    // The home scene took the catalogue and the owned items from the server and keeps both.
    const auto& files = lp::Services::Files();
    const auto cached = files.Read(files.DataPath() + "/MockProperty.dat");
    ASSERT_TRUE(cached);
    EXPECT_NE(cached->find("\"property_icon_name\":\"used_car\""), std::string::npos);
    EXPECT_NE(PlayerPrefsSafe::GetString(SaveSystemLocalUserProperty::ACRONYM_SAVE_PROPERTY)
                  .find("\"property_id\":11"),
              std::string::npos);
    EXPECT_TRUE(game.IsActive(kPictures + "House"));
    EXPECT_EQ(Sprite(kPictures + "House"), "HomeScene/Property/HomeScene/shared_room");
    EXPECT_FALSE(game.IsActive(kPictures + "GroundTransport"));

    // The grant booked while the game was away has arrived; it buys the car, which is put in use.
    ASSERT_EQ(assets.PlayerMoney, 5000);
    ASSERT_TRUE(game.IsActive("HomeCanvas/scene_property"));
    ASSERT_TRUE(game.Tap("HomeCanvas/scene_property"));
    game.Run(1);
    ASSERT_TRUE(game.IsActive(kList + "Transport"));
    ASSERT_TRUE(game.IsActive(Card(kUsedCar) + "/BuyBtn"));
    ASSERT_TRUE(game.Tap(Card(kUsedCar) + "/BuyBtn"));
    game.Run(2);
    EXPECT_EQ(assets.PlayerMoney, 2000);
    EXPECT_TRUE(game.IsActive(Card(kUsedCar) + "/SelectedElement"));
    EXPECT_TRUE(game.IsActive(Card(kUsedCar) + "/SellBtn"));
    EXPECT_TRUE(game.IsActive(kPictures + "GroundTransport"));
    EXPECT_EQ(Sprite(kPictures + "GroundTransport"), "HomeScene/Property/HomeScene/used_car");
    EXPECT_TRUE(game.IsActive(kPictures + "House"));
    EXPECT_EQ(ServerInt("SELECT p.active FROM user_property p JOIN users u ON u.id = p.user_id "
                        "WHERE u.uid = ? AND p.property_id = 1"),
              1);
    EXPECT_TRUE(SaveActivePropertyInServer::LoadServerData().Empty());

    // The sale, confirmed on its popup, books half the price and takes the car off the screen.
    ASSERT_TRUE(game.Tap(Card(kUsedCar) + "/SellBtn"));
    game.Run(1.2);
    ASSERT_TRUE(game.Tap("HomePanels/PropertyPanel/Panel/Wrapper/PropertyConfirmPrice/ConfirmButton"));
    game.Run(2);
    EXPECT_EQ(assets.PlayerMoney, 3500);
    EXPECT_FALSE(PropertyDirectory::Instance().UserProperty.Contains(kUsedCar));
    EXPECT_FALSE(game.IsActive(kPictures + "GroundTransport"));
    EXPECT_TRUE(game.IsActive(Card(kUsedCar) + "/BuyBtn"));
    EXPECT_EQ(
        ServerInt("SELECT COUNT(*) FROM user_property p JOIN users u ON u.id = p.user_id WHERE u.uid = ?"),
        1);
    EXPECT_EQ(ServerInt("SELECT money FROM users WHERE uid = ?"), 3500);
}

}  // namespace
