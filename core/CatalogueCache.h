#pragma once

#include "core/ChangesFileUtil.h"
#include "core/JsonHelper.h"
#include "platform/services/Assets.h"
#include "platform/services/IFiles.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "platform/time/Task.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// One catalogue's cache file in the data folder and its built-in copy in the assets folder.
struct CacheFile {
    std::string path;
    std::string builtIn;
};

// The cache files of the catalogues, each with the built-in copy that stands in for it (the
// stand-in server seeds its catalogues from the same files).
namespace CacheFiles {
inline const CacheFile Education{"/MockEducation.dat", "data/Education.json"};
inline const CacheFile FactoryQualifications{"/MockFactoryQualificationsData.dat",
                                             "data/FactoryQualifications.json"};
inline const CacheFile FactoryQualificationsExperience{"/MockFactoryQualificationsExperienceData.dat",
                                                       "data/FactoryQualificationsExperience.json"};
inline const CacheFile Vacancies{"/MockVacanciesData.dat", "data/Vacancies.json"};
inline const CacheFile Property{"/MockProperty.dat", "data/Property.json"};
inline const CacheFile MasterClassCharacter2{"/MkMClassCharacterId2.dat",
                                             "data/MasterClassesCharacter2.json"};
inline const CacheFile MasterClassCharacter3{"/MkMClassCharacterId3.dat",
                                             "data/MasterClassesCharacter3.json"};
inline const CacheFile MasterClassCharacter4{"/MkMClassCharacterId4.dat",
                                             "data/MasterClassesCharacter4.json"};
inline const CacheFile SkillCharacter2{"/MockSkillCharacterId2.dat", "data/SkillsCharacter2.json"};
inline const CacheFile SkillCharacter3{"/MockSkillCharacterId3.dat", "data/SkillsCharacter3.json"};
inline const CacheFile SkillCharacter4{"/MockSkillCharacterId4.dat", "data/SkillsCharacter4.json"};
inline const CacheFile AllAchievements{"/MockAllAchievements.dat", "data/Achievements.json"};
inline const CacheFile ACountStages{"/ACountStagesData.dat", "data/ACountStages.json"};
inline const CacheFile Quests{"/MockQuests.dat", "data/Quests.json"};
inline const CacheFile QuestsReward{"/MockQuestsReward.dat", "data/QuestRewards.json"};
inline const CacheFile QuestType{"/QuestType.dat", "data/QuestTypes.json"};
inline const CacheFile RatingData{"/MockRatingData.dat", "data/RatingData.json"};
inline const CacheFile CharacterLevel{"/MockCharacterLevel.dat", "data/CharacterLevels.json"};
inline const CacheFile ButtonsStatuses{"/MockButtonsStatuses.dat", "data/ButtonsStatuses.json"};

// The master-class and lifestyle files of one character (2, 3 or 4); none for another id.
inline const CacheFile* MasterClassOfCharacter(int characterId) {
    switch (characterId) {
        case 2:
            return &MasterClassCharacter2;
        case 3:
            return &MasterClassCharacter3;
        case 4:
            return &MasterClassCharacter4;
        default:
            return nullptr;
    }
}
inline const CacheFile* SkillOfCharacter(int characterId) {
    switch (characterId) {
        case 2:
            return &SkillCharacter2;
        case 3:
            return &SkillCharacter3;
        case 4:
            return &SkillCharacter4;
        default:
            return nullptr;
    }
}
}  // namespace CacheFiles

// The catalogue loader: the rows of a good server answer (written to the cache file), else the
// cache file, else the built-in copy (which then becomes the cache file). A cache file that does
// not hold an Items wrapper counts as missing, so a damaged file never hides the built-in copy.
class CatalogueCache {
 public:
    // The rows of the cache file, else of the built-in copy; empty when neither can be read.
    template <lp::JsonRecordType T>
    static std::vector<T> Read(const CacheFile& file) {
        const bool hadCacheFile = lp::Services::Files().Exists(lp::Services::Files().DataPath() + file.path);
        std::optional<std::string> text = ChangesFileUtil::GetFile(file.path, file.builtIn);
        if (hadCacheFile) {
            if (text) {
                if (auto rows = JsonHelper::TryFromJson<T>(*text, true)) return std::move(*rows);
                lp::Log::Error("CatalogueCache: " + file.path + " is damaged; using the built-in copy");
            }
            // A cache file that cannot be read (GetFile has said so) must not hide the built-in
            // copy either.
            text = ChangesFileUtil::RestoreFromBuiltIn(file.path, file.builtIn);
        }
        if (!text) return {};
        if (auto rows = JsonHelper::TryFromJson<T>(*text, true)) return std::move(*rows);
        lp::Log::Error("CatalogueCache: built-in copy " + file.builtIn + " is not an Items list");
        return {};
    }

    template <lp::JsonRecordType T>
    static void Write(const CacheFile& file, const std::vector<T>& rows) {
        ChangesFileUtil::SetFile(file.path, JsonHelper::ToJson(rows));
    }

    // Fills a feature's directory from a catalogue answer (a record with "status" and a "data"
    // array): a good answer (status 1, rows present) fills it and rewrites the cache file; no
    // answer, another status, no rows or an error while filling fall back to Read. Returns whether
    // the server's rows were used.
    template <class Answer, class Fill>
    static bool Apply(const CacheFile& file, const std::optional<Answer>& answer, Fill&& fill) {
        using Row = typename decltype(std::declval<Answer>().data)::value_type;
        if (answer && answer->status == 1 && !answer->data.empty()) {
            try {
                fill(answer->data);
                Write(file, answer->data);
                return true;
            } catch (const std::exception& error) {
                lp::Log::Error("CatalogueCache: server rows for " + file.path + " not used: " + error.what());
            }
        }
        try {
            fill(Read<Row>(file));
        } catch (const std::exception& error) {
            lp::Log::Error("CatalogueCache: cached rows for " + file.path + " not used: " + error.what());
        }
        return false;
    }

    // The whole loader: awaits the catalogue's request (lenient, or strict: a raised failure
    // counts as no answer) and then applies its answer as above.
    template <class Result, class Fill>
    static lp::Task<bool> Load(CacheFile file, lp::Task<Result> request, Fill fill) {
        std::optional<typename AnswerOf<Result>::type> answer;
        try {
            answer = co_await std::move(request);
        } catch (const std::exception& error) {
            lp::Log::Error("CatalogueCache: request for " + file.path + " failed: " + error.what());
        }
        co_return Apply(file, answer, fill);
    }

    // A table delivered only as a built-in copy holding a bare JSON array; empty, with one log
    // line, when it cannot be read.
    template <lp::JsonRecordType T>
    static std::vector<T> ReadBuiltInArray(const std::string& builtIn) {
        const auto text = lp::Assets::ReadText(builtIn);
        if (!text) return {};
        if (auto rows = JsonHelper::TryFromJson<T>(JsonHelper::FixJson(*text), true)) return std::move(*rows);
        lp::Log::Error("CatalogueCache: built-in table " + builtIn + " is not a JSON array");
        return {};
    }

 private:
    template <class T>
    struct AnswerOf {
        using type = T;
    };
    template <class T>
    struct AnswerOf<std::optional<T>> {
        using type = T;
    };
};
