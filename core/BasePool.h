#pragma once
// A pool of inactive copies of one template, made in batches and given back after use, so that
// bursts of reward icons create objects only when the pool runs dry. The copies live under the
// pool's object; UI copies keep their scale, world copies are shrunk to nothing while idle.

#include <deque>

#include "core/CreateUI.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Vector3.h"

template <class T>
class BasePool : public lp::Component {
 public:
    // The free copies, the next one to take first.
    std::deque<lp::Ref<T>> ListUnitComponents;
    lp::Ref<lp::GameObject> BlockWheats;
    int CountCreateBlocks = 10;
    bool isUiGameobject = false;

    void Start() override {
        if (!_batched) CreateBatch();
    }

    // Takes a free copy (inactive; the caller places and shows it); a batch is made first when
    // none is free. Null without a template.
    T* UnitComponent() {
        while (true) {
            if (ListUnitComponents.empty()) {
                if (!CreateBatch()) return nullptr;
            }
            lp::Ref<T> unit = ListUnitComponents.front();
            ListUnitComponents.pop_front();
            if (!unit) continue;
            // An idle world copy was shrunk on its way back.
            if (!isUiGameobject && BlockWheats)
                unit->transform().SetLocalScale(BlockWheats->transform().localScale());
            return unit.get();
        }
    }

    // Gives a copy back: hidden, under the pool again, at the origin.
    void UnitComponent(T* unit) {
        if (unit == nullptr) return;
        lp::GameObject* object = unit->gameObject();
        object->SetActive(false);
        object->SetParent(gameObject());
        object->transform().SetPosition({0, 0, 0});
        if (!isUiGameobject) object->transform().SetLocalScale({0, 0, 0});
        ListUnitComponents.push_back(unit);
    }

    // Every copy the pool has made, free or in use.
    int createdCount() const { return _created; }

 private:
    // False when nothing could be made (no template, or one without the component).
    bool CreateBatch() {
        _batched = true;
        if (!BlockWheats || CountCreateBlocks <= 0) return false;
        const std::size_t before = ListUnitComponents.size();
        for (int i = 0; i < CountCreateBlocks; ++i) {
            lp::GameObject* copy = CreateUI::CreatingElement(BlockWheats.get(), 1, 1, 1, gameObject());
            T* unit = copy->GetComponent<T>();
            copy->SetActive(false);
            ++_created;
            if (unit) ListUnitComponents.push_back(unit);
        }
        return ListUnitComponents.size() > before;
    }

    bool _batched = false;
    int _created = 0;
};

// The pools of coin and diamond icons.
class MoneyPool : public BasePool<lp::Component> {};
class DiamondsPool : public BasePool<lp::Component> {};
