// The menu and its sheets: the entries and their links, the rating, the exit, the account sheet
// with its nickname and the leaving of the account, and the header's button pair.

#include <string>
#include <vector>

#include "core/GameSettings.h"
#include "core/GetPlayerDataFromServer.h"
#include "core/PlayerPrefsSafe.h"
#include "player/AccountButtonsEvent.h"
#include "player/ChangesStateMainButton.h"
#include "player/StarsEvent.h"
#include "tests/player/MenuWorld.h"

namespace {

using menutest::MenuWorld;

// Takes the path below MenuCanvas and returns an empty text when the object or its image is
// missing, so a wrong path shows up as a mismatch and not as a crash.
std::string Sprite(MenuWorld& world, const std::string& path) {
    auto* object = world.game.Find("MenuCanvas/" + path);
    auto* image = object ? object->GetComponent<lp::Image>() : nullptr;
    return image ? image->sprite() : "";
}

// Collects the scene names in the order they were sent, which lets a test compare the whole list
// and so rule out extra visits.
std::vector<std::string> VisitsSent(MenuWorld& world) {
    std::vector<std::string> out;
    for (const auto& sent : world.http->SentFor("regVisit")) out.push_back(sent.form.Get("scene"));
    return out;
}

TEST(MenuSheets, TheHeaderPairOpensAndClosesTheMenu) {
    MenuWorld world;
    EXPECT_TRUE(world.game.IsActive("Header/MenuButton"));
    EXPECT_FALSE(world.game.IsActive("Header/MenuCloseButton"));
    ASSERT_TRUE(world.game.Tap("Header/MenuButton"));
    EXPECT_EQ(world.footer->calls["CloseAllPanelOtherScene"], 1);
    EXPECT_TRUE(world.IsOpen("MenuSheet"));
    EXPECT_TRUE(world.game.IsActive("Header/MenuCloseButton"));
    world.game.Tap("Header/MenuCloseButton");  // not pressable while the sheet moves
    // The press above has to be dropped, not kept for later: after a full second the sheet is
    // still open, and the same press then closes it.
    world.game.Run(1.0);
    EXPECT_TRUE(world.IsOpen("MenuSheet"));
    EXPECT_FALSE(world.game.IsActive("Header/MenuButton"));
    ASSERT_TRUE(world.game.Tap("Header/MenuCloseButton"));
    world.game.Run(0.9);
    EXPECT_FALSE(world.IsOpen("MenuSheet"));
    EXPECT_TRUE(world.game.IsActive("Header/MenuButton"));
    EXPECT_FALSE(world.game.IsActive("Header/MenuCloseButton"));
}

TEST(MenuSheets, TheButtonPairRemovesOnlyItsOwnListener) {
    MenuWorld world;
    auto* sheet = world.Sheet("MenuSheet")->GetComponent<SliderPanel>();
    int others = 0;
    // A listener that belongs to the test alone. It has to fire again at the second opening, which
    // it could not if the button pair cleared the whole event.
    sheet->EndOpenLogic.AddListener([&others] { ++others; });
    auto* buttons = world.game.Find("MenuCanvas")->GetComponent<ChangesStateMainButton>();
    buttons->OpenButton(sheet);
    sheet->OpenPanel();
    world.game.Run(0.6);
    EXPECT_EQ(others, 1);
    // By now the pair's listener has taken itself off, and the one left is the test's own.
    EXPECT_EQ(sheet->EndOpenLogic.listenerCount(), 1u);
    sheet->ClosePanel();
    world.game.Run(0.9);
    sheet->OpenPanel();
    world.game.Run(0.6);
    EXPECT_EQ(others, 2);
}

TEST(MenuSheets, TheAccountEntryOpensTheAccountOrTheBonusSheet) {
    for (bool withEmail : {true, false}) {
        SCOPED_TRACE(withEmail ? "e-mail stored" : "no e-mail");
        MenuWorld world;
        if (withEmail) PlayerPrefsSafe::SetString("PlayerEmail", "ana@mail.com");
        world.OpenSheet("MenuSheet");
        ASSERT_TRUE(world.Tap("MenuSheet/Body/AccountButton"));
        world.game.Run(0.6);
        // The new sheet is already open after 0.6, while the closing of the menu is checked only
        // after the second wait, 1.0 from the press.
        EXPECT_EQ(world.IsOpen("AccountSheet"), withEmail);
        EXPECT_EQ(world.IsOpen("BonusSheet"), !withEmail);
        EXPECT_EQ(world.Shown(withEmail ? "AccountSheet/Body/BtnBurger" : "BonusSheet/Body/BtnBurger"), true);
        world.game.Run(0.4);
        EXPECT_FALSE(world.IsOpen("MenuSheet"));
        EXPECT_EQ(VisitsSent(world), std::vector<std::string>{"scene_menu_account"});
    }
}

TEST(MenuSheets, TheLinksOpenThroughTheDevice) {
    MenuWorld world;
    world.OpenSheet("MenuSheet");
    world.Tap("MenuSheet/Body/PrivacyButton");
    world.Tap("MenuSheet/Body/SupportButton");
    // The community entry is there for ru alone, so the language is switched before it can be
    // pressed; the two frames let the entry follow the change.
    MenuWorld::SelectLanguage("ru");
    world.game.RunFrames(2);
    ASSERT_TRUE(world.Shown("MenuSheet/Body/CommunityButton"));
    world.Tap("MenuSheet/Body/CommunityButton");
    ASSERT_EQ(world.device->openedUrls.size(), 3u);
    EXPECT_EQ(world.device->openedUrls[0], "https://lifepath.example/privacy-policy.html");
    // rfind with position 0 can match at the start only, so this compares the beginning of the
    // link and leaves the rest open.
    EXPECT_EQ(world.device->openedUrls[1].rfind("https://mail.google.com/mail/", 0), 0u);
    EXPECT_EQ(world.device->openedUrls[2], "https://vk.com/lifepath.example");
    EXPECT_EQ(VisitsSent(world), (std::vector<std::string>{"scene_menu_security", "scene_menu_support",
                                                           "scene_menu_link_community_vk"}));
    EXPECT_EQ(world.game.CountLog(lp::LogType::Info, "EndQuestSystemTarget: quest_subscribe_vk"), 1);
}

TEST(MenuSheets, TheCommunityEntryIsForRussianPlayers) {
    MenuWorld world;
    // en comes back after ru, to show that the entry is hidden again and not merely shown once.
    for (const char* language : {"en", "pt", "ru", "en"}) {
        MenuWorld::SelectLanguage(language);
        world.game.RunFrames(2);
        // activeSelf asks for the entry's own state, because the sheet around it is not opened in
        // this test.
        EXPECT_EQ(world.game.Find("MenuCanvas/MenuSheet/Body/CommunityButton")->activeSelf(),
                  std::string(language) == "ru")
            << language;
    }
}

TEST(MenuSheets, StarsLightUpToTheChoiceAndChooseTheSendButton) {
    MenuWorld world;
    world.OpenSheet("FeedbackSheet");
    EXPECT_FALSE(world.Shown("FeedbackSheet/Body/SendButton"));
    world.Tap("FeedbackSheet/Body/Stars/Star5");
    EXPECT_EQ(Sprite(world, "FeedbackSheet/Body/SendButton"), "Menu/SendGreen");
    EXPECT_TRUE(world.Shown("FeedbackSheet/Body/SendButton/TitleGood"));
    EXPECT_FALSE(world.Shown("FeedbackSheet/Body/SendButton/TitleBad"));
    EXPECT_EQ(Sprite(world, "FeedbackSheet/Body/Character"), "Menu/CharacterGood");
    // Lowering the choice from five to two must switch stars 3 to 5 off again, as well as swap the
    // button, its title and the character.
    world.Tap("FeedbackSheet/Body/Stars/Star2");
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(Sprite(world, "FeedbackSheet/Body/Stars/Star" + std::to_string(n)),
                  n <= 2 ? "Menu/StarOn" : "Menu/StarOff")
            << n;
    }
    EXPECT_EQ(Sprite(world, "FeedbackSheet/Body/SendButton"), "Menu/SendOrange");
    EXPECT_FALSE(world.Shown("FeedbackSheet/Body/SendButton/TitleGood"));
    EXPECT_TRUE(world.Shown("FeedbackSheet/Body/SendButton/TitleBad"));
    EXPECT_EQ(Sprite(world, "FeedbackSheet/Body/Character"), "Menu/CharacterBad");
}

