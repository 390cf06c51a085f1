#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "info/challenges/BaseChallenge.h"
#include "info/challenges/ChallengeTypes.h"
#include "info/challenges/UnlockInfo.h"

namespace platform {
class DisplayObjectContainer;
class MovieClip;
}  // namespace platform

namespace velmorra {

class Statistic;
class UnlockManager;

/// The challenge catalogue: every challenge of the challenges table, the one selected for the next
/// flight, and the unlocks table whose rows open groups of parts as the count of challenges done
/// grows. Walks over the challenges go from the last to the first.
class ChallengesManager {
  public:
    using List = std::vector<std::shared_ptr<BaseChallenge>>;

    /// The texts of the two tables; empty texts stand for the embedded tables.
    struct Tables {
        std::string_view challenges;
        std::string_view unlocks;
    };

    /// Reads the unlocks table, then the challenges table, then loads.
    explicit ChallengesManager(std::shared_ptr<UnlockManager> unlocks,
                               const ChallengeTypes& types = ChallengeTypes::game(), Tables tables = {});
    ChallengesManager(const ChallengesManager&) = delete;
    ChallengesManager& operator=(const ChallengesManager&) = delete;

    void save();
    /// Reads every state again and clears the selection.
    void load();
    void initStat(Statistic& statistic);
    /// Selects a challenge for the next flight (null for none) and tells it so.
    void setSelected(std::shared_ptr<BaseChallenge> challenge);
    const std::shared_ptr<BaseChallenge>& selectedChallange() const { return _selectedChallange; }

    void activateImages(platform::DisplayObjectContainer& window,
                        const BaseChallenge::TileAction& click = nullptr,
                        const BaseChallenge::TileAction& over = nullptr,
                        const BaseChallenge::TileAction& out = nullptr);
    void deactivateImages();
    void deactivateOnOpenCallback();

    /// The challenges bought out or completed.
    std::int32_t getCompletedNum() const;
    std::int32_t getProgress() const { return getCompletedNum(); }
    const std::vector<std::shared_ptr<UnlockInfo>>& getUnlocks() const { return _unlocks; }
    /// Opens every group whose count is reached. With markers (one per row, each with a child
    /// `light`) it lights those reached and darkens the rest; without, it stops at the first row not
    /// reached.
    void checkUnlocks(const std::vector<std::shared_ptr<platform::MovieClip>>* markers = nullptr);

    const List& challanges() const { return _challanges; }
    /// Selects the challenge with that id; "" when done, else why not.
    std::string selectById(const std::string& id);

  private:
    std::shared_ptr<UnlockManager> _unlockKeys;
    List _challanges;
    std::vector<std::shared_ptr<UnlockInfo>> _unlocks;
    std::shared_ptr<BaseChallenge> _selectedChallange;
};

}  // namespace velmorra
