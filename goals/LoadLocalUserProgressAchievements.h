// The stored category progress ("user_achievements_progress"): every read parses the stored text
// anew, so callers get rows of their own to change.
#pragma once

#include "core/OrderedDictionary.h"
#include "core/models/ACategoryProgress.h"

class LoadLocalUserProgressAchievements {
 public:
    // The stored rows by acategory_id; empty (logged) when nothing readable is stored.
    static OrderedDictionary<int, ACategoryProgress::Data> GetProgressA();
    // Puts the row in place of its category's row (or adds it) in the directory's table and saves
    // it; before the first load of a run the stored table is the base. A damaged stored value
    // never reduces the progress to a single row.
    static void AddProgress(const ACategoryProgress::Data& row);
    // The directory's progress table; before the first load of a run it is filled from the store.
    static OrderedDictionary<int, ACategoryProgress::Data>& Current();
    // Writes the directory's progress table.
    static void SaveProgress();
};
