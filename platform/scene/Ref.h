#pragma once
// A handle to a scene object or component that reads empty once its target is destroyed.
// References across objects are kept as Ref<T>, never as raw pointers: when a template is
// instantiated, Refs inside the copy that point into the template are moved to the copies.

#include <cstddef>
#include <type_traits>

#include "platform/scene/CloneContext.h"
#include "platform/scene/RefBase.h"

namespace lp {

template <class T>
class Ref : public RefBase {
 public:
    Ref() = default;
    Ref(std::nullptr_t) {}               // NOLINT: reads like a pointer
    Ref(T* target) : RefBase(target) {}  // NOLINT: reads like a pointer
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
    Ref(const Ref<U>& other) : RefBase(static_cast<T*>(other.get())) {}  // NOLINT: upcast

    Ref(const Ref& other) : RefBase(other) { CloneContext::NoteCopy(this); }
    Ref& operator=(const Ref& other) {
        RefBase::operator=(other);
        CloneContext::NoteCopy(this);
        return *this;
    }
    ~Ref() { CloneContext::NoteGone(this); }

    T* get() const { return static_cast<T*>(live()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return live() != nullptr; }
    void reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.live() == b.live(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
};

}  // namespace lp
