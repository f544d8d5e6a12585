/*
 * Builds the column of professions once and keeps its locks in step with the player's level.
 * FixedUpdate polls the catalogue, calls CreateSelectedBlock when rows first appear, and later
 * calls UpdateRenderBlock whenever the level differs from the one last drawn. Items are found
 * again by their object name, so those names link this class with EPSelectProfession.
 */
#include "career/EPRenderProfessionBlock.h"

#include <algorithm>
#include <climits>

#include "career/EPSelectProfession.h"
#include "career/EducationCards.h"
#include "career/EducationLogic.h"
#include "career/EducationUtil.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/services/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Resources.h"
#include "player/EducationDirectory.h"
#include "player/PlayerAssetManagement.h"

void EPRenderProfessionBlock::Start() {
    // The surviving countdown redraws the locks of this scene's column after a completion.
    if (EducationLogic* logic = EducationLogic::Instance()) logic->_epRenderProfessionBlock = this;
}

void EPRenderProfessionBlock::FixedUpdate() {
    // Polled because the catalogue may arrive after this screen has started. The flag is not
    // lowered again here.
    if (!EducationDirectory::Instance().EducationData.Empty()) _isLoadEProgram = true;
    const int level = PlayerAssetManagement::Instance().PlayerLevel;
    if (_isLoadEProgram && !_isProfessionData) {
        // Set before building, so the column is built once even if no item comes out of it. The
        // level is noted at the same time, so the next step does not redraw for nothing.
        _isProfessionData = true;
        _levelPlayer = level;
        CreateSelectedBlock();
    } else if (_isProfessionData && level != _levelPlayer) {
        lp::Log::Info("Invoke_EPRenderProfessionBlock: localPlayerLevel: " + std::to_string(_levelPlayer) +
                      " . playerLevel: " + std::to_string(level));
        _levelPlayer = level;
        UpdateRenderBlock();
    }
}

void EPRenderProfessionBlock::CreateSelectedBlock() {
    EUISelectedProf* first = nullptr;
    for (const auto* row : EducationUtil::GetSortFacultyList()) {
        EUISelectedProf* item = RenderProfession(*row);
        // Remembers the first item that was really made, as RenderProfession returns null without
        // a container or template.
        if (first == nullptr) first = item;
    }
    if (first != nullptr)
        if (auto* select = first->gameObject()->GetComponent<EPSelectProfession>())
            select->SelectProfession(true);
}

EUISelectedProf* EPRenderProfessionBlock::RenderProfession(const ResponseEductionModel::Data& row) {
    if (!_eductionContent || !_professionTemplate) return nullptr;
    if (lp::GameObject* old = _eductionContent->Find(row.profession_icon_name)) {
        // Destruction may not take effect at once. Without its name the old item cannot be found
        // by later lookups in place of the new one.
        old->SetName("");
        lp::Destroy(old);
    }
    EUISelectedProf* item = _professionTemplate(_eductionContent.get(), row.profession_icon_name);
    if (item == nullptr) return nullptr;
    // Despite the method's name the faculty id is passed, and EPSelectProfession picks its cards
    // by faculty.
    item->ChangesEProgramId(row.efaculty_id);
    const std::string path = PATH_PROJECT_PROFESSION_ICON + row.profession_icon_name + "/" +
                             PlayerPrefsSafe::GetString("CharacterImageName") + "_icon";
    // When the character has no picture for this profession, the template's own picture stays.
    if (item->Avatar && lp::Resources::SpriteExists(path)) item->Avatar->SetSprite(path);
    if (lp::GameObject* lock = item->gameObject()->Find("CloseBg"))
        lock->SetActive(PlayerAssetManagement::Instance().PlayerLevel < row.opens_character_level_id);
    item->gameObject()->SetActive(true);
    return item;
}

// Redraws the locks without rebuilding the items. The lookup uses profession_acronym while
// RenderProfession names items by profession_icon_name, so it relies on both fields holding the
// same text; an item that is not found is logged and skipped.
void EPRenderProfessionBlock::UpdateRenderBlock() {
    if (!_eductionContent) return;
    const auto& catalogue = EducationDirectory::Instance().EducationData;
    const int level = PlayerAssetManagement::Instance().PlayerLevel;
    std::string previous;
    for (const auto& [id, row] : catalogue) {
        // Skips neighbouring rows of the same profession. If its rows are not adjacent the work is
        // merely repeated with the same result.
        if (row.profession_acronym == previous) continue;
        previous = row.profession_acronym;
        // A profession opens with its easiest program. For opening levels 5, 2 and 8 the lowest is
        // 2, so a level 1 player sees the lock and a level 2 player does not.
        int lowest = INT_MAX;
        for (const auto& [otherId, other] : catalogue)
            if (other.profession_acronym == row.profession_acronym)
                lowest = std::min(lowest, other.opens_character_level_id);
        lp::GameObject* item = _eductionContent->Find(row.profession_acronym);
        lp::GameObject* lock = item ? item->Find("CloseBg") : nullptr;
        if (lock == nullptr) {
            lp::Log::Error("Не найден компонент в образовании! " + row.profession_acronym);
            continue;
        }
        lock->SetActive(level < lowest);
    }
    // The items compare themselves with the remembered profession, so just the matching one
    // rebuilds its cards, and their level lines and buttons follow the new level.
    for (auto* select : _eductionContent->GetComponentsInChildren<EPSelectProfession>(true))
        select->CheckSelectedElement();
}
