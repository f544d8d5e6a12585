// The server's task templates against what the task rows need: a title for every icon name,
// kinds 1 to 6 with both advert kinds present, and tasks that end within a day.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

nlohmann::json Read(const std::string& path) {
    std::ifstream in(std::string(LIFEPATH_ASSETS_DIR) + "/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

TEST(TaskCatalogue, EveryTemplateHasATitleAKindAndEndsWithinADay) {
    const nlohmann::json templates = Read("data/TaskTemplates.json");
    const nlohmann::json titles = Read("strings/TasksPanel.json");
    ASSERT_TRUE(templates.is_object() && templates["Items"].is_array());
    std::set<int> ids, kinds;
    int advertKinds = 0;
    for (const nlohmann::json& row : templates["Items"]) {
        const std::string icon = row.at("icon_name");
        SCOPED_TRACE(icon);
        EXPECT_TRUE(ids.insert(row.at("task_template_id").get<int>()).second) << "template id twice";
        const int kind = row.at("task_type_id");
        EXPECT_TRUE(kind >= 1 && kind <= 6);
        kinds.insert(kind);
        advertKinds += kind == 5 || kind == 6 ? 1 : 0;
        const int minutes = row.at("execution_minutes");
        EXPECT_TRUE(minutes > 0 && minutes < 24 * 60);
        EXPECT_TRUE(titles.contains(icon)) << "no title in TasksPanel";
    }
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_GE(advertKinds, 2);
}

}  // namespace
