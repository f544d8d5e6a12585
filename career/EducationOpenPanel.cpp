/*
 * Each time the panel is enabled, a routine on the shared coroutine host waits, picks a profession
 * name and passes it to the selector. The name is worked out after the wait, from the data as it
 * stands then.
 */
#include "career/EducationOpenPanel.h"

#include "career/EducationUtil.h"
#include "career/GoToEducationInWorkPanel.h"
#include "core/StartCoroutinesConst.h"
#include "platform/services/Log.h"
#include "platform/time/Awaitables.h"
#include "player/EducationDirectory.h"

void EducationOpenPanel::OnEnable() {
    if (StartCoroutinesConst* host = StartCoroutinesConst::Instance()) host->StartRoutine(OpenAfterPause());
}

std::string EducationOpenPanel::ProfessionToOpen() {
    const auto& directory = EducationDirectory::Instance();
    if (EducationUtil::CheckLearnEducation()) {
        // The table can be dereferenced here because CheckLearnEducation returns true only when
        // one exists. The loop has no break, so of several running programs the last in table
        // order is used.
        const UserEProgramsModel::Data* running = nullptr;
        for (const auto& [id, record] : *directory.UserEducationData)
            if (!record.is_training_end()) running = &record;
        // A running program that the catalogue lacks falls through to the suggestion.
        if (running)
            if (const auto* row = directory.EducationData.Find(running->eprogram_id))
                return row->profession_icon_name;
    }
    if (const auto* row = EducationUtil::OpenNotLearningEducation()) return row->profession_icon_name;
    // Every program taken: the first profession.
    const auto professions = EducationUtil::GetSortFacultyList();
    return professions.empty() ? "" : professions.front()->profession_icon_name;
}

lp::Routine EducationOpenPanel::OpenAfterPause() {
    // Runs on the shared host: the panel may be gone when it wakes.
    lp::Ref<GoToEducationInWorkPanel> target = _goToEducation;
    co_await lp::WaitForSeconds(0.5);
    const std::string name = ProfessionToOpen();
    if (!target || name.empty()) {
        lp::Log::Info("EducationOpenPanel: nothing to open");
        co_return;
    }
    target->SelectedOpenElement(name, false);
}
