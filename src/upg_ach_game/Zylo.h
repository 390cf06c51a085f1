#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class DisplayObjectContainer;
}

namespace velmorra {

class BaseSounds;
class PlayerInfo;
class ZyloConstructor;

/// The core of the upgrade-and-achievement template: starts it, and holds its single objects for the
/// run (the factory, the interface sounds, the player profile and the scene size).
class Zylo {
  public:
    /// Starts the template on the main display object, which must be on the stage: keeps the factory
    /// and sounds, starts the framework, opens the save store `storeName` (saved only when asked) and
    /// registers the template's screens, each built once by the factory.
    static void init(const std::shared_ptr<platform::DisplayObjectContainer>& main,
                     const std::string& storeName, const std::shared_ptr<ZyloConstructor>& constructor,
                     std::shared_ptr<BaseSounds> sounds = nullptr);
    /// Keeps the factory and the sounds without starting anything; a null sound set leaves the next
    /// read to make a silent one.
    static void setFactories(std::shared_ptr<ZyloConstructor> constructor,
                             std::shared_ptr<BaseSounds> sounds);

    /// The factory; a plain one is made on the first read before `init`.
    static ZyloConstructor& constructor();
    /// The interface sounds; a silent set is made on the first read when none was given.
    static BaseSounds& sounds();
    /// The profile. The first read makes it through the factory, keeps it and only then loads it, so
    /// that reads during that load get the same object.
    static std::shared_ptr<PlayerInfo> playerInfo();

    /// The template's log. Every message is discarded.
    static void log(std::string_view message);

    /// The scene's size in pixels.
    static double sceneWidth();
    static double sceneHeight();
    static void setSceneSize(double width, double height);

  private:
    struct State;
    static State& state();
};

}  // namespace velmorra
