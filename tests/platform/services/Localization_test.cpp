#include "platform/services/Localization.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/platform/services/ServicesTestSupport.h"

namespace {

using lp::testing::LogCapture;
using lp::testing::TempDir;

constexpr const char* kTable = R"({
  "connection_error": {"ru": "Нет связи", "en": "No connection", "pt": "Sem conexão"},
  "level": {"ru": "Уровень {0} из {1}", "en": "Level {0} of {1}", "pt": "Nível {0} de {1}"},
  "only_en": {"en": "English only"},
  "only_ru": {"ru": "Только русский"}
})";

class LocalizationTest : public ::testing::Test {
 protected:
    void SetUp() override { ASSERT_TRUE(service.LoadTable("ExceptionError", kTable)); }
    lp::LocalizationService service;
};

TEST_F(LocalizationTest, ReadsTheSelectedLanguage) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"ru", "Нет связи"}, {"en", "No connection"}, {"pt", "Sem conexão"}};
    for (const auto& [code, text] : rows) {
        ASSERT_TRUE(service.SelectLocale(code));
        EXPECT_EQ(service.SelectedLocale(), code);
        EXPECT_EQ(service.Get("ExceptionError", "connection_error"), text);
    }
}

TEST_F(LocalizationTest, FallbacksForMissingTextsEntriesAndLocales) {
    service.SelectLocale("pt");
    LogCapture log;
    EXPECT_EQ(service.Get("ExceptionError", "only_en"), "English only");
    EXPECT_EQ(service.Get("ExceptionError", "only_ru"), "Только русский");
    EXPECT_EQ(service.Get("ExceptionError", "missing"), "missing");
    EXPECT_EQ(service.Get("NoSuchTable", "connection_error"), "connection_error");
    EXPECT_EQ(service.Get("ExceptionError", "missing"), "missing");
    EXPECT_EQ(log.lines.size(), 4u);  // once per missing text

    EXPECT_FALSE(service.SelectLocale("de"));
    EXPECT_EQ(service.SelectedLocale(), "pt");
    EXPECT_TRUE(service.HasEntry("ExceptionError", "only_ru"));
    EXPECT_FALSE(service.HasEntry("ExceptionError", "missing"));
    EXPECT_FALSE(service.HasEntry("NoSuchTable", "only_ru"));
}

TEST_F(LocalizationTest, PositionalAndIntegerArguments) {
    service.SelectLocale("ru");
    EXPECT_EQ(service.Format("ExceptionError", "level", 3, 10), "Уровень 3 из 10");
    EXPECT_EQ(service.Get("ExceptionError", "level", {"a"}), "Уровень a из {1}");
    EXPECT_EQ(lp::LocalizationService::PutArguments("{1}{0}{x}{}{", {"a", "b"}), "ba{x}{}{");
}

TEST_F(LocalizationTest, BoundTextFollowsTheLanguageAndNewEntries) {
    service.SelectLocale("en");
    std::vector<std::string> shown;
    auto bound =
        service.Bind("EducationPanel", "law", [&](const std::string& text) { shown.push_back(text); });
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.back(), "law");  // not there yet: the key stands in

    service.AddEntry("EducationPanel", "law", "ru", "Право");
    service.AddEntry("EducationPanel", "law", "en", "Law");
    service.AddEntry("EducationPanel", "law", "pt", "Direito");
    EXPECT_EQ(shown.back(), "Law");
    service.SelectLocale("pt");
    EXPECT_EQ(shown.back(), "Direito");
    EXPECT_EQ(bound->Value(), "Direito");

    const size_t before = shown.size();
    service.AddEntry("EducationPanel", "other", "pt", "x");  // another entry: no call
    EXPECT_EQ(shown.size(), before);

    bound.reset();
    service.SelectLocale("ru");
    EXPECT_EQ(shown.size(), before);
}

TEST_F(LocalizationTest, BoundTextWithArgumentsAndOutlivingTheService) {
    std::string shown;
    auto bound = std::make_unique<lp::LocalizationService>();
    bound->LoadTable("T", kTable);
    auto text = bound->Bind("T", "level", [&](const std::string& t) { shown = t; }, {"1", "2"});
    EXPECT_EQ(shown, "Level 1 of 2");
    text->SetArguments({"5", "6"});
    EXPECT_EQ(shown, "Level 5 of 6");
    bound.reset();
    EXPECT_EQ(text->Value(), "level");
    text.reset();  // no crash once the service is gone
}

TEST(Localization, LoadsTablesFromFilesAndSurvivesBadOnes) {
    TempDir dir;
    std::ofstream(dir.File("Menu.json")) << R"({"back": {"ru": "назад", "en": "back", "pt": "atrás"}})";
    std::ofstream(dir.File("List.json")) << R"([{"key": "ok", "ru": "да", "en": "ok", "pt": "sim"}, 5])";
    std::ofstream(dir.File("Broken.json")) << R"({"back": )";
    std::ofstream(dir.File("Odd.json")) << R"({"good": {"en": "fine"}, "bad": "text", "worse": {"en": 5}})";
    std::ofstream(dir.File("notes.txt")) << "ignored";
    lp::LocalizationService service;
    LogCapture log;
    EXPECT_EQ(service.LoadTables(dir.path()), 3);
    EXPECT_EQ(log.lines.size(), 3u);  // the broken table, a bad entry of List, a bad entry of Odd
    service.SelectLocale("ru");
    EXPECT_EQ(service.Get("Menu", "back"), "назад");
    EXPECT_EQ(service.Get("List", "ok"), "да");
    EXPECT_EQ(service.Get("Odd", "good"), "fine");
    EXPECT_FALSE(service.HasTable("Broken"));
    EXPECT_EQ(service.LoadTables(dir.File("absent")), 0);
}

}  // namespace
