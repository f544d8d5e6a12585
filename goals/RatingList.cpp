/*
 * Shows the player ranking and the player's own row pinned above and below it. Enabling the list
 * asks the server for the ranking, then RenderRating copies the template row for each player and
 * fills the pinned rows from the player's entry, or from local data if he is not listed.
 * ControlTopAndFooterTemplate shows or hides its rows by where that entry has scrolled to, and
 * FooterPosition fills a footer row from saved data at start. Rows are filled through child paths
 * such as "Avatar/Flag", so the template and the pinned rows must share those names.
 */
#include "goals/RatingList.h"

#include "core/CatalogueCache.h"
#include "core/ChangesFileUtil.h"
#include "core/HttpClient.h"
#include "core/JsonHelper.h"
#include "core/Language.h"
#include "core/PlayerPrefsSafe.h"
#include "core/ReturnTostartPosition.h"
#include "core/UiKit.h"
#include "goals/RatingProfile.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/services/Culture.h"
#include "platform/services/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/JobDictionary.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"

namespace {

const std::string kProfessions = "HomeScene/VacanciesPanel/Professions/";
const std::string kNoIcon = "HomeScene/VacanciesPanel/Professions/default/not_icon";

// A missing row, child or text component is skipped, so a row without one of the fields can still
// be filled with the rest.
void SetText(lp::GameObject* entry, std::string_view path, const std::string& text) {
    if (entry == nullptr) return;
    if (lp::GameObject* child = entry->Find(path))
        if (auto* label = child->GetComponent<lp::Text>()) label->SetText(text);
}

lp::Image* ImageAt(lp::GameObject* entry, std::string_view path) {
    lp::GameObject* child = entry ? entry->Find(path) : nullptr;
    return child ? child->GetComponent<lp::Image>() : nullptr;
}

// The player's icon: with his profession, else his plain look, else the blank one.
void ShowPlayerIcon(lp::Image* image, const std::string& profession, const std::string& icon) {
    if (image == nullptr) return;
    if (!profession.empty() && uikit::ShowPicture(image, kProfessions + profession + "/" + icon)) return;
    if (!icon.empty() && uikit::ShowPicture(image, kProfessions + "default/" + icon)) return;
    uikit::ShowPicture(image, kNoIcon);
}

void ShowFlag(lp::Image* image, const std::string& flag) {
    if (image == nullptr) return;
    if (flag.empty() || !uikit::ShowPicture(image, "Flags/" + flag))
        uikit::ShowPicture(image, "Flags/no_flag");
}

}  // namespace

// Returns a picture name under "Flags/", not a country code. Every language other than "en" and
// "pt", and an empty string too, gives "russia".
std::string RatingFlagOfLanguage(const std::string& language) {
    if (language == "en") return "united-states";
    if (language == "pt") return "portugal";
    return "russia";
}

void RPLoadRatingData::OnEnable() {
    ReturnTostartPosition::Entry(_content.get());
    LoadRatingData();
}

void RPLoadRatingData::OnDisable() {
    if (_guestProfile) _guestProfile->Close();
}

void RPLoadRatingData::LoadRatingData() {
    // Checked before the number goes up, so a call on a disabled list leaves a running load valid.
    if (!isActiveAndEnabled()) return;
    StartRoutine(Load(++_loadNumber));
}

// Each load carries the number it was started with, and only the newest may draw. If load 2 starts
// while load 1 is waiting, _loadNumber is 2 and the first answer is dropped whichever order they
// arrive in.
lp::Routine RPLoadRatingData::Load(int number) {
    // Old rows go before the request, so a failed load leaves an empty list and not an outdated
    // one.
    DelOldElement();
    RatingDataModel answer;
    try {
        HttpClient client;
        answer = co_await client.GetRatingDataAsync();
    } catch (const std::exception& e) {
        lp::Log::Info(std::string("GetRatingDataAsync: ") + e.what());
        co_return;
    }
    // This has to follow the co_await, since a newer load can start only while this one is
    // suspended.
    if (number != _loadNumber) {
        lp::Log::Info("GetRatingDataAsync: a newer load runs; this answer is dropped");
        co_return;
    }
    if (!RenderRating(answer))
        lp::Log::Info("GetRatingDataAsync: no ranking, status " + std::to_string(answer.status));
}