TEST(MenuSheets, FiveStarsGoToTheStoreAndFewerToALetter) {
    // 4 and 5 lie on either side of the limit: 4 still leads to a letter, and 5 is the one that
    // opens the store page.
    for (int stars : {4, 5}) {
        SCOPED_TRACE(stars);
        MenuWorld world;
        world.OpenSheet("FeedbackSheet");
        world.Tap("FeedbackSheet/Body/Stars/Star" + std::to_string(stars));
        ASSERT_TRUE(world.Tap("FeedbackSheet/Body/SendButton"));
        world.game.Run(0.9);
        EXPECT_FALSE(world.IsOpen("FeedbackSheet"));
        EXPECT_EQ(world.IsOpen("LetterOfSupportSheet"), stars < 5);
        if (stars == 5) {
            EXPECT_EQ(world.device->openedUrls,
                      std::vector<std::string>{"market://details?id=com.lifepath.game"});
            // The quest ends on the way to the store; with four stars it is left to the letter
            // form, which ends it once the letter is sent.
            EXPECT_EQ(world.game.CountLog(lp::LogType::Info, "quest_leave_review_about_game"), 1);
        } else {
            EXPECT_TRUE(world.device->openedUrls.empty());
            EXPECT_EQ(VisitsSent(world), std::vector<std::string>{"scene_menu_feedback_remark"});
        }
    }
}

