/*
 * Turns a profile record, built on the device or received from the server, into the texts,
 * pictures and cells of the profile sheet. Both sources meet in RenderProfileData, which fills the
 * header fields and passes the lifestyles and achievements on to their own drawing methods, so the
 * two passes differ only by their data. The server pass begins with the local one and then waits
 * on the network, so it holds a Ref to the sheet and tests it before drawing. The text and
 * visibility helpers accept null, so a sheet with some of those parts unset still shows the rest.
 */
#include "player/PPPlayerEvents.h"

#include <algorithm>
#include <exception>
#include <limits>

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
#include "core/UiKit.h"
#include "platform/scene/Objects.h"
#include "platform/services/Culture.h"
#include "platform/services/Log.h"
#include "platform/time/Spawn.h"
#include "player/CalculatePLayerLevel.h"
#include "player/CalculateProperty.h"
#include "player/JobDictionary.h"
#include "player/LifeStylesDictionary.h"
#include "player/LifestyleCategories.h"
#include "player/Player.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "player/PlayerLinks.h"

namespace {

// An empty path means the object itself. A missing object, child or Text component gives null,
// which SetText accepts, so lookups can be nested in it without checks.
lp::Text* TextAt(lp::GameObject* object, std::string_view path = {}) {
    if (object == nullptr) return nullptr;
    lp::GameObject* child = path.empty() ? object : object->Find(path);
    return child ? child->GetComponent<lp::Text>() : nullptr;
}

lp::Image* ImageAt(lp::GameObject* object, std::string_view path) {
    lp::GameObject* child = object ? object->Find(path) : nullptr;
    return child ? child->GetComponent<lp::Image>() : nullptr;
}

void SetText(lp::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void Show(lp::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Names from the server go into picture paths: only a plain file name may.
bool IsPlainName(const std::string& name) {
    // "ru" passes; "", "a/b" and "../x" fail. The dots are refused anywhere, so "a..b" fails as
    // well.
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

// The name is tested first, so a refused one never reaches the picture loader. The false result
// lets the caller try another picture.
bool ShowNamedPicture(lp::Image* image, const std::string& folder, const std::string& name) {
    return IsPlainName(name) && uikit::ShowPicture(image, folder + name);
}

std::string FloatText(float value) { return lp::Culture::Current().FormatFloat(value); }

// One effect line: shown with its value when the value is not 0, else hidden.
void EffectLine(lp::GameObject* block, std::string_view name, bool shown, const std::string& value) {
    lp::GameObject* line = block ? block->Find(name) : nullptr;
    if (line == nullptr) return;
    // A hidden line keeps its old count, because the text is written only when the line is shown.
    line->SetActive(shown);
    if (shown) SetText(TextAt(line, "CountText"), value);
}

int TruncatedInt(double value) {
    // NaN is the one value unequal to itself. It has to leave here, since clamp would pass it
    // through and converting it to int is undefined.
    if (!(value == value)) return 0;
    // The limits are compared as doubles, which hold both int bounds exactly, so the cast is in
    // range. It cuts toward zero: 12.9 gives 12, -0.7 gives 0 and 3e9 gives 2147483647.
    return static_cast<int>(std::clamp(value, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

}  // namespace

PPPlayerEvents::Links& PPPlayerEvents::Links::Get() {
    // Created on the first call, so a feature can fill an entry whatever the initialization order
    // of the source files.
    static Links links;
    return links;
}

// The result is used as a child object's name under both the lifestyle block and the info block.
// RenderLifestyles takes an empty one to mean that the category has no place on the sheet.
std::string PPPlayerEvents::GetNameCategory(int idCategory) { return LifestyleCategoryBlock(idCategory); }

const ResponseLifestylesModel::Data* PPPlayerEvents::GetLifestyleData(int lifestyleId) {
    return LifeStylesDictionary::Instance().Lifestyle(lifestyleId);
}

void PPPlayerEvents::OpenProfilePlayerPanel() {
    if (!IsWired()) {
        // An opener elsewhere in the scene: the home scene's sheet does the work.
        PPPlayerEvents* sheet = Instance();
        // The comparison with this stops endless recursion: an unwired component that is itself
        // the registered one would otherwise keep calling itself. It ends at the log line instead.
        if (sheet != nullptr && sheet != this) {
            sheet->OpenProfilePlayerPanel();
        } else {
            lp::Log::Info("ProfilePlayerPanel is not in this build");
        }
        return;
    }
    if (_footerActivityBlock) _footerActivityBlock->CloseAllPanelOtherScene();
    if (_isLearn) {
        RenderLocalProfile();
    } else {
        // Started without waiting, so the panel below opens whether or not the network answers.
        lp::Spawn(GetLivestylesData(PlayerPrefsSafe::GetString(PlayerConst::PLAYER_NAME)));
    }
    if (_homePanels) _homePanels->SetActive(true);
    _profilePlayerPanel->SetActive(true);
    if (_profilePlayerPanelSwiperWrapper) _profilePlayerPanelSwiperWrapper->OpenPanel();
    if (!_isLearn)
        if (auto& viziting = FeatureLinks::Get().Viziting) viziting(kVisit, true);
}

// Redraws the registered sheet whether or not its panel is open, and does nothing when there is
// none.
void PPPlayerEvents::UpdateProfileInLocalData() {
    if (PPPlayerEvents* sheet = Instance()) sheet->RenderLocalProfile();
}

// The nickname is taken by value because the coroutine outlives the call: a reference to the
// caller's temporary string would dangle after the first suspension.
lp::Task<void> PPPlayerEvents::GetLivestylesData(std::string nickName) {
    // The sheet can be destroyed while the request is out. After the wait this Ref is tested
    // before a member is touched.
    lp::Ref<PPPlayerEvents> self(this);
    // Drawn before the request, so each failure path below can simply return and leave a filled
    // sheet.
    RenderLocalProfile();
    UserProfileModel answer;
    try {
        answer = co_await HttpClient().GetUserProfileAsync(nickName);
    } catch (const HttpClientException& error) {
        // The message appears only while the sheet still exists.
        if (self) Server::Instance().ShowMessageError(error.what());
        co_return;
    } catch (const std::exception& error) {
        // An answer that is no profile: the device's drawing stays.
        lp::Log::Error(std::string("GetUserProfileAsync: ") + error.what());
        co_return;
    }
    if (!self) co_return;
    // Status alone is not enough: data and profile are optional and both are dereferenced below.
    if (answer.status != 1 || !answer.data || !answer.data->profile) {
        lp::Log::Info("GetUserProfileAsync: status " + std::to_string(answer.status));
        co_return;
    }
    RenderProfileData(*answer.data->profile, answer);
    // The server's country fills the stored flag only when none is set, that is when it is empty
    // or "no_flag". A flag already stored is not overwritten, and later local drawings read the
    // stored one.
    if (!Player::Instance().CheckPLayerFlag())
        PlayerPrefsSafe::SetString(PlayerConst::PLAYER_FLAG, answer.data->profile->country_icon_name);
}

// Has the shape and status of a successful answer, so the drawing code needs no separate path for
// offline data.
UserProfileModel PPPlayerEvents::BuildLocalProfile() {
    UserProfileModel record;
    record.status = 1;
    record.data.emplace();
    // The reference points into the record's optional, so that optional must not be emplaced again
    // while the fields are filled.
    UserProfileModel::Profile& profile = record.data->profile.emplace();
    const PlayerAssetManagement& assets = PlayerAssetManagement::Instance();
    profile.nickname = PlayerPrefsSafe::GetString(PlayerConst::PLAYER_NAME);
    profile.character_level = assets.PlayerLevel;
    // The stored name lacks the suffix of the picture file: "appearance_euroman" becomes
    // "appearance_euroman_icon".
    profile.appearance_icon_name = PlayerPrefsSafe::GetString(PlayerConst::CHARACTER_IMAGE_NAME) + "_icon";
    // Without a job the acronym stays empty, which sends RenderProfileData to the default picture
    // folder.
    if (const UserHRRecordsModel::Data* job = JobDictionary::Instance().CurrentRecord())
        profile.profession_acronym = job->profession_acronym;
    profile.money = assets.PlayerMoney;
    // Nothing counts the play time on the device; the server's answer brings it.
    profile.game_minutes = std::max(1, PlayerPrefsSafe::GetInt("SavePlayerTime"));
    // Written as text because that is how the profile carries it. RenderProfileData parses it back
    // and shows the time elapsed since then.
    profile.last_visit =
        ConvertTime::MomentText(GameSettings::getTimeValue() - lp::TimeSpan::FromSeconds(60));
    profile.country_icon_name = PlayerPrefsSafe::GetString(PlayerConst::PLAYER_FLAG);

    record.data->lifestyle = ActiveLifestyles();
    // With no link set the list stays empty. An exception from the link passes through to
    // RenderLocalProfile, which logs it.
    if (auto& held = Links::Get().HeldAchievements) record.data->achievements = held();
    return record;
}

std::vector<UserProfileModel::Lifestyle> PPPlayerEvents::ActiveLifestyles() {
    std::vector<UserProfileModel::Lifestyle> active;
    const auto& lifestyles = LifeStylesDictionary::Instance();
    for (const auto& [id, row] : lifestyles.AllLifestylesDictionary) {
        const SkillTraningModel::Data* training = lifestyles.TrainingUserSkill.Find(id);
        // A lifestyle without a training record and one whose training is not active are skipped
        // alike.
        if (training == nullptr || training->active != 1) continue;
        // Only the catalogue's own effects are copied. EffectOf adds the master classes and the
        // property later, so adding them here would count them twice.
        UserProfileModel::Lifestyle lifestyle;
        lifestyle.lifestyle_id = row.lifestyle_id;
        lifestyle.lifestyle_acronym = row.lifestyle_acronym;
        lifestyle.icon_name = row.icon_name;
        lifestyle.category_id = row.lifestyle_category_id;
        lifestyle.money = row.lifestyle_money;
        lifestyle.free_time = row.lifestyle_free_time;
        lifestyle.health = row.lifestyle_health;
        active.push_back(std::move(lifestyle));
    }
    return active;
}

namespace {

// One lifestyle's effects with its finished master classes and its property.
struct LifestyleEffect {
    float health;
    double freeTime;
    double money;
};

LifestyleEffect EffectOf(const UserProfileModel::Lifestyle& lifestyle) {
    // The link belongs to another feature and may be unset; a default PlayerActive then stands in
    // for the classes.
    const PlayerActive classes = PlayerLinks::Get().GetMaxCategoryMClass
                                     ? PlayerLinks::Get().GetMaxCategoryMClass(lifestyle.lifestyle_id)
                                     : PlayerActive{};
    const PlayerActive property = CalculateProperty::CalculateData(lifestyle.lifestyle_id);
    // The values follow the field order of LifestyleEffect. Money of -5 with 2 from the classes
    // and 1.5 from the property gives -1.5.
    return {lifestyle.health + static_cast<float>(classes.Health) + static_cast<float>(property.Health),
            classes.FreeTime + lifestyle.free_time + property.FreeTime,
            classes.Money + lifestyle.money + property.Money};
}

void AddTo(PPPlayerEvents::LifestyleTotals& totals, const LifestyleEffect& effect) {
    totals.life += effect.health;
    totals.time += static_cast<float>(effect.freeTime);
    // Money is cut to a whole number for each lifestyle before it is added, so effects of 1.6 and
    // 1.6 total 2, not 3.
    totals.money += TruncatedInt(effect.money);
}

}  // namespace

// Works without a sheet. An empty list gives zeros. A change to the summing belongs in EffectOf or
// AddTo, which RenderLifestyles shares, or the two totals would drift apart.
PPPlayerEvents::LifestyleTotals PPPlayerEvents::SumLifestyles(
    const std::vector<UserProfileModel::Lifestyle>& lifestyles) {
    LifestyleTotals totals;
    for (const UserProfileModel::Lifestyle& lifestyle : lifestyles) AddTo(totals, EffectOf(lifestyle));
    return totals;
}

void PPPlayerEvents::RenderLocalProfile() {
    if (_controllerHelpRedCircle) _controllerHelpRedCircle();
    try {
        // The whole record is built before anything is drawn from it, so an exception here leaves
        // the previous drawing complete.
        const UserProfileModel record = BuildLocalProfile();
        RenderProfileData(*record.data->profile, record);
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("Ошибка в инициализации профиля без интерета: ") + error.what());
    }
}

// personData is the profile held inside responseData, passed separately because the callers have
// already made sure that it exists.
void PPPlayerEvents::RenderProfileData(const UserProfileModel::Profile& personData,
                                       const UserProfileModel& responseData) {
    SetText(_namePlayer.get(), personData.nickname);
    lp::GameObject* avatar = _avatarBlock.get();
    ShowNamedPicture(ImageAt(avatar, "Flag"), "Flags/", personData.country_icon_name);

    lp::Image* icon = ImageAt(avatar, "PlayerIcon");
    const std::string& look = personData.appearance_icon_name;
    const std::string& profession = personData.profession_acronym;
    // Three attempts, each made only if the one before failed. For profession "cook" and look
    // "a_icon" they are Professions/cook/a_icon, Professions/default/a_icon and the not_icon
    // picture. A name that is not plain skips its attempt.
    if (!(IsPlainName(profession) && IsPlainName(look) &&
          uikit::ShowPicture(icon, kProfessions + profession + "/" + look)) &&
        !ShowNamedPicture(icon, kProfessions + "default/", look))
        uikit::ShowPicture(icon, kNotIcon);

    // The level and the bar come from the device's calculation for both kinds of record, not from
    // personData. A failure in it is contained here so that the money, times and lists are still
    // drawn.
    try {
        const CalculatePLayerLevel::AllDataLevel level = CalculatePLayerLevel::GetFullLevel();
        SetText(TextAt(avatar, "Star/Value"), std::to_string(level.LevelPlayer));
        if (_profilePlayerPanelExLineBar) _profilePlayerPanelExLineBar->SetFillAmount(level.FullingLevel);
        // Both numbers are cut to whole ones: 1250.9 of 2000 reads "1250/2000".
        SetText(_profilePlayerPanelPBValue.get(), std::to_string(TruncatedInt(level.CurrentExpPlayer)) + "/" +
                                                      std::to_string(TruncatedInt(level.ExpInNewLevel)));
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("PPPlayerEvents: the level cannot be shown: ") + error.what());
    }

    const std::string money =
        kMoneyTag + ExtensionChangesCurrencyInLocalizationText::LocNoAcronym(personData.money);
    SetText(_profilePlayerPanelTotalWealth.get(), money);
    SetText(_profilePlayerPanelTotalMomey.get(), money);
    // Multiplied as long long because 2147483647 minutes make 128849018820 seconds, too many for
    // an int. The result is capped at the int maximum before the conversion, and negative minutes
    // count as 0.
    const long long seconds = static_cast<long long>(std::max(0, personData.game_minutes)) * 60;
    SetText(_profilePlayerPanelGameMinutes.get(), ConvertTime::Convert(static_cast<int>(std::min<long long>(
                                                      seconds, std::numeric_limits<int>::max()))));
    // An unreadable last visit reads as the device's own, a minute ago.
    const lp::DateTime now = GameSettings::getTimeValue();
    const lp::DateTime lastVisit =
        ConvertTime::ParseMoment(personData.last_visit).value_or(now - lp::TimeSpan::FromSeconds(60));
    SetText(_profilePlayerPanelLastVisit.get(),
            ProfileLocalization::GetLocalizationInTimeLastVizitInGame(now - lastVisit));

    // With an empty list the blocks, the stored totals and the skill panel are left as they were.
    if (responseData.data && !responseData.data->lifestyle.empty())
        RenderLifestyles(responseData.data->lifestyle);
    // Called for an empty list too, since it also removes the cells of the previous drawing.
    AchievementsPlayer(responseData);
}

void PPPlayerEvents::RenderLifestyles(const std::vector<UserProfileModel::Lifestyle>& lifestyles) {
    // Summed as SumLifestyles sums, each lifestyle's effect worked out once for its line and the
    // totals.
    LifestyleTotals sums;
    lp::Log::Info("Show_Assets_Profile NewAssets:");
    for (const UserProfileModel::Lifestyle& lifestyle : lifestyles) {
        const std::string block = GetNameCategory(lifestyle.category_id);
        const LifestyleEffect effect = EffectOf(lifestyle);
        // Added before the block is checked, so a lifestyle without a category block still counts
        // in the totals although it gets no line.
        AddTo(sums, effect);
        if (block.empty()) {
            lp::Log::Error("PPPlayerEvents: lifestyle " + std::to_string(lifestyle.lifestyle_id) +
                           " has no category block " + std::to_string(lifestyle.category_id));
            continue;
        }
        lp::GameObject* picture =
            _profilePlayerPanelLifestyleBlock ? _profilePlayerPanelLifestyleBlock->Find(block) : nullptr;
        ShowNamedPicture(ImageAt(picture, "BlockImage"), kLifestyleIcons, lifestyle.icon_name);
        lp::GameObject* info =
            _profilePlayerPanelInfoBlocks ? _profilePlayerPanelInfoBlocks->Find(block) : nullptr;
        // A lifestyle the catalogue lacks keeps the title it had.
        if (const ResponseLifestylesModel::Data* row = GetLifestyleData(lifestyle.lifestyle_id))
            SetText(TextAt(info, "TitleText"),
                    SelectLanguage::GetLocText(row->lifestyle_name_ru, row->lifestyle_name_en,
                                               row->lifestyle_name_pt));
        lp::GameObject* data = info ? info->Find("DataBlock") : nullptr;
        EffectLine(data, "Life", effect.health != 0.0f, FloatText(effect.health));
        // Sums of single-precision values, so shown as floats: "-0.7", not "-0.699999988079071".
        EffectLine(data, "Time", effect.freeTime != 0.0, FloatText(static_cast<float>(effect.freeTime)));
        EffectLine(data, "Money", effect.money != 0.0, FloatText(static_cast<float>(effect.money)));
    }
    // Stored before the callback at the end, so the totals this sheet reports are already the new
    // ones when it runs.
    _totalLifeValue = sums.life;
    _totalTimeValue = sums.time;
    _totalMoneyValue = sums.money;
    lp::GameObject* totals = _profilePlayerPanelTotalDataBlock.get();
    EffectLine(totals, "Life", _totalLifeValue != 0.0f, FloatText(_totalLifeValue));
    EffectLine(totals, "Time", _totalTimeValue != 0.0f, FloatText(_totalTimeValue));
    // This total is whole, so effects of 0.4 and 0.3 sum to 0 and hide the line, although each
    // shows in its own block.
    EffectLine(totals, "Money", _totalMoneyValue != 0, std::to_string(_totalMoneyValue));
    if (_openSkillPanel) _openSkillPanel();
}

// The pointers refer to elements of rows, so the vector must stay alive and unchanged while the
// result is used.
std::vector<const AchievementsModel::Data*> PPPlayerEvents::BestAchievements(
    const std::vector<AchievementsModel::Data>& rows) {
    std::vector<const AchievementsModel::Data*> best;
    // Categories already handled. A category is scanned in full at its first row, and its later
    // rows are skipped.
    std::vector<int> seen;
    for (const AchievementsModel::Data& row : rows) {
        if (std::find(seen.begin(), seen.end(), row.acategory_id) != seen.end()) continue;
        seen.push_back(row.acategory_id);
        const AchievementsModel::Data* pick = nullptr;
        // The strict comparison keeps the earlier of two equal stages. Category 1 at stage 2,
        // category 2 at stage 3 and category 1 at stage 3 give the third row, then the second:
        // both are stage 3, and category 1 appeared first.
        for (const AchievementsModel::Data& other : rows)
            if (other.acategory_id == row.acategory_id && other.achievement_stage > 0 &&
                (pick == nullptr || other.achievement_stage > pick->achievement_stage))
                pick = &other;
        if (pick != nullptr) best.push_back(pick);
    }
    // A stable sort is needed here, since a plain one could reorder categories of equal stage.
    std::stable_sort(best.begin(), best.end(), [](const auto* a, const auto* b) {
        return a->achievement_stage > b->achievement_stage;
    });
    return best;
}

void PPPlayerEvents::AchievementsPlayer(const UserProfileModel& responseData) {
    lp::GameObject* area = _profilePlayerPanelTabsContent2AllElements.get();
    lp::GameObject* scroll = area ? area->Find("ScrollBlock") : nullptr;
    lp::GameObject* noData = area ? area->Find("NoDataText") : nullptr;
    for (const lp::Ref<lp::GameObject>& cell : _createAllAchievemetns) {
        if (!cell) continue;
        // Hidden first, so the old cell is out of sight whenever the destruction takes effect.
        cell->SetActive(false);
        lp::Destroy(cell.get());
    }
    _createAllAchievemetns.clear();
    // Rows of stage 0 alone earn no cell: the tab then says there is nothing yet.
    const std::vector<const AchievementsModel::Data*> best =
        responseData.data ? BestAchievements(responseData.data->achievements)
                          : std::vector<const AchievementsModel::Data*>{};
    if (best.empty()) {
        Show(scroll, false);
        Show(noData, true);
        return;
    }
    Show(scroll, true);
    Show(noData, false);
    lp::GameObject* cellTemplate = _profilePlayerPanelTabContent1ContentCellTemplate.get();
    lp::GameObject* parent = _profilePlayerPanelTabsContent2.get();
    if (cellTemplate == nullptr || parent == nullptr) return;
    for (const AchievementsModel::Data* row : best) {
        lp::GameObject* cell = lp::Instantiate(cellTemplate, parent);
        // Recorded right after creation, so the next drawing can remove the cell even if filling
        // it fails.
        _createAllAchievemetns.emplace_back(cell);
        cell->SetName(row->acategory_acronym);
        if (auto* image = cell->GetComponent<lp::Image>()) image->SetEnabled(true);
        if (lp::GameObject* iconInfo = cell->Find("IconInfo")) {
            iconInfo->SetActive(true);
            ShowNamedPicture(iconInfo->GetComponent<lp::Image>(), "HomeScene/Achievements/",
                             row->acategory_icon_name);
        }
        SetText(TextAt(cell, "StageImage/Value"), row->achievement_stage_roman);
        SetText(TextAt(cell, "Tooltip/Text"),
                SelectLanguage::GetLocText(row->achievement_name_ru, row->achievement_name_en,
                                           row->achievement_name_pt));
        cell->SetActive(true);
    }
}

// Switches only the two containers to the view with cells. The next AchievementsPlayer call
// decides between them again from the data.
void PPPlayerEvents::RestartDefaultValuesPlayerProfile() {
    lp::GameObject* area = _profilePlayerPanelTabsContent2AllElements.get();
    Show(area ? area->Find("NoDataText") : nullptr, false);
    Show(area ? area->Find("ScrollBlock") : nullptr, true);
}
