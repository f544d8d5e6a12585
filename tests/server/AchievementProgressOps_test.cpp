// Category progress on the stand-in server: reports only ever raise what is stored.
#include "OpsFixture.h"

namespace {

using lpserver::testing::OpsTest;

// Report takes category and value as text so that malformed fields such as "" or "1.5" can be sent
// too; Stored compares the category as a number, as the answer holds it.
class AchievementProgressOps : public OpsTest {
 protected:
    int Report(const std::string& uid, const std::string& category, const std::string& value) {
        return Status("setUserACategoryProgress",
                      {{"uid", uid}, {"acategory_id", category}, {"acategory_value", value}});
    }
    // The stored value of a category, -1 when there is none.
    int Stored(const std::string& uid, int category) {
        const nlohmann::json answer = Call("getUserACategoryProgress", {{"uid", uid}});
        for (const auto& row : answer["data"])
            if (row["acategory_id"] == category) return row["value"];
        // Cannot be confused with a stored value, since negative reports are refused.
        return -1;
    }
};

TEST_F(AchievementProgressOps, AReportKeepsTheHigherValue) {
    const std::string uid = NewGuest();
    EXPECT_EQ(Report(uid, "20", "3"), 1);
    EXPECT_EQ(Stored(uid, 20), 3);
    // The lower value is answered 1 like any valid report, but the stored 3 stays; only the 7
    // below replaces it.
    EXPECT_EQ(Report(uid, "20", "2"), 1);  // a late report of an older count
    EXPECT_EQ(Stored(uid, 20), 3);
    EXPECT_EQ(Report(uid, "20", "7"), 1);
    EXPECT_EQ(Stored(uid, 20), 7);
    // Categories are kept apart: the 1 stored for category 5 leaves the 7 of category 20 alone.
    EXPECT_EQ(Report(uid, "5", "1"), 1);
    EXPECT_EQ(Stored(uid, 5), 1);
    EXPECT_EQ(Stored(uid, 20), 7);
    // Another player's progress is its own.
    const std::string other = NewGuest();
    EXPECT_EQ(Stored(other, 20), -1);
}

TEST_F(AchievementProgressOps, UnknownPlayersAndBadValuesAreRefused) {
    const std::string uid = NewGuest();
    // Each row has one bad field and is otherwise a report that would be taken. 2147483648 is one
    // more than the largest 32-bit int.
    const struct {
        const char* name;
        std::string uid;
        const char* category;
        const char* value;
    } rows[] = {
        {"unknown uid", "0123456789abcdef0123456789abcdef", "20", "1"},
        {"empty uid", "", "20", "1"},
        {"negative value", uid, "20", "-1"},
        {"text value", uid, "20", "many"},
        {"fraction", uid, "20", "1.5"},
        {"category 0", uid, "0", "1"},
        {"missing category", uid, "", "1"},
        {"value beyond an int", uid, "20", "2147483648"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Report(row.uid, row.category, row.value), -1) << row.name;
    }
    // None of the refused values may have created a row for category 20.
    EXPECT_EQ(Stored(uid, 20), -1);
}

}  // namespace
