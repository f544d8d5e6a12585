// Every sprite resource path the game's code names resolves: through a picture table row or a
// picture file under assets/. The code is read as text: each string literal that names a path
// under a picture folder, or that a picture call takes, is a sprite path; one that the code
// completes ("Folder/" + name) is a pattern, whose names come from the catalogues below. A
// feature that builds paths under a new prefix adds how its names are made to kPatterns.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/services/Assets.h"
#include "platform/services/Log.h"
#include "platform/ui/PictureTable.h"
#include "platform/ui/Resources.h"
#include "tests/support/ProcessState.h"
#include "tests/support/StringUseScanner.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = LIFEPATH_SOURCE_DIR;
const fs::path kAssets = LIFEPATH_ASSETS_DIR;

// The game's folders (platform/ knows no picture of the game).
// Every pair of a name of `first` and a name of `second`, joined by `glue`.
std::vector<std::string> Pairs(const std::vector<std::string>& first, const std::vector<std::string>& second,
                               const std::string& glue) {
    std::vector<std::string> out;
    for (const auto& a : first)
        for (const auto& b : second) out.push_back(a + glue + b);
    return out;
}

const std::vector<std::string> kGameFolders = {"app",    "core",        "player", "story",
                                               "career", "development", "goals"};
// Calls whose literal argument is a sprite path whatever its folder.
const std::set<std::string> kPictureCalls = {"ShowPicture", "SetSprite", "SpriteExists", "SpriteFile",
                                             "SpritePicture"};
// Calls whose literal argument is a path of scene objects, not of pictures.
const std::set<std::string> kObjectCalls = {"Find"};
// Folders of assets/ that hold no pictures.
const std::set<std::string> kDataFolders = {"audio", "data", "fonts", "pictures", "settings", "strings"};

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A built-in catalogue's rows: a bare array or an Items wrapper.
nlohmann::json Catalogue(const std::string& name) {
    nlohmann::json data = nlohmann::json::parse(ReadFile(kAssets / "data" / name));
    return data.is_object() ? data.at("Items") : data;
}

std::vector<std::string> Field(const std::string& catalogue, const std::string& field,
                               const std::string& suffix = "") {
    std::vector<std::string> out;
    for (const auto& row : Catalogue(catalogue)) out.push_back(row.at(field).get<std::string>() + suffix);
    return out;
}

// The field of a catalogue that a later feature builds in; none until it does.
std::vector<std::string> FieldIfBuiltIn(const std::string& catalogue, const std::string& field) {
    if (!fs::exists(kAssets / "data" / catalogue)) return {};
    return Field(catalogue, field);
}

// Prefixes whose names all come from catalogues that later features build in.
const std::set<std::string> kLaterCatalogues = {"HomeScene/Skill/", "HomeScene/MasterClass/"};