TEST(MenuSheets, TheExitPushesTheAssetsWhenBoundAndQuitsEitherWay) {
    struct Row {
        const char* name;
        bool bound;
        bool fails;
    };
    // The first row sends nothing although a uid is stored there too: the binding decides, not the
    // uid.
    const Row rows[] = {
        {"no account bound", false, false}, {"bound", true, false}, {"bound, the push fails", true, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MenuWorld world;
        PlayerPrefsSafe::SetString("PlayerUID", "u-1");
        GetPlayerDataFromServer().AssetsData(row.bound);
        if (row.fails) {
            world.http->Fail("setUser", lp::HttpResult::ConnectionError);
        } else {
            world.http->Answer("setUser", R"({"status":1})");
        }
        world.OpenSheet("ExitingTheGameSheet");
        ASSERT_TRUE(world.Tap("ExitingTheGameSheet/Body/ExitButton"));
        // Without an account nothing is sent and the game quits at once.
        EXPECT_EQ(world.device->quitRequested, !row.bound);
        // A bound account has not quit at this point: the push is still on its way, and quitting
        // first would cut it off. 0.3 is enough for the answer or the failure to come back.
        world.game.Run(0.3);
        EXPECT_TRUE(world.device->quitRequested);
        EXPECT_EQ(world.http->CountFor("setUser"), row.bound ? 1 : 0);
    }
}

TEST(MenuSheets, TheBackKeyOpensTheExitSheet) {
    MenuWorld world;
    world.game.PressKey(lp::DeviceKey::Back);
    EXPECT_TRUE(world.IsOpen("ExitingTheGameSheet"));
    EXPECT_TRUE(world.Shown("ExitingTheGameSheet/Body/BtnBurger"));
    world.game.Run(0.6);
    // A second Back with the sheet already open must neither quit the game nor close the sheet:
    // Cancel can still be pressed, and no quit has been requested at the end.
    world.game.PressKey(lp::DeviceKey::Back);
    ASSERT_TRUE(world.Tap("ExitingTheGameSheet/Body/CancelButton"));
    world.game.Run(0.9);
    EXPECT_FALSE(world.IsOpen("ExitingTheGameSheet"));
    EXPECT_FALSE(world.device->quitRequested);
}

TEST(MenuSheets, TheAccountSheetDrawsTheEmailOncePerOpening) {
    MenuWorld world;
    PlayerPrefsSafe::SetString("PlayerEmail", "ana@mail.com");
    world.OpenSheet("AccountSheet");
    EXPECT_EQ(world.game.TextOf("MenuCanvas/AccountSheet/Body/EmailLabel"), "ana@mail.com");
    // The store changes under an open sheet, and the label keeps the first address; it is read
    // again when the sheet has closed and opens anew.
    PlayerPrefsSafe::SetString("PlayerEmail", "bea@mail.com");
    world.game.Run(1);
    EXPECT_EQ(world.game.TextOf("MenuCanvas/AccountSheet/Body/EmailLabel"), "ana@mail.com");
    world.Sheet("AccountSheet")->GetComponent<SliderPanel>()->ClosePanel();
    world.game.Run(0.9);
    world.OpenSheet("AccountSheet");
    EXPECT_EQ(world.game.TextOf("MenuCanvas/AccountSheet/Body/EmailLabel"), "bea@mail.com");
}

TEST(MenuSheets, ANicknameIsRenamedOnlyWhenFreeAndTheSentNameIsKept) {
    struct Row {
        const char* name;
        const char* check;
        const char* update;
        bool updateSent;
        bool errorShown;
        const char* stored;
        const char* snackbar;
    };
    // checkNickname answers 0 for a free name and 1 for one in use, while updateNickname answers 1
    // for success. The third row covers the gap between the two requests, where the name was free
    // at the check and is gone at the rename. -1 is a refusal, not a taken name, and so shows the
    // snackbar without the field's error.
    const Row rows[] = {
        {"free and taken by us", R"({"status":0})", R"({"status":1})", true, false, "Neo",
         "Your nickname was changed"},
        {"taken by another", R"({"status":1})", "", false, true, "Old", ""},
        {"taken meanwhile", R"({"status":0})", R"({"status":0})", true, true, "Old", ""},
        {"refused", R"({"status":-1})", "", false, false, "Old", "Error: the request was not accepted"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MenuWorld world([] { PlayerPrefsSafe::SetString("PlayerName", "Old"); });
        PlayerPrefsSafe::SetString("PlayerUID", "u-1");
        world.http->Answer("checkNickname", row.check);
        if (*row.update) world.http->Answer("updateNickname", row.update);
        world.http->Hold("updateNickname");
        world.OpenSheet("AccountSheet");
        EXPECT_EQ(world.game.TextOf("MenuCanvas/AccountSheet/Body/NameInput"), "Old");
        world.Type("AccountSheet/Body/NameInput", "Neo");
        world.Tap("AccountSheet/Body/SaveNameButton");
        world.game.Run(0.2);
        // Edited while the rename is on its way: the name sent is the one kept.
        world.Type("AccountSheet/Body/NameInput", "Neon");
        // The input reads Neon when the answer arrives, but the server was asked about Neo;
        // storing the input's text would leave a name here that the server was never sent.
        world.http->ReleaseHeld();
        world.game.Run(0.2);
        EXPECT_EQ(world.http->SentFor("checkNickname").at(0).form.Get("nickname"), "Neo");
        const auto updates = world.http->SentFor("updateNickname");
        ASSERT_EQ(updates.size(), row.updateSent ? 1u : 0u);
        if (row.updateSent) {
            EXPECT_EQ(updates[0].form.Get("nickname"), "Neo");
        }
        EXPECT_EQ(world.Shown("AccountSheet/Body/NameError"), row.errorShown);
        EXPECT_EQ(PlayerPrefsSafe::GetString("PlayerName"), row.stored);
        if (*row.snackbar) {
            EXPECT_EQ(world.SnackbarText(), row.snackbar);
        }
    }
}

TEST(MenuSheets, LeavingTheAccountWipesAndOffersTheBonusSheetAlsoOffline) {
    // The push to the server is tried once in both runs, and its failure must not keep the player
    // from leaving.
    for (bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        MenuWorld world;
        PlayerPrefsSafe::SetString("PlayerUID", "u-1");
        PlayerPrefsSafe::SetString("PlayerEmail", "ana@mail.com");
        PlayerPrefsSafe::SetString("Language", "pt");
        GetPlayerDataFromServer().AssetsData(true);
        if (online) {
            world.http->Answer("setUser", R"({"status":1})");
        } else {
            world.http->Fail("setUser", lp::HttpResult::ConnectionError);
        }
        world.OpenSheet("AccountSheet");
        ASSERT_TRUE(world.Tap("AccountSheet/Body/ExitButton"));
        world.game.Run(0.3);
        EXPECT_EQ(world.http->CountFor("setUser"), 1);
        EXPECT_EQ(PlayerPrefsSafe::GetString("PlayerUID"), "");
        EXPECT_EQ(PlayerPrefsSafe::GetString("PlayerEmail"), "");
        EXPECT_EQ(PlayerPrefsSafe::GetString("Language"), "pt");
        EXPECT_TRUE(world.IsOpen("BonusSheet"));
        EXPECT_TRUE(world.Shown("BonusSheet/Body/BtnBurger"));
        // The bonus sheet is up while the account sheet may still be closing, so the latter is
        // checked after one more second.
        world.game.Run(1);
        EXPECT_FALSE(world.IsOpen("AccountSheet"));
        // Without a uid the bonus sheet stays for the player to choose.
        EXPECT_TRUE(world.IsOpen("BonusSheet"));
        EXPECT_TRUE(world.Shown("BonusSheet"));
    }
}

TEST(MenuSheets, TheBonusSheetShowsTheRegistrationBonus) {
    // Written while the scene is built, before its components wake.
    MenuWorld world([] {
        // An amount set by the test, so that the label can be seen to come from the settings. They
        // have to be in place before the sheet's component wakes, and the callback given to
        // MenuWorld is the place for that.
        GameSettingsModel::ServerSettings settings;
        settings.reg_bonus_diamonds = 75;
        GameSettings::Instance()->UpdateDataInFile(settings);
    });
    EXPECT_EQ(world.game.TextOf("MenuCanvas/BonusSheet/Body/Bonus/DiamondCount"), "75");
}

}  // namespace
