/*
 * Configures a particle emitter wholly in its constructor: initializers give a new puff its
 * picture, place, life, scale and velocity, and actions carry it on from there. The place comes
 * from the base class through `singlePoint()`, so this code decides just the look and the motion.
 */
#include "particles/SmokeEmitter.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/display/BitmapData.h"
#include "platform/particles/AgeAction.h"
#include "platform/particles/DampingAction.h"
#include "platform/particles/DeathAction.h"
#include "platform/particles/ImageInitializer.h"
#include "platform/particles/LifeInitializer.h"
#include "platform/particles/MoveAction.h"
#include "platform/particles/PositionInitializer.h"
#include "platform/particles/ScaleCurveAction.h"
#include "platform/particles/ScaleInitializer.h"
#include "platform/particles/SectorZone.h"
#include "platform/particles/VelocityInitializer.h"
#include "support/display/BitmapHolder.h"

namespace velmorra {

namespace {
constexpr const char* kSmokePicture = "SmokeImg";
/// Start speeds, px per step.
constexpr double kSlowest = 2.5;
constexpr double kFastest = 5;
/// Start directions, degrees from +x towards +y: straight down the screen, give or take 30.
constexpr double kFirstHeading = 60;
constexpr double kLastHeading = 120;
}  // namespace

SmokeEmitter::SmokeEmitter(std::shared_ptr<platform::ParticleClock> clock, double life)
    : PointParticleEmitter(std::move(clock)) {
    std::shared_ptr<platform::BitmapData> picture =
        platform::AssetLibrary::instance().makeBitmapData(kSmokePicture);
    // The lambda holds its own reference to the picture's data, which therefore lives as long as
    // the initializer does. A call makes a new holder around that same data, not a copy of the
    // pixels.
    addInitializer(std::make_shared<platform::ImageInitializer>(
        [picture] { return std::make_shared<BitmapHolder>(picture); }));
    addInitializer(std::make_shared<platform::PositionInitializer>(singlePoint()));
    // With the default life of 20 this gives 15 to 25 steps, so the shortest puff has exactly the
    // 5 steps of growing and 10 of shrinking. A smaller `life` makes the two phases overlap.
    addInitializer(std::make_shared<platform::LifeInitializer>(platform::UniformRandom(life, LIFE_VAR)));
    addInitializer(
        std::make_shared<platform::ScaleInitializer>(platform::UniformRandom(SCALE_AVG, SCALE_VAR)));
    addInitializer(std::make_shared<platform::VelocityInitializer>(std::make_shared<platform::SectorZone>(
        platform::Point{}, kSlowest, kFastest, kFirstHeading, kLastHeading)));

    addAction(std::make_shared<platform::ScaleCurveAction>(GROWING_TIME, SHRINKING_TIME));
    addAction(std::make_shared<platform::AgeAction>());
    addAction(std::make_shared<platform::DeathAction>());
    addAction(std::make_shared<platform::DampingAction>(DAMPING));
    addAction(std::make_shared<platform::MoveAction>());
}

}  // namespace velmorra
