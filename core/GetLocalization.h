#pragma once

#include <string>

class LocalizeStringEvent;

// Catalogue texts put into a string table at run time, so a bound text can follow the language.
class GetLocalization {
 public:
    static inline const std::string PATH_LOC_E_TABLE = "EducationPanel";
    static inline const std::string VACANCY_TABLE = "EducationPanel";

    // One language's part of a string table.
    struct StringTable {
        std::string table;
        std::string locale;
        void AddEntry(const std::string& key, const std::string& text) const;
    };

    // Binds the text to the entry keyFacultyAcronym, first adding the entry with the three texts
    // when the table lacks it; an entry once added keeps its texts.
    static void AddFacultyLocalization(LocalizeStringEvent& localizeStringEvent,
                                       const std::string& keyFacultyAcronym, const std::string& en,
                                       const std::string& ru, const std::string& pt,
                                       const std::string& pathLocTable);
    static bool EducationTableCheckGetLoc(const std::string& acronymName, const std::string& pathLocTable);
    static std::string AddIndificatior(const std::string& codeId) { return codeId; }
    static StringTable GetTables(const std::string& pathTable, const std::string& localIndificator) {
        return {pathTable, localIndificator};
    }
};
