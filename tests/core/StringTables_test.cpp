// The string tables: every entry in every language, and every entry the code binds present, so
// no player ever sees a raw key.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/StringUseScanner.h"

namespace {

namespace fs = std::filesystem;
using lptest::StringUseScanner;

// The folders whose sources are scanned for bound entries. Uses in a folder not listed here go
// unchecked, so a new one that binds texts has to be added.
const std::vector<std::string> kGameFolders = {"app",    "core",        "player", "story",
                                               "career", "development", "goals"};
// The order matters: the thousands test uses a language's position here as the index into its
// patterns.
const char* const kLanguages[] = {"ru", "en", "pt"};

// Table name -> the parsed file.
std::map<std::string, nlohmann::json> LoadTables() {
    std::map<std::string, nlohmann::json> tables;
    for (const auto& entry : fs::directory_iterator(fs::path(LIFEPATH_ASSETS_DIR) / "strings")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // The key is the file name without its extension, which is the table name the code binds.
        // With exceptions turned off, a file that is not valid JSON becomes a discarded value
        // instead of throwing; it is not an object, so the next test reports it by name.
        tables[entry.path().stem().string()] = nlohmann::json::parse(text.str(), nullptr, false);
    }
    return tables;
}

TEST(StringTables, EveryEntryHasATextInEveryLanguage) {
    const auto tables = LoadTables();
    // With no tables the loop below would check nothing and pass.
    ASSERT_FALSE(tables.empty());
    for (const auto& [name, table] : tables) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(table.is_object()) << "not a JSON object";
        for (const auto& [key, texts] : table.items()) {
            ASSERT_TRUE(texts.is_object()) << key;
            for (const char* language : kLanguages) {
                const auto text = texts.find(language);
                // The order of the conditions matters: the iterator is tested before it is used,
                // and the type before get, which throws on a value that is not a string.
                EXPECT_TRUE(text != texts.end() && text->is_string() && !text->get<std::string>().empty())
                    << key << " has no " << language << " text";
            }
        }
    }
}

// A number a player reads in a catalogue or a table groups its thousands as the game's own number
// texts do in that language: "10 000" in Russian, "10,000" in English, "10.000" in Portuguese.
TEST(StringTables, TextsGroupThousandsAsTheirLanguageWritesNumbers) {
    // Each pattern finds the separators of the other two languages, in the order ru, en, pt. In an
    // English text "10.000" is caught: a digit, a point, three digits and no fourth. "10,000"
    // passes there, and so does "1.2345", because of the lookahead.
    const std::regex foreign[] = {std::regex(R"(\d[,.]\d{3}(?!\d))"), std::regex(R"(\d[ .]\d{3}(?!\d))"),
                                  std::regex(R"(\d[ ,]\d{3}(?!\d))")};
    // Accepts the bare code or a suffix after an underscore: "en" and "title_en" both give 1,
    // while "token" gives -1 and its text is not checked.
    auto languageOf = [](const std::string& key) -> int {
        for (int i = 0; i < 3; ++i) {
            const std::string code = kLanguages[i];
            if (key == code || (key.size() > code.size() && key.ends_with("_" + code))) return i;
        }
        return -1;
    };
    int checked = 0;
    // A std::function because the lambda calls itself, which an auto variable cannot do inside its
    // own initializer. The file name is handed down unchanged, so a failure names the file and the
    // innermost key.
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& node,
                                                                              const std::string& where) {
        // Array items have no key and so no language: objects inside an array are searched, while
        // plain strings in it are passed over.
        if (node.is_array())
            for (const auto& item : node) walk(item, where);
        if (!node.is_object()) return;
        for (const auto& [key, value] : node.items()) {
            const int language = languageOf(key);
            if (value.is_string() && language >= 0) {
                ++checked;
                EXPECT_FALSE(std::regex_search(value.get<std::string>(), foreign[language]))
                    << where << " " << key << ": \"" << value.get<std::string>() << "\"";
            }
            // Called for every value; for strings and numbers it returns at once, so only nested
            // objects and arrays go deeper.
            walk(value, where);
        }
    };
    for (const char* folder : {"data", "strings"}) {
        for (const auto& entry : fs::directory_iterator(fs::path(LIFEPATH_ASSETS_DIR) / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            walk(nlohmann::json::parse(text.str(), nullptr, false), entry.path().filename().string());
        }
    }
    // Guards against an empty success: if the keys stopped ending in language codes, nothing would
    // be checked and no text could fail.
    EXPECT_GT(checked, 1000);
}

