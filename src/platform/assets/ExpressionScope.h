#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The names a clip file's braces may use: template parameters and repeat variables (text, as written)
/// and the library's lists. A scope is copied and extended as templates and repeats nest.
class ExpressionScope {
  public:
    using Lists = std::map<std::string, std::vector<std::string>, std::less<>>;

    explicit ExpressionScope(const Lists* lists = nullptr) : _lists(lists) {}

    void set(const std::string& name, std::string value) { _values[name] = std::move(value); }
    const std::string* find(std::string_view name) const;
    const std::vector<std::string>* list(std::string_view name) const;

    /// `text` with every `{expression}` replaced by its value. Throws std::invalid_argument with a short
    /// reason for an unknown name, a bad number or an unclosed brace.
    std::string substitute(std::string_view text) const;
    /// The value of one expression: a bare name gives its text; anything else is reckoned as a number
    /// and written in its shortest form.
    std::string evaluate(std::string_view expression) const;

  private:
    std::map<std::string, std::string, std::less<>> _values;
    const Lists* _lists;
};

}  // namespace platform
