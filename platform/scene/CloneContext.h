#pragma once
// While a template is being copied, records every Ref copied into the new subtree, so that
// Refs pointing into the template can be moved to the matching copies once the copy is whole.

#include <unordered_map>

namespace lp {

class Object;
class RefBase;

class CloneContext {
 public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    void Map(const Object* original, Object* copy) { copies_[original] = copy; }
    // Points the recorded Refs at the copies; Refs to things outside the template stay.
    void Finish();

    // Called by Ref; cheap when no copy is under way.
    static void NoteCopy(RefBase* ref) {
        if (current_) current_->refs_[ref] = true;
    }
    static void NoteGone(RefBase* ref) {
        if (current_) current_->refs_.erase(ref);
    }

 private:
    static inline CloneContext* current_ = nullptr;
    CloneContext* outer_ = nullptr;
    std::unordered_map<const Object*, Object*> copies_;
    std::unordered_map<RefBase*, bool> refs_;
};

}  // namespace lp
