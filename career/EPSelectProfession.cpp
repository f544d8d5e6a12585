/*
 * Opens a profession: marks its item and fills the panel with a card for each program of its
 * faculty. SelectProfession clears the old cards and marks, then SelectSortCreateElement remembers
 * the choice in PlayerPrefsSafe and calls RenderFaculty per row. RenderFaculty fills a card, wires
 * its buttons and attaches the DynamicUpdateTemplate that sets its state. The same path serves as
 * a refresh after a speed-up, when called with false.
 */
#include "career/EPSelectProfession.h"

#include <memory>

#include "career/CancelButtonEducation.h"
#include "career/DynamicUpdateTemplate.h"
#include "career/EAdsCallToServer.h"
#include "career/EButtonStartLearnEvent.h"
#include "career/EducationCards.h"
#include "career/EducationLogic.h"
#include "core/ConvertTime.h"
#include "core/ExtensionChangesCurrencyInLocalizationText.h"
#include "core/GetLocalization.h"
#include "core/LocalizationConst.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/services/Culture.h"
#include "platform/services/Log.h"
#include "platform/ui/Resources.h"
#include "player/EducationDirectory.h"

namespace {

// Holds the profession_icon_name of the last opened profession. CheckSelectedElement compares it
// with the item's object name, which RenderProfession sets from the same field.
const char* const kProfessionKey = "ProfessionEducationName";

std::string Number(double value) { return lp::Culture::Current().FormatDouble(value); }

// A path without a sprite leaves the current picture in place.
void SetPicture(const lp::Ref<lp::Image>& image, const std::string& path) {
    if (image && lp::Resources::SpriteExists(path)) image->SetSprite(path);
}

}  // namespace

void EPSelectProfession::Start() {
    _langPlayer = PlayerPrefsSafe::GetString("Language");
    CheckSelectedElement();
}

// Runs on start and after a level change. Items whose name is not the remembered one stop at the
// comparison, so the panel is not rebuilt by every item in turn.
void EPSelectProfession::CheckSelectedElement() {
    const std::string memory = PlayerPrefsSafe::GetString(kProfessionKey);
    const std::string& name = gameObject()->name();
    lp::Log::Info("Education_Debug:  professionNameMemory: " + memory + " professionName: " + name);
    if (memory != name) return;
    lp::Log::Info("Education_Debug: Invoke: " + name);
    _nameOpenProfession.clear();
    SelectProfession(false);
}

// With true, a profession that is already open is left alone. With false the cards are rebuilt
// regardless, which is how callers show changed training data.
void EPSelectProfession::SelectProfession(bool isInvokeInScene) {
    const std::string& name = gameObject()->name();
    if (isInvokeInScene && name == _nameOpenProfession) return;
    _nameOpenProfession = name;
    // The cards name their faculty in the language of now: the menu may have changed it.
    _langPlayer = PlayerPrefsSafe::GetString("Language");
    // Has to run before the mark is set, because it turns off the marks of all professions in the
    // catalogue, this one's included.
    ClearOldSelectProfession();
    if (_euiSelectedProf && _euiSelectedProf->SelectedIcon) _euiSelectedProf->SelectedIcon->SetActive(true);
    SelectSortCreateElement();
}

// Walks the whole catalogue instead of one faculty, so it does not need to know which profession
// was open before.
void EPSelectProfession::ClearOldSelectProfession() {
    std::string previous;
    for (const auto& [id, row] : EducationDirectory::Instance().EducationData) {
        // The name must match the one RenderFaculty gives, or old cards would pile up. The table's
        // key is the eprogram_id, so both sides build the same text.
        if (_companyContent)
            if (lp::GameObject* card = _companyContent->Find("Education_" + std::to_string(id))) {
                // A destroyed card must not be found again before the engine removes it.
                card->SetName("");
                lp::Destroy(card);
            }
        // Rows of one profession that stand together share an item, so it is looked up once per
        // run of equal names.
        if (row.profession_icon_name != previous && _professionContent)
            if (lp::GameObject* item = _professionContent->Find(row.profession_icon_name))
                if (lp::GameObject* selected = item->Find("Selected")) selected->SetActive(false);
        previous = row.profession_icon_name;
    }
}

// Cards appear in catalogue order. The choice is stored from the first matching row, so a faculty
// without rows leaves the remembered profession unchanged.
void EPSelectProfession::SelectSortCreateElement() {
    if (!_euiSelectedProf) return;
    bool first = true;
    for (const auto& [id, row] : EducationDirectory::Instance().EducationData) {
        if (row.efaculty_id != _euiSelectedProf->EFacultyId) continue;
        if (first) PlayerPrefsSafe::SetString(kProfessionKey, row.profession_icon_name);
        first = false;
        RenderFaculty(row);
    }
}

