#pragma once
// A count of the changes to the loaded objects that can alter what the UI draws or hits: where
// something sits or how big it is, the tree's shape and order, what is active or enabled, and the
// few drawing values the UI walk keeps (alphas, sorting, raycast flags). The walk keeps its
// results for as long as the count stays where it was.

#include <cstdint>

namespace lp {

class SceneVersion {
 public:
    static std::uint64_t current() { return count_; }
    static void Bump() { ++count_; }

    // A second count that moves only with the set of loaded objects and how they can be found:
    // objects made, destroyed or moved in the tree, names and tags. A search by name or tag over
    // the whole scene gives the same objects for as long as it stays where it was.
    static std::uint64_t tree() { return treeCount_; }
    static void BumpTree() { ++treeCount_; }

    // A third count that moves with what a drawn thing shows beyond what the walk keeps: texts,
    // colours, pictures, fills, font styles, whether a control is interactable. A frame drawn while
    // this count and the first stay where they were looks like the frame before it, so the front end
    // skips drawing it; a new value the renderer reads bumps this count in its setter.
    static std::uint64_t looks() { return lookCount_; }
    static void BumpLook() { ++lookCount_; }

 private:
    static inline std::uint64_t count_ = 1;
    static inline std::uint64_t treeCount_ = 1;
    static inline std::uint64_t lookCount_ = 1;
};

}  // namespace lp
