// The login, registration and support-letter forms: what each validation shows and sends, the
// registration of a player without a uid, the order of a login, and playing as a guest.

#include <string>
#include <variant>
#include <vector>

#include "core/GetPlayerDataFromServer.h"
#include "core/PlayerPrefsSafe.h"
#include "player/EnterToGameEvents.h"
#include "player/LSButtonsEvent.h"
#include "player/RegistrationPanelEvents.h"
#include "tests/player/MenuWorld.h"

namespace {

using menutest::MenuWorld;

constexpr const char* kGuestAnswer = R"({"status":1,"data":{"id":7,"uid":"guest-7","nickname":"Player7"}})";

RegistrationPanelEvents* Registration(MenuWorld& world) {
    return world.Sheet("RegistrationSheet")->GetComponent<RegistrationPanelEvents>();
}

TEST(MenuForms, LoginValidation) {
    struct Row {
        const char* name;
        const char* email;
        const char* password;
        const char* emailError;  // "" when hidden
        bool passwordError;
        bool sent;
    };
    // The rows pin down three rules: a field of blanks counts as empty, an e-mail needs a dot in
    // its domain, and both fields are checked even when the first one fails. Spaces around a
    // password do not make it invalid.
    const Row rows[] = {
        {"both empty", "", "", "message_text_required_field", true, false},
        {"blank e-mail", "   ", "secret", "message_text_required_field", false, false},
        {"domain without a dot", "ana@mail", "secret", "email_not_valid", false, false},
        {"blank password", "ana@mail.com", "   ", "", true, false},
        {"invalid e-mail and no password", "ana", "", "email_not_valid", true, false},
        {"valid", "ana@mail.com", " secret ", "", false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MenuWorld world;
        // Status 0 makes even the valid row end in an error, so the test stays on the sheet, and a
        // login that succeeds is left to a later test.
        world.http->Answer("checkAuth", R"({"status":0,"data":{"uid":""}})");
        world.OpenSheet("EnterToGameSheet");
        world.Type("EnterToGameSheet/Body/EmailInput", row.email);
        world.Type("EnterToGameSheet/Body/PasswordInput", row.password);
        ASSERT_TRUE(world.Tap("EnterToGameSheet/Body/LoginButton"));
        world.Settle();
        // Shown for two reasons: the row's own validation error, or, after a request, the refusal
        // of the pair. Only the valid row takes the second way.
        EXPECT_EQ(world.Shown("EnterToGameSheet/Body/EmailError"), *row.emailError != '\0' || row.sent);
        if (*row.emailError) {
            EXPECT_EQ(world.ErrorKey("EnterToGameSheet/Body/EmailError"), row.emailError);
        }
        EXPECT_EQ(world.Shown("EnterToGameSheet/Body/PasswordError"), row.passwordError || row.sent);
        if (row.passwordError) {
            EXPECT_EQ(world.ErrorKey("EnterToGameSheet/Body/PasswordError"), "message_text_required_field");
        }
        const auto sent = world.http->SentFor("checkAuth");
        ASSERT_EQ(sent.size(), row.sent ? 1u : 0u);
        if (row.sent) {
            // Sent as typed; status 0 marks both inputs.
            EXPECT_EQ(sent[0].form.Get("pwd"), " secret ");
            EXPECT_EQ(world.ErrorKey("EnterToGameSheet/Body/EmailError"), "not_valid_email_or_pass");
            EXPECT_EQ(world.ErrorKey("EnterToGameSheet/Body/PasswordError"), "not_valid_email_or_pass");
        }
    }
}

// Logging in with nothing typed raises both errors; then each field is changed in turn, to show
// that typing clears the error of that field alone.
TEST(MenuForms, TypingHidesAnErrorAgain) {
    MenuWorld world;
    world.OpenSheet("EnterToGameSheet");
    world.Tap("EnterToGameSheet/Body/LoginButton");
    ASSERT_TRUE(world.Shown("EnterToGameSheet/Body/EmailError"));
    // Still no valid address: the error goes because the text changed, not because it passes.
    world.Type("EnterToGameSheet/Body/EmailInput", "not an address");
    EXPECT_FALSE(world.Shown("EnterToGameSheet/Body/EmailError"));
    EXPECT_TRUE(world.Shown("EnterToGameSheet/Body/PasswordError"));
    world.Type("EnterToGameSheet/Body/PasswordInput", "x");
    EXPECT_FALSE(world.Shown("EnterToGameSheet/Body/PasswordError"));
}

TEST(MenuForms, RegistrationValidation) {
    struct Row {
        const char* name;
        const char* email;
        const char* password;
        const char* confirm;
        const char* emailError;
        bool passwordError;
        bool confirmError;
    };
    // Each field has its own error and one failure does not hide the next: in the fourth row the
    // e-mail fails as an address, the empty password as missing, and "x" as a confirmation that
    // differs from it. The comparison is exact, so Secret and secret do not match.
    const Row rows[] = {
        {"all empty", "", "", "", "message_text_required_field", true, true},
        {"letter case differs", "ana@mail.com", "Secret", "secret", "", false, true},
        {"blank confirmation", "ana@mail.com", "Secret", "  ", "", false, true},
        {"bad e-mail, the other checks still run", "ana@", "", "x", "email_not_valid", true, true},
        {"valid", "ana@mail.com", "Secret", "Secret", "", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MenuWorld world;
        // With a uid stored the credentials can go out at once; without one the guest is created
        // first, which a later test covers.
        PlayerPrefsSafe::SetString("PlayerUID", "u-1");
        world.http->Answer("createAccount", R"({"status":0})");
        world.OpenSheet("RegistrationSheet");
        world.Type("RegistrationSheet/Body/EmailInput", row.email);
        world.Type("RegistrationSheet/Body/PasswordInput", row.password);
        world.Type("RegistrationSheet/Body/ConfirmPasswordInput", row.confirm);
        ASSERT_TRUE(world.Tap("RegistrationSheet/Body/RegisterButton"));
        world.Settle();
        // A row is valid when it names no error at all. Valid rows are the ones that reach the
        // server, so with status 0 the taken-address label is expected for those and must stay
        // hidden for the rest.
        const bool valid = !*row.emailError && !row.passwordError && !row.confirmError;
        EXPECT_EQ(world.Shown("RegistrationSheet/Body/EmailError"), *row.emailError != '\0');
        if (*row.emailError) {
            EXPECT_EQ(world.ErrorKey("RegistrationSheet/Body/EmailError"), row.emailError);
        }
        EXPECT_EQ(world.Shown("RegistrationSheet/Body/PasswordError"), row.passwordError);
        EXPECT_EQ(world.Shown("RegistrationSheet/Body/ConfirmPasswordError"), row.confirmError);
        EXPECT_EQ(world.http->CountFor("createAccount"), valid ? 1 : 0);
        // Status 0: the e-mail is someone's already.
        EXPECT_EQ(world.Shown("RegistrationSheet/Body/EmailTakenError"), valid);
    }
}

TEST(MenuForms, RegisteringBindsTheEmailAndClosesTheSheet) {
    MenuWorld world;
    PlayerPrefsSafe::SetString("PlayerUID", "u-1");
    world.http->Answer("createAccount", R"({"status":1})");
    world.OpenSheet("RegistrationSheet");
    world.Type("RegistrationSheet/Body/EmailInput", "ana@mail.com");
    world.Type("RegistrationSheet/Body/PasswordInput", "Secret");
    world.Type("RegistrationSheet/Body/ConfirmPasswordInput", "Secret");
    world.Tap("RegistrationSheet/Body/RegisterButton");
    world.Settle(1.0);
    const auto sent = world.http->SentFor("createAccount");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].form.Get("uid"), "u-1");
    EXPECT_EQ(sent[0].form.Get("email"), "ana@mail.com");
    EXPECT_EQ(sent[0].form.Get("pwd"), "Secret");
    EXPECT_EQ(PlayerPrefsSafe::GetString("PlayerEmail"), "ana@mail.com");
    EXPECT_EQ(world.SnackbarText(), "You are registered");
    EXPECT_FALSE(world.IsOpen("RegistrationSheet"));
    // The account sheet was not opened in this test, yet its label already carries the new
    // address.
    EXPECT_EQ(world.game.TextOf("MenuCanvas/AccountSheet/Body/EmailLabel"), "ana@mail.com");
    EXPECT_EQ(world.game.CountLog(lp::LogType::Info, "EndQuestSystemTarget: quest_link_email"), 1);
    // The password went nowhere but the request.
    for (const auto& [type, line] : world.game.logLines())
        EXPECT_EQ(line.find("Secret"), std::string::npos) << line;
    // Nor the store, in the clear or hex-encoded.
    for (const std::string& key : world.prefs->Keys()) {
        const auto value = world.prefs->Get(key);
        // Values may be of other types; get_if gives null for those and they are skipped.
        const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
        if (!text) continue;
        EXPECT_EQ(text->find("Secret"), std::string::npos) << key;
        // The ASCII codes of the six letters in hex: 53 65 63 72 65 74.
        EXPECT_EQ(text->find("536563726574"), std::string::npos) << key;
    }
}

TEST(MenuForms, WithoutAUidTheGuestComesFirstAndTheCredentialsAfterAWatchPass) {
    MenuWorld world;
    // Held so that the guest's answer stays away until ReleaseHeld, which gives a stretch of time
    // with a watch running and no uid.
    world.http->Hold("createGuest");
    world.http->Answer("createGuest", kGuestAnswer);
    world.http->Answer("createAccount", R"({"status":1})");
    world.OpenSheet("RegistrationSheet");
    world.Type("RegistrationSheet/Body/EmailInput", "ana@mail.com");
    world.Type("RegistrationSheet/Body/PasswordInput", "Secret");
    world.Type("RegistrationSheet/Body/ConfirmPasswordInput", "Secret");
    world.Tap("RegistrationSheet/Body/RegisterButton");
    world.Tap("RegistrationSheet/Body/RegisterButton");  // a second press while the watch runs
    EXPECT_EQ(world.http->CountFor("createGuest"), 1);
    EXPECT_TRUE(Registration(world)->IsWatchingUid());

    world.game.Run(6);
    EXPECT_EQ(world.http->CountFor("createAccount"), 0) << "no uid yet";
    world.http->ReleaseHeld();
    world.Settle();
    EXPECT_EQ(PlayerPrefsSafe::GetString("PlayerUID"), "guest-7");
    // The fields of the moment the watch finds the uid go out.
    world.Type("RegistrationSheet/Body/EmailInput", "bea@mail.com");
    // The uid is already stored when the address is changed, and the new address still goes out:
    // the fields are read when the watch makes its next pass, not when the button was pressed or
    // when the uid arrived.
    world.game.Run(5);
    const auto sent = world.http->SentFor("createAccount");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].form.Get("uid"), "guest-7");
    EXPECT_EQ(sent[0].form.Get("email"), "bea@mail.com");
    EXPECT_FALSE(Registration(world)->IsWatchingUid());
    // Four times the span that was enough for one pass, to show that the watch has ended and does
    // not send the credentials twice.
    world.game.Run(20);
    EXPECT_EQ(world.http->CountFor("createAccount"), 1);
}

