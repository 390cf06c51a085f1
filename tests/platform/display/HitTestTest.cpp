/*
 * Checks where points land in nested, transformed objects and which object a tap at a scene point
 * reaches. A hit starts at the stage, prefers what is drawn on top, and reports the container when
 * it falls on a shape or a bitmap, while a text field can answer for itself. Visibility and the
 * mouse settings then change who answers.
 */
#include <gtest/gtest.h>

#include "DisplayFixture.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"

using namespace platform;

class HitTestTest : public DisplayTest {};

namespace {
// Compared with a tolerance, because turning goes through sines and cosines, which leave tiny
// rounding errors.
void expectNear(Point actual, Point expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}
}  // namespace

TEST_F(HitTestTest, PointsConvertThroughNestedTransformedClips) {
    // outer at (100, 200), turned 90 degrees clockwise; inner at (10, 0) in it, scaled 2.
    auto outer = std::make_shared<Sprite>();
    outer->setPosition(100.0, 200.0);
    outer->setRotation(90.0);
    auto inner = box(10.0, "inner");
    inner->setPosition(10.0, 0.0);
    inner->setScale(2.0);
    outer->addChild(inner);
    stage->addChild(outer);

    // inner (5, 0) -> outer (20, 0) -> turned to (0, 20) -> scene (100, 220).
    expectNear(inner->localToGlobal({5.0, 0.0}), {100.0, 220.0});
    // The way back undoes each step in reverse order and must return to the starting point.
    expectNear(inner->globalToLocal({100.0, 220.0}), {5.0, 0.0});
    auto other = std::make_shared<Sprite>();
    other->setPosition(50.0, 50.0);
    stage->addChild(other);
    // Goes by way of the scene: (100, 220) less the other sprite's (50, 50) gives (50, 170).
    expectNear(inner->localToLocal({5.0, 0.0}, *other), {50.0, 170.0});
    // inner's square covers outer's x 10..30 and y 0..20: the scene's x 80..100, y 210..230.
    const Rect bounds = inner->getBounds(*stage);
    EXPECT_NEAR(bounds.x, 80.0, 1e-9);
    EXPECT_NEAR(bounds.y, 210.0, 1e-9);
    EXPECT_NEAR(bounds.width, 20.0, 1e-9);
    EXPECT_NEAR(bounds.height, 20.0, 1e-9);

    // Taken back, the scene point is (20, 10) in the outer sprite and (5, 5) in the inner one, the
    // middle of its square.
    EXPECT_EQ(stage->hitTarget({90.0, 220.0}), inner);
    EXPECT_EQ(stage->hitTarget({110.0, 220.0}), nullptr) << "right of the pivot is empty";
}

TEST_F(HitTestTest, TopmostVisibleTappableObjectWins) {
    auto below = box(50.0, "below");
    auto above = box(50.0, "above");
    // The boxes now cover x 0 to 50 and 25 to 75, so x 30 lies in both, x 70 only in the upper and
    // x 80 in neither.
    above->setX(25.0);
    stage->addChild(below);
    stage->addChild(above);
    struct Case {
        Point at;
        const char* expected;
    };
    const auto check = [&](std::initializer_list<Case> cases, const char* what) {
        for (const Case& c : cases) {
            const auto hit = stage->hitTarget(c.at);
            // A miss is turned into "none", so hits and misses go through one comparison and a
            // failure prints a readable name.
            EXPECT_EQ(hit ? hit->name() : std::string("none"), c.expected) << what << " at " << c.at.x;
        }
    };
    check({{{10, 10}, "below"}, {{30, 10}, "above"}, {{70, 10}, "above"}, {{80, 10}, "none"}}, "plain");
    above->setVisible(false);
    check({{{30, 10}, "below"}}, "invisible");
    above->setVisible(true);
    // An object that ignores taps does not block them: where the two overlap, the tap falls
    // through to the box beneath.
    above->setMouseEnabled(false);
    check({{{30, 10}, "below"}, {{70, 10}, "none"}}, "ignoring taps");
    above->setMouseEnabled(true);
    // A bitmap is drawn over both: it covers them and its container takes the tap.
    auto cover = std::make_shared<Sprite>();
    cover->setName("cover");
    cover->addChild(std::make_shared<Bitmap>(BitmapData::filled(40, 40, 0xFF000000)));
    stage->addChild(cover);
    // The bitmap covers 40 by 40 pixels, so (45, 45) lies just outside it and reaches the upper
    // box again.
    check({{{30, 10}, "cover"}, {{45, 45}, "above"}}, "covered");
}

TEST_F(HitTestTest, ContainersTakeTheirChildrenTapsWhenAsked) {
    auto panel = std::make_shared<Sprite>();
    panel->setName("panel");
    auto label = std::make_shared<TextField>();
    label->setName("label");
    label->setBoxSize(40.0, 20.0);
    panel->addChild(label);
    stage->addChild(panel);
    EXPECT_EQ(stage->hitTarget({5.0, 5.0}), label);
    // The label is still under the point, but the panel now answers in its place.
    panel->setMouseChildren(false);
    EXPECT_EQ(stage->hitTarget({5.0, 5.0}), panel);
    // Shapes hit by their geometry, not their bounds.
    auto triangle = std::make_shared<Shape>();
    triangle->graphics().fillPolygon({{100, 100}, {200, 100}, {100, 200}}, 0xFF0000);
    auto holder = std::make_shared<Sprite>();
    holder->addChild(triangle);
    stage->addChild(holder);
    // The slanted side runs along x + y = 300. (120, 120) sums to 240 and is inside; (190, 190)
    // sums to 380 and is outside, although the bounding square from 100 to 200 holds both.
    EXPECT_EQ(stage->hitTarget({120.0, 120.0}), holder);
    EXPECT_EQ(stage->hitTarget({190.0, 190.0}), nullptr);
}
