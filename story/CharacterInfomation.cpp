/*
 * Draws the selected character's lifestyles on the card and the detail sheet and keeps the choice
 * stored. _selectedCharacterIdx, a key into the shared catalogue, drives the drawing: the arrows
 * change it, then Init recomputes the totals, fills the texts through CalculateValue, and stores
 * the id and shows the pictures through SetCharacterId. Start draws at once if the catalogue is
 * already filled; otherwise the poll in FixedUpdate draws when it arrives. Blocks are found by
 * name, so BlockName must give the names the scene was built with.
 */
#include "story/CharacterInfomation.h"

#include "core/FeatureLinks.h"
#include "core/Global.h"
#include "core/LocalizationConst.h"
#include "core/LocalizeStringEvent.h"
#include "core/OpenPopupAnimation.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/LifeStylesDictionary.h"
#include "player/Player.h"
#include "player/PlayerConst.h"
#include "story/StoryUi.h"

namespace {

// A missing root, object or label is skipped silently, so callers can pass on the result of a
// failed Find.
void SetTextAt(lp::GameObject* root, std::string_view path, const std::string& text) {
    if (root == nullptr) return;
    if (lp::GameObject* object = root->Find(path)) {
        if (auto* label = object->GetComponent<lp::Text>()) label->SetText(text);
    }
}

// A sheet value: blank, with its icon hidden, when it is 0.
void SetSheetValue(lp::GameObject* dataBlock, std::string_view name, double value, const std::string& text) {
    if (dataBlock == nullptr) return;
    lp::GameObject* item = dataBlock->Find(name);
    if (item == nullptr) return;
    // The test is on the number, not the text: 0 gives an empty label and no icon, while -5 is
    // shown like any other value.
    SetTextAt(item, "CountText", value != 0 ? text : "");
    if (lp::GameObject* icon = item->Find("Icon")) icon->SetActive(value != 0);
}

}  // namespace

// For example, "lifestyle_category_home" becomes "Lifestyle_Category_Home", and removing the
// prefix leaves "Home". The result serves both as an object name and as the name OpenInfoBlock
// compares, so a change here must be matched where the blocks are named.
std::string CharacterInfomation::BlockName(const std::string& categoryAcronym) {
    // ASCII rules: a culture's own casing (a dotted capital I, say) would break the names.
    std::string titled;
    std::size_t start = 0;
    // With <= the piece after a trailing underscore is still visited, so "a_" gives "A_" and not
    // "A"; an empty input ends after one empty word.
    while (start <= categoryAcronym.size()) {
        std::size_t end = categoryAcronym.find('_', start);
        if (end == std::string::npos) end = categoryAcronym.size();
        std::string word = categoryAcronym.substr(start, end - start);
        // A word with no lowercase letter is kept as it is: "TV" stays "TV", while "tV" becomes
        // "Tv".
        bool allCapitals = !word.empty();
        for (char c : word) {
            if (c >= 'a' && c <= 'z') allCapitals = false;
        }
        if (!allCapitals) {
            for (std::size_t i = 0; i < word.size(); ++i) {
                char& c = word[i];
                if (i == 0 && c >= 'a' && c <= 'z')
                    c = static_cast<char>(c - 'a' + 'A');
                else if (i > 0 && c >= 'A' && c <= 'Z')
                    c = static_cast<char>(c - 'A' + 'a');
            }
        }
        if (start > 0) titled += '_';
        titled += word;
        start = end + 1;
    }
    const std::string prefix = "Lifestyle_Category_";
    // Searched after the casing and case-sensitively, so a prefix written all in capitals stays in
    // the name.
    if (const auto at = titled.find(prefix); at != std::string::npos) titled.erase(at, prefix.size());
    return titled;
}

std::string CharacterInfomation::NumberText(float value) { return storyui::FloatText(value); }

void CharacterInfomation::Start() {
    FeatureLinks::Get().Viziting("scene_training_select_character", true);
    lp::Log::Info("PlayerConst.DEFAULT_SCENE: CharacterInfomation: DefaultScene");
    PlayerPrefsSafe::SetString(Global::DEFAULT_SCENE, Global::CHARACTER_SELECTION_SCENE);
    // A pointer, not a copy: rows loaded into the dictionary after this line are seen by the poll.
    CharacterLifestylesData = &LifeStylesDictionary::Instance().CharacterLifestylesDictionary;
    locAcr = LocalizationConst::GetLoc();
    if (!CharacterLifestylesData->empty()) {
        _selectedCharacterIdx = GetSelectedCharacterIdx();
        Init();
    }
}

