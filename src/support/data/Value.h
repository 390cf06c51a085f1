#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace velmorra {

/// One value of the save store or of a table attribute: nothing, a 64-bit real, a 32-bit signed
/// integer, a Boolean or a text. A value keeps the type it was made with; the `to...` conversions are
/// the loose ones the game applies when it reads a value as another type.
class Value {
  public:
    enum class Type {
        None,
        Real,
        Integer,
        Boolean,
        Text,
    };

    Value() = default;
    Value(double real) : _held(real) {}
    Value(std::int32_t integer) : _held(integer) {}
    Value(bool flag) : _held(flag) {}
    Value(std::string text) : _held(std::move(text)) {}
    Value(const char* text) : _held(std::string(text)) {}

    Type type() const { return static_cast<Type>(_held.index()); }
    bool isNone() const { return type() == Type::None; }
    bool isReal() const { return type() == Type::Real; }
    bool isInteger() const { return type() == Type::Integer; }
    bool isBoolean() const { return type() == Type::Boolean; }
    bool isText() const { return type() == Type::Text; }

    /// As a number: integers and reals as they are, true 1 and false 0, a text by the number it spells
    /// (surrounding blanks ignored, "" is 0, anything else NaN), nothing NaN.
    double toNumber() const;
    /// `toNumber` cut toward zero to 32 bits; NaN gives 0, so "1.9" gives 1 and "abc" 0.
    std::int32_t toInt() const;
    /// False for nothing, 0, NaN, false and "", true otherwise.
    bool toBool() const;
    /// Numbers in their shortest exact form (2.0 gives "2", NaN "NaN"), "true" or "false", the text
    /// itself, "" for nothing.
    std::string toText() const;

    friend bool operator==(const Value&, const Value&) = default;

  private:
    std::variant<std::monostate, double, std::int32_t, bool, std::string> _held;
};

}  // namespace velmorra
