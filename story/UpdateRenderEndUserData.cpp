/*
 * Fills the end-of-life figures in two passes over the same labels. Start paints at once from the
 * player singletons, stored preferences and dictionaries, then starts a routine that awaits the
 * server and paints its answer over them. Both passes share the small Loc and Show helpers, which
 * accept a null target, so a scene may leave a label unassigned. A failed request or an unreadable
 * answer is logged and leaves standing what is already shown.
 */
#include "story/UpdateRenderEndUserData.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "core/ExtensionChangesCurrencyInLocalizationText.h"
#include "core/Helpers.h"
#include "core/HttpClient.h"
#include "core/HttpClientException.h"
#include "core/LocalizeStringEvent.h"
#include "core/PlayerPrefsSafe.h"
#include "core/RegVizitComponents.h"
#include "core/SelectLanguage.h"
#include "core/models/ResponseUserObituary.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "platform/ui/Text.h"
#include "player/EducationDirectory.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "player/VacanciesDictionary.h"
#include "story/GameOverConst.h"
#include "story/StoryUi.h"

namespace {

using Currency = ExtensionChangesCurrencyInLocalizationText;

int Money() { return PlayerAssetManagement::Instance().PlayerMoney; }

// "", a missing value and "null" are 0 minutes; any other text must be a whole number.
int LifetimeMinutes(const std::string& lifetime) {
    if (lifetime.empty() || lifetime == "null") return 0;
    int minutes = 0;
    auto [end, error] = std::from_chars(lifetime.data(), lifetime.data() + lifetime.size(), minutes);
    // from_chars stops at the first character that does not fit, so the end is checked too: "12.5"
    // reads 12, stops at the point and is refused. A number too large for int sets the error.
    // GetServerData catches the exception.
    if (error != std::errc() || end != lifetime.data() + lifetime.size()) {
        throw std::invalid_argument("lifetime is not a whole number: " + lifetime);
    }
    return minutes;
}

}  // namespace

void UpdateRenderEndUserData::Start() {
    // The local pass comes first; run later, it could cover the server's figures with a time of 0
    // and the default share.
    GetLocalData();
    StartRoutine(GetServerData());
}

void UpdateRenderEndUserData::ShowTitle() {
    if (_titleText) {
        _titleText->SetEntry(GameOverConst::END_GAME_LOC_TABLE,
                             Money() <= 0 ? GameOverConst::BANKROT_LOC_KEY : GameOverConst::DEAD_LOC_KEY);
    }
}

void UpdateRenderEndUserData::GetLocalData() {
    // Money below 1 is a bankruptcy: with whole amounts the same test as "at or below 0".
    ShowTitle();
    if (_regVizitEndGame) {
        if (Money() <= 0)
            _regVizitEndGame->scene_gameover_bankruptcy();
        else
            _regVizitEndGame->scene_gameover_death();
    }
    LocTimeValueInGamePlay(0, _timeGameUser.get());
    const std::string money = Currency::LocAddAcronym(Money(), false, false);
    if (_legacyUser) _legacyUser->SetText(money);
    if (_maxAssetsUser) _maxAssetsUser->SetText(money);
    LocUserEducation(0);
    LocFavoriteProfession();
    if (_userIQPoint)
        _userIQPoint->SetText(
            Currency::LocAddAcronym(PlayerAssetManagement::Instance().PlayerIQ(), true, false));
    UserTopRecordSurvival(static_cast<float>(_defaultTopSurvivalRecord), _userTopRecordSurvival.get());
}

lp::Routine UpdateRenderEndUserData::GetServerData() {
    try {
        // The temporary client lives until the end of this full expression, so it outlasts the
        // suspension.
        const ResponseUserObituary answer = co_await HttpClient().GetUserObituaryAsync("");
        ApplyServer(answer);
    } catch (const std::exception& error) {
        // What was shown stays; the rest of the update is lost.
        lp::Log::Error(std::string("UpdateRenderEndUserData: ") + error.what());
    }
}

