#pragma once

namespace velmorra {

/// The template's user-interface sounds. The template's own set is silent; a game gives it sound by
/// overriding the three calls.
class BaseSounds {
  public:
    virtual ~BaseSounds() = default;
    /// A navigation button was pressed.
    virtual void buttonClick() {}
    /// A purchase succeeded.
    virtual void buyClick() {}
    /// A purchase was refused for lack of money.
    virtual void noMoneyBuyClick() {}
};

}  // namespace velmorra
