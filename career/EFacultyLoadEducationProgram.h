// Loader of the education catalogue; the economy waits for its load mark.
#pragma once

class EFacultyLoadEducationProgram {
 public:
    static inline bool isLoadFacultyEProgram = false;
};
