/*
 * Sums up money, lifetime, professions and favourites in one record. With no rows and no data
 * member around the fields, a single macro list describes it all, and a default-made record is
 * just zeros and empty texts.
 */
#pragma once
// The summary of a finished life; a flat object without "status".

#include <string>

#include "platform/services/JsonRecord.h"

struct ResponseUserObituary {
    int money = 0;
    int max_money = 0;
    // Kept as text, so it can be shown as it is but not compared as a number.
    std::string lifetime;
    int professions_count = 0;
    std::string favorite_profession_name_ru;
    std::string favorite_profession_name_en;
    std::string favorite_profession_name_pt;
    std::string favorite_stock_name_ru;
    std::string favorite_stock_name_en;
    std::string favorite_stock_name_pt;
    float players_percentage = 0.0f;

    LP_JSON_RECORD(ResponseUserObituary, money, max_money, lifetime, professions_count,
                   favorite_profession_name_ru, favorite_profession_name_en, favorite_profession_name_pt,
                   favorite_stock_name_ru, favorite_stock_name_en, favorite_stock_name_pt, players_percentage)
};
