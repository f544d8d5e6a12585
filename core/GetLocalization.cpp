/*
 * Puts catalogue texts into a string table for three languages and binds a UI text to the
 * resulting entry. The localization service holds the entries; the table objects here carry just a
 * table name and a locale.
 */
#include "core/GetLocalization.h"

#include "core/Language.h"
#include "core/LocalizeStringEvent.h"
#include "platform/services/Localization.h"
#include "platform/services/Services.h"

void GetLocalization::StringTable::AddEntry(const std::string& key, const std::string& text) const {
    lp::Services::Localization().AddEntry(table, key, locale, text);
}

// Asks by table and key alone, without a locale, so the three languages are treated as one unit: a
// key found here gets none of its texts added.
bool GetLocalization::EducationTableCheckGetLoc(const std::string& acronymName,
                                                const std::string& pathLocTable) {
    return lp::Services::Localization().HasEntry(pathLocTable, acronymName);
}

void GetLocalization::AddFacultyLocalization(LocalizeStringEvent& localizeStringEvent,
                                             const std::string& keyFacultyAcronym, const std::string& en,
                                             const std::string& ru, const std::string& pt,
                                             const std::string& pathLocTable) {
    if (EducationTableCheckGetLoc(keyFacultyAcronym, pathLocTable)) {
        localizeStringEvent.SetEntry(PATH_LOC_E_TABLE, keyFacultyAcronym);
        return;
    }
    const StringTable enTable = GetTables(pathLocTable, AddIndificatior(Language::EN_ACRONYM));
    const StringTable ruTable = GetTables(pathLocTable, AddIndificatior(Language::RU_ACRONYM));
    const StringTable ptTable = GetTables(pathLocTable, AddIndificatior(Language::PT_ACRONYM));
    ruTable.AddEntry(keyFacultyAcronym, ru);
    enTable.AddEntry(keyFacultyAcronym, en);
    ptTable.AddEntry(keyFacultyAcronym, pt);
    // Bound after all three texts are in, so the entry already exists when the bound text looks it
    // up.
    localizeStringEvent.SetEntry(pathLocTable, keyFacultyAcronym);
}