void EPSelectProfession::RenderFaculty(const ResponseEductionModel::Data& row) {
    if (!_facultyTemplate || !_companyContent) return;
    EductionTemplate* card =
        _facultyTemplate(_companyContent.get(), "Education_" + std::to_string(row.eprogram_id));
    if (card == nullptr) return;
    card->ChangesProgramId(row.eprogram_id);
    SetPicture(card->FacultyIconImage, PATH_PROJECT_E_ICON + row.etype_icon_name);
    if (card->FacultyName) card->FacultyName->SetText(GetFacultyName(row));
    if (card->TitleLocalizeStringEvent)
        card->TitleLocalizeStringEvent->SetEntry(GetLocalization::PATH_LOC_E_TABLE, row.etype_icon_name);
    // Set again for each card, but the rows drawn together share one efaculty_id, so they name the
    // same faculty.
    if (_nameSelectProfession)
        GetLocalization::AddFacultyLocalization(*_nameSelectProfession, row.efaculty_acronym,
                                                row.efaculty_name_en, row.efaculty_name_ru,
                                                row.efaculty_name_pt, GetLocalization::PATH_LOC_E_TABLE);
    auto& cost = card->AssetsActive;
    if (cost.MoneyImage) cost.MoneyImage->SetSprite(GetSprite(row.money));
    if (cost.MoneyValue) cost.MoneyValue->SetText(Number(row.money) + LocalizationConst::LocMinTime());
    if (cost.FreeTimeImage) cost.FreeTimeImage->SetSprite(GetSprite(row.free_time));
    if (cost.FreeTimeValue) cost.FreeTimeValue->SetText(Number(row.free_time));
    if (cost.HealthImage) cost.HealthImage->SetSprite(GetSprite(row.health));
    if (cost.HealthValue) cost.HealthValue->SetText(Number(row.health) + LocalizationConst::LocMinTime());
    if (cost.IQValue)
        cost.IQValue->SetText(ExtensionChangesCurrencyInLocalizationText::LocAddAcronym(row.iq));
    // The full study time is a starting value. UpdateTemplate below keeps it for a program not
    // started, clears it for a finished one, or starts the countdown that writes to this label.
    if (card->TimerText) card->TimerText->SetText(ConvertTime::Convert(row.study_time * 60));

    // Buttons.
    if (card->EButtonStartLearn) {
        // Must be set before subscribing, because SubscriptionStartLearnButton adds no listener
        // without it.
        card->EButtonStartLearn->_ui = card;
        card->EButtonStartLearn->SubscriptionStartLearnButton();
    }
    // The listeners outlive this call while row is only a reference into the catalogue, so they
    // keep a copy of the id.
    const int id = row.eprogram_id;
    lp::Ref<EPSelectProfession> self = this;
    if (card->SpeedUpButton)
        card->SpeedUpButton->onClick.AddListener([self, id] {
            if (!self) return;
            // A refusal redraws at once, so the card drops a speed-up it can no longer use. After
            // an accepted click the redraw comes from the reward callback instead.
            if (!EAdsCallToServer::ClickToRewardedVideo(id, self.get())) self->SelectProfession(false);
        });
    lp::Ref<CancelButtonEducation> cancel = _cancelButtonEducation;
    if (card->CanselLearnButton)
        card->CanselLearnButton->onClick.AddListener([self, cancel, id] {
            if (cancel && self) cancel->OpenConfirmCancelLearn(id, self.get());
        });

    // Activated while DynamicUpdateTemplate is still empty, so an OnEnable caused by this line
    // does nothing. The first real draw is the explicit UpdateTemplate call below, once the card
    // is complete.
    card->gameObject()->SetActive(true);
    card->DynamicUpdateTemplate = std::make_shared<::DynamicUpdateTemplate>(
        row, card->gameObject()->GetComponent<EducationTemplateModel>());
    card->DynamicUpdateTemplate->UpdateTemplate(*card);
}

// Any language other than "ru" and "pt", an empty setting included, gets the English name.
std::string EPSelectProfession::GetFacultyName(const ResponseEductionModel::Data& row) const {
    if (_langPlayer == "ru") return row.efaculty_name_ru;
    if (_langPlayer == "pt") return row.efaculty_name_pt;
    return row.efaculty_name_en;
}

std::string EPSelectProfession::GetSprite(double value) const {
    EducationLogic* logic = EducationLogic::Instance();
    if (logic == nullptr) return "";
    // Zero counts as favourable: 0 and 15 get the green picture, -15 the red one.
    return value >= 0 ? logic->GreenRect : logic->RedRect;
}

// Refreshes a card that is shown again, so changes of level or training made while it was hidden
// appear. A card still being built has no template yet and is skipped.
void EductionTemplate::OnEnable() {
    if (DynamicUpdateTemplate) DynamicUpdateTemplate->UpdateTemplate(*this);
}
