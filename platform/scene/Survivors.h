#pragma once
// The two rules for singleton components that survive scene loads. Call one from Awake:
//   first copy wins:  if (!lp::KeepFirstCopy(this)) return;   (a later copy destroys itself)
//   newest copy wins: lp::KeepNewestCopy(this);                 (an older copy is destroyed)
// Either way the kept copy is marked DontDestroyOnLoad and SurvivorInstance<T>() returns it.

#include "platform/scene/Objects.h"
#include "platform/scene/Ref.h"

namespace lp {

namespace detail {
template <class T>
inline Ref<T> survivorInstance;
}

template <class T>
T* SurvivorInstance() {
    return detail::survivorInstance<T>.get();
}

template <class T>
bool KeepFirstCopy(T* self) {
    T* existing = detail::survivorInstance<T>.get();
    if (existing && existing != self) {
        Destroy(self->gameObject());
        return false;
    }
    detail::survivorInstance<T> = self;
    DontDestroyOnLoad(self->gameObject());
    return true;
}

template <class T>
void KeepNewestCopy(T* self) {
    T* existing = detail::survivorInstance<T>.get();
    if (existing && existing != self) Destroy(existing->gameObject());
    detail::survivorInstance<T> = self;
    DontDestroyOnLoad(self->gameObject());
}

}  // namespace lp
