/*
 * Checks how ObstacleBuilder turns a row of its kinds table into an entity: which components it
 * gets, which row values reach them, where it is placed and how it is named. Other tests follow
 * the art, from the markers in a clip to the collision shapes made from them, and the contacts
 * that hurt the rocket. Most obstacles come from make(), which prepares the builder first. Several
 * tests then run a tick, because mass and engine settle only at the next one.
 */
#include "game/builders/ObstacleBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <vector>

#include "game/DrawnPictures.h"
#include "game/WorldFixture.h"
#include "game/builders/ObstacleArt.h"
#include "game/components/forObjects/ObstMoveForwardComponent.h"
#include "game/components/forObjects/ObstacleEngineComponent.h"
#include "game/components/forRocket/DamaginComponent.h"
#include "game/components/forRocket/EngineComponent.h"
#include "game/components/forRocket/ShockComponent.h"
#include "game/components/gameHelpers/LibraryClip.h"
#include "info/GameStatistic.h"
#include "platform/entity/DisplayObjectRenderer.h"
#include "platform/physics/CircleCollisionShape.h"
#include "platform/physics/CollisionEvent.h"
#include "platform/physics/PolygonCollisionShape.h"

namespace velmorra {
namespace {

using platform::Point;

class ObstacleBuilderTest : public WorldFixture {
  protected:
    ObstacleBuilder& builder = ObstacleBuilder::instance();
    // prepair() runs before each creation, so repeated calls must neither spoil the table nor
    // restart the name count. The default place lies 2000 above the origin, as y grows downwards.
    std::shared_ptr<platform::Entity> make(const char* key, Point at = {0, -2000}) {
        builder.prepair();
        return builder.createObstacle(key, at);
    }
    static std::vector<std::string> names(const platform::Entity& entity) { return entity.componentNames(); }
};

TEST_F(ObstacleBuilderTest, EachKindGetsTheBehavioursOfItsRow) {
    struct Case {
        const char* key;
        std::vector<std::string> components;
    };
    // With "ach_invincible" open every obstacle counts hits; no part pays for or destroys UFOs.
    const Case cases[] = {
        {"obs.ZondImg", {"Spatial", "Render", "Engine", "DD", "Shock", "objhit", "allyhit"}},
        {"obs.AirshipImg",
         {"Spatial", "Render", "Engine", "DD", "Shock", "hmove", "objhit", "allyhit", "help"}},
        {"obs.ShtormImg", {"Spatial", "Render", "Engine", "ancol", "objhit", "help"}},
        {"obs.NLO1Img", {"Spatial", "Render", "Engine", "DD", "Shock", "snd", "objhit", "ufohit"}},
        {"obs.NLOTargetImg", {"Spatial", "Render", "Engine", "DD", "Shock", "snd", "objhit"}},
        {"obs.Asteroid1Img", {"Spatial", "Render", "Engine", "DD", "Shock", "objhit"}},
        {"obs.SpeedUPImg", {"Spatial", "Render", "Engine", "DD", "snd", "speedup", "objhit", "help"}},
    };
    // The entities are made one after another in the same world, so a kind must get its full list
    // whatever was built before it.
    for (const Case& c : cases) {
        auto entity = make(c.key);
        ASSERT_TRUE(entity) << c.key;
        std::vector<std::string> expected = c.components;
        // Hints join only when the hint component is in the build.
        if (!entity->hasComponent("help")) {
            std::erase(expected, "help");
        }
        // Both sides are vectors, so the order of the names counts as well as their presence.
        EXPECT_EQ(names(*entity), expected) << c.key;
    }
}

TEST_F(ObstacleBuilderTest, RowValuesReachTheComponents) {
    auto plane = make("obs.PlaneImg");
    tick();  // the mass and the hover engine settle at the next tick
    auto body = plane->component<platform::PhysicsBodyComponent>("Spatial");
    EXPECT_DOUBLE_EQ(body->mass(), 22);
    EXPECT_DOUBLE_EQ(body->angularDamping(), 1);
    EXPECT_DOUBLE_EQ(plane->component<DamaginComponent>("DD")->damageMod, 6);
    EXPECT_EQ(plane->component<ShockComponent>("Shock")->power, 5);
    EXPECT_DOUBLE_EQ(plane->component<ObstacleEngineComponent>("Engine")->stabilize, 0.3);
    // The sign depends on which of the two mirrored pictures was drawn, so only the size of the
    // speed is fixed.
    EXPECT_DOUBLE_EQ(std::abs(plane->component<ObstMoveForwardComponent>("hmove")->speed()), 0.5);

    auto gate = make("obs.SpeedUPImg");
    tick();
    EXPECT_DOUBLE_EQ(gate->component<platform::PhysicsBodyComponent>("Spatial")->angularDamping(), 335);

    auto storm = make("obs.ShtormImg");
    tick();
    auto cloud = storm->component<platform::PhysicsBodyComponent>("Spatial");
    EXPECT_FALSE(cloud->canMove());
    EXPECT_DOUBLE_EQ(cloud->mass(), 0) << "a sensor is static and has no lift";
    EXPECT_TRUE(cloud->collisionShapes()->front()->isTrigger());
}

TEST_F(ObstacleBuilderTest, AnObstacleMadeInsideTheStepSettlesAtTheNextTick) {
    // The hover engine's power can only be checked against a real weight: with this gravity the
    // plane needs 22 × 9.81 = 215.82.
    manager->setGravity({0, 9.81});
    // A probe laid over the rocket touches it in the first step; its contact asks for a plane.
    auto probe = make("obs.ZondImg", {0, 0});
    std::shared_ptr<platform::Entity> plane;
    // The number is not read. addListener wants an object and its address, and this one lives
    // until the test ends.
    auto hearer = std::make_shared<int>(0);
    probe->addListener(platform::CollisionEvent::COLLISION, hearer, hearer.get(),
                       [&](const platform::EntityEvent&) {
                           // The contact may be reported more than once, and only the first report
                           // may make a plane.
                           if (!plane) {
                               EXPECT_TRUE(manager->locked());
                               plane = builder.createObstacle("obs.PlaneImg", {0, -3000});
                           }
                       });
    // Stops at the first tick that brings the contact, so that the checks below see the plane
    // before any further tick has given it a body.
    for (int k = 0; k < 5 && !plane; ++k) {
        tick();
    }
    ASSERT_TRUE(plane) << "the entity is there at once";
    const auto body = plane->component<platform::PhysicsBodyComponent>("Spatial");
    EXPECT_EQ(body->body(), nullptr) << "the locked world makes the body at the next tick";

    tick();
    ASSERT_NE(body->body(), nullptr);
    EXPECT_NEAR(body->mass(), 22, 1e-6);
    EXPECT_DOUBLE_EQ(body->angularDamping(), 1);
    // The hover engine starts after the mass is in place, so it holds up the plane's own weight.
    EXPECT_NEAR(plane->component<ObstacleEngineComponent>("Engine")->power, 22 * 9.81, 1e-4);
}

TEST_F(ObstacleBuilderTest, MirroredArtDriftsTheOtherWay) {
    std::set<double> speeds;
    // One creation shows one side only. If both are equally likely, twenty show just one with a
    // chance of 2 / 2^20, about two in a million.
    for (int i = 0; i < 20; ++i) {
        auto helicopter = make("obs.HelicImg");
        speeds.insert(helicopter->component<ObstMoveForwardComponent>("hmove")->speed());
    }
    EXPECT_EQ(speeds, (std::set<double>{-0.3, 0.3}));
}

TEST_F(ObstacleBuilderTest, NamesCountOnForTheWholeRun) {
    auto first = make("obs.ZondImg");
    auto second = make("obs.ZondImg");
    EXPECT_EQ(first->name(), "obst1");
    EXPECT_EQ(second->name(), "obst2");
    // A name given by the caller is used as it stands and takes no number either, since the next
    // counted name is still obst3.
    EXPECT_EQ(builder.createObstacle("obs.ZondImg", {}, "Checkpoint")->name(), "Checkpoint");
    for (const char* nothing : {"obs.GravInImg", "mutliAst", "randAst", "no.SuchImg"}) {
        EXPECT_FALSE(builder.createObstacle(nothing, {})) << nothing;
    }
    EXPECT_EQ(make("obs.ZondImg")->name(), "obst3") << "keys that make nothing take no number";
}

TEST_F(ObstacleBuilderTest, MakingObstaclesReadsNoFileAndDecodesNoPictureAgain) {
    // The library has read its files when it loaded: without them, every kind is still made.
    std::filesystem::remove_all(assets.path());
    // The bitmaps below are compared with this picture's data by address, so the test art of each
    // simple kind has to show this same picture.
    const auto picture =
        std::dynamic_pointer_cast<platform::Bitmap>(platform::AssetLibrary::instance().create("TestBody"));
    ASSERT_TRUE(picture);
    for (const auto& [key, kind] : builder.kinds()) {
        // Group keys are left out because the loop needs one entity per key, and createObstacle
        // returns null for a group such as randAst.
        if (kind.func != ObstacleBuilder::Factory::Simple) {
            continue;
        }
        // The second round shows that a repeated build shares the pixels too, not just the first.
        for (int i = 0; i < 2; ++i) {
            const auto obstacle = make(key.c_str(), {0, -2000.0 - 400 * i});
            ASSERT_TRUE(obstacle) << key;
            std::vector<const platform::Bitmap*> shown;
            collectBitmaps(*obstacle->component<platform::DisplayObjectRenderer>("Render")->displayObject(),
                           shown);
            ASSERT_FALSE(shown.empty()) << key;
            for (const auto* bitmap : shown) {
                // One set of pixels per picture for the run: the device decodes it once, for all.
                EXPECT_EQ(bitmap->bitmapData(), picture->bitmapData()) << key;
            }
            obstacle->destroy();
        }
    }
}

TEST_F(ObstacleBuilderTest, SpeedGateSnapsToItsGridCell) {
    for (int i = 0; i < 20; ++i) {
        // The expected numbers fit a grid of 560. For y, -1000 / 560 is cut to -1, which gives
        // -560. For x, 1000 lies in the cell from 560 to 1120, and the gate keeps 130 from both of
        // its sides, which leaves 690 to 990. The place inside that range may vary, hence the
        // twenty tries.
        const Point at = make("obs.SpeedUPImg", {1000, -1000})
                             ->component<platform::PhysicsBodyComponent>("Spatial")
                             ->position();
        EXPECT_NEAR(at.y, -560, 1e-3) << "the body keeps single precision";
        EXPECT_GE(at.x, 690);
        EXPECT_LT(at.x, 990);
    }
}

TEST_F(ObstacleBuilderTest, AsteroidGroupMakesTwoInsideItsCell) {
    for (int i = 0; i < 10; ++i) {
        // Cell 3, -10 with sides of 560 covers x from 3 × 560 = 1680 to 2240 and y from -10 × 560
        // = -5600 to -5040. Both asteroids must lie inside it, with the far edges left out.
        const auto made = builder._createRandObst("randAst", 3, -10, 560, 560);
        ASSERT_EQ(made.size(), 2U);
        for (const auto& asteroid : made) {
            const Point at = asteroid->component<platform::PhysicsBodyComponent>("Spatial")->position();
            EXPECT_GE(at.x, 1680);
            EXPECT_LT(at.x, 2240);
            EXPECT_GE(at.y, -5600);
            EXPECT_LT(at.y, -5040);
        }
    }
}

TEST_F(ObstacleBuilderTest, UFOHandlersFollowTheProfile) {
    auto plain = make("obs.NLOImg");
    EXPECT_FALSE(plain->hasComponent("ufoRew"));
    EXPECT_FALSE(plain->hasComponent("onHitDestr"));
    EXPECT_TRUE(builder.addsObjHit());
}

TEST_F(ObstacleBuilderTest, OutlinesComeFromTheMarkersOnce) {
    auto clip = libraryClip("OutlineImg");
    // of() does two jobs: it returns the outline stored under the name, and it takes the markers
    // off the clip it is handed.
    const ObstacleArt& art = ObstacleArt::of("OutlineImg", *clip);
    EXPECT_EQ(art.size, (Point{34, 150}));
    ASSERT_EQ(art.polygons.size(), 2U);
    EXPECT_EQ(art.polygons[0], (std::vector<Point>{{-1, -1}, {1, -1}, {0, 0}}));
    EXPECT_EQ(art.polygons[1], (std::vector<Point>{{-1, 1}, {1, 1}, {0, 0}}));
    ASSERT_EQ(art.circles.size(), 1U);
    EXPECT_DOUBLE_EQ(art.circles[0].radius, 0) << "a centre without its radius marker";
    EXPECT_EQ(clip->numChildren(), 1U) << "markers are taken off";

    // A fresh clip still carries its markers. The outline is not built again, as the equal address
    // shows, but the markers must be removed from this clip too, or they would be drawn.
    auto again = libraryClip("OutlineImg");
    EXPECT_EQ(&ObstacleArt::of("OutlineImg", *again), &art);
    EXPECT_EQ(again->numChildren(), 1U);

    auto lonely = libraryClip("LonelyImg");
    EXPECT_TRUE(ObstacleArt::of("LonelyImg", *lonely).polygons.empty())
        << "no second polygon without a first";
}

// Centre (0, 10) and rim (12, 26) on a clip 34 px wide and 150 px tall: a diameter of 40 px gives the
// radius factor 40 / 34, which the shape takes times the body's larger half side (75 px), and the offset
// 1.2 × (0, 10) / 40 = (0, 0.3) m.
TEST_F(ObstacleBuilderTest, CircleTakesItsSizeAndPlaceFromItsMarkers) {
    auto asteroid = make("obs.Asteroid1Img");
    auto body = asteroid->component<platform::PhysicsBodyComponent>("Spatial");
    ASSERT_EQ(body->size(), (Point{34, 150}));
    const auto circle =
        std::dynamic_pointer_cast<platform::CircleCollisionShape>(body->collisionShapes()->front());
    ASSERT_TRUE(circle);
    // The rim lies 12 px across and 16 px down from the centre, so the radius is the root of 144 +
    // 256, which is 20 px, and the diameter 40 px.
    EXPECT_DOUBLE_EQ(circle->radiusFactor(), 40.0 / 34);
    EXPECT_DOUBLE_EQ(circle->offset().x, 0);
    EXPECT_DOUBLE_EQ(circle->offset().y, 0.3);
}

TEST_F(ObstacleBuilderTest, ContactsDamageAndShockTheRocket) {
    auto hp = giveHP(100);
    auto engine = std::make_shared<EngineComponent>();
    rocket->addComponent(engine, "Engine");
    givePart(RocketBuilder::BODY, 5, 100);
    auto zond = make("obs.ZondImg");
    // Lets the mass and the engine of the new obstacle settle before it is touched.
    tick();
    // The resistance scales the shock, and the product is cut to whole points. At 1 the rocket
    // would be left with 100 - 15 - 5 = 80, at 0.5 the shock is trunc(2.5) = 2 and 83 remain.
    const double resist = engine->shock_resist();
    touch(zond, {3, 4});
    // 5 m/s times damage 3, then the shock of 5 as true damage.
    EXPECT_DOUBLE_EQ(hp->hp(), 100 - 15 - std::trunc(5 * resist));
    EXPECT_GT(engine->shutdownTimer(), 0);
    EXPECT_DOUBLE_EQ(stat(GameStatistic::OBJ_HIT), 1);
    EXPECT_DOUBLE_EQ(stat(GameStatistic::ALLY_HIT), 1);
    touch(zond, {3, 4});
    EXPECT_DOUBLE_EQ(stat(GameStatistic::OBJ_HIT), 1) << "hits are counted once per obstacle";
    // The hit counter is taken off the obstacle after its first hit, which is why the second touch
    // adds nothing.
    EXPECT_FALSE(zond->hasComponent("objhit"));
    EXPECT_TRUE(zond->hasComponent("DD")) << "the damage stays";
}

TEST_F(ObstacleBuilderTest, LightningComesFromTheStormClip) {
    auto hp = giveHP(100);
    auto engine = std::make_shared<EngineComponent>();
    rocket->addComponent(engine, "Engine");
    auto storm = make("obs.ShtormImg");
    tick();
    // The storm's row has neither DD nor Shock, so the loss of hit points and the engine shutdown
    // must come another way than with solid obstacles. The amount is left open: only a loss is
    // required.
    touch(storm);
    EXPECT_LT(hp->hp(), 100);
    EXPECT_GT(engine->shutdownTimer(), 0);
    EXPECT_DOUBLE_EQ(stat(GameStatistic::SHOCK), 1);
}

}  // namespace
}  // namespace velmorra
