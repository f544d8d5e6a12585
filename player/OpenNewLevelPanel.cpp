/*
 * Fills and shows the level-up sheet. OpenPanel leads to LoadingDataPanel, directly or through the
 * home screen's opener; that removes the copies of the last fill, picks the features, skills and
 * master classes whose level equals the player's, and hands them to RenderData. Templates are
 * copied into containers, and each copy gets a picture, texts and a jump. _oldCreateElement keeps
 * the copies for the next cleanup, while _skillItems and _masterClassItems tie the strip's copies
 * to lifestyle categories. Jumps to skills and master classes go through Links, whose entries
 * other code may replace.
 */
#include "player/OpenNewLevelPanel.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/FeatureLinks.h"
#include "core/PlayerPrefsSafe.h"
#include "core/SelectLanguage.h"
#include "core/SoundConst.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/services/Localization.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "platform/ui/Resources.h"
#include "player/ButtonsStatusesDictionary.h"
#include "player/LifeStylesDictionary.h"
#include "player/MClassCharacterIdDirectory.h"
#include "player/NewLevelConst.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"

namespace {

constexpr const char* kFeatureTexts = "HomePanel";
constexpr const char* kFeatureButton = "BtnActiveImage";

// A reference that is unset or whose object is gone is skipped, so callers pass their fields
// unchecked.
void Show(const lp::Ref<lp::GameObject>& object, bool shown) {
    if (lp::GameObject* o = object.get()) o->SetActive(shown);
}

// With an empty path or a sprite that does not exist, the image keeps what it had.
void ShowPicture(lp::Image* image, const std::string& path) {
    if (image != nullptr && !path.empty() && lp::Resources::SpriteExists(path)) image->SetSprite(path);
}

// The rows of a character's table that open at the level; none, with one line, without a table.
template <class Row>
std::vector<Row> OfLevel(const std::optional<std::vector<Row>>& table, int Row::*levelOf, int level,
                         const char* what, int character) {
    // A missing table and an empty one differ: the first writes a log line, the second gives no
    // rows silently. `levelOf` picks the level field, which has a different name in each of the
    // two row types.
    std::vector<Row> rows;
    if (!table) {
        lp::Log::Info(std::string("Level-up sheet: no ") + what + " table of character " +
                      std::to_string(character) + "; none listed");
        return rows;
    }
    for (const Row& row : *table) {
        if (row.*levelOf == level) rows.push_back(row);
    }
    return rows;
}

// Copies the character's rows out of the dictionary into the vector that OfLevel takes. A
// character without an entry becomes nullopt, which OfLevel logs.
std::optional<std::vector<MClassCharModel::Data>> MasterClassesOf(int character) {
    const auto& tables = MClassCharacterIdDirectory::Instance().MClassCharacterId;
    const auto table = tables.find(character);
    if (table == tables.end()) return std::nullopt;
    std::vector<MClassCharModel::Data> rows;
    for (const auto& [id, row] : table->second) rows.push_back(row);
    return rows;
}

void Absent(const char* what) {
    lp::Log::Info(std::string("Level-up sheet: ") + what + " is not in this build");
}

}  // namespace

// The defaults are built once, on the first call, and the same object is returned by reference
// from then on, so an entry assigned through Get() holds for later calls. Each entry starts with a
// callable because the sheet calls them untested, and an empty std::function would throw
// std::bad_function_call.
OpenNewLevelPanel::Links& OpenNewLevelPanel::Links::Get() {
    static Links links = [] {
        Links l;
        l.Skills = [](int) { return std::optional<std::vector<SkillModel::Data>>{}; };
        l.PropertyIcon = [](int) { return std::string(); };
        l.OpenSkillPanels = [](int) { Absent("the skill panel"); };
        l.OpenMasterClass = [](int, bool) { Absent("the master-class panel"); };
        l.ChangesFindSkill = [](int, const std::string&) {};
        l.ChangesFindMClass = [](int) {};
        return l;
    }();
    return links;
}

