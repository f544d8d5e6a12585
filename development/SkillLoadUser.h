// Loader of the player's skill trainings; the economy waits for its load mark.
#pragma once

class SkillLoadUser {
public:
    static inline bool IsLoadingData = false;
    // Rebuilds the trainings from the local copy and raises the load mark.
    void LoadLocalUserData();
};
