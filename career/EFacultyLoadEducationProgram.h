// Loader of the education catalogue: the server's rows, else the cache file "/MockEducation.dat",
// else the built-in copy (which then becomes the cache file). The economy waits for its mark.
#pragma once

#include <vector>

#include "core/models/ResponseEductionModel.h"
#include "platform/time/Task.h"

class EFacultyLoadEducationProgram {
 public:
    static inline bool isLoadFacultyEProgram = false;

    // Started without waiting.
    static void LoadFactoryQualificationsData();
    static lp::Task<void> Load();
    // The cache file or the built-in copy.
    static void LoadMockFactoryQualificationsData();
    // Replaces the catalogue with the rows, in order; a repeated eprogram_id throws and leaves the
    // catalogue as it was.
    static void Fill(const std::vector<ResponseEductionModel::Data>& rows);
};
