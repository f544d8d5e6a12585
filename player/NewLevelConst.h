// The acronyms of the four big home-screen features, which the level-up sheet shows large.
#pragma once

#include <string>

struct NewLevelConst {
    static constexpr const char* JOB = "scene_job";
    static constexpr const char* EDUCATION = "scene_education";
    static constexpr const char* BUSINESS = "scene_business";
    static constexpr const char* POLITICS = "scene_politics";

    static bool IsBig(const std::string& acronym) {
        return acronym == JOB || acronym == EDUCATION || acronym == BUSINESS || acronym == POLITICS;
    }
};
