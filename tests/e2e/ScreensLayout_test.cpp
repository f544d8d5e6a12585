// The screens' layout as a player sees it, in each language: a player with a job, an education,
// six lifestyles, master classes, property, tasks, quests and achievements opens every panel and
// sheet in turn (and meets a random event over the healing sheet), and on each screen every shown
// text must fit its box (measured with the window's fonts), no two shown texts may overlap, no card
// from outside a list may lie over a row's text, no picture of the text's own layer may lie under
// or over part of its letters, no button may lie over the edge of another, and no number may
// carry more than four decimals. The character choice of a new life and its detail sheet are
// checked the same way. A failure names the screen, the object paths and the text.
//
// LIFEPATH_LAYOUT_SHOTS=DIR also saves each screen as DIR/<language>-<screen>.bmp, drawn as the
// window draws it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/PlayerPrefsSafe.h"
#include "development/MClassOpenPanel.h"
#include "development/OpenSkillPanel.h"
#include "goals/RandomEventsGenerator.h"
#include "goals/RandomEventsView.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/sdl/FontTextMeasure.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/UiRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTree.h"
#include "player/ExitFromAccountUser.h"
#include "server/Db.h"
#include "server/GameServer.h"
#include "story/FooterActivityBlock.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ResumedPlayer.h"
#include "tests/support/RunTask.h"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
// Pixels of slack for the font's rounding.
constexpr float kSlack = 2;

std::string PathOf(const lp::GameObject* object) {
    std::string path = object->name();
    for (const lp::GameObject* up = object->parent(); up; up = up->parent()) path = up->name() + "/" + path;
    return path;
}

bool IsAncestor(const lp::GameObject* up, const lp::GameObject* object) {
    for (const lp::GameObject* at = object->parent(); at; at = at->parent())
        if (at == up) return true;
    return false;
}

// The scrolling list a text is a row's part of: its nearest ancestor with a mask; null for none.
const lp::GameObject* ListOf(const lp::GameObject* object) {
    for (const lp::GameObject* at = object->parent(); at; at = at->parent())
        if (at->GetComponent<lp::RectMask2D>() != nullptr) return at;
    return nullptr;
}

