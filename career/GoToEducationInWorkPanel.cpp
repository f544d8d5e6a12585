/*
 * Selects a profession item by name at once, then lights a guidance arrow on one of that
 * profession's program cards a second later. The selection's result goes straight back to the
 * caller, while the arrow runs as a routine on the shared host. That routine joins the catalogue
 * and the player's records from EducationDirectory with cards looked up by object name.
 */
#include "career/GoToEducationInWorkPanel.h"

#include <algorithm>
#include <vector>

#include "career/EPSelectProfession.h"
#include "core/StartCoroutinesConst.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "platform/services/Strings.h"
#include "platform/time/Awaitables.h"
#include "player/EducationDirectory.h"

namespace {

// A program without a record counts as not ended, and so does any program while the record table
// is absent.
bool NotEnded(int programId) {
    const auto& table = EducationDirectory::Instance().UserEducationData;
    const auto* record = table ? table->Find(programId) : nullptr;
    return record == nullptr || !record->is_training_end();
}

}  // namespace

bool GoToEducationInWorkPanel::SelectedOpenElement(const std::string& findAcronym, bool isOpenFaculty) {
    lp::GameObject* item = _positionContent ? _positionContent->Find(findAcronym) : nullptr;
    auto* select = item ? item->GetComponent<EPSelectProfession>() : nullptr;
    if (select == nullptr) {
        lp::Log::Error("GoToEducationInWorkPanel: no profession item " + findAcronym);
        return false;
    }
    select->SelectProfession(false);
    if (isOpenFaculty)
        if (StartCoroutinesConst* host = StartCoroutinesConst::Instance())
            host->StartRoutine(ShowHelpArrow(findAcronym));
    return true;
}

lp::Routine GoToEducationInWorkPanel::ShowHelpArrow(std::string findAcronym) {
    // Runs on the shared host: this panel may be gone when it wakes.
    lp::Ref<GoToEducationInWorkPanel> self = this;
    co_await lp::WaitForSeconds(1.0);
    const std::string name(lp::Trim(findAcronym));
    // Holds pointers into the directory's table; they are last used before the next wait, so a
    // reload during that wait cannot leave them dangling here.
    std::vector<const ResponseEductionModel::Data*> rows;
    for (const auto& [id, row] : EducationDirectory::Instance().EducationData)
        if (row.profession_acronym == name) rows.push_back(&row);
    lp::Log::Info("FindName: " + name + " countFound: " + std::to_string(rows.size()));
    // With stages 3, 1 and 2 and stage 1 ended, the sorted walk passes 1 and stops at 2.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto* a, const auto* b) { return a->etype_id < b->etype_id; });
    lp::Ref<lp::GameObject> arrow;
    if (self && self->_selectedContent)
        for (const auto* row : rows) {
            lp::GameObject* card =
                self->_selectedContent->Find("Education_" + std::to_string(row->eprogram_id));
            // A stage without a card is passed over like an ended one, so the arrow can land on a
            // later stage.
            if (card == nullptr || !NotEnded(row->eprogram_id)) continue;
            arrow = card->Find("Helpbtn/IndexArrowImageBlock");
            break;
        }
    if (!arrow) {
        lp::Log::Error("IndexArrowImageBlock not find");
        co_return;
    }
    arrow->SetActive(true);
    co_await lp::WaitForSeconds(3.0);
    // Tested again because the card can be destroyed during the three seconds.
    if (arrow) arrow->SetActive(false);
}
