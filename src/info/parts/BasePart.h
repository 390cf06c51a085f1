#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace platform {
class DisplayObject;
}

namespace velmorra {

class UnlockManager;
class XMLData;

/// One item of the parts catalogue: its id, texts, price, shop art and the stats it gives the rocket
/// while installed. Made once from its table row; only `bought` changes afterwards.
class BasePart {
  public:
    using Stats = std::map<std::string, std::string>;

    /// Makes a part from a row of a section; a row with an `unlock` key registers it with the keys.
    static std::shared_ptr<BasePart> create(const XMLData& row, const std::string& type,
                                            const std::string& shopImage, const std::string& subShopImage,
                                            const std::shared_ptr<UnlockManager>& unlocks);

    /// A new instance of the part's shop clip, or null when the art has no such symbol.
    std::shared_ptr<platform::DisplayObject> createShopImage() const;
    /// Open from the start, or its unlock key is open.
    bool isOpen() const;
    /// The part's own stat; the default when it has none or its text is empty or no number.
    double getStat(const std::string& stat, double defaultValue = 0.0) const;
    const Stats& getListOfStats() const { return _stats; }
    /// The table price scaled by the rocket's `discount`, cut toward zero.
    std::int32_t price() const;
    std::int32_t tablePrice() const { return _price; }
    /// True for a part of price 0 too.
    bool isDefault() const { return _price == 0; }

    /// Stores true under the id once bought.
    void save() const;
    /// A part of price 0 is always bought; others read their flag.
    void load();

    const std::string& id() const { return _name; }
    const std::string& shopImageName() const { return _shopImageName; }

    std::string name;
    std::string description;
    std::string type;
    bool bought = false;
    std::string unlockKey;
    /// The row's `image`: forms the id and the names of the part's art.
    std::string imageSub;

  private:
    std::string _name;
    std::int32_t _price = 0;
    std::string _shopImageName;
    Stats _stats;
    std::weak_ptr<UnlockManager> _unlocks;
};

}  // namespace velmorra