TEST(MenuForms, ALoginWipesTheOldAccountFirstAndRestartsOnTheNewOne) {
    MenuWorld world;
    PlayerPrefsSafe::SetString("PlayerUID", "old-uid");
    PlayerPrefsSafe::SetString("Language", "en");
    PlayerPrefsSafe::SetInt("EntryAccount", 1);
    // Marks the old account's assets as bound, so that the check after the restart can show the
    // mark has gone.
    GetPlayerDataFromServer().AssetsData(true);
    world.http->Answer("checkAuth", R"({"status":1,"data":{"uid":"account-uid"}})");
    world.http->Answer("setUser", R"({"status":1})");
    // Stops the sequence between the wipe's push and the rest, which is the moment the order can
    // be seen: the login is accepted, but the old uid must still be in place.
    world.http->Hold("setUser");
    world.OpenSheet("EnterToGameSheet");
    world.Type("EnterToGameSheet/Body/EmailInput", "ana@mail.com");
    world.Type("EnterToGameSheet/Body/PasswordInput", "Secret");
    world.Tap("EnterToGameSheet/Body/LoginButton");
    world.Settle(0.5);

    // The wipe's last push of the old account is on its way: nothing of the new one is stored.
    const auto pushes = world.http->SentFor("setUser");
    // The push has to carry the old uid; if the new one were stored first, the old account's
    // assets would be sent under the new account.
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0].form.Get("uid"), "old-uid");
    EXPECT_EQ(PlayerPrefsSafe::GetString("PlayerUID"), "old-uid");
    EXPECT_EQ(lp::SceneManager::ActiveSceneName(), "MenuTest");

    world.http->ReleaseHeld();
    world.Settle(0.2);
    // These are written after the wipe, which empties PlayerUID and PlayerEmail and removes
    // DefaultScene; written earlier they would be lost. The language is carried over from the old
    // account.
    EXPECT_EQ(PlayerPrefsSafe::GetString("PlayerUID"), "account-uid");
    EXPECT_EQ(PlayerPrefsSafe::GetString("PlayerEmail"), "ana@mail.com");
    EXPECT_EQ(PlayerPrefsSafe::GetString("DefaultScene"), "HomeScene");
    EXPECT_EQ(PlayerPrefsSafe::GetInt("PlayerLoginToAccount"), 1);
    EXPECT_EQ(PlayerPrefsSafe::GetString("Language"), "en");
    EXPECT_FALSE(GetPlayerDataFromServer().AssetsData());
    EXPECT_EQ(lp::SceneManager::ActiveSceneName(), "MainScene");
}

