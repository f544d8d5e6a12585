#pragma once
// The enabled canvases and layout groups, so the layout pass and the draw walk start from them
// instead of searching the whole tree.

#include <vector>

namespace lp {

class Canvas;
class LayoutGroup;

class UiRegistry {
 public:
    static std::vector<Canvas*>& canvases();
    static std::vector<LayoutGroup*>& layoutGroups();

    template <class T>
    static void Add(std::vector<T*>& list, T* item) {
        for (T* present : list) {
            if (present == item) return;
        }
        list.push_back(item);
    }
    template <class T>
    static void Remove(std::vector<T*>& list, T* item) {
        std::erase(list, item);
    }
};

}  // namespace lp