TEST(StringTables, EveryEntryTheCodeBindsExists) {
    const auto tables = LoadTables();
    const auto uses =
        StringUseScanner::Scan(StringUseScanner::ReadSources(LIFEPATH_SOURCE_DIR, kGameFolders));
    std::set<StringUseScanner::Use> seen;
    for (const auto& [use, file] : uses) {
        // Recorded before the table is looked up, so the two checks at the end test the reach of
        // the scan even if a table is missing.
        seen.insert(use);
        const auto& [table, entry] = use;
        const auto found = tables.find(table);
        if (found == tables.end()) {
            // The failure does not end the test, so one run lists every missing binding; the
            // continue is needed because found points at no table here.
            ADD_FAILURE() << file << " binds " << table << "/" << entry << ", but there is no table "
                          << table;
            continue;
        }
        EXPECT_TRUE(found->second.is_object() && found->second.contains(entry))
            << file << " binds " << table << "/" << entry << ", which the table lacks";
    }
    // The scan reaches the server errors' snackbar, whose entry is chosen in code.
    EXPECT_TRUE(seen.count({"ExceptionError", "connection_error"}));
    EXPECT_TRUE(seen.count({"ExceptionError", "error_not_identified"}));
}

// The scan on a small made-up game: what it must find and what it must leave.
TEST(StringTables, TheScanFollowsConstantsChoicesJoinsAndHelpers) {
    // The sample mixes uses to find with traps. Caption passes its text on to Label, so a caption
    // is found through two helpers, and the table constant is defined in the other file. The traps
    // are a call in a comment, a call inside a string, Label without an entry, a key known only at
    // run time and a Get-like call on something other than the localization.
    const std::vector<StringUseScanner::File> files = {
        {"feature/Texts.h", R"src(
            struct Texts { static inline const std::string TABLE = "Feature"; };
        )src"},
        {"feature/Panel.cpp", R"src(
            namespace {
            const std::string& kTable = Texts::TABLE;
            // SetEntry(kTable, "in_a_comment") is not code.
            Text* Label(const std::string& name, const std::string& entry = "") {
                if (!entry.empty()) loc->SetEntry(kTable, entry);
                return text;
            }
            Text* Caption(Object* parent, const std::string& caption) { return Label("Caption", caption); }
            void Speech(const std::string& entry) { _row.SetReference(kTable, entry + "_row_1"); }
            }
            void Panel::Build() {
                Label("Title", "title");
                Label("Plain");
                Caption(this, "caption_money");
                Speech("dialogue_1");
                auto& texts = lp::Services::Localization();
                Show(texts.Get("Other", "button"), FeatureLinks::Get().Value("not_a_table"));
                Show(lp::Services::Localization().Format(kTable, "count", 3));
                loc->SetEntry(kTable, row.acronym);
                Log("SetEntry(kTable, \"in_a_text\")");
            }
            void Panel::Fail(const std::string& message) {
                const std::string key = message == "ConnectionError" ? "connection_error" : "error_not_identified";
                snackbar->OpenSnackbar("", key, "Errors");
                [key](const std::string& value) { snackbar->OpenSnackbar(value, "", "Errors"); };
            }
        )src"},
    };
    std::set<StringUseScanner::Use> found;
    // Only the table and entry pair is kept, so the file does not matter and repeated uses count
    // once.
    for (const auto& [use, file] : StringUseScanner::Scan(files)) found.insert(use);
    // "dialogue_1_row_1" comes from Speech joining its argument "dialogue_1" with "_row_1". Both
    // outcomes of the choice in Fail are expected, because the scan cannot know which one will
    // run.
    const std::set<StringUseScanner::Use> expected = {
        {"Feature", "title"},
        {"Feature", "caption_money"},
        {"Feature", "dialogue_1_row_1"},
        {"Other", "button"},
        {"Feature", "count"},
        {"Errors", "connection_error"},
        {"Errors", "error_not_identified"},
    };
    // Comparing whole sets fails on a trap that was picked up just as it does on a use that was
    // missed.
    EXPECT_EQ(found, expected);
}

}  // namespace
