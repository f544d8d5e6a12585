// The six lifestyle categories by id (1 to 6) and the names of the blocks that show them, the same
// on the character choice, the profiles and the guidance that points at them.
#pragma once

#include <array>
#include <string>

inline constexpr std::array<const char*, 6> kLifestyleCategoryBlocks = {
    "Nutrition", "Transportations_Mode", "Sleep_Schedule", "Physical_Activity", "Fun", "Housing"};

// The block name of a category id; "" for an id outside 1 to 6.
inline std::string LifestyleCategoryBlock(int categoryId) {
    if (categoryId < 1 || categoryId > static_cast<int>(kLifestyleCategoryBlocks.size())) return "";
    return kLifestyleCategoryBlocks[static_cast<std::size_t>(categoryId - 1)];
}