// Returns false before touching the scene when the status is not 1, there are no rows or the
// template is unset. Otherwise it rebuilds the list from nothing, so a repeated call does not
// double the rows.
bool RPLoadRatingData::RenderRating(const RatingDataModel& answer) {
    if (answer.status != 1 || answer.data.empty() || !_template) return false;
    DelOldElement();
    // Read before the loop, because RenderPlayerRating compares every row's nickname with it to
    // choose the colours.
    _ownNickname = PlayerPrefsSafe::GetString(PlayerConst::PLAYER_NAME);
    lp::GameObject* content = _content ? _content.get() : _template->parent();
    bool found = false;
    // The place is the position in the answer, counted from 1; nothing is sorted here, so the
    // server's order is the ranking.
    int place = 0;
    for (const RatingDataModel::Data& data : answer.data) {
        ++place;
        lp::GameObject* entry = lp::Instantiate(_template.get(), content);
        RenderPlayerRating(entry, data, place, true);
        // Needed because the template is switched off at the end of the first rendering, and later
        // copies are made from it in that state.
        entry->SetActive(true);
        // The empty check keeps a player without a saved name from matching a nameless row. Should
        // two rows match, the later one ends up in the pinned rows and in _ownEntry.
        if (!_ownNickname.empty() && data.nickname == _ownNickname) {
            SetPlayerDataInTemplate(data, place);
            _ownEntry = entry;
            found = true;
        }
    }
    if (!found) SetPlayerDataInTemplate(CreatePLayerData(), NOT_IN_LIST_PLACE);
    if (_playerNot100PositionInRatingGameObj) _playerNot100PositionInRatingGameObj->SetActive(!found);
    _template->SetActive(false);
    // The rows just shown are also written to the rating cache file as JSON; answers refused above
    // never replace it.
    ChangesFileUtil::SetFile(CacheFiles::RatingData.path,
                             JsonHelper::FixJson(JsonHelper::ToJson(answer.data)));
    return true;
}

// Fills list rows and pinned rows alike. With remember set, the row takes the player's name and
// joins _entries, which DelOldElement destroys; pinned rows pass false because they must survive a
// reload.
void RPLoadRatingData::RenderPlayerRating(lp::GameObject* entry, const RatingDataModel::Data& data, int place,
                                          bool remember) {
    if (entry == nullptr) return;
    const bool own = !_ownNickname.empty() && data.nickname == _ownNickname;
    if (remember) {
        entry->SetName(data.nickname);
        _entries.emplace_back(entry);
    }
    if (auto* events = entry->GetComponent<RPButtonsEvent>()) {
        events->_nickname = data.nickname;
        // A copy of the template carries the template's listener: it must open this entry.
        if (auto* button = entry->GetComponent<lp::Button>()) {
            button->onClick.RemoveAllListeners();
            lp::Ref<RPButtonsEvent> target(events);
            button->onClick.AddListener([target] {
                if (target) target->OpenProfileGuestPanel();
            });
        }
    }
    if (auto* background = entry->GetComponent<lp::Image>()) {
        // The colour names do not match places one to one: _bgFirstPlace marks the player himself
        // anywhere in places 1 to 3, and _bgSecondPlace the others there. From place 4 on he gets
        // _bgSecondPlaceActive and the rest _bgDefaultPlace. A place below 1 leaves the colour as
        // it was.
        if (place >= 1 && place <= 3) background->SetColor(own ? _bgFirstPlace : _bgSecondPlace);
        if (place >= 4) background->SetColor(own ? _bgSecondPlaceActive : _bgDefaultPlace);
    }
    ShowPlayerIcon(ImageAt(entry, "Avatar/PlayerIcon"), data.profession_icon_name, data.appearance_icon_name);
    ShowFlag(ImageAt(entry, "Avatar/Flag"), data.country_icon_name);
    SetText(entry, "PositionNumber", std::to_string(place));
    SetText(entry, "PlayerName", data.nickname);
    SetText(entry, "Money/Value", lp::Culture::Current().FormatN0(data.total_money));
    SetText(entry, "Avatar/Star/Value", std::to_string(data.character_level));
}