void CharacterInfomation::FixedUpdate() {
    _currentTime += lp::Time::fixedDeltaTime();
    // _timeCalc starts at 0, so the first tick passes; a pass at 0.02 s sets the next one for
    // after 0.32 s.
    if (_currentTime <= _timeCalc) return;
    _timeCalc = _currentTime + kPollSeconds;
    if (CharacterLifestylesData == nullptr) return;
    // Runs once, on the first poll that finds a filled catalogue, even if Start has already drawn.
    // It also hides the arrows at the ends, which Start leaves alone; with a single group at index
    // 0 both directions are hidden.
    if (!_isSecondInit && !CharacterLifestylesData->empty()) {
        _selectedCharacterIdx = GetSelectedCharacterIdx();
        Init();
        _isSecondInit = true;
        if (_selectedCharacterIdx == LastGroup()) ShowArrows(_rigthArrow, _rigthArrowInDetailPanel, false);
        if (_selectedCharacterIdx == 0) ShowArrows(_leftArrow, _leftArrowInDetailPanel, false);
    }
    // The redraw keeps the current index, so a language change does not move the carousel.
    if (const std::string language = LocalizationConst::GetLoc(); language != locAcr) {
        Init();
        locAcr = language;
    }
}

void CharacterInfomation::Init() {
    // CalculateValue adds to these fields, so a redraw without the reset would count the rows
    // twice.
    _totalLifeValue = 0;
    _totalTimeValue = 0;
    _totalMoneyValue = 0;
    const std::vector<Row>* group = Group(_selectedCharacterIdx);
    if (group == nullptr || group->empty()) return;
    CalculateValue(*group);
    // Drawing also stores the choice, so a player whose id matches no group gets group 0's
    // character without touching an arrow.
    SetCharacterId(group->front().character_id);
}

void CharacterInfomation::CalculateValue(const std::vector<Row>& rows) {
    lp::GameObject* sheet = _infoDataInPanel.get();
    for (const Row& row : rows) {
        const std::string name = BlockName(row.lifestyle_category_acronym);
        lp::GameObject* block = gameObject()->Find(name);
        // A row without a block is left out of the totals too, since the sums come after this
        // check.
        if (block == nullptr) {
            lp::Log::Warning("CharacterInfomation: no block " + name);
            continue;
        }
        if (lp::GameObject* title = block->Find("TitleText")) {
            if (auto* loc = title->GetComponent<LocalizeStringEvent>())
                loc->SetEntry(LOC_TABLE, row.lifestyle_category_acronym);
        }
        _totalMoneyValue += row.lifestyle_money;
        _totalLifeValue += row.lifestyle_health;
        _totalTimeValue += row.lifestyle_free_time;
        lp::GameObject* info = block->Find("InfoBlock/InfoData");
        SetTextAt(info, "Life/CountText", NumberText(row.lifestyle_health));
        SetTextAt(info, "Time/CountText", NumberText(row.lifestyle_free_time));
        SetTextAt(info, "Money/CountText", std::to_string(row.lifestyle_money));

        // The card's block and the sheet's section share one name. A missing sheet or section
        // becomes null here, and the helpers below accept null.
        lp::GameObject* section = sheet ? sheet->Find(name) : nullptr;
        const std::string lifestyleTitle = GetTextTitle(row);
        SetTextAt(section, "Title", lifestyleTitle);
        SetTextAt(block, "InfoBlock/TitleText", lifestyleTitle);
        lp::GameObject* data = section ? section->Find("DataBlock") : nullptr;
        // The sheet blanks a zero, while the card's own labels above print it.
        SetSheetValue(data, "Life", row.lifestyle_health, NumberText(row.lifestyle_health));
        SetSheetValue(data, "Time", row.lifestyle_free_time, NumberText(row.lifestyle_free_time));
        SetSheetValue(data, "Money", row.lifestyle_money, std::to_string(row.lifestyle_money));
    }
    if (!rows.empty()) {
        if (_characterTitle) _characterTitle->SetEntry(LOC_TABLE, rows.front().character_acronym);
        if (_characterTitleInPanel)
            _characterTitleInPanel->SetEntry(LOC_TABLE, rows.front().character_acronym);
    }
    const std::string life = NumberText(_totalLifeValue);
    const std::string time = NumberText(_totalTimeValue);
    const std::string money = std::to_string(_totalMoneyValue);
    if (_totalLifeCountText) _totalLifeCountText->SetText(life);
    if (_totalTimeCountText) _totalTimeCountText->SetText(time);
    if (_totalMoneyCountText) _totalMoneyCountText->SetText(money);
    lp::GameObject* total = sheet ? sheet->Find("Total/DataBlock") : nullptr;
    SetTextAt(total, "Life/CountText", life);
    SetTextAt(total, "Time/CountText", time);
    SetTextAt(total, "Money/CountText", money);
}

// Portuguese falls back to English when its name is empty; Russian is returned even if empty, and
// other languages get English.
std::string CharacterInfomation::GetTextTitle(const Row& row) {
    const std::string language = PlayerPrefsSafe::GetString(Global::LOCALIZATION);
    if (language == "ru") return row.character_lifestyle_name_ru;
    if (language == "pt" && !row.character_lifestyle_name_pt.empty()) return row.character_lifestyle_name_pt;
    return row.character_lifestyle_name_en;
}

