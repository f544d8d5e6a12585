/*
 * Builds the profession tiles from the vacancy table, with professions that are learned or need no
 * education first and the others after them. FixedUpdate waits until the table has rows and draws
 * once; from then on each enabling redraws, which picks up education finished meanwhile.
 * ProfessionOrder also writes isEndEducation into the shared table, so calling it is not a pure
 * read.
 */
#include "career/VPRenderProfessionBlock.h"

#include <algorithm>

#include "career/JobPanelKit.h"
#include "career/VPSelectProfession.h"
#include "core/LocalizeStringEvent.h"
#include "platform/scene/Objects.h"
#include "platform/ui/Image.h"
#include "player/VacanciesDictionary.h"

void VPRenderProfessionBlock::OnEnable() {
    // Before the first draw the table may still be empty, so that draw is left to FixedUpdate.
    if (!_isFirstOpen) RenderProfessions();
}

void VPRenderProfessionBlock::FixedUpdate() {
    if (!_isTableSeen && !VacanciesDictionary::Instance().VacanciesData.Empty()) _isTableSeen = true;
    if (!_isTableSeen || _isRendered) return;
    _isRendered = true;
    _isFirstOpen = false;
    RenderProfessions();
}

std::vector<ResponseVacanciesDataModel::Data> VPRenderProfessionBlock::ProfessionOrder() {
    auto& table = VacanciesDictionary::Instance().VacanciesData;
    std::vector<ResponseVacanciesDataModel::Data> listed;
    // A run of vacancies of one profession stands for the profession once.
    std::string previous;
    bool first = true;
    // The reference is not const because the flag is written to the table row itself, for the
    // first vacancy of each run. Only neighbours are compared: A, A, B, A with both learned lists
    // A, B, A.
    for (auto& [id, vacancy] : table) {
        if (!first && vacancy.profession_acronym == previous) continue;
        first = false;
        previous = vacancy.profession_acronym;
        vacancy.isEndEducation =
            vacancy.efaculty_id == 0 || jobkit::HasFinishedProfession(vacancy.profession_acronym);
        if (vacancy.isEndEducation) listed.push_back(vacancy);
    }
    previous.clear();
    first = true;
    for (const auto& [id, vacancy] : table) {
        if (!first && vacancy.profession_acronym == previous) continue;
        first = false;
        previous = vacancy.profession_acronym;
        // Unlike the first pass, this one checks the whole list, so it adds a profession at most
        // once.
        const bool shown = std::any_of(listed.begin(), listed.end(), [&](const auto& taken) {
            return taken.profession_acronym == vacancy.profession_acronym;
        });
        if (!shown) listed.push_back(vacancy);
    }
    return listed;
}

void VPRenderProfessionBlock::RenderProfessions() {
    lp::GameObject* parent = _professionContent.get();
    if (parent == nullptr || !_professionTemplate) return;
    // Every tile is made anew, in list order (a later tile of a listed profession replaces its
    // earlier one).
    for (lp::GameObject* old : parent->children()) lp::Destroy(old);
    for (const auto& vacancy : ProfessionOrder()) {
        // Tiles are named by acronym, so the name finds an earlier tile: the list A, B, A ends as
        // the tiles B, A.
        if (lp::GameObject* old = parent->Find(vacancy.profession_acronym)) lp::Destroy(old);
        VPSelectProfession* tile = _professionTemplate(parent, vacancy.profession_acronym);
        if (tile == nullptr) continue;
        lp::GameObject* object = tile->gameObject();
        if (auto* icon = object->Find("Avatar/PlayerIcon"))
            jobkit::ShowPicture(icon->GetComponent<lp::Image>(),
                                jobkit::ProfessionIcon(vacancy.profession_icon_name));
        if (auto* name = object->Find("Selected/ProfName"))
            if (auto* localized = name->GetComponent<LocalizeStringEvent>())
                localized->SetEntry(jobkit::kTable, vacancy.profession_acronym);
        // The lock follows the one vacancy that stands for the profession, not all of its
        // vacancies.
        if (auto* lock = object->Find("CloseBg")) lock->SetActive(!jobkit::IsVacancyOpen(vacancy));
        object->SetActive(true);
    }
}
