#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Run.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

/// A run with a stage of the scene's size (one screen pixel per scene pixel).
class DisplayTest : public ::testing::Test {
  protected:
    platform::Run run;
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>();

    /// A container holding a filled square of `size` pixels from its origin.
    static std::shared_ptr<platform::Sprite> box(double size, const char* name = "") {
        auto sprite = std::make_shared<platform::Sprite>();
        sprite->setName(name);
        auto square = std::make_shared<platform::Shape>();
        square->graphics().fillRect({0.0, 0.0, size, size}, 0xFFFFFF);
        sprite->addChild(square);
        return sprite;
    }
};
