/*
 * Fetches another player's profile and writes it into the objects that RatingPanel.cpp has built.
 * A touch reaches OpenProfileGuestPanel, which hands the player's own nickname to his own profile
 * and starts OpenGuest for others; that waits for GetLivestylesData, which runs Fill on a good
 * answer, and then opens the sheet. The entries share one RatingGuestProfile, whose _isLoading
 * admits one request at a time and whose _isOpenRating tells whether the last answer may be shown.
 * PGPEvents clears up separately, by watching for the sheet to close.
 */
#include "goals/RatingProfile.h"

#include <algorithm>

#include "core/ConvertTime.h"
#include "core/ExtensionChangesCurrencyInLocalizationText.h"
#include "core/FeatureLinks.h"
#include "core/GameSettings.h"
#include "core/HttpClient.h"
#include "core/HttpClientException.h"
#include "core/PlayerPrefsSafe.h"
#include "core/ProfileLocalization.h"
#include "core/SelectLanguage.h"
#include "core/Server.h"
#include "core/SliderPanel.h"
#include "core/UiKit.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/services/Culture.h"
#include "platform/services/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/LevelDirectory.h"
#include "player/LifeStylesDictionary.h"
#include "player/LifestyleCategories.h"
#include "player/PPPlayerEvents.h"
#include "player/PlayerConst.h"

