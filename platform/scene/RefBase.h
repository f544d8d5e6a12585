#pragma once
// The untyped part of Ref<T>: the target and its life flag.

#include <memory>

#include "platform/scene/Object.h"

namespace lp {

class RefBase {
 protected:
    RefBase() = default;
    explicit RefBase(Object* target) : target_(target), life_(target ? target->lifeToken() : nullptr) {}

    Object* live() const { return life_ && life_->alive ? target_ : nullptr; }

 private:
    friend class CloneContext;
    Object* target_ = nullptr;
    std::shared_ptr<const LifeToken> life_;
};

}  // namespace lp
