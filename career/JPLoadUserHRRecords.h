// Loader of the stored employment record; the economy waits for its load mark.
#pragma once

class JPLoadUserHRRecords {
 public:
    static inline bool isLoadUserData = false;
};
