/*
 * Writes small JSON tables to a temporary folder, or passes their text in directly, and checks
 * which pictures come out. Log lines are captured along the way, because a refused row or file
 * shows itself as one line and not as an exception. The last test goes through the asset root and
 * looks up table rows and picture files by the same kind of path.
 */
#include "platform/ui/PictureTable.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/services/Assets.h"
#include "platform/ui/Resources.h"
#include "tests/platform/services/ServicesTestSupport.h"

namespace {

using lp::Picture;
using lp::PictureShape;
using lp::PictureTable;
using lp::testing::LogCapture;
using lp::testing::TempDir;

// Creates the parent folders first, since an ofstream does not. The temporary stream closes at the
// end of its statement, so the text is written out before a reader opens the file.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

TEST(PictureTable, MergesEveryFileOfTheFolderAndTheFirstFileKeepsASharedPath) {
    TempDir dir;
    Write(dir.File("pictures/Home.json"),
          R"({"Home/car": {"emoji": "🚗", "shape": "circle", "background": "#DCEBFA", "size": 160},
              "Shared/coin": {"emoji": "🪙"}})");
    Write(dir.File("pictures/Story.json"),
          R"({"Story/father": {"emoji": "👨🏻‍🦳", "shape": "rounded"},
                                               "Shared/coin": {"emoji": "💰"}})");
    Write(dir.File("pictures/more/Deep.json"), R"({"Deep/gem": {"emoji": "💎", "shape": "none"},
                                                   "Deep/card": {"shape": "none", "background": "#2F5D44"}})");
    Write(dir.File("pictures/notes.txt"), "not a table");

    LogCapture log;
    PictureTable table = PictureTable::ReadFolder(dir.File("pictures"));
    // Six rows name five paths, as Shared/coin comes twice. The text file adds neither a row nor a
    // log line, and the subfolder is read too.
    EXPECT_EQ(table.size(), 5u);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("\"Shared/coin\""), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("Home.json already has it"), std::string::npos) << log.lines[0];
    EXPECT_EQ(table.Find("Shared/coin")->emoji, "🪙");

    const Picture* car = table.Find("Home/car");
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->shape, PictureShape::Circle);
    EXPECT_EQ(car->background, lp::Color::FromRgb(0xDCEBFA));
    EXPECT_EQ(car->size, 160);
    const Picture* father = table.Find("Story/father");
    ASSERT_NE(father, nullptr);
    EXPECT_EQ(father->shape, PictureShape::Rounded);
    EXPECT_FALSE(father->background.has_value());
    EXPECT_EQ(father->size, Picture::kDefaultSize);
    ASSERT_NE(table.Find("Deep/gem"), nullptr);
    EXPECT_EQ(table.Find("Deep/gem")->shape, PictureShape::None);
    // Find matches a whole path: Story is just the first part of one.
    EXPECT_EQ(table.Find("Story"), nullptr);
    // A card's look: a plain shape of its colour.
    const Picture* card = table.Find("Deep/card");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->emoji, "");
    // A background is enough to make up for a missing emoji; Bad/b in the next test has neither
    // and is refused.
    EXPECT_EQ(card->background, lp::Color::FromRgb(0x2F5D44));

    EXPECT_EQ(PictureTable::ReadFolder(dir.File("no-such-folder")).size(), 0u);
}