void RPLoadRatingData::SetPlayerDataInTemplate(const RatingDataModel::Data& data, int place) {
    RenderPlayerRating(_playerTopInRatingGameObj.get(), data, place, false);
    RenderPlayerRating(_playerFooterInRatingGameObj.get(), data, place, false);
}

// Builds a ranking row from what the device knows, for a player the answer does not list. Without
// a current job the profession stays empty, and ShowPlayerIcon goes straight to the default look.
RatingDataModel::Data RPLoadRatingData::CreatePLayerData() {
    RatingDataModel::Data data;
    const PlayerAssetManagement& assets = PlayerAssetManagement::Instance();
    data.nickname = PlayerPrefsSafe::GetString(PlayerConst::PLAYER_NAME);
    data.total_money = assets.PlayerMoney;
    data.character_level = assets.PlayerLevel;
    data.appearance_icon_name = PlayerPrefsSafe::GetString(PlayerConst::CHARACTER_IMAGE_NAME) + "_icon";
    if (const UserHRRecordsModel::Data* job = JobDictionary::Instance().CurrentRecord())
        data.profession_icon_name = job->profession_icon_name;
    data.country_icon_name = PlayerPrefsSafe::GetString(PlayerConst::PLAYER_FLAG);
    // No stored flag: the one the device language stands for, as in the footer row.
    if (data.country_icon_name.empty())
        data.country_icon_name = RatingFlagOfLanguage(PlayerPrefsSafe::GetString(Language::LocAcronym));
    return data;
}

void RPLoadRatingData::DelOldElement() {
    for (const lp::Ref<lp::GameObject>& entry : _entries) {
        if (!entry) continue;
        // Hidden first, so the row is out of sight at once, whenever the destruction itself takes
        // effect.
        entry->SetActive(false);
        lp::Destroy(entry.get());
    }
    _entries.clear();
    // Cleared with the rows, so ControlTopAndFooterTemplate falls back to showing both pinned rows
    // until the next rendering.
    _ownEntry = nullptr;
}

void ControlTopAndFooterTemplate::Test() {
    if (!_list) return;
    lp::GameObject* own = _list->OwnEntry().get();
    if (own == nullptr || !own->activeInHierarchy()) {
        // The player is not in the list: his local row stays in sight.
        if (_top) _top->SetActive(true);
        if (_footer) _footer->SetActive(true);
        return;
    }
    // A pinned row shows only while the own entry lies beyond it. With the top row at y 1500 and
    // the footer at 300, an entry at 1700 shows the top row, one at 100 shows the footer, and one
    // at 900 is in view itself, so both are hidden.
    const float y = own->transform().position().y;
    if (_top) _top->SetActive(y > _top->transform().position().y);
    if (_footer) _footer->SetActive(y < _footer->transform().position().y);
}

// Gives the footer row content without waiting for the server. The profession comes from the saved
// preferences here, while CreatePLayerData takes it from the job record; the place number is not
// set.
void FooterPosition::Start() {
    lp::GameObject* row = _footerTemplateRating.get();
    if (row == nullptr) return;
    const PlayerAssetManagement& assets = PlayerAssetManagement::Instance();
    const std::string icon = PlayerPrefsSafe::GetString(PlayerConst::CHARACTER_IMAGE_NAME) + "_icon";
    ShowPlayerIcon(ImageAt(row, "Avatar/PlayerIcon"),
                   PlayerPrefsSafe::GetString(PlayerConst::PLAYER_PROFESSION_NAME), icon);
    ShowFlag(ImageAt(row, "Avatar/Flag"),
             RatingFlagOfLanguage(PlayerPrefsSafe::GetString(Language::LocAcronym)));
    const std::string nickname = PlayerPrefsSafe::GetString(PlayerConst::PLAYER_NAME);
    SetText(row, "PlayerName", nickname);
    // Touching the row before any load opens the own profile.
    if (auto* events = row->GetComponent<RPButtonsEvent>()) events->_nickname = nickname;
    // Plain digits, whereas rows filled by RenderPlayerRating use the culture's number format.
    SetText(row, "Money/Value", std::to_string(assets.PlayerMoney));
    SetText(row, "Avatar/Star/Value", std::to_string(assets.PlayerLevel));
}