void UpdateRenderEndUserData::ApplyServer(const ResponseUserObituary& answer) {
    // Reads the device's money again after the wait; answer.money does not decide the title, and
    // the game-over visit is not reported a second time.
    ShowTitle();
    // Parsed before the figures are written, so a malformed value throws while the local ones are
    // still whole.
    const int minutes = LifetimeMinutes(answer.lifetime);
    lp::Log::Info("dataTimeUser: " + std::to_string(minutes));
    LocTimeValueInGamePlay(minutes, _timeGameUser.get());
    if (_legacyUser) _legacyUser->SetText(Currency::LocAddAcronym(answer.money, false, false));
    if (_maxAssetsUser) {
        // A maximum of 0 counts as not given: with money 500 and max_money 0 the label shows 500.
        _maxAssetsUser->SetText(
            Currency::LocAddAcronym(answer.max_money != 0 ? answer.max_money : answer.money, false, false));
    }
    LocUserEducation(answer.professions_count);
    if (!answer.favorite_profession_name_ru.empty()) {
        ShowText(
            _userFavoriteProfession.get(),
            SelectLanguage::GetLocText(answer.favorite_profession_name_ru, answer.favorite_profession_name_en,
                                       answer.favorite_profession_name_pt));
    } else {
        ShowNo(_userFavoriteProfession.get());
    }
    if (_userIQPoint)
        _userIQPoint->SetText(
            Currency::LocAddAcronym(PlayerAssetManagement::Instance().PlayerIQ(), true, false));
    UserTopRecordSurvival(answer.players_percentage, _userTopRecordSurvival.get());
}

void UpdateRenderEndUserData::LocTimeValueInGamePlay(int currentValue, LocalizeStringEvent* text) {
    // Whole hours, then the minutes left over: 135 gives 135 / 60 = 2 and 135 % 60 = 15.
    if (text != nullptr)
        text->SetArguments({std::to_string(currentValue / 60), std::to_string(currentValue % 60)});
}

void UpdateRenderEndUserData::LocUserEducation(int userEducation) {
    int count = userEducation;
    // Zero asks for the device's own count of ended programs. The local pass passes it on purpose,
    // and a server count of 0 takes the same path. With no records loaded the count stays 0.
    if (count == 0) {
        if (const auto& programs = EducationDirectory::Instance().UserEducationData) {
            for (const auto& [id, program] : *programs) count += program.is_training_end() ? 1 : 0;
        }
    }
    if (_userEducationCount) _userEducationCount->SetArguments({std::to_string(count)});
}

void UpdateRenderEndUserData::LocFavoriteProfession() {
    const std::string profession = PlayerPrefsSafe::GetString(PlayerConst::PLAYER_PROFESSION_NAME);
    for (const auto& [id, vacancy] : VacanciesDictionary::Instance().VacanciesData) {
        if (vacancy.profession_acronym != profession) continue;
        // The Russian name decides whether there is a name to show, whatever the language; a match
        // without one ends the search and shows "No".
        if (vacancy.profession_name_ru.empty()) break;
        ShowText(_userFavoriteProfession.get(),
                 SelectLanguage::GetLocText(vacancy.profession_name_ru, vacancy.profession_name_en,
                                            vacancy.profession_name_pt));
        return;
    }
    ShowNo(_userFavoriteProfession.get());
}

void UpdateRenderEndUserData::UserTopRecordSurvival(float value, LocalizeStringEvent* text) {
    if (text != nullptr) text->SetArguments({storyui::FloatText(value)});
}

void UpdateRenderEndUserData::ShowText(LocalizeStringEvent* target, const std::string& text) {
    if (target == nullptr) return;
    // Unbound first, so that a change of language does not put the entry back.
    target->SetEntry("", "");
    if (auto* label = target->gameObject()->GetComponent<lp::Text>()) label->SetText(text);
}

void UpdateRenderEndUserData::ShowNo(LocalizeStringEvent* target) {
    // Bound to a table entry, unlike the fixed text of ShowText, so the word follows a change of
    // language.
    if (target != nullptr) target->SetEntry(GameOverConst::END_GAME_LOC_TABLE, "No");
}