TEST(MenuForms, PlayingAsAGuest) {
    struct Row {
        const char* sheet;
        const char* uid;
        int money;
        bool createsGuest;
        bool restarts;
    };
    // A stored uid means there is already a player: the sheet just closes, whichever it is.
    // Without a uid the three differ. BonusSheet sends no createGuest and restarts when the money
    // is 0; EnterToGameSheet creates a guest and restarts with 0 or 500; RegistrationSheet does
    // both with 0 and simply closes with 500.
    const Row rows[] = {
        {"BonusSheet", "u-1", 0, false, false},        {"BonusSheet", "", 0, false, true},
        {"BonusSheet", "", 500, false, false},         {"EnterToGameSheet", "u-1", 0, false, false},
        {"EnterToGameSheet", "", 0, true, true},       {"EnterToGameSheet", "", 500, true, true},
        {"RegistrationSheet", "u-1", 0, false, false}, {"RegistrationSheet", "", 0, true, true},
        {"RegistrationSheet", "", 500, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.sheet << " uid \"" << row.uid << "\" money " << row.money);
        MenuWorld world;
        world.http->Answer("createGuest", kGuestAnswer);
        PlayerPrefsSafe::SetString("PlayerUID", row.uid);
        PlayerAssetManagement::Instance().PlayerMoney = row.money;
        world.OpenSheet(row.sheet);
        ASSERT_TRUE(world.Tap(std::string(row.sheet) + "/Body/GuestButton"));
        world.Settle();
        EXPECT_EQ(world.http->CountFor("createGuest"), row.createsGuest ? 1 : 0);
        EXPECT_EQ(lp::SceneManager::ActiveSceneName(), row.restarts ? "MainScene" : "MenuTest");
        // After a restart another scene is active, so the closing of the sheet is checked only
        // when there was none.
        if (!row.restarts) {
            world.game.Run(1);
            EXPECT_FALSE(world.IsOpen(row.sheet)) << "the sheet closes";
        }
        const auto visits = world.http->SentFor("regVisit");
        ASSERT_FALSE(visits.empty());
        // Other visits may come before it; the press on the guest button is the last one reported,
        // under the same name for all three sheets.
        EXPECT_EQ(visits.back().form.Get("scene"), "scene_menu_account_button_play_as_guest");
    }
}

