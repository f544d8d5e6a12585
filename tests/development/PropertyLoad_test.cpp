// Loading the property catalogue (server, cache file, built-in copy) and the player's owned items
// (server, local copy), and their local save.
#include <gtest/gtest.h>

#include "PropertyWorld.h"
#include "core/CatalogueCache.h"
#include "core/GetPlayerDataFromServer.h"
#include "platform/services/Log.h"
#include "platform/time/Spawn.h"

namespace {

using namespace proptest;

std::vector<int> CatalogueIds() {
    std::vector<int> ids;
    for (const auto& [id, row] : PropertyDirectory::Instance().PropertyData) ids.push_back(id);
    return ids;
}

// Nothing is sorted here: an answer listing 17 before 1 is expected back as {17, 1}, so the load
// has to keep the order of the server's rows.
std::vector<int> OwnedIds() {
    std::vector<int> ids;
    for (const auto& [id, row] : PropertyDirectory::Instance().UserProperty) ids.push_back(id);
    return ids;
}

const CacheFile kFile{"/MockProperty.dat", "data/Property.json"};

TEST(PropertyCatalogueLoad, FallsBackFromTheServerToTheFileToTheBuiltInCopy) {
    // The file holds item 7 and the server sends item 9, so the id found after a load tells which
    // source supplied it.
    const std::string cached = JsonHelper::ToJson(std::vector<PropertyModel::Data>{Item(7)});
    struct Case {
        const char* what;
        std::optional<std::string> answer;  // none: the request fails
        std::optional<std::string> file;    // the cache file before the load
        std::vector<int> ids;               // empty: the built-in copy
        bool fileIsServerRows;
    };
    const Case cases[] = {
        {"server rows win and are cached", CatalogueAnswer({Item(9)}), cached, {9}, true},
        {"no rows: the cache file", R"({"status":1,"data":[]})", cached, {7}, false},
        {"refused: the cache file", R"({"status":0,"data":[]})", cached, {7}, false},
        {"no answer and no file: the built-in copy", std::nullopt, std::nullopt, {}, false},
        {"a damaged file: the built-in copy",
         R"({"status":1,"data":[]})",
         std::string("{\"Items\":[{"),
         {},
         false},
        {"garbage from the server", std::string("<html>"), cached, {7}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world per case starts with empty in-memory files, but it also scripts a full
        // getProperty answer, so every case has to replace that answer before it loads.
        PropertyWorld world(false);
        if (c.answer)
            world.http->Answer("getProperty", *c.answer);
        else
            world.http->Fail("getProperty", lp::HttpResult::ConnectionError);
        const std::string path = world.files->DataPath() + kFile.path;
        if (c.file) world.files->WriteAtomic(path, *c.file);
        lp::Spawn(LoadProperty::Load(kFile));
        world.game.RunFrames(5);

        EXPECT_TRUE(LoadProperty::IsLoadProperty);
        if (c.ids.empty()) {
            EXPECT_EQ(PropertyDirectory::Instance().PropertyData.Count(), 20u);
            // The built-in copy replaced what could not be read.
            EXPECT_EQ(world.files->Read(path), lp::Assets::ReadText(kFile.builtIn));
        } else {
            EXPECT_EQ(CatalogueIds(), c.ids);
            if (c.fileIsServerRows) {
                EXPECT_NE(world.files->Read(path).value_or("").find("\"property_id\":9"), std::string::npos);
            } else {
                EXPECT_EQ(world.files->Read(path), c.file);
            }
        }
    }
}

TEST(PropertyCatalogueLoad, ARepeatedIdKeepsTheCatalogue) {
    PropertyWorld world(false);
    LoadProperty::Fill(Catalogue());
    // Fill has to reject the repeated id before it replaces anything: if it cleared first, the six
    // rows loaded above would be gone after the throw.
    EXPECT_THROW(LoadProperty::Fill({Item(5), Item(5)}), std::runtime_error);
    EXPECT_EQ(CatalogueIds(), (std::vector<int>{1, 2, 4, 8, 11, 17}));
}

// Loads owned items with no scene built. The catalogue is filled straight from the fixture,
// because Own takes each item's type id from it. The world is declared before the loader, so the
// services are installed by the time the loader is constructed.
class OwnedLoad : public ::testing::Test {
 protected:
    void SetUp() override { LoadProperty::Fill(Catalogue()); }
    // SaveData takes no rows and works from the directory, so the ids pass through it; clearing it
    // afterwards leaves them only in the local copy, all inactive.
    void Store(const std::vector<int>& ids) {
        PropertyDirectory::Instance().UserProperty.Clear();
        for (int id : ids) Own(id, 0);
        SaveSystemLocalUserProperty::SaveData();
        PropertyDirectory::Instance().UserProperty.Clear();
    }
    void Load() {
        lp::Spawn(loader.LoadFromServer());
        world.game.RunFrames(5);
    }
    PropertyWorld world{false};
    LoadUserProperty loader;
};

TEST_F(OwnedLoad, TheServerAnswerDecidesBetweenItsRowsAndTheLocalCopy) {
    struct Case {
        const char* what;
        std::optional<std::string> answer;
        std::vector<int> owned;
        bool flag;
    };
    const Case cases[] = {
        {"rows replace the local copy",
         R"({"status":1,"data":[{"property_id":17,"active":1,"property_type_id":8},{"property_id":1,"active":0}]})",
         {17, 1},
         true},
        {"no rows keep the local copy", R"({"status":1,"data":[]})", {2, 11}, true},
        {"refused: the local copy", R"({"status":-1})", {2, 11}, false},
        {"no answer: the local copy", std::nullopt, {2, 11}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A load may have rewritten the local copy, as the first case does, so each case stores
        // {2, 11} again. The flag is reset too, so a true value can only come from this load.
        Store({2, 11});
        GetPlayerDataFromServer().PropertyUser(false);
        if (c.answer)
            world.http->Answer("getUserProperty", *c.answer);
        else
            world.http->Fail("getUserProperty", lp::HttpResult::ConnectionError);
        Load();
        EXPECT_EQ(OwnedIds(), c.owned);
        EXPECT_EQ(GetPlayerDataFromServer().PropertyUser(), c.flag);
        EXPECT_TRUE(LoadUserProperty::IsLoadingData);
        // What was loaded is what the next start reads.
        PropertyDirectory::Instance().UserProperty.Clear();
        // A fresh loader and an empty directory leave the local copy as the only source; in the
        // first case it must now hold {17, 1} instead of {2, 11}.
        LoadUserProperty().LoadLocalUserData();
        EXPECT_EQ(OwnedIds(), c.owned);
    }
}

TEST_F(OwnedLoad, WithoutAUidNothingIsSentOrLoaded) {
    PlayerPrefsSafe::SetString(PlayerConst::PLAYER_UID, "");
    Own(2, 1);
    Load();
    EXPECT_EQ(world.http->CountFor("getUserProperty"), 0);
    // Unlike a failed request, which still ends with this flag set, a load without a uid stops
    // before marking anything; item 2 in memory stays as it was.
    EXPECT_FALSE(LoadUserProperty::IsLoadingData);
    EXPECT_EQ(OwnedIds(), (std::vector<int>{2}));
}

TEST_F(OwnedLoad, AnEmptyOrDamagedLocalCopyLeavesTheItemsInMemory) {
    // The last text is valid JSON of the wrong shape, the one before it is cut off. None may clear
    // the directory, yet each still marks the load as done.
    for (const char* stored : {"", "  ", "{\"Items\":[{", "[1,2]"}) {
        SCOPED_TRACE(stored);
        PropertyDirectory::Instance().UserProperty.Clear();
        Own(11, 1);
        PlayerPrefsSafe::SetString(SaveSystemLocalUserProperty::ACRONYM_SAVE_PROPERTY, stored);
        LoadUserProperty().LoadLocalUserData();
        EXPECT_EQ(OwnedIds(), (std::vector<int>{11}));
        EXPECT_TRUE(LoadUserProperty::IsLoadingData);
    }
}

TEST_F(OwnedLoad, TheAccountExitForgetsTheOwnedItemsButNotTheCatalogue) {
    Own(1, 1);
    PropertyDirectory::Instance().ExitInAccount();
    EXPECT_TRUE(OwnedIds().empty());
    EXPECT_EQ(CatalogueIds().size(), 6u);
}

}  // namespace