void CharacterInfomation::SetCharacterId(int characterId) {
    // Both copies must agree: ButtonsEvent builds the trainings from the stored id but sends
    // Player's id to the server.
    Player::Instance().CharacterId = characterId;
    PlayerPrefsSafe::SetInt(PlayerConst::CHARACTER_ID, characterId);
    // The pictures follow _selectedCharacterIdx, not the id passed in, so callers move the index
    // first.
    const std::vector<Row>* group = Group(_selectedCharacterIdx);
    if (group == nullptr) return;
    for (const Row& row : *group) {
        lp::GameObject* picture =
            gameObject()->Find(BlockName(row.lifestyle_category_acronym) + "/BlockImage");
        if (picture != nullptr)
            storyui::ShowPicture(picture->GetComponent<lp::Image>(), PICTURE_PATH + row.lifestyle_acronym);
    }
}

int CharacterInfomation::GetSelectedCharacterIdx() const {
    int characterId = Player::Instance().CharacterId;
    // An id of 0 in Player counts as no choice yet and falls back to the stored one. If that
    // matches no group the result is 0; among several matches the last wins.
    if (characterId == 0) characterId = PlayerPrefsSafe::GetInt(PlayerConst::CHARACTER_ID);
    int found = 0;
    if (CharacterLifestylesData == nullptr) return found;
    for (const auto& [index, rows] : *CharacterLifestylesData) {
        if (!rows.empty() && rows.front().character_id == characterId) found = index;
    }
    return found;
}

void CharacterInfomation::NextCharacter() {
    // Moves by one key at a time, so it relies on groups numbered without gaps. With keys 0 to 5,
    // index 4 becomes 5, and a further call touches only the arrows.
    if (_selectedCharacterIdx < LastGroup()) {
        ++_selectedCharacterIdx;
        if (const auto* group = Group(_selectedCharacterIdx); group && !group->empty()) {
            SetCharacterId(group->front().character_id);
        }
        Init();
    }
    HideRigthArrow();
}

void CharacterInfomation::PrevCharacter() {
    if (_selectedCharacterIdx > 0) {
        --_selectedCharacterIdx;
        if (const auto* group = Group(_selectedCharacterIdx); group && !group->empty()) {
            SetCharacterId(group->front().character_id);
        }
        Init();
    }
    HideLeftArrow();
}

void CharacterInfomation::HideRigthArrow() {
    ShowArrows(_rigthArrow, _rigthArrowInDetailPanel, _selectedCharacterIdx != LastGroup());
    // Runs after a step to the right, when there is a group on the left to return to.
    ShowArrows(_leftArrow, _leftArrowInDetailPanel, true);
}

void CharacterInfomation::HideLeftArrow() {
    ShowArrows(_leftArrow, _leftArrowInDetailPanel, _selectedCharacterIdx != 0);
    ShowArrows(_rigthArrow, _rigthArrowInDetailPanel, true);
}

void CharacterInfomation::OpenInfoBlock(const std::string& activeNameBlock) {
    const auto& catalogue = LifeStylesDictionary::Instance().CharacterLifestylesDictionary;
    if (catalogue.empty()) return;
    // The first group serves only as the list of categories, so it needs a row for each block that
    // is to open. Opening one popup closes the others found here.
    for (const Row& row : catalogue.begin()->second) {
        const std::string name = BlockName(row.lifestyle_category_acronym);
        lp::GameObject* info = gameObject()->Find(name + "/InfoBlock");
        auto* popup = info ? info->GetComponent<OpenPopupAnimation>() : nullptr;
        if (popup == nullptr) continue;
        if (name == activeNameBlock)
            popup->OpenPopup(OpenPopupAnimation::kDefaultIn, OpenPopupAnimation::kDefaultOut);
        else
            popup->Close(OpenPopupAnimation::kDefaultOut);
    }
}

int CharacterInfomation::LastGroup() const {
    if (CharacterLifestylesData == nullptr || CharacterLifestylesData->empty()) return 0;
    // std::map keeps its keys sorted, so this is the highest index, not the count: keys 0 to 5
    // give 5.
    return CharacterLifestylesData->rbegin()->first;
}

// The pointer leads into the dictionary's own rows, so it must not be kept past a change of the
// catalogue.
const std::vector<CharacterInfomation::Row>* CharacterInfomation::Group(int index) const {
    if (CharacterLifestylesData == nullptr) return nullptr;
    auto found = CharacterLifestylesData->find(index);
    return found == CharacterLifestylesData->end() ? nullptr : &found->second;
}

void CharacterInfomation::ShowArrows(lp::Ref<lp::GameObject>& card, lp::Ref<lp::GameObject>& sheet,
                                     bool shown) {
    if (card) card->SetActive(shown);
    if (sheet) sheet->SetActive(shown);
}
