/*
 * Replaces the braces in clip file text with values. substitute() cuts out each expression and
 * passes it to evaluate(), which returns the text of a bare name unchanged and gives anything else
 * to Reckoner. Reckoner computes in doubles while it parses, building no tree: sum calls product,
 * product calls factor, and factor returns to sum for brackets. Failures leave as
 * std::invalid_argument without a place in the file, which the caller has to add.
 */
#include "platform/assets/ExpressionScope.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "platform/core/NumberText.h"

namespace platform {
namespace {

// The cast matters: isalnum is undefined for negative values, which bytes of non-ASCII text become
// where char is signed.
bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\n");
    return std::string(text.substr(first, last - first + 1));
}

// The number must use up the whole text, so one with trailing characters is refused. `what` is the
// name shown in the message.
double toNumber(std::string_view text, std::string_view what) {
    double value = 0.0;
    const auto [end, error] = readReal(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument("\"" + std::string(what) + "\" is \"" + std::string(text) +
                                    "\", not a number");
    }
    return value;
}

/// Recursive descent over + - * / % with parentheses, unary minus, names and list[index].
class Reckoner {
  public:
    // Text and scope are held by reference, so both have to outlive the Reckoner.
    Reckoner(std::string_view text, const ExpressionScope& scope) : _text(text), _scope(scope) {}

    double run() {
        const double value = sum();
        skipSpace();
        // sum() stops at the first character it cannot use. For "2 3" it returns 2, and the
        // leftover 3 is reported here instead of being ignored.
        if (_at != _text.size()) {
            throw std::invalid_argument("unexpected \"" + std::string(_text.substr(_at)) + "\"");
        }
        return value;
    }

  private:
    // Each operand is a whole product, which makes * / % bind tighter: 1+2*3 is 7. Looping instead
    // of recursing groups from the left, so 7-2-1 is 4.
    double sum() {
        double value = product();
        for (;;) {
            if (accept('+')) {
                value += product();
            } else if (accept('-')) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        double value = factor();
        for (;;) {
            if (accept('*')) {
                value *= factor();
            } else if (accept('/')) {
                value /= factor();
            } else if (accept('%')) {
                // fmod works on fractions and keeps the sign of the left operand: 5.5 % 2 is 1.5
                // and -5 % 3 is -2.
                value = std::fmod(value, factor());
            } else {
                return value;
            }
        }
    }

    double factor() {
        skipSpace();
        if (accept('-')) {
            // The minus takes just the next factor, so -2*3 is (-2)*3, and a doubled minus cancels
            // itself.
            return -factor();
        }
        if (accept('(')) {
            const double value = sum();
            expect(')');
            return value;
        }
        if (_at < _text.size() &&
            (std::isdigit(static_cast<unsigned char>(_text[_at])) != 0 || _text[_at] == '.')) {
            const std::size_t start = _at;
            while (_at < _text.size() &&
                   (std::isdigit(static_cast<unsigned char>(_text[_at])) != 0 || _text[_at] == '.')) {
                ++_at;
            }
            return toNumber(_text.substr(start, _at - start), "number");
        }
        const std::string name = readName();
        if (accept('[')) {
            // The index is a full expression of its own, so forms such as list[i+1] work. Counting
            // starts at 0.
            const double index = sum();
            expect(']');
            const auto* items = _scope.list(name);
            if (items == nullptr) {
                throw std::invalid_argument("no list \"" + name + "\"");
            }
            // Checked as a double before the cast, so 1.5 is refused and not cut to 1. A NaN
            // index, as from 0/0, is caught by the last comparison, because NaN is unequal even to
            // itself.
            if (index < 0 || index >= static_cast<double>(items->size()) || index != std::floor(index)) {
                throw std::invalid_argument("index " + shortestText(index) + " is outside list \"" + name +
                                            "\"");
            }
            return toNumber((*items)[static_cast<std::size_t>(index)], name);
        }
        const std::string* value = _scope.find(name);
        if (value == nullptr) {
            throw std::invalid_argument("unknown name \"" + name + "\"");
        }
        return toNumber(*value, name);
    }

    // An empty name is an error, which also catches a missing operand: in "2*" the factor after
    // the star ends up here.
    std::string readName() {
        skipSpace();
        const std::size_t start = _at;
        while (_at < _text.size() && isNameChar(_text[_at])) {
            ++_at;
        }
        if (start == _at) {
            throw std::invalid_argument("expected a number or a name in \"" + std::string(_text) + "\"");
        }
        return std::string(_text.substr(start, _at - start));
    }

    void skipSpace() {
        while (_at < _text.size() && _text[_at] == ' ') {
            ++_at;
        }
    }
    // Skips blanks even when the character does not match, so accept() can try one operator after
    // another from the same position.
    bool peekIs(char c) {
        skipSpace();
        return _at < _text.size() && _text[_at] == c;
    }
    bool accept(char c) {
        if (peekIs(c)) {
            ++_at;
            return true;
        }
        return false;
    }
    void expect(char c) {
        if (!accept(c)) {
            throw std::invalid_argument(std::string("expected \"") + c + "\" in \"" + std::string(_text) +
                                        "\"");
        }
    }

    std::string_view _text;
    const ExpressionScope& _scope;
    std::size_t _at = 0;
};

}  // namespace

const std::string* ExpressionScope::find(std::string_view name) const {
    const auto found = _values.find(name);
    return found == _values.end() ? nullptr : &found->second;
}

const std::vector<std::string>* ExpressionScope::list(std::string_view name) const {
    if (_lists == nullptr) {
        return nullptr;
    }
    const auto found = _lists->find(name);
    return found == _lists->end() ? nullptr : &found->second;
}

// A bare name must keep its text: with img = "1_1", {img} gives 1_1, although that is no number. A
// leading digit means a number, so such text goes to Reckoner, as do empty braces, which fail
// there for want of an operand.
std::string ExpressionScope::evaluate(std::string_view expression) const {
    const std::string text = trimmed(expression);
    if (!text.empty() && std::all_of(text.begin(), text.end(), isNameChar) &&
        std::isdigit(static_cast<unsigned char>(text[0])) == 0) {
        if (const std::string* value = find(text)) {
            return *value;
        }
        throw std::invalid_argument("unknown name \"" + text + "\"");
    }
    return shortestText(Reckoner(text, *this).run());
}

// With i = 2, "img{i+1}.png" becomes "img3.png". The first closing brace ends an expression, so
// braces do not nest. Inserted values are not scanned again, and a closing brace with no opening
// one before it stays as plain text.
std::string ExpressionScope::substitute(std::string_view text) const {
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto open = text.find('{', at);
        if (open == std::string_view::npos) {
            out.append(text.substr(at));
            break;
        }
        const auto close = text.find('}', open);
        if (close == std::string_view::npos) {
            throw std::invalid_argument("unclosed \"{\" in \"" + std::string(text) + "\"");
        }
        out.append(text.substr(at, open - at));
        out.append(evaluate(text.substr(open + 1, close - open - 1)));
        at = close + 1;
    }
    return out;
}

}  // namespace platform
