/*
 * Follows the player's language from the device setting to the texts on screen. A system language
 * is mapped to one of three game codes and stored, and the stored code then drives both the simple
 * text pickers and the selected locale of the localization service. Components bound to a table
 * entry redraw when that locale changes, which the later tests check by switching it and reading
 * the text again. Those tests also cover entries added at run time, variables inside texts, and
 * cloned objects.
 */
#include "core/GetLocalization.h"
#include "core/Language.h"
#include "core/LocalizationConst.h"
#include "core/LocalizeStringEvent.h"
#include "core/ProfileLocalization.h"
#include "core/SelectLanguage.h"

#include "TextServicesFixture.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Objects.h"

namespace {

class LanguageTest : public TextServicesFixture {
 protected:
    lp::LocalizationService& Loc() { return lp::Services::Localization(); }
};

TEST_F(LanguageTest, SystemLanguageMapsToAGameLanguage) {
    // Ukrainian and Belarusian map to Russian, and languages outside the table's ru and pt groups
    // fall back to English. Region and encoding after "_" or "-" are ignored, but the language
    // part must match whole: "be" gives ru while "bel" gives en.
    const std::pair<const char*, const char*> rows[] = {
        {"ru", "ru"},  {"uk", "ru"},    {"be", "ru"}, {"ru_RU.UTF-8", "ru"},
        {"pt", "pt"},  {"pt-BR", "pt"}, {"de", "en"}, {"en", "en"},
        {"bel", "en"}, {"", "en"},      {"es", "en"},
    };
    for (const auto& [system, code] : rows)
        EXPECT_EQ(Language::CodeFromSystemLanguage(system), code) << system;
}

TEST_F(LanguageTest, FirstStartStoresTheSystemLanguagesCodeAndALaterOneKeepsIt) {
    for (const auto& [system, code] : {std::pair{"uk", "ru"}, {"pt", "pt"}, {"de", "en"}}) {
        // Without this the code stored by the previous row would win and the new system language
        // would never be looked at.
        PlayerPrefsSafe::DeleteKey("Language");
        device_->systemLanguage = system;
        Language::Localization();
        EXPECT_EQ(Language::GetLanguage(), code) << system;
        EXPECT_EQ(Loc().SelectedLocale(), code) << system;
    }
    // A stored code wins over the device's language.
    SetLanguage("pt");
    // The device now says Russian while "pt" is stored, so the two sources disagree and the result
    // shows which one is used.
    device_->systemLanguage = "ru";
    Language::Localization();
    EXPECT_EQ(Language::GetLanguage(), "pt");
    EXPECT_EQ(Loc().SelectedLocale(), "pt");
}

TEST_F(LanguageTest, PickersFollowTheStoredCode) {
    // The last two rows show that the pickers fall back differently for a code they don't know:
    // GetLocText takes its first, Russian text, while LocMinTime gives the English "/min". GetLoc
    // returns the stored code unchanged, even "de".
    const struct {
        const char* code;
        const char* text;
        const char* perMinute;
    } rows[] = {{"ru", "р", "/мин"},
                {"en", "e", "/min"},
                {"pt", "p", "/min"},
                {"", "р", "/min"},
                {"de", "р", "/min"}};
    for (const auto& row : rows) {
        SetLanguage(row.code);
        EXPECT_EQ(SelectLanguage::GetLocText("р", "e", "p"), row.text) << row.code;
        EXPECT_EQ(LocalizationConst::LocMinTime(), row.perMinute) << row.code;
        EXPECT_EQ(LocalizationConst::GetLoc(), row.code);
    }
}

TEST_F(LanguageTest, LastVisitTextIsOnlineUnderTwoMinutes) {
    // 119 s is the last second that still reads as online, and a negative span, a visit ahead of
    // the clock, does too. 150 s splits into 2 min 30 s. 93784 s is 1 day, 2 hours, 3 minutes and
    // 4 seconds, of which only days and hours are shown.
    const struct {
        const char* code;
        int seconds;
        const char* text;
    } rows[] = {
        {"en", 119, "Online"},
        {"en", -30, "Online"},
        {"ru", 0, "В сети"},
        {"pt", 60, "Na rede"},
        {"en", 150, "02  min. 30  s. back"},
        {"ru", 150, "02  мин. 30  с. назад"},
        {"pt", 93784, "1  d. 02  h. atrás"},
    };
    for (const auto& row : rows) {
        SetLanguage(row.code);
        EXPECT_EQ(ProfileLocalization::GetLocalizationInTimeLastVizitInGame(
                      lp::TimeSpan::FromParts(0, 0, 0, row.seconds)),
                  row.text)
            << row.code << " " << row.seconds;
    }
}

TEST_F(LanguageTest, LanguageButtonsHighlightSelectAndStore) {
    lp::Engine engine;
    auto* root = lp::GameObject::Create("Languages");
    // Kept inactive while it is assembled, so that SelectLanguage does not start before its
    // buttons and sprite names are set. Activating the root further down is what lets it run.
    root->SetActive(false);
    auto* select = root->AddComponent<SelectLanguage>();
    lp::Image* buttons[3];
    for (int i = 0; i < 3; ++i)
        buttons[i] = lp::GameObject::Create("Btn" + std::to_string(i), root)->AddComponent<lp::Image>();
    select->_btnRu = buttons[0];
    select->_btnEn = buttons[1];
    select->_btnPt = buttons[2];
    select->_defaultBg = "normal";
    select->_activeBg = "active";

    // Opening the scene with no stored code takes the device's language.
    device_->systemLanguage = "be";
    root->SetActive(true);
    engine.Frame(0.02);
    EXPECT_EQ(Language::GetLanguage(), "ru");
    EXPECT_EQ(Loc().SelectedLocale(), "ru");
    EXPECT_EQ(CountLogs(lp::LogType::Info, "PlayerPrefsSafe.HasKey(LocAcronym)=False"), 1);

    const struct {
        const char* code;
        const char* ru;
        const char* en;
        const char* pt;
    } rows[] = {{"pt", "normal", "normal", "active"},
                {"en", "normal", "active", "normal"},
                {"ru", "active", "normal", "normal"}};
    // Starting from ru, each row picks a language other than the current one, so every pass has to
    // move the highlight: one button gains the active sprite and the previous one must lose it.
    for (const auto& row : rows) {
        select->ChangeLanguage(row.code);
        EXPECT_EQ(Language::GetLanguage(), row.code);
        EXPECT_EQ(Loc().SelectedLocale(), row.code);
        EXPECT_EQ(buttons[0]->sprite(), row.ru) << row.code;
        EXPECT_EQ(buttons[1]->sprite(), row.en) << row.code;
        EXPECT_EQ(buttons[2]->sprite(), row.pt) << row.code;
    }
    EXPECT_EQ(CountLogs(lp::LogType::Info, "ChangeLanguage = pt"), 1);
}

TEST_F(LanguageTest, CatalogueTextsEnterTheTableOnceAndFollowTheLanguage) {
    lp::Engine engine;
    auto* object = lp::GameObject::Create("Header");
    auto* text = object->AddComponent<lp::Text>();
    auto* localized = object->AddComponent<LocalizeStringEvent>();
    ASSERT_TRUE(
        Loc().LoadTable("EducationPanel", R"({"school": {"ru": "Школа", "en": "School", "pt": "Escola"}})"));
    Loc().SelectLocale("en");

    // "school" is already in the loaded table, so the texts x, y and z are ignored and only the
    // binding is made.
    GetLocalization::AddFacultyLocalization(*localized, "school", "x", "y", "z", "EducationPanel");
    EXPECT_EQ(text->text(), "School");

    // The three texts go in as English, Russian, Portuguese, as the locale switches below confirm.
    // GetLocText takes Russian first, so arguments cannot be copied from one call to the other.
    GetLocalization::AddFacultyLocalization(*localized, "it_faculty", "IT", "ИТ", "TI", "EducationPanel");
    EXPECT_TRUE(GetLocalization::EducationTableCheckGetLoc("it_faculty", "EducationPanel"));
    EXPECT_EQ(text->text(), "IT");
    // Nothing is called on the component here; the bound text redraws from the locale change
    // alone.
    Loc().SelectLocale("ru");
    EXPECT_EQ(text->text(), "ИТ");
    Loc().SelectLocale("pt");
    EXPECT_EQ(text->text(), "TI");

    // A second call with other texts changes nothing but the binding.
    GetLocalization::AddFacultyLocalization(*localized, "it_faculty", "Other", "Другое", "Outro",
                                            "EducationPanel");
    EXPECT_EQ(text->text(), "TI");
    // The visible text covers only the Portuguese entry, so the English one is read from the table
    // directly to show that it was not overwritten either.
    EXPECT_EQ(Loc().Find("EducationPanel", "it_faculty", "en"), "IT");

    // A cloned text follows its own binding.
    auto* copy = lp::Instantiate(object, nullptr);
    // Gives the clone a frame to start before the locale changes.
    engine.Frame(0.02);
    Loc().SelectLocale("ru");
    EXPECT_EQ(copy->GetComponent<lp::Text>()->text(), "ИТ");
    // With the original removed before the switch to English, the clone can only be updated
    // through its own binding.
    lp::Destroy(object);
    engine.Frame(0.02);
    Loc().SelectLocale("en");
    EXPECT_EQ(copy->GetComponent<lp::Text>()->text(), "IT");
}

TEST_F(LanguageTest, NamedIntVariablesShowTheirValueAndOnlyDeclaredOnesCanBeSet) {
    lp::Engine engine;
    auto* object = lp::GameObject::Create("Title");
    auto* text = object->AddComponent<lp::Text>();
    auto* localized = object->AddComponent<LocalizeStringEvent>();
    // The English text holds {price} twice, so a replacement that stopped at the first match would
    // show up. The "level" entry uses a number as its placeholder name.
    ASSERT_TRUE(
        Loc().LoadTable("Modal", R"({"spend": {"ru": "Потратить {price}?", "en": "Spend {price} for {price}?",
        "pt": "Gastar {price}?"}, "level": {"en": "Level {0}", "ru": "Уровень {0}", "pt": "Nível {0}"}})"));
    Loc().SelectLocale("en");
    localized->SetEntry("Modal", "spend");
    // A placeholder without a variable stays in the text as written, braces included.
    EXPECT_EQ(text->text(), "Spend {price} for {price}?");

