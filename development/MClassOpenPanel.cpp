/*
 * Draws the master-class panel of one lifestyle and sums up the effects of its finished levels.
 * Opening resolves a level id to its lifestyle, then every render collects the unfinished rows,
 * groups them by master class, discards the old cards and builds new ones. The catalogue rows say
 * what a level offers, and the player's records in the same directory say which levels are
 * finished or running. A card is locked when the player's level is too low, when the level before
 * it is unfinished, or when another training runs.
 */
#include "development/MClassOpenPanel.h"

#include <algorithm>
#include <string>

#include "core/CatalogueCache.h"
#include "core/ConvertTime.h"
#include "core/ExtensionChangesCurrencyInLocalizationText.h"
#include "core/FeatureLinks.h"
#include "core/LocalizationConst.h"
#include "core/SelectLanguage.h"
#include "core/UiKit.h"
#include "core/models/CharacterLifestylesModel.h"
#include "development/ControllerHelpRedCircle.h"
#include "development/HelpMclass.h"
#include "development/MClassTime.h"
#include "development/MasterClassUI.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/services/Culture.h"
#include "platform/services/Log.h"
#include "platform/services/NumberCast.h"
#include "player/LifeStylesDictionary.h"
#include "player/MClassCharacterIdDirectory.h"
#include "player/PlayerAssetManagement.h"

