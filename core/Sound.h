#pragma once
// One named clip of the audio component's lists.

#include <string>

struct Sound {
    std::string _name;
    // The clip as the audio service knows it.
    std::string _clip;
};