std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Prefix -> the names the code puts after it.
const std::map<std::string, std::function<std::vector<std::string>()>> kPatterns = {
    // The appearance carousel's photos, by image name.
    {"ChoosingTheAppearanceScene/", [] { return Field("Appearances.json", "image_name"); }},
    // The portrait and icon of each appearance: the catalogue's icon name, and the stored image
    // name with and without "_icon".
    {"HomeScene/VacanciesPanel/Professions/default/",
     [] {
         return Join({Field("Appearances.json", "icon_name"), Field("Appearances.json", "image_name"),
                      Field("Appearances.json", "image_name", "_icon")});
     }},
    // A profession's icon of each appearance (the education and vacancy screens), and the home
    // screen's portrait of the job's profession.
    {"HomeScene/VacanciesPanel/Professions/",
     [] {
         return Join({Pairs(Field("Education.json", "profession_icon_name"),
                            Field("Appearances.json", "image_name", "_icon"), "/"),
                      Pairs(Field("Vacancies.json", "profession_icon_name"),
                            Field("Appearances.json", "image_name", "_icon"), "/"),
                      Pairs(Field("Vacancies.json", "profession_acronym"),
                            Field("Appearances.json", "image_name"), "/")});
     }},
    // The business lines' pictures of the vacancies and the job panel.
    {"HomeScene/VacanciesPanel/Company/", [] { return Field("Vacancies.json", "bline_icon_name"); }},
    // The education cards' stage pictures.
    {"HomeScene/EducationPanel/Faculty/", [] { return Field("Education.json", "etype_icon_name"); }},
    // The achievement cards' category icons and the full progress bar.
    {"HomeScene/Achievements/",
     [] {
         return Join({Field("Achievements.json", "acategory_icon_name"), {"full_progress_bar"}});
     }},
    // The quest cards' pictures, by the catalogue's icon names, and the card's guidance arrow.
    {"HomeScene/Quests/",
     [] {
         return Join({Field("Quests.json", "quest_icon_name"), {"index_arrow"}});
     }},
    // The footer's feature buttons, by the access table's acronym.
    {"HomeScene/OpenBtn/", [] { return Field("ButtonsStatuses.json", "scene_acronym"); }},
    // The header's counters.
    {"HomeScene/Assets/",
     [] {
         return std::vector<std::string>{"money", "diamonds", "health", "time", "iq"};
     }},
    // The level-up sheet's skill and master-class icons, by the icon names of the characters'
    // skill and master-class catalogues.
    {"HomeScene/Skill/",
     [] {
         return Join({FieldIfBuiltIn("SkillsCharacter2.json", "icon_name"),
                      FieldIfBuiltIn("SkillsCharacter3.json", "icon_name"),
                      FieldIfBuiltIn("SkillsCharacter4.json", "icon_name")});
     }},
    {"HomeScene/MasterClass/",
     [] {
         return Join({FieldIfBuiltIn("MasterClassesCharacter2.json", "mclass_icon_name"),
                      FieldIfBuiltIn("MasterClassesCharacter3.json", "mclass_icon_name"),
                      FieldIfBuiltIn("MasterClassesCharacter4.json", "mclass_icon_name")});
     }},
    // The skill cards' icons, by the icon names of the lifestyle and skill catalogues.
    {"HomeScene/LifestyleIcons/",
     [] {
         return Join({Field("Lifestyles.json", "icon_name"), Field("SkillsCharacter2.json", "icon_name"),
                      Field("SkillsCharacter3.json", "icon_name"),
                      Field("SkillsCharacter4.json", "icon_name")});
     }},
    // The property types' icons on the skill cards and the level-up sheet, by type id.
    {"HomeScene/PropertyType/property_type_",
     [] { return std::vector<std::string>{"1", "2", "3", "4", "5", "6", "8", "9", "10", "11", "12"}; }},
    // The self-development badge: each track's part (active, translucent or none) in the order
    // education, skill, master class, then "icon"; and its backgrounds and lock.
    {"HomeScene/SelfDevelopment/",
     [] {
         std::vector<std::string> names = {"marker_green", "marker_red", "lock"};
         const std::vector<std::string> states = {"active_", "translucent_", ""};
         for (const auto& education : states)
             for (const auto& skill : states)
                 for (const auto& masterClass : states)
                     names.push_back((education.empty() ? "" : "education_" + education) +
                                     (skill.empty() ? "" : "skill_" + skill) +
                                     (masterClass.empty() ? "" : "mclass_" + masterClass) + "icon");
         return names;
     }},
    // The pictures of the missing-resource popups, by resource.
    {"HomeModals/NotEnough/",
     [] {
         return std::vector<std::string>{"free_time", "iq", "diamonds", "money"};
     }},
    // The task rows' pictures, by the server's task templates' icon names.
    {"HomeScene/TaskPanel/", [] { return Field("TaskTemplates.json", "icon_name"); }},
    // The IQ test's question and answer pictures, by the pool's picture names.
    {"HomeScene/IQPanel/IQQuestions/", [] { return Field("IQQuestions.json", "image_name"); }},
    {"HomeScene/IQPanel/IQAnswer/", [] { return Field("IQAnswers.json", "ImageName"); }},
    // The property cards' and the home screen's pictures, by the catalogue's icon names.
    {"HomeScene/Property/PropertyScene/", [] { return Field("Property.json", "property_icon_name"); }},
    {"HomeScene/Property/HomeScene/", [] { return Field("Property.json", "property_icon_name"); }},
    // The character choice's lifestyle pictures, by lifestyle acronym.
    {"CharacterSelectionScene/", [] { return Field("CharacterLifestyles.json", "lifestyle_acronym"); }},
    // The flags of the rating and the profiles: the footer row's by language, the server's by country.
    {"Flags/",
     [] { return std::vector<std::string>{"russia", "united-states", "portugal", "ru", "br", "no_flag"}; }},
    // The profiles' lifestyle pictures, by the icon name the server sends (the lifestyle's
    // acronym) and the catalogue's icon name (the own offline profile).
    {"HomeScene/ProfilePanel/LifestyleIcons/",
     [] {
         return Join({Field("CharacterLifestyles.json", "lifestyle_acronym"),
                      Field("Lifestyles.json", "lifestyle_acronym"), Field("Lifestyles.json", "icon_name")});
     }},
    // The hero in each of the three thought scenes: image name + "_" + the scene's number.
    {"CharacterThoughtsScene/",
     [] {
         return Join({Field("Appearances.json", "image_name", "_1"),
                      Field("Appearances.json", "image_name", "_2"),
                      Field("Appearances.json", "image_name", "_3")});
     }},
};

