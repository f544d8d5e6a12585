/*
 * Keeps one shared set of callbacks, prefilled with empty functions.
 */
#include "core/LearnGameLinks.h"

LearnGameLinks& LearnGameLinks::Get() {
    static LearnGameLinks links{
        [] {}, [] {}, [] {}, [] {}, [](int) {}, [] {}, [] {}, [](int) {},
    };
    return links;
}
