#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace platform {

/// Everything that lasts for one run of the game: the single objects reached through a static accessor
/// (`UserData::instance()` and the like), class-wide flags, caches. A program makes one `Run` and keeps
/// it on its stack; when it goes, everything it made goes with it, newest first, so a test can quit,
/// start again on the same save folder and see a true second launch.
///
/// Only one run is current at a time; making a second while one lives is a programming error.
class Run {
  public:
    Run();
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    /// The run in force. Calling it with no run alive is a programming error (it aborts).
    static Run& current();
    static bool exists();

    /// The run's one object of type T, made with T's default constructor on first use.
    template <class T>
    T& single() {
        if (T* found = find<T>()) {
            return *found;
        }
        auto made = std::make_shared<T>();
        T& ref = *made;
        _singles.push_back({&typeid(T), std::move(made)});
        return ref;
    }

    /// Replaces (or sets) the object of type T, e.g. a test's stand-in; the previous one is dropped.
    template <class T>
    T& install(std::shared_ptr<T> object) {
        drop<T>();
        T& ref = *object;
        _singles.push_back({&typeid(T), std::move(object)});
        return ref;
    }

    template <class T>
    T* find() {
        // The hot accessors ask for their object many times a frame, so each thread remembers where it
        // found each type. The memory holds until something leaves the run: a removal gives the run a new
        // stamp, as a new run gets one of its own, which no memory of the old ones matches.
        struct Found {
            const Run* run = nullptr;
            std::uint64_t stamp = 0;
            T* object = nullptr;
        };
        thread_local Found found;
        if (found.run == this && found.stamp == _stamp) {
            return found.object;
        }
        T* object = static_cast<T*>(search(typeid(T)));
        if (object != nullptr) {
            found = {this, _stamp, object};
        }
        return object;
    }

    template <class T>
    void drop() {
        std::erase_if(_singles, [](const Single& s) { return *s.type == typeid(T); });
        restamp();
    }

  private:
    struct Single {
        const std::type_info* type;
        std::shared_ptr<void> object;
    };
    void* search(const std::type_info& wanted) const;
    /// Forgets every thread's memory of where this run's objects are.
    void restamp();

    std::vector<Single> _singles;
    std::uint64_t _stamp = 0;
};

}  // namespace platform
