// One experience gain of a profession.
#pragma once

struct SaveExp {
    int professionId = 0;
    int experience = 0;
    bool IsSaveServer = false;
};