struct Literal {
    std::string text;
    std::string file;  // relative to the source tree
    int line = 0;
    bool continued = false;   // the code appends to it: a pattern's prefix
    bool continuing = false;  // it is appended to something: the middle of a name
    std::string call;         // the function whose argument list it is in, if any
};

// The name of the innermost call still open at the end of the code.
std::string OpenCall(std::string_view code) {
    int depth = 0;
    for (std::size_t i = code.size(); i-- > 0;) {
        if (code[i] == ')') ++depth;
        if (code[i] != '(') continue;
        if (depth-- > 0) continue;
        std::size_t end = i;
        while (end > 0 && std::isspace(static_cast<unsigned char>(code[end - 1]))) --end;
        std::size_t start = end;
        while (start > 0 &&
               (std::isalnum(static_cast<unsigned char>(code[start - 1])) || code[start - 1] == '_'))
            --start;
        return std::string(code.substr(start, end - start));
    }
    return {};
}

// The string literals of a C++ source, outside comments, with what surrounds them.
std::vector<Literal> Literals(const lptest::StringUseScanner::File& file) {
    const std::string& code = file.text;
    std::vector<Literal> out;
    int line = 1;
    std::size_t statement = 0;  // where the current statement began
    char lastCode = 0;          // the last character of code before a literal
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '\n') ++line;
        if (c == '/' && i + 1 < code.size() && code[i + 1] == '/') {
            while (i < code.size() && code[i] != '\n') ++i;
            ++line;
            continue;
        }
        if (c == '/' && i + 1 < code.size() && code[i + 1] == '*') {
            std::size_t end = code.find("*/", i + 2);
            end = end == std::string::npos ? code.size() : end + 1;
            for (std::size_t k = i; k < end; ++k) line += code[k] == '\n';
            i = end;
            continue;
        }
        if (c == '\'') {
            for (++i; i < code.size() && code[i] != '\''; ++i) i += code[i] == '\\';
            lastCode = '\'';
            continue;
        }
        if (c == '"') {
            const std::size_t start = i;
            Literal literal;
            literal.file = file.path;
            literal.line = line;
            const bool raw = i > 0 && code[i - 1] == 'R';
            if (raw) {
                const std::size_t open = code.find('(', i);
                const std::string close = ")" + code.substr(i + 1, open - i - 1) + "\"";
                const std::size_t end = code.find(close, open);
                literal.text = code.substr(open + 1, end - open - 1);
                i = end + close.size() - 1;
            } else {
                for (++i; i < code.size() && code[i] != '"'; ++i) {
                    if (code[i] == '\\' && i + 1 < code.size()) ++i;
                    literal.text += code[i];
                }
            }
            literal.continuing = lastCode == '+';
            std::size_t next = i + 1;
            while (next < code.size() && std::isspace(static_cast<unsigned char>(code[next]))) ++next;
            literal.continued = next < code.size() && code[next] == '+';
            literal.call = OpenCall(std::string_view(code).substr(statement, start - statement));
            out.push_back(std::move(literal));
            lastCode = '"';
            continue;
        }
        if (c == ';' || c == '{' || c == '}') statement = i + 1;
        if (!std::isspace(static_cast<unsigned char>(c))) lastCode = c;
    }
    return out;
}

std::set<std::string> PictureFolders(const lp::PictureTable& table) {
    std::set<std::string> folders;
    for (const auto& [path, picture] : table.Rows()) folders.insert(path.substr(0, path.find('/')));
    for (const auto& entry : fs::directory_iterator(kAssets)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory() && !kDataFolders.contains(name)) folders.insert(name);
    }
    return folders;
}

