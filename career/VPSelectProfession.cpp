/*
 * Turns a click on a profession tile into a list of company rows. The tile's object name is the
 * key throughout: it is compared with the vacancies' profession_acronym to pick rows, and with the
 * stored profession name to decide whether the tile selects itself at Start. A selection first
 * clears what any tile drew before, then lights its own mark, reads the language and draws rows
 * from the shared vacancies table through the company template.
 */
#include "career/VPSelectProfession.h"

#include "career/EducationLogic.h"
#include "career/JobPanelKit.h"
#include "core/LocalizationConst.h"
#include "core/LocalizeStringEvent.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/scene/Objects.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/PlayerConst.h"
#include "player/VacanciesDictionary.h"

namespace {

void Frame(lp::GameObject* cell, bool green) {
    EducationLogic* logic = EducationLogic::Instance();
    if (cell == nullptr || logic == nullptr) return;
    jobkit::ShowPicture(cell->GetComponent<lp::Image>(), green ? logic->GreenRect : logic->RedRect);
}

void Value(lp::GameObject* cell, const std::string& text) {
    if (cell == nullptr) return;
    if (auto* value = cell->Find("Value"))
        if (auto* label = value->GetComponent<lp::Text>()) label->SetText(text);
}

}  // namespace

// Goes through the whole table, not just this tile's vacancies, because the rows and the mark on
// screen may have been left by another tile. The row builder places a row by counting the children
// already there, so rows left over would push the new ones down.
void VPSelectProfession::ClearSelect() {
    const auto& table = VacanciesDictionary::Instance().VacanciesData;
    for (const auto& [id, vacancy] : table) {
        if (_companyContent)
            if (lp::GameObject* row = _companyContent->Find(VACANCY_PREFIX + std::to_string(id)))
                lp::Destroy(row);
        if (_professionContent)
            if (lp::GameObject* selected = _professionContent->Find(vacancy.profession_acronym + "/Selected"))
                selected->SetActive(false);
    }
}

void VPSelectProfession::Start() {
    if (gameObject()->name() == PlayerPrefsSafe::GetString(PlayerConst::PLAYER_PROFESSION_NAME))
        SelectProfession();
}

void VPSelectProfession::SelectProfession() {
    ClearSelect();
    if (lp::GameObject* selected = gameObject()->Find("Selected")) selected->SetActive(true);
    _language = PlayerPrefsSafe::GetString("Language");
    int drawn = 0;
    for (const auto& [id, vacancy] : VacanciesDictionary::Instance().VacanciesData) {
        if (vacancy.profession_acronym != gameObject()->name()) continue;
        // The last chosen tile, which selects itself when the sheet is built again.
        PlayerPrefsSafe::SetString(PlayerConst::PLAYER_PROFESSION_NAME, vacancy.profession_acronym);
        const bool isLock = !jobkit::IsVacancyOpen(vacancy);
        // The tutorial ignores isLock: its first match is drawn locked, its second open, and a
        // third ends the loop.
        if (!_isLearn) {
            RenderVacancy(vacancy, isLock);
            continue;
        }
        if (drawn >= 2) break;
        RenderVacancy(vacancy, drawn == 0);
        ++drawn;
    }
}

// Needs _language, which SelectProfession sets; while it is empty the English name is shown. The
// row stays hidden until it is filled, and its name is what ClearSelect later finds it by.
lp::GameObject* VPSelectProfession::RenderVacancy(const ResponseVacanciesDataModel::Data& vacancy,
                                                  bool isLock) {
    if (!_companyContent || !_companyTemplate) return nullptr;
    lp::GameObject* row =
        _companyTemplate(_companyContent.get(), VACANCY_PREFIX + std::to_string(vacancy.vacancy_id));
    if (row == nullptr) return nullptr;
    if (auto* icon = row->Find("BuildImage/Icon"))
        jobkit::ShowPicture(icon->GetComponent<lp::Image>(), jobkit::CompanyIcon(vacancy.bline_icon_name));
    if (auto* name = row->Find("CompanyName"))
        if (auto* text = name->GetComponent<lp::Text>())
            text->SetText(_language == "ru"   ? vacancy.company_name_ru
                          : _language == "pt" ? vacancy.company_name_pt
                                              : vacancy.company_name_en);
    if (auto* bline = row->Find("BlineName"))
        if (auto* localized = bline->GetComponent<LocalizeStringEvent>())
            localized->SetEntry(jobkit::kTable, vacancy.bline_acronym);

    // Zero counts as green. Health differs in being hidden at zero: -3 gives a red frame, 2 a
    // green one, 0 no cell.
    const int basis = jobkit::PayBasis(vacancy);
    lp::GameObject* money = row->Find("AssetsActive/Money");
    Frame(money, basis >= 0);
    Value(money, jobkit::Number(basis) + LocalizationConst::LocMinTime());
    lp::GameObject* time = row->Find("AssetsActive/Time");
    Frame(time, vacancy.free_time >= 0);
    Value(time, jobkit::Number(vacancy.free_time));
    if (lp::GameObject* live = row->Find("AssetsActive/Live")) {
        Frame(live, vacancy.health >= 0);
        live->SetActive(vacancy.health != 0);
        if (vacancy.health != 0)
            Value(live, jobkit::Number(vacancy.health) + LocalizationConst::LocMinTime());
    }
    if (auto* blocker = row->Find("BtnGetAJob/BlockBtnJOb")) blocker->SetActive(isLock);
    // Alpha hides the row but leaves it its place, so the open row still stands second, its centre
    // 170 + 320 = 490 below the top.
    if (_isLearn && isLock) {
        auto* group = row->GetComponent<lp::CanvasGroup>();
        if (group == nullptr) group = row->AddComponent<lp::CanvasGroup>();
        group->SetAlpha(0.0f);
    }
    row->SetActive(true);
    return row;
}