    // Undeclared: nothing happens.
    EXPECT_FALSE(localized->SetIntVariable("price", 30));
    EXPECT_EQ(text->text(), "Spend {price} for {price}?");

    // Declaring the variable is what makes the next set succeed; the same call returned false just
    // above and left the text alone.
    localized->AddIntVariable("price", 0);
    EXPECT_TRUE(localized->HasVariable("price"));
    EXPECT_TRUE(localized->SetIntVariable("price", 30));
    EXPECT_EQ(text->text(), "Spend 30 for 30?");
    // The value belongs to the component and not to the language, so 30 carries over into the
    // Russian text.
    Loc().SelectLocale("ru");
    EXPECT_EQ(text->text(), "Потратить 30?");

    // The variable "0" of a title whose entry has no arguments.
    localized->SetEntry("Modal", "level");
    // Adding the variable after the entry has been set is enough to redraw the text with 7; no
    // second SetEntry is needed.
    localized->AddIntVariable("0", 7);
    EXPECT_EQ(text->text(), "Уровень 7");
    auto* copy = lp::Instantiate(object, nullptr);
    engine.Frame(0.02);
    // The clone must own its variables: setting 12 on it may not reach the original, which keeps
    // showing 7.
    copy->GetComponent<LocalizeStringEvent>()->SetIntVariable("0", 12);
    EXPECT_EQ(copy->GetComponent<lp::Text>()->text(), "Уровень 12");
    EXPECT_EQ(text->text(), "Уровень 7");
}

}  // namespace