TEST(MenuForms, ASentLetterEmptiesItsTextsAndInputs) {
    MenuWorld world;
    PlayerPrefsSafe::SetString("PlayerUID", "u-1");
    world.http->Answer("createUserRemark", R"({"status":1})");
    world.OpenSheet("LetterOfSupportSheet");
    world.Type("LetterOfSupportSheet/Body/EmailInput", "ana@mail.com");
    world.Type("LetterOfSupportSheet/Body/MessageInput", "The shop is great");
    world.Tap("LetterOfSupportSheet/Body/SendButton");
    world.Settle(1);
    const auto sent = world.http->SentFor("createUserRemark");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].form.Get("remark"), "The shop is great");
    EXPECT_EQ(sent[0].form.Get("email"), "ana@mail.com");
    EXPECT_EQ(world.SnackbarText(), "Your letter was sent, thank you!");
    EXPECT_FALSE(world.IsOpen("LetterOfSupportSheet"));
    EXPECT_EQ(world.game.CountLog(lp::LogType::Info, "EndQuestSystemTarget: quest_leave_review_about_game"),
              1);
    // The sheet is closed by now, and its input must be empty all the same, so that opening it
    // again does not show the old letter.
    EXPECT_EQ(world.game.TextOf("MenuCanvas/LetterOfSupportSheet/Body/MessageInput"), "");

    // Sending again at once reports both as missing, as the inputs show.
    world.OpenSheet("LetterOfSupportSheet");
    // Two missing-field errors prove that the component's own copies were emptied along with the
    // inputs; a stale copy would pass the checks and send the letter again, making the count 2.
    world.Tap("LetterOfSupportSheet/Body/SendButton");
    world.Settle();
    EXPECT_TRUE(world.Shown("LetterOfSupportSheet/Body/EmailError"));
    EXPECT_TRUE(world.Shown("LetterOfSupportSheet/Body/MessageError"));
    EXPECT_EQ(world.http->CountFor("createUserRemark"), 1);
}

