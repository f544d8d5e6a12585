// "getUserSkills": empty until a character is bound, then the character's starting lifestyles as
// finished, active trainings; another player's trainings never show.
#include "OpsFixture.h"

namespace {

using lpserver::testing::OpsTest;
using nlohmann::json;

class SkillTrainingOps : public OpsTest {};

TEST_F(SkillTrainingOps, StartingLifestylesBecomeTheTrainingsOfTheBoundCharacter) {
    std::string uid = NewGuest();
    std::string other = NewGuest();
    EXPECT_EQ(Status("getUserSkills", {{"uid", "nobody"}}), -1);
    json before = Call("getUserSkills", {{"uid", uid}});
    EXPECT_EQ(before["status"], 1);
    EXPECT_TRUE(before["data"].empty());

    ASSERT_EQ(Status("setUserCharacterID", {{"uid", uid}, {"character_id", "3"}}), 1);
    json after = Call("getUserSkills", {{"uid", uid}});
    ASSERT_EQ(after["status"], 1);
    ASSERT_EQ(after["data"].size(), 6u);

    // The same lifestyles, with the same effects, as the character's rows in the catalogue.
    json catalogue = Call("getCharacterLifestyles")["data"];
    std::vector<json> expected;
    for (const json& row : catalogue)
        if (row["character_id"] == 3) expected.push_back(row);
    ASSERT_EQ(expected.size(), 6u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const json& training = after["data"][i];
        EXPECT_EQ(training["lifestyle_id"], expected[i]["lifestyle_id"]);
        EXPECT_EQ(training["category_id"], expected[i]["lifestyle_category_id"]);
        EXPECT_DOUBLE_EQ(training["money"].get<double>(), expected[i]["lifestyle_money"].get<double>());
        EXPECT_NEAR(training["health"].get<double>(), expected[i]["lifestyle_health"].get<double>(), 1e-6);
        EXPECT_NEAR(training["free_time"].get<double>(), expected[i]["lifestyle_free_time"].get<double>(),
                    1e-6);
        EXPECT_EQ(training["active"], 1);
        EXPECT_FALSE(training["training_end"].get<std::string>().empty());
    }

    // A second bind is refused and books nothing more; the other player has none.
    EXPECT_EQ(Status("setUserCharacterID", {{"uid", uid}, {"character_id", "2"}}), -27);
    EXPECT_EQ(Call("getUserSkills", {{"uid", uid}})["data"].size(), 6u);
    EXPECT_TRUE(Call("getUserSkills", {{"uid", other}})["data"].empty());
}

}  // namespace