namespace {

const std::string kProfessions = "HomeScene/VacanciesPanel/Professions/";
// The categories that have a block on the sheet, the same 1 to 6 that the builder loops over. One
// missing here would keep the previous player's data.
constexpr int kCategories[] = {1, 2, 3, 4, 5, 6};

// The helpers down to EffectLine accept a missing object and pass null on or do nothing, so a
// field whose object is absent is skipped and the rest of the profile is still filled.
lp::GameObject* Child(const lp::Ref<lp::GameObject>& parent, std::string_view path) {
    return parent ? parent->Find(path) : nullptr;
}

lp::Text* TextAt(lp::GameObject* object, std::string_view path = {}) {
    if (object == nullptr) return nullptr;
    // Without a path the text is looked for on the object itself, not on a child.
    lp::GameObject* child = path.empty() ? object : object->Find(path);
    return child ? child->GetComponent<lp::Text>() : nullptr;
}

void SetText(lp::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetText(const lp::Ref<lp::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

lp::Image* ImageAt(lp::GameObject* object, std::string_view path) {
    lp::GameObject* child = object ? object->Find(path) : nullptr;
    return child ? child->GetComponent<lp::Image>() : nullptr;
}

// Follows the current culture, so the decimal sign fits the player's region.
std::string FloatText(float value) { return lp::Culture::Current().FormatFloat(value); }

// One effect line of a lifestyle: shown with its value when the value is not 0.
void EffectLine(lp::GameObject* dataBlock, std::string_view name, bool shown, const std::string& value) {
    lp::GameObject* line = dataBlock ? dataBlock->Find(name) : nullptr;
    if (line == nullptr) return;
    line->SetActive(shown);
    // A hidden line is also emptied, so no number of an earlier profile is left in it.
    SetText(TextAt(line, "CountText"), shown ? value : "");
}

}  // namespace

int RatingNeededExperience(int characterLevel) {
    const auto& levels = LevelDirectory::Instance().CharacterLevelLevelData;
    int needed = 0;
    // The fallback takes the table's size as a key, which finds the last level as long as the keys
    // run from 1 without gaps. With keys and levels 1 to 3 needing 0, 100 and 300, level 2 gets
    // 300 from the row of level 3; level 3 has no next row and gets 300 from key 3.
    if (const CharacterLevelModel::Data* last = levels.Find(static_cast<int>(levels.Count())))
        needed = last->character_experience;
    for (const auto& [id, row] : levels)
        if (row.character_level == characterLevel + 1) return row.character_experience;
    return needed;
}

float RatingExperienceFill(int totalExperience, int needed) {
    // Keeps an empty level table, for which the needed experience is 0, from causing a division by
    // zero.
    if (needed <= 0) return 0.0f;
    const float ratio = static_cast<float>(totalExperience) / static_cast<float>(needed);
    // Three decimals, halves to the even digit: 1234 of 5000 is 0.2468 and gives 0.247. The result
    // is not capped here, so 450 of 300 gives 1.5.
    return static_cast<float>(lp::Culture::RoundHalfEven(ratio, 3));
}

// The builder names the blocks with this same function, so both sides agree on them. The result
// can be empty for an id without a block, which FillLifestyles checks.
std::string RPButtonsEvent::GetNameCategory(int categoryId) { return LifestyleCategoryBlock(categoryId); }

void RPButtonsEvent::OpenProfileGuestPanel() {
    const std::string nickname = _nickname.empty() ? gameObject()->name() : _nickname;
    if (nickname == PlayerPrefsSafe::GetString(PlayerConst::PLAYER_NAME)) {
        // The wired component is preferred and the scene is searched only without one. If neither
        // exists the touch has no effect; either way the own nickname is not requested as a guest.
        if (PPPlayerEvents* own = _ownProfile ? _ownProfile.get() : lp::FindObjectOfType<PPPlayerEvents>())
            own->OpenProfilePlayerPanel();
        return;
    }
    // The flag belongs to the shared guest profile, so a touch on a different entry is dropped as
    // well while a request runs; it is not queued.
    if (!_guest || _guest->_isLoading) return;
    StartRoutine(OpenGuest(nickname));
}

// The nickname is taken by value because the routine outlives the call that started it; a
// reference to the caller's local string would dangle after the first wait.
lp::Routine RPButtonsEvent::OpenGuest(std::string nickname) {
    // A reference of its own, tested again after the wait, since the guest profile may be gone by
    // the time the answer arrives.
    lp::Ref<RatingGuestProfile> guest = _guest;
    // A successful opening leaves this flag set. Without the reset, an answer with another status
    // would open the sheet with the previous player's data.
    guest->_isOpenRating = false;
    guest->_isLoading = true;
    // The handlers only note the failure. Success and failure then meet in the block below, which
    // clears _isLoading; if it stayed set, no further profile could be opened.
    std::string failure;
    try {
        co_await guest->GetLivestylesData(nickname);
    } catch (const HttpClientException& e) {
        failure = e.what();
    } catch (const std::exception& e) {
        // An answer that is no profile counts as a failed request.
        lp::Log::Info(std::string("GetUserProfileAsync: ") + e.what());
        failure = "DataProcessingError";
    }
    if (guest) {
        guest->_isLoading = false;
        if (!failure.empty()) {
            // GetLivestylesData sets the flag before it fills the sheet, so an exception out of
            // Fill arrives here with the flag already true.
            guest->_isOpenRating = false;
            Server::Instance().ShowMessageError(failure);
        } else if (guest->_isOpenRating) {
            guest->Open();
        }
    }
    // Reported after a failure too. The hook is optional and is called only when one is set.
    if (auto& viziting = FeatureLinks::Get().Viziting) viziting("scene_profile", true);
}

lp::Task<UserProfileModel> RatingGuestProfile::GetLivestylesData(const std::string& nickname) {
    HttpClient client;
    UserProfileModel answer = co_await client.GetUserProfileAsync(nickname);
    // The data is tested before its profile is read. Such an answer is returned without raising,
    // and the open flag stays as OpenGuest reset it.
    if (answer.status != 1 || !answer.data || !answer.data->profile) {
        lp::Log::Info("GetUserProfileAsync: status " + std::to_string(answer.status));
        co_return answer;
    }
    _isOpenRating = true;
    Fill(*answer.data);
    co_return answer;
}

void PGPEvents::FixedUpdate() {
    // Runs on each fixed step, so the usual case, a hidden panel, leaves at once. Hiding the panel
    // below also makes the cleanup happen just once per closing.
    if (!_profileGuestPanel || !_profileGuestPanel->activeSelf()) return;
    if (_profileGuestPanelSwiperWrapper && _profileGuestPanelSwiperWrapper->IsOpen()) return;
    _profileGuestPanel->SetActive(false);
    if (lp::GameObject* content = _profileGuestPanelAchievementContent.get()) {
        // The cells are gathered first and destroyed afterwards, so the child list is not changed
        // while it is being walked.
        std::vector<lp::GameObject*> cells;
        content->ForEachChild([&](lp::GameObject& child) {
            if (child.name() != _cellTemplateName) cells.push_back(&child);
        });
        for (lp::GameObject* cell : cells) lp::Destroy(cell);
    }
}

void RatingGuestProfile::Open() {
    // PGPEvents switches the panel off after a closing, so it has to be switched on again for the
    // next profile.
    if (_panel) _panel->SetActive(true);
    if (_sheet) _sheet->OpenPanel();
}

void RatingGuestProfile::Close() {
    // Only asks the sheet to close; the panel and the cells are left to PGPEvents, which also
    // covers a sheet the player closes himself.
    if (_sheet && _sheet->IsOpen()) _sheet->ClosePanel();
}

void RatingGuestProfile::Fill(const UserProfileModel::Data& data) {
    if (!data.profile) return;
    const UserProfileModel::Profile& p = *data.profile;
    SetText(_nameText, p.nickname);

    lp::Image* icon = ImageAt(_avatarBlock.get(), "PlayerIcon");
    const std::string professionPerson =
        kProfessions + p.profession_acronym + "/" + p.appearance_image_name + "_profile";
    const std::string defaultPerson = kProfessions + "default/" + p.appearance_image_name;
    // ShowPicture both sets the picture and tells whether it could, so the conditions do the work
    // in order. For acronym "abc" and image "man" it tries "abc/man_profile", then "default/man"
    // without the suffix, then the neutral person. The icon follows the folder that supplied the
    // portrait, so the two match.
    if (!p.profession_acronym.empty() && uikit::ShowPicture(_personImage.get(), professionPerson)) {
        uikit::ShowPicture(icon, kProfessions + p.profession_acronym + "/" + p.appearance_icon_name);
    } else if (!p.appearance_image_name.empty() && uikit::ShowPicture(_personImage.get(), defaultPerson)) {
        uikit::ShowPicture(icon, kProfessions + "default/" + p.appearance_icon_name);
    } else {
        uikit::ShowPicture(_personImage.get(), "HomeScene/VacanciesPanel/Professions/default/not_person");
        uikit::ShowPicture(icon, "HomeScene/VacanciesPanel/Professions/default/not_icon");
    }
    lp::Image* flag = ImageAt(_avatarBlock.get(), "Flag");
    // An empty country skips the lookup; an unknown one fails it. Both end with the neutral flag,
    // which replaces the flag of the profile shown before.
    if (p.country_icon_name.empty() || !uikit::ShowPicture(flag, "Flags/" + p.country_icon_name))
        uikit::ShowPicture(flag, "Flags/no_flag");
    SetText(TextAt(_avatarBlock.get(), "Star/Value"), std::to_string(p.character_level));

    const int needed = RatingNeededExperience(p.character_level);
    if (_expBar) _expBar->SetFillAmount(RatingExperienceFill(p.total_experience, needed));
    SetText(_expValue, std::to_string(p.total_experience) + "/" + std::to_string(needed));

    SetText(_totalWealth, ExtensionChangesCurrencyInLocalizationText::LocNoAcronym(p.money));
    SetText(_totalMoney, ExtensionChangesCurrencyInLocalizationText::LocNoAcronym(p.money));
    // Minutes become seconds, 90 giving 5400, and a negative count is treated as 0.
    SetText(_playTime, ConvertTime::Convert(std::max(0, p.game_minutes) * 60));
    // A moment that cannot be parsed blanks the field, as the text of the last profile would
    // otherwise remain.
    if (const auto lastVisit = ConvertTime::ParseMoment(p.last_visit))
        SetText(_lastVisit, ProfileLocalization::GetLocalizationInTimeLastVizitInGame(
                                GameSettings::getTimeValue() - *lastVisit));
    else
        SetText(_lastVisit, "");

    FillLifestyles(data.lifestyle);
    FillAchievements(data.achievements);
}

void RatingGuestProfile::ClearCategories() {
    // Needed because a profile may lack some categories: FillLifestyles writes only those it
    // receives, and the others would go on showing the previous player's.
    for (int category : kCategories) {
        const std::string name = RPButtonsEvent::GetNameCategory(category);
        if (lp::Image* image = ImageAt(Child(_lifestyleBlock, name), "BlockImage")) image->SetSprite("");
        lp::GameObject* info = Child(_infoBlock, name);
        SetText(TextAt(info, "TitleText"), "");
        lp::GameObject* dataBlock = info ? info->Find("DataBlock") : nullptr;
        for (const char* line : {"Life", "Time", "Money"}) EffectLine(dataBlock, line, false, "");
    }
}

void RatingGuestProfile::FillLifestyles(const std::vector<UserProfileModel::Lifestyle>& lifestyles) {
    ClearCategories();
    // The totals are members and outlive a profile, so they start from 0 for each filling.
    _totalHealth = 0.0f;
    _totalFreeTime = 0.0f;
    _totalMoneyLifestyles = 0;
    for (const UserProfileModel::Lifestyle& lifestyle : lifestyles) {
        const std::string name = RPButtonsEvent::GetNameCategory(lifestyle.category_id);
        // Added before the name is checked: a lifestyle of a category without a block still counts
        // in the totals. If a category comes twice, its row shows the later one while the totals
        // hold both.
        _totalHealth += lifestyle.health;
        _totalFreeTime += lifestyle.free_time;
        _totalMoneyLifestyles += lifestyle.money;
        if (name.empty()) continue;
        if (lp::Image* image = ImageAt(Child(_lifestyleBlock, name), "BlockImage"))
            uikit::ShowPicture(image, "HomeScene/ProfilePanel/LifestyleIcons/" + lifestyle.icon_name);
        lp::GameObject* info = Child(_infoBlock, name);
        // The title comes from the local dictionary and the picture and effects from the answer.
        // An id the dictionary lacks leaves the title blank, as cleared above, and the rest is
        // still shown.
        if (const auto* row =
                LifeStylesDictionary::Instance().AllLifestylesDictionary.Find(lifestyle.lifestyle_id))
            SetText(TextAt(info, "TitleText"),
                    SelectLanguage::GetLocText(row->lifestyle_name_ru, row->lifestyle_name_en,
                                               row->lifestyle_name_pt));
        lp::GameObject* dataBlock = info ? info->Find("DataBlock") : nullptr;
        // Compared with 0 and not tested for being positive, so a lifestyle that costs health,
        // time or money shows its negative value.
        EffectLine(dataBlock, "Life", lifestyle.health != 0.0f, FloatText(lifestyle.health));
        EffectLine(dataBlock, "Time", lifestyle.free_time != 0.0f, FloatText(lifestyle.free_time));
        EffectLine(dataBlock, "Money", lifestyle.money != 0, std::to_string(lifestyle.money));
    }
    // Unlike the lines of a category, the totals are written even when they are 0.
    SetText(TextAt(Child(_totalBlock, "Life"), "CountText"), FloatText(_totalHealth));
    SetText(TextAt(Child(_totalBlock, "Time"), "CountText"), FloatText(_totalFreeTime));
    SetText(TextAt(Child(_totalBlock, "Money"), "CountText"), std::to_string(_totalMoneyLifestyles));
}

void RatingGuestProfile::FillAchievements(const std::vector<AchievementsModel::Data>& achievements) {
    // Cells may already have been removed by PGPEvents, hence the test. The others are hidden
    // before they are destroyed, so they are out of sight even if the removal takes effect later.
    for (const lp::Ref<lp::GameObject>& cell : _cells) {
        if (!cell) continue;
        lp::Log::Info("Destroy_achievements: " + cell->name());
        cell->SetActive(false);
        lp::Destroy(cell.get());
    }
    _cells.clear();
    lp::GameObject* scroll = Child(_achievementsTab, "ScrollBlock");
    lp::GameObject* noData = Child(_achievementsTab, "NoDataText");
    // The best stage per category, in order of first appearance; stage 0 shows nothing.
    std::vector<const AchievementsModel::Data*> best;
    // The pointers refer to the caller's vector, which stays unchanged during this call. For
    // stages A1, B3, A2, C0 the loop leaves A2, B3, C0; the steps below drop C and sort to B3, A2.
    // An equal stage does not replace the one found first.
    for (const AchievementsModel::Data& a : achievements) {
        auto it = std::find_if(best.begin(), best.end(),
                               [&](const auto* b) { return b->acategory_id == a.acategory_id; });
        if (it == best.end())
            best.push_back(&a);
        else if (a.achievement_stage > (*it)->achievement_stage)
            *it = &a;
    }
    std::erase_if(best, [](const auto* b) { return b->achievement_stage == 0; });
    // Highest stage first; the stable sort keeps equal stages in the order in which their
    // categories appeared.
    std::stable_sort(best.begin(), best.end(), [](const auto* a, const auto* b) {
        return a->achievement_stage > b->achievement_stage;
    });
    // Stage-0 rows alone earn no cell: the tab then says there is nothing yet.
    if (scroll) scroll->SetActive(!best.empty());
    if (noData) noData->SetActive(best.empty());
    // Tested only after the two blocks were switched, so the tab shows the right one even if no
    // cells can be made.
    if (!_achievementTemplate || !_achievementsContent) return;
    for (const AchievementsModel::Data* a : best) {
        lp::GameObject* cell = lp::Instantiate(_achievementTemplate.get(), _achievementsContent.get());
        // The suffix is what tells a clone from the template: PGPEvents destroys the children
        // whose name differs from the template's.
        cell->SetName(cell->name() + "_ " + a->acategory_acronym);
        if (auto* image = cell->GetComponent<lp::Image>()) image->SetEnabled(true);
        if (lp::GameObject* iconInfo = cell->Find("IconInfo")) {
            // The icon is switched off in the template, and the clone takes that over.
            iconInfo->SetActive(true);
            if (auto* icon = iconInfo->GetComponent<lp::Image>())
                uikit::ShowPicture(icon, "HomeScene/Achievements/" + a->acategory_icon_name);
        }
        SetText(TextAt(cell, "StageImage/Value"), a->achievement_stage_roman);
        SetText(TextAt(cell, "Tooltip/Text"),
                SelectLanguage::GetLocText(a->achievement_name_ru, a->achievement_name_en,
                                           a->achievement_name_pt));
        // Shown last, when its texts and icon are in place, and then remembered so that the next
        // filling can remove it.
        cell->SetActive(true);
        _cells.emplace_back(cell);
    }
}