TEST(PictureTable, ABadRowIsSkippedWithOneLineAndTheRestRead) {
    // Colours need the # and six hex digits, so a minus sign is refused as well as a G. Sizes are
    // whole numbers within a limit, and 128 in quotes is not one. Paths may not climb out, start
    // with a slash or double one.
    const struct {
        const char* row;
        const char* problem;
    } rows[] = {
        {R"("Bad/a": "🚗")", "not an object"},
        {R"("Bad/b": {"shape": "circle"})", "no emoji"},
        {R"("Bad/c": {"emoji": ""})", "no emoji"},
        {R"("Bad/d": {"emoji": 7})", "no emoji"},
        {R"("Bad/e": {"emoji": "🚗", "shape": "square"})", "shape"},
        {R"("Bad/f": {"emoji": "🚗", "background": "DCEBFA"})", "background"},
        {R"("Bad/g": {"emoji": "🚗", "background": "#DCEBFG"})", "background"},
        {R"("Bad/h": {"emoji": "🚗", "background": "#-CEBFA"})", "background"},
        {R"("Bad/i": {"emoji": "🚗", "size": 0})", "size"},
        {R"("Bad/j": {"emoji": "🚗", "size": 12.5})", "size"},
        {R"("Bad/k": {"emoji": "🚗", "size": 100000})", "size"},
        {R"("Bad/l": {"emoji": "🚗", "size": "128"})", "size"},
        {R"("../outside": {"emoji": "🚗"})", "resource path"},
        {R"("Bad//m": {"emoji": "🚗"})", "resource path"},
        {R"("/Bad/n": {"emoji": "🚗"})", "resource path"},
        {R"("": {"emoji": "🚗"})", "resource path"},
    };
    for (const auto& row : rows) {
        PictureTable table;
        LogCapture log;
        // The good row follows the bad one in the same object, so finding it shows that reading
        // went on.
        table.AddFile("Test.json", std::string("{") + row.row + R"(, "Good/car": {"emoji": "🚗"}})");
        EXPECT_EQ(table.size(), 1u) << row.row;
        EXPECT_NE(table.Find("Good/car"), nullptr) << row.row;
        ASSERT_EQ(log.lines.size(), 1u) << row.row;
        EXPECT_NE(log.lines[0].find(row.problem), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find("Test.json"), std::string::npos) << log.lines[0];
    }
    // Here the text as a whole is no object of rows: the table stays empty, with one line for the
    // file.
    for (const char* file : {"[1, 2]", "{\"Good/car\": ", "", "null"}) {
        PictureTable table;
        LogCapture log;
        table.AddFile("Broken.json", file);
        EXPECT_EQ(table.size(), 0u) << file;
        EXPECT_EQ(log.lines.size(), 1u) << file;
    }
}

// The scenes' first-that-exists lookups see a row as a picture, as they see a file.
TEST(PictureTable, ASpriteExistsWhenAFileOrARowHasIt) {
    TempDir dir;
    Write(dir.File("pictures/Home.json"), R"({"Home/car": {"emoji": "🚗"}})");
    // The content is no image: SpriteExists is satisfied by a file of that name.
    Write(dir.File("Home/house.png"), "a picture file");
    // Kept as a copy, because the root is shared state that outlasts this test. An ASSERT failing
    // before the last line would return with the root still changed.
    const std::filesystem::path oldRoot = lp::Assets::Root();
    lp::Assets::SetRoot(dir.path());

    EXPECT_TRUE(lp::Resources::SpriteExists("Home/car"));
    EXPECT_NE(lp::Resources::SpritePicture("Home/car"), nullptr);
    EXPECT_TRUE(lp::Resources::SpriteFile("Home/car").empty());
    EXPECT_TRUE(lp::Resources::SpriteExists("Home/house"));
    EXPECT_EQ(lp::Resources::SpritePicture("Home/house"), nullptr);
    EXPECT_FALSE(lp::Resources::SpriteExists("Home/boat"));
    EXPECT_FALSE(lp::Resources::SpriteExists(""));

    // Another assets folder brings its own table.
    lp::Assets::SetRoot(dir.File("pictures"));
    // Home.json now lies directly in the root and not in a pictures folder below it, so its row is
    // out of reach. A table kept from the earlier root would still find it.
    EXPECT_FALSE(lp::Resources::SpriteExists("Home/car"));
    lp::Assets::SetRoot(oldRoot);
}

}  // namespace