bool LooksLikePath(const std::string& text) {
    if (text.find('/') == std::string::npos || text.starts_with("http") || text.front() == '/') return false;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

class GamePictures : public ::testing::Test {
 protected:
    GamePictures() { lp::Assets::SetRoot(kAssets); }

    // The sprite paths the code names, and the prefixes it completes.
    void Scan(std::vector<Literal>& paths, std::vector<Literal>& prefixes) {
        const std::set<std::string> folders = PictureFolders(lp::PictureTable::Current());
        for (const auto& file : lptest::StringUseScanner::ReadSources(kSource, kGameFolders)) {
            for (Literal& literal : Literals(file)) {
                if (literal.continuing || !LooksLikePath(literal.text)) continue;
                if (kObjectCalls.contains(literal.call)) continue;
                const std::string folder = literal.text.substr(0, literal.text.find('/'));
                if (!kPictureCalls.contains(literal.call) && !folders.contains(folder)) continue;
                const bool prefix = literal.continued || literal.text.back() == '/';
                (prefix ? prefixes : paths).push_back(std::move(literal));
            }
        }
    }

 private:
    // The game's own assets again afterwards, as for every test.
    lp::testing::ProcessStateScope processState_;
};

TEST_F(GamePictures, TheTableReadsWithoutASkippedRow) {
    std::vector<std::string> lines;
    const int id =
        lp::Log::AddListener([&lines](lp::LogType, const std::string& line) { lines.push_back(line); });
    const lp::PictureTable table = lp::PictureTable::ReadFolder(kAssets / "pictures");
    lp::Log::RemoveListener(id);
    EXPECT_GT(table.size(), 0u);
    for (const std::string& line : lines) ADD_FAILURE() << line;
}

TEST_F(GamePictures, EveryPathTheCodeNamesResolves) {
    std::vector<Literal> paths, prefixes;
    Scan(paths, prefixes);
    // The scan finds what the built scenes name; an empty result means it is broken.
    EXPECT_GE(paths.size(), 3u);
    EXPECT_GE(prefixes.size(), 4u);

    for (const Literal& path : paths) {
        EXPECT_TRUE(lp::Resources::SpriteExists(path.text))
            << path.file << ":" << path.line << " names \"" << path.text
            << "\": add its row to a file under assets/pictures";
    }
    std::set<std::string> seen;
    for (const Literal& prefix : prefixes) {
        if (!seen.insert(prefix.text).second) continue;
        auto pattern = kPatterns.find(prefix.text);
        if (pattern == kPatterns.end()) {
            ADD_FAILURE() << prefix.file << ":" << prefix.line << " builds sprite paths under \""
                          << prefix.text << "\": say in kPatterns which names it puts after it";
            continue;
        }
        const std::vector<std::string> names = pattern->second();
        if (!kLaterCatalogues.contains(prefix.text)) {
            EXPECT_FALSE(names.empty()) << prefix.text;
        }
        for (const std::string& name : names) {
            EXPECT_TRUE(lp::Resources::SpriteExists(prefix.text + name))
                << "\"" << prefix.text << name << "\" (" << prefix.file << ":" << prefix.line
                << ") has no row under assets/pictures";
        }
    }
}

// The hero thinking aloud is the hero the player chose: each thought scene's portrait shows the
// appearance's own figure, hair and all.
TEST_F(GamePictures, EachThoughtPortraitShowsTheChosenAppearance) {
    const lp::PictureTable table = lp::PictureTable::ReadFolder(kAssets / "pictures");
    int checked = 0;
    for (const auto& appearance : Catalogue("Appearances.json")) {
        const std::string image = appearance.at("image_name");
        SCOPED_TRACE(image);
        const lp::Picture* chosen = table.Find("ChoosingTheAppearanceScene/" + image);
        ASSERT_NE(chosen, nullptr);
        for (int scene = 1; scene <= 3; ++scene) {
            const lp::Picture* portrait =
                table.Find("CharacterThoughtsScene/" + image + "_" + std::to_string(scene));
            ASSERT_NE(portrait, nullptr) << scene;
            EXPECT_EQ(portrait->emoji, chosen->emoji) << scene;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
