#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace velmorra {

class BaseChallenge;
class XMLData;

/// The kinds of challenge a table row can name by its `type`, each with the maker of its objects.
/// A new kind joins by one entry in `game()`; a row of a kind not listed is skipped.
class ChallengeTypes {
  public:
    using Maker = std::function<std::shared_ptr<BaseChallenge>(const XMLData& row)>;

    /// The kinds of this game.
    static const ChallengeTypes& game();

    void add(const std::string& type, Maker maker) { _makers[type] = std::move(maker); }
    /// A challenge made from the row, or null for a row of an unknown kind.
    std::shared_ptr<BaseChallenge> make(const std::string& type, const XMLData& row) const;

  private:
    std::map<std::string, Maker> _makers;
};

}  // namespace velmorra