TEST(MenuForms, ARefusedOrFailedLetterSaysQueryError) {
    // Two ways to fail that must look alike to the player: no connection at all, or an answer that
    // arrives with status -1.
    for (bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failed" : "refused");
        MenuWorld world;
        if (fails) {
            world.http->Fail("createUserRemark", lp::HttpResult::ConnectionError);
        } else {
            world.http->Answer("createUserRemark", R"({"status":-1})");
        }
        world.OpenSheet("LetterOfSupportSheet");
        world.Type("LetterOfSupportSheet/Body/EmailInput", "ana@mail.com");
        world.Type("LetterOfSupportSheet/Body/MessageInput", "Hello");
        world.Tap("LetterOfSupportSheet/Body/SendButton");
        world.Settle(0.5);
        EXPECT_EQ(world.SnackbarText(), "Error: the request was not accepted");
        EXPECT_TRUE(world.IsOpen("LetterOfSupportSheet"));
    }
}

}  // namespace

namespace {

// The forms' fields take a tap and typed keys through the window's input path: the text shows,
// a backspace takes the last character back, and the sheet's component gets what was typed.
TEST(MenuForms, TheFieldsTakeATapAndTypedText) {
    struct Field {
        const char* sheet;
        const char* input;
        bool password;
    };
    const Field fields[] = {
        {"EnterToGameSheet", "EmailInput", false},           {"EnterToGameSheet", "PasswordInput", true},
        {"RegistrationSheet", "EmailInput", false},          {"RegistrationSheet", "PasswordInput", true},
        {"RegistrationSheet", "ConfirmPasswordInput", true}, {"LetterOfSupportSheet", "EmailInput", false},
        {"LetterOfSupportSheet", "MessageInput", false},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(std::string(f.sheet) + "/" + f.input);
        MenuWorld world;
        world.OpenSheet(f.sheet);
        // The game's own calls want the full path, while the world's helpers take it from the
        // sheet on.
        const std::string path = menutest::kSheets + f.sheet + "/Body/" + f.input;
        ASSERT_TRUE(world.game.Tap(path)) << "the field is the frontmost hit";
        auto& input = world.game.engine().input();
        // Eleven characters plus "mm" make thirteen, and the backspace leaves the twelve of the
        // expected address: the second text must be added to the first, and the backspace must
        // take one letter, not the whole last text.
        input.TextInput("ana@mail.co");
        input.TextInput("mm");
        input.Backspace();
        world.game.RunFrames(1);
        auto* field = world.game.Find(path)->GetComponent<lp::InputField>();
        EXPECT_TRUE(field->isFocused());
        EXPECT_EQ(field->text(), "ana@mail.com");
        // A password field shows one star for each character, 12 for this text, while text() still
        // returns what was typed.
        EXPECT_EQ(world.game.TextOf(path + "/Text"), f.password ? std::string(12, '*') : "ana@mail.com");
        // The hint goes by disabling its text component; the object itself stays, so it can still
        // be found.
        EXPECT_FALSE(world.game.Find(path + "/Placeholder")->GetComponent<lp::Text>()->enabled());
    }
}

}  // namespace
