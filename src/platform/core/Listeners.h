#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

/// Tells one handler from another: the object it belongs to and which of that object's handlers it is.
/// Member functions are told apart by their pointer; lambdas by a tag the caller chooses (any stable
/// address, typically a static or a member of the owner).
class HandlerKey {
  public:
    HandlerKey() = default;

    template <class Owner, class Method>
    static HandlerKey ofMethod(const Owner* owner, Method method) {
        static_assert(sizeof(Method) <= kMethodBytes, "member pointer larger than expected");
        HandlerKey key;
        key._owner = owner;
        std::memcpy(key._method.data(), &method, sizeof(Method));
        return key;
    }
    static HandlerKey ofTag(const void* owner, const void* tag) {
        HandlerKey key;
        key._owner = owner;
        std::memcpy(key._method.data(), &tag, sizeof(tag));
        key._isTag = true;
        return key;
    }

    const void* owner() const { return _owner; }
    friend bool operator==(const HandlerKey&, const HandlerKey&) = default;

  private:
    static constexpr std::size_t kMethodBytes = 2 * sizeof(void*);
    const void* _owner = nullptr;
    std::array<unsigned char, kMethodBytes> _method{};
    bool _isTag = false;
};

/// A list of handlers bound to owners, called in the order they were added.
///
/// Lifetimes: each handler holds its owner weakly and lapses when the owner dies; while a handler runs
/// its owner is kept alive. Adding the same handler of the same owner twice keeps one. Handlers may add
/// or remove handlers, or destroy the list itself, while it dispatches: a handler added during a
/// dispatch is first called by the next one, and a removed handler is not called again.
template <class... Args>
class Listeners {
  public:
    Listeners() = default;
    Listeners(const Listeners&) = delete;
    Listeners& operator=(const Listeners&) = delete;
    Listeners(Listeners&& other) noexcept : _state(std::exchange(other._state, std::make_shared<State>())) {}
    Listeners& operator=(Listeners&& other) noexcept {
        _state = std::exchange(other._state, std::make_shared<State>());
        return *this;
    }

    /// Calls `owner->method(args...)` on every dispatch while the owner lives.
    template <class Owner>
    void add(const std::shared_ptr<Owner>& owner, void (Owner::*method)(Args...)) {
        std::weak_ptr<Owner> weak = owner;
        insert(HandlerKey::ofMethod(owner.get(), method), owner, [weak, method](Args... args) {
            if (auto alive = weak.lock()) {
                ((*alive).*method)(args...);
            }
        });
    }

    /// Calls `fn(args...)` while the owner lives; `tag` tells this handler from the owner's others.
    template <class Owner, class Fn>
    void add(const std::shared_ptr<Owner>& owner, const void* tag, Fn&& fn) {
        insert(HandlerKey::ofTag(owner.get(), tag), owner,
               std::function<void(Args...)>(std::forward<Fn>(fn)));
    }

    /// A handler that belongs to no object and lasts until it is removed by its tag.
    template <class Fn>
    void addUnowned(const void* tag, Fn&& fn) {
        insertUnowned(HandlerKey::ofTag(nullptr, tag), std::function<void(Args...)>(std::forward<Fn>(fn)));
    }

    template <class Owner>
    void remove(const Owner* owner, void (Owner::*method)(Args...)) {
        erase(HandlerKey::ofMethod(owner, method));
    }
    void remove(const void* owner, const void* tag) { erase(HandlerKey::ofTag(owner, tag)); }
    /// Drops every handler of one owner.
    void removeOwner(const void* owner) {
        for (auto& entry : _state->entries) {
            if (entry->key.owner() == owner) {
                entry->removed = true;
            }
        }
        compact();
    }
    void clear() {
        for (auto& entry : _state->entries) {
            entry->removed = true;
        }
        compact();
    }

    template <class Owner>
    bool has(const Owner* owner, void (Owner::*method)(Args...)) const {
        return find(HandlerKey::ofMethod(owner, method)) != nullptr;
    }
    bool has(const void* owner, const void* tag) const {
        return find(HandlerKey::ofTag(owner, tag)) != nullptr;
    }

    /// The handlers that would be called now.
    std::size_t size() const {
        return static_cast<std::size_t>(std::count_if(_state->entries.begin(), _state->entries.end(),
                                                      [](const auto& e) { return e->live(); }));
    }
    bool empty() const {
        return std::none_of(_state->entries.begin(), _state->entries.end(),
                            [](const auto& e) { return e->live(); });
    }

    /// Calls every live handler. The list's state is held for the whole dispatch, so a handler may
    /// destroy the object that owns this list.
    void emit(Args... args) {
        std::shared_ptr<State> state = _state;
        // While a dispatch runs no entry leaves the list (removal only marks it) and new ones go at the
        // end, so the entries there now are walked in place, not copied.
        const std::size_t count = state->entries.size();
        ++state->depth;
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = *state->entries[i];
            if (!entry.live()) {
                continue;
            }
            std::shared_ptr<void> keepAlive = entry.owner.lock();
            if (!entry.unowned && !keepAlive) {
                entry.removed = true;
                continue;
            }
            entry.call(args...);
        }
        --state->depth;
        compactState(*state);
    }

  private:
    struct Entry {
        HandlerKey key;
        std::weak_ptr<void> owner;
        bool unowned = false;
        bool removed = false;
        std::function<void(Args...)> call;
        bool live() const { return !removed && (unowned || !owner.expired()); }
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
        int depth = 0;
    };

    void insert(const HandlerKey& key, std::weak_ptr<void> owner, std::function<void(Args...)> call) {
        if (find(key) != nullptr) {
            return;
        }
        auto entry = std::make_shared<Entry>();
        entry->key = key;
        entry->owner = std::move(owner);
        entry->call = std::move(call);
        _state->entries.push_back(std::move(entry));
    }
    void insertUnowned(const HandlerKey& key, std::function<void(Args...)> call) {
        if (find(key) != nullptr) {
            return;
        }
        auto entry = std::make_shared<Entry>();
        entry->key = key;
        entry->unowned = true;
        entry->call = std::move(call);
        _state->entries.push_back(std::move(entry));
    }
    Entry* find(const HandlerKey& key) const {
        for (const auto& entry : _state->entries) {
            if (entry->live() && entry->key == key) {
                return entry.get();
            }
        }
        return nullptr;
    }
    void erase(const HandlerKey& key) {
        for (auto& entry : _state->entries) {
            if (entry->key == key) {
                entry->removed = true;
            }
        }
        compact();
    }
    void compact() { compactState(*_state); }
    static void compactState(State& state) {
        if (state.depth > 0) {
            return;
        }
        std::erase_if(state.entries, [](const auto& e) { return !e->live(); });
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace platform
