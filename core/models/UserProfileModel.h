/*
 * Nests the parts of one profile under a single optional data block: the personal fields, the
 * lifestyle rows, the achievements and the awards. Both the block and the personal fields inside
 * it are optional, so a reader has to test the two levels in turn before using a nickname or a
 * level. The lists need no such test, since an empty vector simply has no rows.
 */
#pragma once
// A player's public profile, as "getUserProfile" answers it.

#include <optional>
#include <string>
#include <vector>

#include "core/models/AchievementsModel.h"
#include "platform/services/JsonRecord.h"

struct UserProfileModel {
    struct Profile {
        // The answer also carries "assets", an array of undeclared rows that nothing reads.
        std::string nickname;
        int money = 0;
        int character_level = 0;
        std::string appearance_acronym;
        std::string appearance_icon_name;
        std::string appearance_image_name;
        std::string profession_acronym;
        std::string profession_icon_name;
        std::string country_name_en;
        std::string country_name_ru;
        std::string country_name_pt;
        std::string city;
        std::string country_icon_name;
        std::string last_visit;
        int game_minutes = 0;
        int total_experience = 0;

        LP_JSON_RECORD(UserProfileModel::Profile, nickname, money, character_level, appearance_acronym,
                       appearance_icon_name, appearance_image_name, profession_acronym, profession_icon_name,
                       country_name_en, country_name_ru, country_name_pt, city, country_icon_name, last_visit,
                       game_minutes, total_experience)
    };

    // Close to the row of UserLifestyleModel but a separate type: it has lifestyle_acronym and no
    // uid, so the two can't be assigned to each other.
    struct Lifestyle {
        int lifestyle_id = 0;
        std::string lifestyle_acronym;
        int category_id = 0;
        float free_time = 0.0f;
        int money = 0;
        float health = 0.0f;
        int property_is_needed = 0;
        int active = 0;
        std::string icon_name;

        LP_JSON_RECORD(UserProfileModel::Lifestyle, lifestyle_id, lifestyle_acronym, category_id, free_time,
                       money, health, property_is_needed, active, icon_name)
    };

    struct Awards {
        int id = 0;

        LP_JSON_RECORD(UserProfileModel::Awards, id)
    };

    struct Data {
        // Empty is different from a Profile full of defaults, where money and level would read as
        // 0.
        std::optional<Profile> profile;
        std::vector<Lifestyle> lifestyle;
        // Shares the achievement row type, so a change to AchievementsModel::Data also changes
        // this answer.
        std::vector<AchievementsModel::Data> achievements;
        std::vector<Awards> awards;

        LP_JSON_RECORD(UserProfileModel::Data, profile, lifestyle, achievements, awards)
    };

    int status = 0;
    std::optional<Data> data;

    LP_JSON_RECORD(UserProfileModel, status, data)
};
