/*
 * Answers questions about the catalogue and the player's programs without changing either. The
 * rows it returns are pointers into the directory's catalogue, so they must not be kept across a
 * reload. A missing player table counts as no programs taken.
 */
#include "career/EducationUtil.h"

#include <algorithm>
#include <set>
#include <string>

#include "player/EducationDirectory.h"
#include "player/PlayerAssetManagement.h"

namespace {

bool HasRecord(int eprogramId) {
    const auto& table = EducationDirectory::Instance().UserEducationData;
    // True for running and ended programs alike: a record of either kind means the program was
    // taken.
    return table && table->Contains(eprogramId);
}

}  // namespace

bool EducationUtil::CheckLearnEducation() {
    const auto& table = EducationDirectory::Instance().UserEducationData;
    if (!table) return false;
    for (const auto& [id, record] : *table)
        if (!record.is_training_end()) return true;
    return false;
}

std::vector<const ResponseEductionModel::Data*> EducationUtil::GetSortFacultyList() {
    std::vector<const ResponseEductionModel::Data*> rows;
    std::set<std::string> seen;
    // Keeps the first catalogue row of each profession_icon_name; that row's level alone decides
    // the profession's place. The stable sort leaves equal levels in catalogue order.
    for (const auto& [id, row] : EducationDirectory::Instance().EducationData)
        if (seen.insert(row.profession_icon_name).second) rows.push_back(&row);
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
        return a->opens_character_level_id < b->opens_character_level_id;
    });
    return rows;
}

namespace {

// The first faculty of the sorted list that is not taken yet; 1 when all are.
int FirstFacultyNotTaken(const std::vector<const ResponseEductionModel::Data*>& faculties,
                         const std::vector<int>& taken) {
    for (const auto* row : faculties)
        if (std::find(taken.begin(), taken.end(), row->efaculty_id) == taken.end()) return row->efaculty_id;
    return 1;
}

}  // namespace

int EducationUtil::GetFacultyId(const std::vector<int>& taken) {
    return FirstFacultyNotTaken(GetSortFacultyList(), taken);
}

// Drops the programs already taken, orders the rest by level and regroups them by faculty. The
// level picks a first choice, then the IQ may replace it.
const ResponseEductionModel::Data* EducationUtil::OpenNotLearningEducation() {
    std::vector<const ResponseEductionModel::Data*> candidates;
    for (const auto& [id, row] : EducationDirectory::Instance().EducationData)
        if (!HasRecord(row.eprogram_id)) candidates.push_back(&row);
    if (candidates.empty()) return nullptr;
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto* a, const auto* b) {
        return a->opens_character_level_id < b->opens_character_level_id;
    });
    std::vector<const ResponseEductionModel::Data*> grouped;
    std::vector<int> taken;
    // The catalogue does not change within the call: its sorted faculties are made once.
    const auto faculties = GetSortFacultyList();
    for (std::size_t step = 0; step < faculties.size(); ++step) {
        const int faculty = FirstFacultyNotTaken(faculties, taken);
        taken.push_back(faculty);
        for (const auto* row : candidates)
            if (row->efaculty_id == faculty) grouped.push_back(row);
    }
    // Candidates are not empty at this point, so after this fallback front() is valid.
    if (grouped.empty()) grouped = candidates;
    const auto& assets = PlayerAssetManagement::Instance();
    // Stands when every program is above the player's level, so something is still suggested.
    const ResponseEductionModel::Data* choice = grouped.front();
    for (const auto* row : grouped)
        if (row->opens_character_level_id <= assets.PlayerLevel) {
            choice = row;
            break;
        }
    // With level 3 and IQ 20, rows of level 1 with iq 50 and level 2 with iq 10 first give the
    // former, then switch to the latter. If no row fits, the first choice stays.
    if (choice->iq > assets.PlayerIQ()) {
        for (const auto* row : grouped) {
            if (row->opens_character_level_id > assets.PlayerLevel) break;
            if (row->iq <= assets.PlayerIQ()) {
                choice = row;
                break;
            }
        }
    }
    return choice;
}

int EducationUtil::CountOpenPrograms() {
    const int level = PlayerAssetManagement::Instance().PlayerLevel;
    int count = 0;
    for (const auto& [id, row] : EducationDirectory::Instance().EducationData)
        if (!HasRecord(row.eprogram_id) && row.opens_character_level_id <= level) ++count;
    return count;
}
