/*
 * Polls the popup and fills it on the first step that finds it open. Two lookups feed it: the
 * vacancy by its id, then a catalogue program by the vacancy's faculty. TMPVacancyId must be set
 * before the popup opens, since a later change is not picked up until it has closed and opened
 * again.
 */
#include "career/RenderEducationData.h"

#include "career/GoToEducationPanelConfirmModal.h"
#include "core/OpenPopupAnimation.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/services/Log.h"
#include "platform/ui/Resources.h"
#include "player/EducationDirectory.h"
#include "player/Player.h"
#include "player/VacanciesDictionary.h"

void RenderEducationData::FixedUpdate() {
    const bool open = _goToNoEducationConfirmModal && _goToNoEducationConfirmModal->IsOpenInfo();
    if (!open) {
        _isRender = false;
        return;
    }
    if (_isRender) return;
    // Set before Render and whatever it returns, so a failed lookup is logged once per opening and
    // not on every step.
    _isRender = true;
    Render();
}

bool RenderEducationData::Render() {
    const int vacancyId = Player::Instance().TMPVacancyId;
    const auto* vacancy = VacanciesDictionary::Instance().VacanciesData.Find(vacancyId);
    if (vacancy == nullptr) {
        lp::Log::Error("RenderEducationData: no vacancy " + std::to_string(vacancyId));
        return false;
    }
    const ResponseEductionModel::Data* found = nullptr;
    // Programs may share a faculty; the first one in table order gives the icon and the name.
    for (const auto& [id, row] : EducationDirectory::Instance().EducationData)
        if (row.efaculty_id == vacancy->efaculty_id) {
            found = &row;
            break;
        }
    if (found == nullptr) {
        lp::Log::Error("RenderEducationData: no program of faculty " + std::to_string(vacancy->efaculty_id));
        return false;
    }
    const std::string picture = PATH_PROJECT_PROFESSION_ICON + found->profession_icon_name + "/" +
                                PlayerPrefsSafe::GetString("CharacterImageName") + "_icon";
    // Without a matching sprite the image keeps what it showed before.
    if (_facultyIconImage && lp::Resources::SpriteExists(picture)) _facultyIconImage->SetSprite(picture);
    const std::string language = PlayerPrefsSafe::GetString("Language");
    // Any language other than ru and pt, an unset one included, gets the English name.
    if (_facultyNameBlock)
        _facultyNameBlock->SetText(language == "ru"   ? found->profession_name_ru
                                   : language == "pt" ? found->profession_name_pt
                                                      : found->profession_name_en);
    if (_goToEducationPanel) _goToEducationPanel->ChangesEFacultyID(vacancy->profession_icon_name);
    return true;
}