namespace {

// A null root, a missing path and an object without a Text all give null, so a template lacking
// some label is filled without it.
lp::Text* TextAt(lp::GameObject* root, std::string_view path) {
    lp::GameObject* object = root ? root->Find(path) : nullptr;
    return object ? object->GetComponent<lp::Text>() : nullptr;
}

void SetTextAt(lp::GameObject* root, std::string_view path, const std::string& text) {
    if (lp::Text* label = TextAt(root, path)) label->SetText(text);
}

void ShowAt(lp::GameObject* root, std::string_view path, bool shown) {
    if (lp::GameObject* object = root ? root->Find(path) : nullptr) object->SetActive(shown);
}

void Show(const lp::Ref<lp::GameObject>& object, bool shown) {
    if (lp::GameObject* o = object.get()) o->SetActive(shown);
}

// Only the plus is added here; a negative amount relies on the minus already in its text, and zero
// gets no sign.
std::string Signed(double value, const std::string& text) { return (value > 0 ? "+" : "") + text; }

// One effect cell: shown only for an effect the level has, its sign bar green or red.
void FillCell(const lp::Ref<lp::Image>& icon, const lp::Ref<lp::Text>& value, double amount,
              const std::string& text) {
    // The icon's parent is the whole cell, so hiding it also hides the sign bar.
    lp::GameObject* cell = icon ? icon->gameObject()->parent() : nullptr;
    if (cell != nullptr) cell->SetActive(amount != 0);
    if (lp::Text* label = value.get()) label->SetText(Signed(amount, text));
    if (cell != nullptr)
        if (lp::GameObject* sign = cell->Find("Sign"))
            if (auto* image = sign->GetComponent<lp::Image>())
                uikit::ShowPicture(image, MClassOpenPanel::GetSprite(amount));
}

// Money and health carry the LocMinTime suffix, free time does not. The IQ cell is hidden on every
// card, whatever the template shows.
void ChangesActive(AssetsActive* block, const MClassCharModel::Data& row) {
    if (block == nullptr) return;
    const auto& culture = lp::Culture::Current();
    FillCell(block->MoneyImage, block->MoneyValue, row.money,
             ExtensionChangesCurrencyInLocalizationText::LocAddAcronym(row.money, false, false) +
                 LocalizationConst::LocMinTime());
    FillCell(block->TimeImage, block->TimeValue, row.free_time, culture.FormatFloat(row.free_time));
    FillCell(block->LiveImage, block->LiveValue, row.health,
             culture.FormatFloat(row.health) + LocalizationConst::LocMinTime());
    if (block->IQImage) block->IQImage->gameObject()->parent()->SetActive(false);
}

// Icon names come from the server: only a plain file name may become part of a resource path.
bool IsPlainName(const std::string& name) {
    // "yoga_1" passes, while "a/b", "../a" and an empty name do not; the card then keeps the
    // picture it was made with.
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

// There is no matching unlock: a render makes new cards, so a lock lasts only as long as its card.
// Calling it twice on one card changes nothing more.
void Lock(MasterClassUI& card) {
    for (lp::Button* button : {card.StudyBtn.get(), card.FastLearnBtn.get()})
        if (button != nullptr) button->SetInteractable(false);
    for (lp::Text* text : {TextAt(card.FastLearnBtn ? card.FastLearnBtn->gameObject() : nullptr, "Title"),
                           TextAt(card.FastLearnBtn ? card.FastLearnBtn->gameObject() : nullptr, "Price"),
                           TextAt(card.StudyBtn ? card.StudyBtn->gameObject() : nullptr, "Title")})
        if (text != nullptr) text->SetColor(MClassOpenPanel::kGrayColor);
    card.ChangesActiveStudyHelpIcon(false);
}

}  // namespace

void MClassOpenPanel::OpenMasterClass(int mclass_level_id, bool isLearn) {
    // The id serves only to find the lifestyle; the panel then shows all unfinished levels of that
    // lifestyle, not this one alone.
    const auto* row = MClassCharacterIdDirectory::Instance().FindCurrentLevel(mclass_level_id);
    if (row == nullptr) {
        lp::Log::Error("OpenMasterClass: no master class " + std::to_string(mclass_level_id) +
                       " in the current character's catalogue");
        return;
    }
    // Set before the render below, which reads it to decide how many cards are visible.
    _isLearn = isLearn;
    gameObject()->SetActive(true);
    if (SliderPanel* sheet = _openMClass.get()) sheet->OpenPanel();
    _oldLifeStyleId = row->lifestyle_id;
    RenderMasterClass(_oldLifeStyleId);
    // The learn mode ends here: it records no visit, runs no help search and leaves the footer
    // panels open.
    if (isLearn) return;
    FeatureLinks::Get().Viziting("scene_profile_master_classes", true);
    if (HelpMclass* help = _helpMclass.get()) help->CheckFindMClass();
    if (IFooterActivityBlock* footer = _footerActivityBlock.get()) footer->CloseAllPanelOtherScene();
}

void MClassOpenPanel::RenderMclassInOld() {
    // Zero means that no lifestyle has been opened yet. A hidden panel can skip the work because
    // OpenMasterClass renders again.
    if (!gameObject()->activeInHierarchy() || _oldLifeStyleId == 0) return;
    RenderMasterClass(_oldLifeStyleId);
    ControllerHelpRedCircle::RefreshHome();
}

void MClassOpenPanel::RenderMasterClass(int lifestyle_id) {
    std::vector<MClassCharModel::Data> rows = GetAllCreateMClass(lifestyle_id);
    // Brings the levels of one master class together; being stable, the sort keeps their table
    // order. Rows of master classes 5, 3, 5 become 3, 5, 5, with the two of 5 in the order they
    // had.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.mclass_id < b.mclass_id; });
    DeleteCards();
    // Points into UserMasterClass, so it is good only while that table is unchanged; it is used
    // within this render and not kept.
    const MCTrainingModel::Data* running = LearnAllMClass();
    lp::GameObject* content = _contentMClass.get();
    if (content == nullptr || !_templateMasterClass) return;
    bool first = true;
    for (const auto& row : rows) {
        MasterClassUI* card =
            _templateMasterClass(content, NAME_PARENT + std::to_string(row.mclass_level_id));
        if (card == nullptr) continue;
        allOldUI.emplace_back(card);
        FillCard(*card, row, rows, running);
        // In learn mode only the first card made is visible; the others exist but stay hidden. A
        // card the template could not make does not use up that first place.
        card->gameObject()->SetActive(!_isLearn || first);
        first = false;
    }
}

// The order matters: the general look comes first, then the lock for the player's level or the
// previous level, and last the running training, which overrides the study button and the help
// icon.
void MClassOpenPanel::FillCard(MasterClassUI& card, const MClassCharModel::Data& row,
                               const std::vector<MClassCharModel::Data>& rows,
                               const MCTrainingModel::Data* running) {
    if (lp::Image* icon = card.Icon.get(); icon != nullptr && IsPlainName(row.mclass_icon_name))
        uikit::ShowPicture(icon, kIconFolder + row.mclass_icon_name);
    ChangesActive(card.AssetsBlock.get(), row);
    ChangesActive(card.AssetsBlockNextToMc.get(), row);
    const std::string name = SelectLanguage::GetLocText(row.mclass_level_name_ru, row.mclass_level_name_en,
                                                        row.mclass_level_name_pt);
    SetTextAt(card.InfoBlock.get(), "Label", name);
    SetTextAt(card.InfoBlockNextToMc.get(), "Label", name);
    // The study time is multiplied by 60 before the conversion, so 1.5 is passed on as 90.
    if (card.TimerText)
        card.TimerText->SetText(ConvertTime::Convert(lp::SaturatedTrunc<int>(row.study_time * 60.0)));
    if (card.FastLearnBtn)
        SetTextAt(card.FastLearnBtn->gameObject(), "Price",
                  std::to_string(MClassTime::PriceOfStudyTime(row.study_time)));
    if (card.ExpText)
        card.ExpText->SetText(
            "+" + ExtensionChangesCurrencyInLocalizationText::LocAddAcronym(row.experience, true, false));

    const int level = PlayerAssetManagement::Instance().PlayerLevel;
    const bool levelReached = CheckCharacterLevel(row.opens_character_level_id);
    // At level 7 with 10 required the text is a red 7 followed by " / 10"; at level 12 it is a
    // plain "12 / 10".
    const std::string progress = (levelReached ? "" : kStartRedTag) + std::to_string(level) +
                                 (levelReached ? "" : kEndRedTag) + " / " +
                                 std::to_string(row.opens_character_level_id);
    // Both blocks are filled because which of them is shown is decided only further down.
    for (lp::GameObject* block : {card.InfoBlock.get(), card.InfoBlockNextToMc.get()}) {
        SetTextAt(block, "LevelInfoBlock/LevelProgress", progress);
        ShowAt(block, "LevelInfoBlock/FullLevelProgressImage", levelReached);
        ShowAt(block, "LevelInfoBlock/RedCircleImage", !levelReached);
    }
    // Must come before the locks below, since Lock hides this icon again.
    card.ChangesActiveStudyHelpIcon(running == nullptr);

    // The list holds only unfinished levels. While level 1 is in it, level 2 shows the block
    // naming level 1 and is locked; once level 1 is finished it drops out of the list and level 2
    // opens.
    const auto previous = GetNextToMasterClass(rows, row);
    if (!previous || CheckToEndLearnNext(*previous)) {
        Show(card.InfoBlockNextToMc, false);
        Show(card.InfoBlock, true);
        if (!levelReached) Lock(card);
    } else {
        Show(card.InfoBlock, false);
        Show(card.InfoBlockNextToMc, true);
        SetTextAt(card.InfoBlockNextToMc.get(), "DescriptionInfoBlock/Label",
                  SelectLanguage::GetLocText(previous->mclass_level_name_ru, previous->mclass_level_name_en,
                                             previous->mclass_level_name_pt));
        Lock(card);
    }
    // Shown on locked cards too, where it is grey and does not react.
    if (card.FastLearnBtn) card.FastLearnBtn->gameObject()->SetActive(true);
    if (running != nullptr) {
        // The running level swaps its study button for the study state and keeps its fast learning
        // button. Every other card is locked, so a second training cannot be started from this
        // panel.
        if (running->mclass_level_id == row.mclass_level_id) {
            Show(card.StudyStateBlock, true);
            if (card.StudyBtn) card.StudyBtn->gameObject()->SetActive(false);
            card.ChangesActiveStudyHelpIcon(false);
        } else {
            Lock(card);
        }
    }
}

void MClassOpenPanel::DeleteCards() {
    // Hiding a card first takes it off the screen at once, without relying on when Destroy takes
    // effect. References whose card is already gone are skipped.
    for (const auto& card : allOldUI) {
        if (!card) continue;
        card->gameObject()->SetActive(false);
        lp::Destroy(card->gameObject());
    }
    allOldUI.clear();
}

void MClassOpenPanel::OnDestroy() { allOldUI.clear(); }

std::vector<MClassCharModel::Data> MClassOpenPanel::GetAllCreateMClass(int lifestyle_id) {
    if (lp::Text* title = _titleMasterClass.get()) title->SetText(LifestyleName(lifestyle_id));
    return UnfinishedOfLifestyle(lifestyle_id);
}

std::vector<MClassCharModel::Data> MClassOpenPanel::UnfinishedOfLifestyle(int lifestyle_id) {
    std::vector<MClassCharModel::Data> rows;
    auto& directory = MClassCharacterIdDirectory::Instance();
    const auto* table = directory.GetMClassCurrentCharacterId();
    if (table == nullptr) return rows;
    for (const auto& [id, row] : *table) {
        if (row.lifestyle_id != lifestyle_id) continue;
        // A level without a record and one still running both stay in the list, so the running
        // level keeps its card.
        const auto* record = directory.UserMasterClass.Find(id);
        if (record == nullptr || !record->is_training_end()) rows.push_back(row);
    }
    return rows;
}

// The pointer refers to the directory's own record; do not hold it across a reload, which replaces
// the whole table.
const MCTrainingModel::Data* MClassOpenPanel::LearnAllMClass() {
    for (const auto& [id, record] : MClassCharacterIdDirectory::Instance().UserMasterClass)
        if (record.is_training_begin() && !record.is_training_end()) return &record;
    return nullptr;
}

bool MClassOpenPanel::CheckCharacterLevel(int opens_character_level_id) {
    return PlayerAssetManagement::Instance().PlayerLevel >= opens_character_level_id;
}

std::optional<MClassCharModel::Data> MClassOpenPanel::GetNextToMasterClass(
    const std::vector<MClassCharModel::Data>& allCategory, const MClassCharModel::Data& currentMc) {
    std::optional<MClassCharModel::Data> previous;
    // For level 3 this looks for level 2 of the same mclass_id. Level 1 finds no lower row and so
    // waits for nothing.
    for (const auto& row : allCategory)
        if (row.mclass_id == currentMc.mclass_id && row.level == currentMc.level - 1) previous = row;
    if (!previous) return std::nullopt;
    for (const auto& [id, record] : MClassCharacterIdDirectory::Instance().UserMasterClass) {
        const auto* row = MClassCharacterIdDirectory::Instance().FindCurrentLevel(id);
        // The catalogue's mclass_id is preferred; the record's own is used when the current
        // character's catalogue does not have that level.
        const int mclassId = row ? row->mclass_id : record.mclass_id;
        if (record.is_training_end() && mclassId == currentMc.mclass_id &&
            record.level == currentMc.level - 1)
            return std::nullopt;
    }
    return previous;
}

bool MClassOpenPanel::CheckToEndLearnNext(const MClassCharModel::Data& data) {
    const auto* record = MClassCharacterIdDirectory::Instance().UserMasterClass.Find(data.mclass_level_id);
    return record != nullptr && record->is_training_end();
}

// Zero counts as green, but FillCell hides the cell of a zero amount anyway.
const std::string& MClassOpenPanel::GetSprite(double value) { return value >= 0 ? kGreenRect : kRedRect; }

std::string MClassOpenPanel::LifestyleName(int lifestyle_id) {
    if (const auto* row = LifeStylesDictionary::Instance().AllLifestylesDictionary.Find(lifestyle_id))
        return SelectLanguage::GetLocText(row->lifestyle_name_ru, row->lifestyle_name_en,
                                          row->lifestyle_name_pt);
    // Before the lifestyle catalogue is in, the starting lifestyles name the ones they hold.
    static const std::vector<CharacterLifestylesModel::Data> starting =
        CatalogueCache::ReadBuiltInArray<CharacterLifestylesModel::Data>("data/CharacterLifestyles.json");
    // The built-in list is read on the first lookup that the catalogue cannot answer and is then
    // kept for the rest of the run.
    for (const auto& row : starting)
        if (row.lifestyle_id == lifestyle_id)
            return SelectLanguage::GetLocText(row.character_lifestyle_name_ru,
                                              row.character_lifestyle_name_en,
                                              row.character_lifestyle_name_pt);
    return "";
}

// A sum, not a maximum: finished levels with money 10 and 15 beside a running one with 20 give 25.
// The amounts come from the player's records, so the result does not depend on the catalogue being
// loaded.
PlayerActive MClassOpenPanel::GetMaxCategoryMClass(int lifestyle_id) {
    PlayerActive sum;
    for (const auto& [id, training] : MClassCharacterIdDirectory::Instance().UserMasterClass) {
        if (training.lifestyle_id != lifestyle_id || !training.is_training_end()) continue;
        sum.Money += training.money;
        sum.Health += training.health;
        sum.FreeTime += training.free_time;
    }
    return sum;
}
