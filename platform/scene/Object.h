#pragma once
// The base of everything that lives in a scene tree (objects and components): it carries the
// life flag that Ref<T> handles read, so a handle reads empty the moment its target is destroyed.

#include <memory>

namespace lp {

// Shared between an object and the handles to it; outlives the object.
struct LifeToken {
    bool alive = true;
};

class Object {
 public:
    Object() : life_(std::make_shared<LifeToken>()) {}
    // A copy (a clone of a template) is a new object with its own life.
    Object(const Object&) : life_(std::make_shared<LifeToken>()) {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life_->alive = false; }

    // False from the moment Destroy is called on the object (or on an ancestor).
    bool alive() const { return life_->alive; }
    const std::shared_ptr<const LifeToken> lifeToken() const { return life_; }

 protected:
    void MarkDead() { life_->alive = false; }

 private:
    std::shared_ptr<LifeToken> life_;
};

}  // namespace lp
