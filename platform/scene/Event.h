#pragma once
// A list of listeners that can be added and removed at any time, even from inside a listener;
// Invoke calls those present when it starts (a snapshot), skipping any removed meanwhile.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace lp {

template <class... Args>
class Event {
 public:
    using Listener = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Event() = default;
    // A copy (a cloned component) has its own listeners, equal to the original's.
    Event(const Event& other) : lastId_(other.lastId_) { CopyFrom(other); }
    Event& operator=(const Event& other) {
        if (this != &other) {
            RemoveAllListeners();
            lastId_ = other.lastId_;
            CopyFrom(other);
        }
        return *this;
    }

    Id AddListener(Listener listener) {
        Id id = ++lastId_;
        entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(listener), true}));
        return id;
    }
    void RemoveListener(Id id) {
        auto found =
            std::find_if(entries_.begin(), entries_.end(), [id](const auto& e) { return e->id == id; });
        if (found == entries_.end()) return;
        (*found)->live = false;
        entries_.erase(found);
    }
    void RemoveAllListeners() {
        for (auto& entry : entries_) entry->live = false;
        entries_.clear();
    }
    std::size_t listenerCount() const { return entries_.size(); }

    void Invoke(Args... args) const {
        auto snapshot = entries_;
        for (const auto& entry : snapshot) {
            if (entry->live) entry->listener(args...);
        }
    }

 private:
    void CopyFrom(const Event& other) {
        for (const auto& entry : other.entries_) entries_.push_back(std::make_shared<Entry>(*entry));
    }

    struct Entry {
        Id id;
        Listener listener;
        bool live;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    Id lastId_ = 0;
};

}  // namespace lp
