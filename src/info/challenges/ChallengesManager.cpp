/*
 * Builds the unlock list and the challenge list from two tables, then passes calls such as save,
 * load and image switching on to each challenge. The constructor's order matters, because `load`
 * can only reach challenges that are already in the list. Selection by object and by id both end
 * in `setSelected`, and completed challenges are counted afresh whenever unlocks are checked. The
 * hooks registered with the current run find the catalogue through `RocketInfo`, not through the
 * object that registered them.
 */
#include "info/challenges/ChallengesManager.h"

#include <string>

#include "info/RocketInfo.h"
#include "info/unlocks/UnlockManager.h"
#include "platform/app/DriverHooks.h"
#include "platform/app/StateRegistry.h"
#include "platform/app/TableOverrides.h"
#include "platform/core/Run.h"
#include "platform/display/MovieClip.h"
#include "settings/XmlLinks.h"
#include "support/data/XMLData.h"

namespace velmorra {

namespace {
constexpr const char* kMarkerLight = "light";
constexpr const char* kChallengesTable = "challenges.xml";

// Parses the text and calls `fn` on the rows in table order. A text that does not parse counts as
// a table without rows. The table is held only during this call, so `fn` should take what it needs
// from a row and not keep the reference.
template <class Fn>
void forEachRow(std::string_view text, Fn&& fn) {
    const auto table = XMLData::parse(std::string(text));
    if (!table) {
        return;
    }
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(table->lenght()); ++i) {
        fn(*table->getTableAt(i));
    }
}
/// The run's own challenges table when it was given one, else the embedded one.
std::string_view gameChallenges() {
    const auto given = platform::Run::current().single<platform::TableOverrides>().table(kChallengesTable);
    return given.empty() ? XmlLinks::ChallangesXML() : given;
}
}  // namespace

ChallengesManager::ChallengesManager(std::shared_ptr<UnlockManager> unlocks, const ChallengeTypes& types,
                                     Tables tables)
    : _unlockKeys(std::move(unlocks)) {
    forEachRow(tables.unlocks.empty() ? XmlLinks::UnlocksXML() : tables.unlocks,
               [&](const XMLData& row) { _unlocks.push_back(UnlockInfo::create(row, *_unlockKeys)); });
    // A table passed to the constructor comes first, then the run's override, then the embedded
    // text.
    forEachRow(tables.challenges.empty() ? gameChallenges() : tables.challenges, [&](const XMLData& row) {
        if (auto challenge = types.make(row.getParam("type", "").toText(), row)) {
            // The order is the list's size before the push, so skipped rows leave no gaps: of
            // three rows with an unknown kind in the middle, the two kept get 0 and 1.
            challenge->setOrder(static_cast<std::int32_t>(_challanges.size()));
            _challanges.push_back(std::move(challenge));
        }
    });
    load();
    // The profile's catalogue answers, whichever catalogue was made last.
    platform::Run::current().single<platform::DriverHooks>().selectChallenge = [](const std::string& id) {
        // The lambda captures nothing, so it holds no pointer to a manager that may be gone by the
        // time it is called.
        const auto& catalogue = RocketInfo::info().challenges;
        return catalogue ? catalogue->selectById(id) : "no challenge " + id;
    };
    // Test drivers see each challenge's lasting state by its id.
    platform::Run::current().single<platform::StateRegistry>().provide("challenges", [] {
        platform::StateRegistry::Json states = platform::StateRegistry::Json::object();
        // Without a catalogue the answer is an empty object. Challenges that shared an id would
        // share a key, and the later one's state would stand.
        if (const auto& catalogue = RocketInfo::info().challenges) {
            for (const auto& challenge : catalogue->challanges()) {
                states[challenge->id()] = challenge->state;
            }
        }
        return states;
    });
}

// The first challenge with the id wins. An unknown id leaves the present selection as it was.
std::string ChallengesManager::selectById(const std::string& id) {
    for (const auto& challenge : _challanges) {
        if (challenge->id() == id) {
            setSelected(challenge);
            return {};
        }
    }
    return "no challenge " + id;
}

void ChallengesManager::save() {
    for (auto it = _challanges.rbegin(); it != _challanges.rend(); ++it) {
        (*it)->save();
    }
}

void ChallengesManager::load() {
    for (auto it = _challanges.rbegin(); it != _challanges.rend(); ++it) {
        (*it)->load();
    }
    _selectedChallange = nullptr;
}

void ChallengesManager::initStat(Statistic& statistic) {
    for (auto it = _challanges.rbegin(); it != _challanges.rend(); ++it) {
        (*it)->initStat(statistic);
    }
}

// Stores the challenge before calling `accept`, so code reached from there already sees the new
// selection. Null just clears it, and choosing the same challenge again calls `accept` again.
void ChallengesManager::setSelected(std::shared_ptr<BaseChallenge> challenge) {
    _selectedChallange = std::move(challenge);
    if (_selectedChallange) {
        _selectedChallange->accept();
    }
}

void ChallengesManager::activateImages(platform::DisplayObjectContainer& window,
                                       const BaseChallenge::TileAction& click,
                                       const BaseChallenge::TileAction& over,
                                       const BaseChallenge::TileAction& out) {
    for (auto it = _challanges.rbegin(); it != _challanges.rend(); ++it) {
        (*it)->activateImage(window, click, over, out);
    }
}

void ChallengesManager::deactivateImages() {
    for (auto it = _challanges.rbegin(); it != _challanges.rend(); ++it) {
        (*it)->deactivateImage();
    }
}

void ChallengesManager::deactivateOnOpenCallback() {
    for (auto it = _challanges.rbegin(); it != _challanges.rend(); ++it) {
        (*it)->deactivateOnOpenCallback();
    }
}

std::int32_t ChallengesManager::getCompletedNum() const {
    std::int32_t done = 0;
    for (const auto& challenge : _challanges) {
        done += challenge->countAsCompleted() ? 1 : 0;
    }
    return done;
}

// The count is taken once, before the loop, so all rows are judged by the same number. Rows
// reached earlier are unlocked again on each call.
void ChallengesManager::checkUnlocks(const std::vector<std::shared_ptr<platform::MovieClip>>* markers) {
    const std::int32_t done = getCompletedNum();
    for (std::size_t i = 0; i < _unlocks.size(); ++i) {
        const bool reached = done >= _unlocks[i]->number;
        if (reached) {
            _unlockKeys->unlock(_unlocks[i]->key());
        } else if (!markers) {
            // Stopping here relies on rows sorted by rising number. With 4 done and rows of 2, 5,
            // 4, this path opens only the first, while a call with markers goes on and opens the
            // third too.
            return;
        }
        // A short marker list, a null marker or one without a light skips only the lighting; the
        // unlock above has already been done.
        if (markers && i < markers->size() && (*markers)[i]) {
            if (const auto light = (*markers)[i]->getChildByName(kMarkerLight)) {
                light->setVisible(reached);
            }
        }
    }
}

}  // namespace velmorra