lp::Rect Intersect(const lp::Rect& a, const lp::Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Contains(const lp::Rect& outer, const lp::Rect& inner) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.width <= outer.x + outer.width + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

// One text as it shows: where its letters are and what it reads, and the opaque picture drawn
// over a part of its letters, if any.
struct ShownText {
    const lp::DrawItem* item;
    std::string path;
    std::string text;
    lp::Rect ink;
    const lp::DrawItem* cutBy = nullptr;
    // An opaque picture drawn over part of the letters (a whole cover hides the text instead).
    const lp::DrawItem* partlyUnder = nullptr;
    // A picture drawn before the letters, under part of them, that is not the text's own ground.
    const lp::DrawItem* over = nullptr;
};

class ScreensLayoutE2E : public ::testing::TestWithParam<const char*> {
 protected:
    void SetUp() override {
        ASSERT_TRUE(measure.hasFont()) << "the layout is measured with the window's fonts";
        lp::GameHarness::GameOptions options;
        options.backend = lp::GameHarness::Backend::InProcessServer;
        game.PrepareGame(options);
        lp::testing::ResumedPlayer player;
        player.money = 60000;
        player.diamonds = 300;
        player.level = 6;
        player.characterId = 2;
        player.appearance = "appearance_euroman";
        uid = lp::testing::SeedResumedPlayer(game, player);
        SeedLife();
        PlayerPrefsSafe::SetString("Language", GetParam());
        ASSERT_TRUE(lp::testing::EnterHome(game, 10));
        footer = lp::FindObjectOfType<FooterActivityBlock>();
        ASSERT_NE(footer, nullptr);
    }

    // The life's directories are process-wide: the account exit's clears hand the next test what a
    // fresh process has.
    void TearDown() override {
        ExitFromAccountUser exit;
        lptest::RunTask(game.engine(), exit.ExitFromAccount());
    }

    int Call(const std::string& form) {
        const auto reply = game.server().HandleBody("uid=" + uid + "&" + form);
        return nlohmann::json::parse(reply.body).value("status", -100);
    }

    // The life on the server, which the start loads: an education and the job it leads to, a
    // lifestyle of each category in use, a master class done and one running, a house in use, an
    // achievement to collect, and other players in the rating.
    void SeedLife() {
        lpserver::Db& db = game.server().db();
        const auto user = db.QueryInt("SELECT id FROM users WHERE uid = ?", uid).value_or(0);
        for (int program : {1, 2})
            db.Run(
                "INSERT INTO user_education (user_id, eprogram_id, training_end, seconds_passed) VALUES (?, "
                "?, "
                "'01.01.2026 10:00:00', 600)",
                user, program);
        ASSERT_EQ(Call("method=goToWork&vacancy_id=6"), 1);
        for (int lifestyle : {1, 5, 9, 13, 17, 21}) {
            ASSERT_EQ(Call("method=startUserSkill&lifestyle_id=" + std::to_string(lifestyle)), 1);
            ASSERT_EQ(Call("method=completeUserSkill&lifestyle_id=" + std::to_string(lifestyle)), 1);
            ASSERT_EQ(Call("method=setUserSkillActive&lifestyle_id=" + std::to_string(lifestyle)), 1);
        }
        ASSERT_EQ(Call("method=startUserMasterClass&mclass_level_id=201"), 1);
        ASSERT_EQ(Call("method=completeUserMasterClass&mclass_level_id=201"), 1);
        ASSERT_EQ(Call("method=startUserMasterClass&mclass_level_id=204"), 1);
        ASSERT_EQ(Call("method=buyUserProperty&property_id=1"), 1);
        ASSERT_EQ(Call("method=setUserPropertyActive&property_id=1&active=1"), 1);
        db.Run("INSERT INTO user_achievements (user_id, achievement_id, reward_is_received) VALUES (?, 1, 0)",
               user);
        // Richer players playing now fill the rating's hundred places, as a new player finds it:
        // his own rows are pinned above and below the list the whole time.
        const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count();
        for (int i = 0; i < 100; ++i) {
            const auto reply = game.server().HandleBody("method=createGuest");
            const std::string other = nlohmann::json::parse(reply.body)["data"]["uid"].get<std::string>();
            db.Run(
                "UPDATE users SET nickname = ?, money = ?, character_id = 2, character_level_id = 3, "
                "last_active_at = ? WHERE uid = ?",
                "Rival" + std::to_string(i), 200000 - 1000 * i, now, other);
        }
    }

    // Taps the first active object of that name.
    void TapNamed(const std::string& name) {
        lp::GameObject* object = lp::FindObject(name);
        ASSERT_NE(object, nullptr) << name;
        game.Tap(PathOf(object));
    }

    // The texts a player reads now: drawn, not faded out, on the screen, inside their masks and
    // not under an opaque picture drawn later.
    std::vector<ShownText> Shown(const std::vector<lp::DrawItem>& items) {
        std::vector<ShownText> shown;
        const lp::Rect screen{0, 0, static_cast<float>(kWidth), static_cast<float>(kHeight)};
        for (std::size_t i = 0; i < items.size(); ++i) {
            const lp::DrawItem& item = items[i];
            if (item.text == nullptr || item.alpha < 0.05f) continue;
            std::string text = item.text->plainText();
            if (text.find_first_not_of(" \n\t") == std::string::npos) continue;
            const lp::Rect box = item.screenRect;
            const int size = std::max(1, static_cast<int>(std::lround(item.text->fontSize() * item.scale)));
            const auto extent = measure.Measure(item.text->text(), size, item.text->bold(),
                                                static_cast<int>(std::lround(box.width)));
            const float w = std::min(static_cast<float>(extent.width), box.width);
            const float h = std::min(static_cast<float>(extent.height), box.height);
            const int align = static_cast<int>(item.text->alignment());
            const int column = align % 3, row = align / 3;  // left, centre, right; upper, middle, lower
            lp::Rect ink{box.x + (column == 0   ? 0
                                  : column == 1 ? (box.width - w) / 2
                                                : box.width - w),
                         box.y + (row == 2   ? 0
                                  : row == 1 ? (box.height - h) / 2
                                             : box.height - h),
                         w, h};
            if (item.clipped) ink = Intersect(ink, item.clip);
            ink = Intersect(ink, screen);
            if (ink.width < 1 || ink.height < 1) continue;
            bool covered = false;
            const lp::DrawItem* partly = nullptr;
            const lp::DrawItem* cutBy = nullptr;
            const lp::GameObject* list = ListOf(item.object);
            for (std::size_t j = i + 1; j < items.size() && !covered; ++j) {
                const lp::DrawItem& over = items[j];
                if (over.image == nullptr || over.alpha < 0.95f || !over.graphic->enabled()) continue;
                lp::Rect cover = over.screenRect;
                if (over.clipped) cover = Intersect(cover, over.clip);
                covered = Contains(cover, ink);
                // A sheet or its veil, as wide as the window, or a popup of a canvas of its own lies
                // over the screen behind it.
                const lp::Rect both = Intersect(cover, ink);
                if (!partly && cover.width < kWidth - 1 && over.canvas == item.canvas &&
                    both.width > kSlack && both.height > kSlack)
                    partly = &over;
                // A row of a list is laid out by its list: a card of the same screen from outside
                // the list (a row pinned over it) must not lie over its letters.
                if (cutBy == nullptr && list != nullptr && both.width > kSlack && both.height > kSlack &&
                    over.canvas == item.canvas && !IsAncestor(list, over.object))
                    cutBy = &over;
            }
            if (covered) continue;
            // Only what lies on the text's own ground (its nearest drawn ancestor under the whole
            // text: a card, a button, a sheet) is in its way; what was drawn before is behind it.
            std::size_t first = 0;
            for (std::size_t j = i; j-- > 0;)
                if (items[j].image != nullptr && IsAncestor(items[j].object, item.object) &&
                    Contains(items[j].screenRect, ink)) {
                    first = j + 1;
                    break;
                }
            const lp::DrawItem* ground = nullptr;
            for (std::size_t j = first; j < i && !ground; ++j) {
                const lp::DrawItem& under = items[j];
                // A bar's fill under its value is drawn so on purpose.
                if (under.image == nullptr || !under.image->hasSprite() || under.canvas != item.canvas ||
                    under.image->fillMethod() != lp::FillMethod::None || under.alpha < 0.95f ||
                    !under.graphic->enabled())
                    continue;
                if (under.object == item.object || IsAncestor(under.object, item.object)) continue;
                lp::Rect cover = under.screenRect;
                if (under.clipped) cover = Intersect(cover, under.clip);
                const lp::Rect both = Intersect(cover, ink);
                if (cover.width < kWidth - 1 && both.width > kSlack && both.height > kSlack) ground = &under;
            }
            shown.push_back({&item, PathOf(item.object), std::move(text), ink, cutBy, partly, ground});
        }
        return shown;
    }

    void CheckScreen(const std::string& screen) {
        SCOPED_TRACE(std::string(GetParam()) + " " + screen);
        std::vector<lp::DrawItem> items;
        lp::UiTree::Collect(items);
        const std::vector<ShownText> shown = Shown(items);
        static const std::regex longDecimals(R"(\d[.,]\d{5,})");
        for (const ShownText& text : shown) {
            const lp::DrawItem& item = *text.item;
            const int size = std::max(1, static_cast<int>(std::lround(item.text->fontSize() * item.scale)));
            const auto extent = measure.Measure(item.text->text(), size, item.text->bold(),
                                                static_cast<int>(std::lround(item.screenRect.width)));
            if (extent.wordSplit || extent.height > item.screenRect.height + kSlack) {
                const auto oneLine = measure.Measure(item.text->text(), size, item.text->bold(), 0);
                ADD_FAILURE() << screen << ": " << text.path << " \"" << text.text << "\" takes "
                              << extent.lines << " lines, " << extent.height << " px high (" << oneLine.width
                              << " px on one line) in " << item.screenRect.width << "x"
                              << item.screenRect.height;
            }
            // A card laid over a part of a text (a pinned row over a list's row, say) hides some of
            // its letters; a text wholly under a screen drawn over it is not shown at all.
            if (text.cutBy != nullptr)
                ADD_FAILURE() << screen << ": " << text.path << " \"" << text.text << "\" is partly under "
                              << PathOf(text.cutBy->object);
            if (text.partlyUnder != nullptr && text.partlyUnder != text.cutBy)
                ADD_FAILURE() << screen << ": " << text.path << " \"" << text.text << "\" lies partly under "
                              << PathOf(text.partlyUnder->object);
            if (text.over != nullptr)
                ADD_FAILURE() << screen << ": " << text.path << " \"" << text.text << "\" lies over "
                              << PathOf(text.over->object);
            EXPECT_FALSE(std::regex_search(text.text, longDecimals))
                << screen << ": " << text.path << " \"" << text.text << "\" carries more than four decimals";
        }
        for (std::size_t a = 0; a < shown.size(); ++a) {
            for (std::size_t b = a + 1; b < shown.size(); ++b) {
                const lp::Rect both = Intersect(shown[a].ink, shown[b].ink);
                if (both.width <= kSlack || both.height <= kSlack) continue;
                if (IsAncestor(shown[a].item->object, shown[b].item->object) ||
                    IsAncestor(shown[b].item->object, shown[a].item->object))
                    continue;
                ADD_FAILURE() << screen << ": " << shown[a].path << " \"" << shown[a].text << "\" and "
                              << shown[b].path << " \"" << shown[b].text << "\" overlap";
            }
        }
        CheckButtons(screen, items);
        if (const char* dir = std::getenv("LIFEPATH_LAYOUT_SHOTS")) Shoot(std::string(dir), screen);
    }

    // No shown button lies over the edge of another of its canvas: a tap there would reach only
    // the upper one. A badge that lies mostly on its button (a help mark on a card) is meant so.
    void CheckButtons(const std::string& screen, const std::vector<lp::DrawItem>& items) {
        std::vector<const lp::DrawItem*> buttons;
        for (const lp::DrawItem& item : items) {
            if (item.image == nullptr || item.alpha < 0.05f || !item.blocksRaycasts) continue;
            const auto* button = item.object->GetComponent<lp::Button>();
            if (button == nullptr || !button->IsInteractable()) continue;
            buttons.push_back(&item);
        }
        for (std::size_t a = 0; a < buttons.size(); ++a) {
            for (std::size_t b = a + 1; b < buttons.size(); ++b) {
                const lp::DrawItem& lower = *buttons[a];
                const lp::DrawItem& upper = *buttons[b];
                if (lower.canvas != upper.canvas || IsAncestor(lower.object, upper.object) ||
                    IsAncestor(upper.object, lower.object))
                    continue;
                const lp::Rect window{0, 0, static_cast<float>(kWidth), static_cast<float>(kHeight)};
                lp::Rect one = Intersect(lower.screenRect, window), two = Intersect(upper.screenRect, window);
                if (lower.clipped) one = Intersect(one, lower.clip);
                if (upper.clipped) two = Intersect(two, upper.clip);
                const lp::Rect both = Intersect(one, two);
                if (both.width <= kSlack || both.height <= kSlack) continue;
                const float smaller = std::min(one.width * one.height, two.width * two.height);
                if (both.width * both.height > smaller / 4) continue;
                ADD_FAILURE() << screen << ": the button " << PathOf(upper.object) << " lies over the button "
                              << PathOf(lower.object);
            }
        }
    }

    void Shoot(const std::string& dir, const std::string& screen) {
        if (!renderer) {
            target = std::make_unique<lp::sdl::Offscreen>(kWidth, kHeight);
            renderer = std::make_unique<lp::sdl::UiRenderer>(target->renderer(), LIFEPATH_ASSETS_DIR);
        }
        target->Clear({0, 0, 0, 255});
        renderer->Draw(kHeight);
        target->SaveBmp(dir + "/" + GetParam() + "-" + screen + ".bmp");
    }

    // Opens a screen on a fresh home scene and lets its movements end, then checks it.
    void Visit(const std::string& screen, const std::function<void()>& open) {
        game.LoadScene("HomeScene");
        game.Run(3);
        footer = lp::FindObjectOfType<FooterActivityBlock>();
        ASSERT_NE(footer, nullptr);
        open();
        game.Run(2.5);
        // The window lays the screen out as it draws a frame, and the next frame's components see
        // where things are (the rating's own rows are shown by where the own entry lies).
        lp::UiTree::Layout();
        game.RunFrames(1);
        CheckScreen(screen);
    }

    lp::GameHarness game{lp::GameHarness::Quiet(0.05)};
    lp::sdl::FontTextMeasure measure{LIFEPATH_ASSETS_DIR};
    std::unique_ptr<lp::sdl::Offscreen> target;
    std::unique_ptr<lp::sdl::UiRenderer> renderer;
    std::string uid;
    FooterActivityBlock* footer = nullptr;
};

TEST_P(ScreensLayoutE2E, EveryPanelAndSheetShowsItsTextsWholeApartAndShort) {
    CheckScreen("home");
    Visit("job", [&] { footer->OpenJobPanel(); });
    Visit("vacancies", [&] { footer->OpenVacanciesPanel(); });
    Visit("tasks", [&] { footer->OpenTaskPanel(); });
    Visit("task-details", [&] {
        footer->OpenTaskPanel();
        game.Run(2);
        TapNamed("BtnRow");
    });
    Visit("education", [&] { footer->OpenEducationPanel(); });
    Visit("quests", [&] { footer->OpenTargetPanel(); });
    Visit("iq", [&] { footer->OpenIQPanel(); });
    Visit("achievements", [&] { footer->OpenMainAchievementsPanel(); });
    Visit("property", [&] { footer->OpenPropertyPanel(); });
    Visit("budget", [&] { footer->OpenBudgetPanel(); });
    Visit("rating", [&] { TapNamed("scene_rating"); });
    Visit("shop", [&] { TapNamed("MoneyLink"); });
    Visit("healing", [&] { TapNamed("HealthLink"); });
    Visit("random-event", [&] {
        TapNamed("HealthLink");
        auto* generator = lp::FindObjectOfType<RandomEventsGenerator>();
        ASSERT_NE(generator, nullptr);
        generator->_isFirstEvents = false;
        generator->_rechargeTime = 0;
        game.Run(1.5);
        ASSERT_NE(lp::FindObjectOfType<ViewActiveEvents>(), nullptr);
        ASSERT_TRUE(lp::FindObjectOfType<ViewActiveEvents>()->IsActiveEvents);
    });
    Visit("profile", [&] { TapNamed("CharacterIcon"); });
    // The tutorial's and the quests' arrows over the lifestyle blocks and the name.
    Visit("profile-guidance", [&] {
        TapNamed("CharacterIcon");
        game.Run(1);
        lp::GameObject* content = game.Find("HomePanels/ProfilePlayerPanel/Panel/Wrapper/Content");
        ASSERT_NE(content, nullptr);
        for (lp::RectTransform* rect : content->GetComponentsInChildren<lp::RectTransform>(true))
            if (rect->gameObject()->name() == "IndexArrowImageBlock") rect->gameObject()->SetActive(true);
    });
    Visit("progress", [&] { TapNamed("SelfDevelopmentButton"); });
    for (int category = 1; category <= 6; ++category)
        Visit("skills-" + std::to_string(category),
              [&] { OpenSkillPanel::Instance()->OpenSkillPanels(category); });
    Visit("master-class", [&] {
        if (MClassOpenPanel::Instance) MClassOpenPanel::Instance->OpenMasterClass(201, false);
    });
    Visit("menu", [&] { TapNamed("MenuBtnBurger"); });
}

// The character choice of a new life and its detail sheet, for each of the three characters.
TEST_P(ScreensLayoutE2E, TheCharacterChoiceAndItsDetailSheetShowTheirTextsWholeAndApart) {
    game.LoadScene("CharacterSelectionScene");
    game.Run(3);
    CheckScreen("character-choice");
    ASSERT_TRUE(game.Tap("Canvas/DetailButton"));
    for (int character = 1; character <= 3; ++character) {
        game.Run(2.5);
        CheckScreen("character-details-" + std::to_string(character));
        if (character < 3) {
            ASSERT_TRUE(game.Tap("DetailCanvas/DetailInfoPanel/InfoDataInPanel/RigthArrow"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreensLayoutE2E, ::testing::Values("ru", "en", "pt"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