// A second call with the registered panel changes nothing, so the builder and Awake can both make
// it. The older panel is destroyed before Instance is set, and its OnDestroy clears Instance only
// while that still points at it, so the new panel stays registered whether the destruction runs at
// once or later.
void OpenNewLevelPanel::Register(OpenNewLevelPanel* panel) {
    if (Instance && Instance != panel) lp::Destroy(Instance->gameObject());
    Instance = panel;
}

void OpenNewLevelPanel::OnDestroy() {
    DeletedOldElement();
    if (Instance == this) Instance.reset();
}

// Other panels are closed before the sheet appears. With an opener set, showing and filling are
// left to it; without one the panel activates its own object and fills itself. The sound follows
// in both cases.
void OpenNewLevelPanel::OpenPanel() {
    FeatureLinks::Get().Viziting(kVisit, true);
    if (IFooterActivityBlock* footer = _footerActivityBlock.get()) footer->CloseAllPanelOtherScene();
    if (IHSButtonEvents* opener = _openNewLevelPanel.get()) {
        opener->OpenNewLevelPanel();
    } else {
        gameObject()->SetActive(true);
        LoadingDataPanel();
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFXMusic(SoundConst::SX_LEVELUP);
}

void OpenNewLevelPanel::LoadingDataPanel() {
    if (SliderPanel* profile = _profilePlayer.get()) profile->ClosePanel();
    if (SliderPanel* tasks = _taskDisable.get()) tasks->ClosePanel();
    Show(_masterClassPanel, false);
    Show(_skillPanel, false);
    for (const auto& confetti : _allConfetti) {
        if (lp::ParticleSystem* system = confetti.get()) system->Play();
    }
    // Has to come before RenderData: the containers are reused, and without this they would gather
    // the items of several levels.
    DeletedOldElement();

    const int level = PlayerAssetManagement::Instance().PlayerLevel;
    std::vector<ButtonsStatusesModel::Data> features;
    // A copy of the handle: a loader may replace the table meanwhile.
    const auto access = ButtonsStatusesDictionary::Instance().BSDictionary;
    // Only the exact level counts: if the player goes from 4 straight to 6, the features of level
    // 5 are not listed.
    for (const auto& [acronym, row] : *access) {
        if (row.character_level == level) features.push_back(row);
    }
    const int character = PlayerPrefsSafe::GetInt(PlayerConst::CHARACTER_ID);
    // MasterClassesOf returns a temporary that ends with this statement; OfLevel returns copies of
    // the rows, so nothing points into it.
    const auto masterClasses =
        OfLevel(MasterClassesOf(character), &MClassCharModel::Data::opens_character_level_id, level,
                "master-class", character);
    const auto skills = OfLevel(Links::Get().Skills(character), &SkillModel::Data::character_level_id, level,
                                "skill", character);

    RenderData(features, skills, masterClasses);
    if (LocalizeStringEvent* title = _titleLevel.get()) title->SetIntVariable("0", level);
}

void OpenNewLevelPanel::ClosePanel() { gameObject()->SetActive(false); }

// A copy may already be gone with its container, so each reference is tested. Listeners are
// removed and the copy hidden before Destroy, so that it neither shows nor reacts even if the
// destruction takes effect later. The category lists refer to the same copies and are cleared with
// them.
void OpenNewLevelPanel::DeletedOldElement() {
    for (const auto& item : _oldCreateElement) {
        NewLevelBtnUI* copy = item.get();
        if (copy == nullptr) continue;
        if (lp::Button* button = copy->OpenFunctionalBtn.get()) button->onClick.RemoveAllListeners();
        copy->gameObject()->SetActive(false);
        lp::Destroy(copy->gameObject());
    }
    _oldCreateElement.clear();
    _skillItems.clear();
    _masterClassItems.clear();
}

// Items that are gone are passed over. Category 0 is what RenderSkillAndMClass stores for a master
// class whose lifestyle is unknown, so a search for 0 can return such an item.
NewLevelBtnUI* OpenNewLevelPanel::ItemOfLifestyleCategory(int categoryId) const {
    for (const auto* items : {&_skillItems, &_masterClassItems})
        for (const auto& [item, category] : *items)
            if (item && category == categoryId) return item.get();
    return nullptr;
}

// `features` is taken by value because RenderOpenBtn removes the big one from it.
void OpenNewLevelPanel::RenderData(std::vector<ButtonsStatusesModel::Data> features,
                                   const std::vector<SkillModel::Data>& skills,
                                   const std::vector<MClassCharModel::Data>& masterClasses) {
    if (NewLevelBtnUI* one = _bigIconOne.get()) one->gameObject()->SetActive(false);
    Show(_contentBigIconAndAllIconPlayerLevel, false);
    Show(_contentAllIconPlayerLevel, false);
    Show(_parentContentALLSkillAndMclassIconNotBtnIcon, false);
    Show(_parentContentALLSkillAndMclassIcon2, false);
    // oldIcon is the large card inside the shared block. The block is not hidden here, so without
    // this line a level with no big feature would still show the card of an earlier one.
    if (NewLevelBtnUI* old = oldIcon.get()) old->gameObject()->SetActive(false);

    // Read before RenderOpenBtn shrinks the list: a lone big feature leaves it empty, and a test
    // made afterwards would pick the strip that stands in the features' place.
    const bool noFeatures = features.empty();
    if (!noFeatures) RenderOpenBtn(features);
    RenderSkillAndMClass(noFeatures, skills, masterClasses);
    CheckZeroOpenLevelElement(features, skills, masterClasses);
}

void OpenNewLevelPanel::RenderOpenBtn(std::vector<ButtonsStatusesModel::Data>& features) {
    // Searches from the back, so the last big feature in the list gets the large card. Another big
    // one stays in the list and becomes an ordinary copy: with scene_job before scene_business,
    // scene_business is the large one.
    auto big = std::find_if(features.rbegin(), features.rend(),
                            [](const auto& f) { return NewLevelConst::IsBig(f.scene_acronym); });
    const bool hasBig = big != features.rend();
    // With a big feature the container is the grid beside the large card, which is shown only once
    // a first copy lands in it.
    lp::GameObject* container =
        hasBig ? _contentBigIconAndAllIconPlayerLevel.get() : _contentAllIconPlayerLevel.get();
    if (!hasBig) Show(_contentAllIconPlayerLevel, true);

    if (hasBig) {
        // A lone big feature uses the separate _bigIconOne, so the block is hidden first and comes
        // back only when there are others to stand beside the card.
        Show(_allIconsBlockParentBigIcon, false);
        NewLevelBtnUI* item = nullptr;
        if (features.size() == 1) {
            item = _bigIconOne.get();
        } else if (lp::GameObject* block = _allIconsBlockParentBigIcon.get()) {
            block->SetActive(true);
            if (lp::GameObject* child = block->Find(kBigIconName))
                item = child->GetComponent<NewLevelBtnUI>();
            oldIcon = item;
        }
        if (item != nullptr) {
            item->gameObject()->SetActive(true);
            DressFeature(*item, *big);
            // The large cards are reused from fill to fill, unlike the copies, so the jump of an
            // earlier level has to go before the new one is added.
            if (lp::Button* button = item->OpenFunctionalBtn.get()) button->onClick.RemoveAllListeners();
            FeatureJump(*item, big->scene_acronym);
        }
        // base() of a reverse iterator is one past the element it refers to, hence the step first:
        // with the big one at index 1 of three, big.base() is index 2 and next(big).base() is
        // index 1. `big` is invalid afterwards, so this follows its last use.
        features.erase(std::next(big).base());
    }

    for (const auto& feature : features) {
        NewLevelBtnUI* copy = CopyItem(_templateHomeSceneBtn, container);
        if (copy == nullptr) continue;
        DressFeature(*copy, feature);
        FeatureJump(*copy, feature.scene_acronym);
        copy->gameObject()->SetActive(true);
        if (container != nullptr) container->SetActive(true);
    }
}

void OpenNewLevelPanel::RenderSkillAndMClass(bool noFeatures, const std::vector<SkillModel::Data>& skills,
                                             const std::vector<MClassCharModel::Data>& masterClasses) {
    lp::GameObject* strip =
        noFeatures ? _contentALLSkillAndMclassIconNotBtnIcon.get() : _contentALLSkillAndMclassIcon2.get();
    Show(noFeatures ? _parentContentALLSkillAndMclassIconNotBtnIcon : _parentContentALLSkillAndMclassIcon2,
         true);

    // The listeners below hold this Ref and a copy of their row, because the vectors end with
    // LoadingDataPanel, before a press can come.
    lp::Ref<OpenNewLevelPanel> self = this;
    for (const auto& skill : skills) {
        NewLevelBtnUI* copy = CopyItem(_templateSkillAndMclassIcon, strip);
        if (copy == nullptr) continue;
        _skillItems.emplace_back(copy, skill.lifestyle_category_id);
        ShowPicture(copy->Icon.get(), GetSkillIcon(skill));
        if (lp::Text* help = copy->HelpText.get())
            help->SetText(SelectLanguage::GetLocText(skill.name_ru, skill.name_en, skill.name_pt));
        if (lp::Button* button = copy->OpenFunctionalBtn.get()) {
            button->onClick.AddListener([self, skill] {
                if (self) self->SkillJump(skill);
            });
        }
        // Activated last, once the picture, text and listener are in place.
        copy->gameObject()->SetActive(true);
    }
    for (const auto& masterClass : masterClasses) {
        NewLevelBtnUI* copy = CopyItem(_templateSkillAndMclassIcon, strip);
        if (copy == nullptr) continue;
        // The category comes from the row's lifestyle; 0 marks a lifestyle that was not found.
        const auto* lifestyle = LifeStylesDictionary::Instance().Lifestyle(masterClass.lifestyle_id);
        _masterClassItems.emplace_back(copy, lifestyle ? lifestyle->lifestyle_category_id : 0);
        ShowPicture(copy->Icon.get(), "HomeScene/MasterClass/" + masterClass.mclass_icon_name);
        if (lp::Text* help = copy->HelpText.get()) {
            help->SetText(SelectLanguage::GetLocText(masterClass.mclass_level_name_ru,
                                                     masterClass.mclass_level_name_en,
                                                     masterClass.mclass_level_name_pt));
        }
        if (lp::Button* button = copy->OpenFunctionalBtn.get()) {
            button->onClick.AddListener([self, masterClass] {
                if (self) self->MasterClassJump(masterClass);
            });
        }
        copy->gameObject()->SetActive(true);
    }
}

void OpenNewLevelPanel::CheckZeroOpenLevelElement(const std::vector<ButtonsStatusesModel::Data>& features,
                                                  const std::vector<SkillModel::Data>& skills,
                                                  const std::vector<MClassCharModel::Data>& masterClasses) {
    Show(_descriptionNewElementText, !features.empty() || !skills.empty() || !masterClasses.empty());
}

// Returns null when the template or the container is gone, and the callers then skip that item.
// Each copy is recorded in _oldCreateElement; without that DeletedOldElement would not remove it
// at the next fill.
NewLevelBtnUI* OpenNewLevelPanel::CopyItem(const lp::Ref<NewLevelBtnUI>& item, lp::GameObject* parent) {
    NewLevelBtnUI* original = item.get();
    if (original == nullptr || parent == nullptr) return nullptr;
    lp::GameObject* copy = lp::Instantiate(original->gameObject(), parent);
    auto* ui = copy->GetComponent<NewLevelBtnUI>();
    _oldCreateElement.emplace_back(ui);
    return ui;
}

// The acronym is the key of both lookups: for scene_job the picture is HomeScene/OpenBtn/scene_job
// and the text is the entry scene_job of HomePanel. One text serves the card and its tooltip.
void OpenNewLevelPanel::DressFeature(NewLevelBtnUI& item, const ButtonsStatusesModel::Data& feature) {
    ShowPicture(item.Icon.get(), "HomeScene/OpenBtn/" + feature.scene_acronym);
    const std::string text = lp::Services::Localization().Get(kFeatureTexts, feature.scene_acronym);
    if (lp::Text* description = item.DescriptionText.get()) description->SetText(text);
    if (lp::Text* help = item.HelpText.get()) help->SetText(text);
}

void OpenNewLevelPanel::FeatureJump(NewLevelBtnUI& item, const std::string& acronym) {
    lp::Button* button = item.OpenFunctionalBtn.get();
    if (button == nullptr) return;
    button->onClick.AddListener(
        [self = lp::Ref<OpenNewLevelPanel>(this), ui = lp::Ref<NewLevelBtnUI>(&item), acronym] {
            // The home-screen button is looked up at the press and not at the fill: the object
            // tagged with the acronym, then BtnActiveImage under it, then its Button. If a step
            // fails, the acronym is logged and the sheet stays open.
            lp::GameObject* feature = lp::FindWithTag(acronym);
            lp::GameObject* target = feature ? feature->Find(kFeatureButton) : nullptr;
            lp::Button* press = target ? target->GetComponent<lp::Button>() : nullptr;
            if (press == nullptr) {
                lp::Log::Error("Find Button == null: " + acronym);
                return;
            }
            if (ui && ui->OpenFunctionalBtn) ui->OpenFunctionalBtn->onClick.RemoveAllListeners();
            press->Invoke();
            if (self) self->ClosePanel();
        });
}

// The guidance is set before the skill panel opens, and the sheet closes last. Closing only hides
// it, so the copy whose press runs this is not destroyed here.
void OpenNewLevelPanel::SkillJump(const SkillModel::Data& skill) {
    auto& links = Links::Get();
    OpenProfilePlayerPanel();
    links.ChangesFindSkill(skill.lifestyle_id, kSkillStep);
    links.OpenSkillPanels(skill.lifestyle_category_id);
    ClosePanel();
}

// Leads to the master class only once the training of its lifestyle has ended; with no training,
// or an unfinished one, it leads to the skill of that lifestyle instead.
void OpenNewLevelPanel::MasterClassJump(const MClassCharModel::Data& masterClass) {
    auto& links = Links::Get();
    const auto* training = LifeStylesDictionary::Instance().TrainingUserSkill.Find(masterClass.lifestyle_id);
    if (training != nullptr && training->is_training_end()) {
        links.ChangesFindMClass(masterClass.mclass_level_id);
        links.OpenMasterClass(masterClass.mclass_level_id, false);
    } else {
        // Searches the character's whole skill table and not just this level's rows, since the
        // skill may open at another level. Without a table or a matching row, category 0 is passed
        // on.
        int category = 0;
        if (auto table = links.Skills(PlayerPrefsSafe::GetInt(PlayerConst::CHARACTER_ID))) {
            auto skill = std::find_if(table->begin(), table->end(), [&](const auto& s) {
                return s.lifestyle_id == masterClass.lifestyle_id;
            });
            if (skill != table->end()) category = skill->lifestyle_category_id;
        }
        OpenProfilePlayerPanel();
        links.ChangesFindSkill(masterClass.lifestyle_id, kSkillStep);
        links.OpenSkillPanels(category);
    }
    ClosePanel();
}

// The scene is searched only while no live reference is held, and a find is kept for later calls.
// If there is none, a line is logged and the caller goes on.
void OpenNewLevelPanel::OpenProfilePlayerPanel() {
    if (!_playerProfile) _playerProfile = lp::FindObjectOfType<PPPlayerEvents>();
    if (PPPlayerEvents* profile = _playerProfile.get())
        profile->OpenProfilePlayerPanel();
    else
        Absent("the profile panel");
}

std::string OpenNewLevelPanel::GetSkillIcon(const SkillModel::Data& skill) const {
    auto& links = Links::Get();
    const auto* lifestyle = LifeStylesDictionary::Instance().AllLifestylesDictionary.Find(skill.lifestyle_id);
    // A lifestyle missing from the dictionary counts as type 0 and gets the skill's own icon. For
    // another type the picture comes from Links, whose default gives "", which ShowPicture
    // ignores.
    const int propertyType = lifestyle ? lifestyle->needed_ptype_id : 0;
    if (propertyType == 0) return "HomeScene/Skill/" + skill.icon_name;
    lp::Log::Error("Получение_картинки_с_GetSkillIcon: " + std::to_string(skill.lifestyle_id) +
                   " needs the property type " + std::to_string(propertyType));
    return links.PropertyIcon(propertyType);
}
