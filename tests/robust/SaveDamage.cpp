/*
 * Makes a broken copy of a good save text from a seed, the same copy each time. damageSave picks
 * the harm by the seed's remainder and hands one random engine, started from that seed, to the
 * function for that harm. Two harms work on the raw bytes; the other three edit the parsed record
 * and write it out again. What JSON values cannot carry, such as numbers past double range or
 * extreme nesting, first goes in as a marked string and is swapped in the finished text. Each
 * function also describes its damage in `how`, so the order of random draws decides both text and
 * description.
 */
#include "SaveDamage.h"

#include <array>
#include <random>
#include <vector>

#include <nlohmann/json.hpp>

namespace velmorra {

namespace {

using Json = nlohmann::json;
using Random = std::mt19937_64;

// Has to equal the number of SaveHarm values, because damageSave casts a remainder by it straight
// to the enum.
constexpr int kHarms = 5;
constexpr int kMostBytesFlipped = 8;
// An upper limit on draws, not on distinct keys: someKeys may pick one key twice.
constexpr int kMostKeysHarmed = 6;
/// Written as a text value, then swapped for a number token that no double can hold.
constexpr const char* kOutOfRangeMark = "\"@out-of-range@\"";
constexpr std::array<const char*, 4> kOutOfRange{"1e400", "-1e400", "1e99999", "123456789e-99999"};
// The deepest levels are far beyond what a reader that calls itself once per level can usually
// hold on its stack.
constexpr std::array<int, 5> kDepths{64, 1'000, 10'000, 100'000, 400'000};
constexpr int kIndent = 1;

// A number from 0 to bound - 1. A bound of 0 gives 0 without drawing from the engine, so empty
// input never divides by zero. It takes a plain remainder because the results of the standard
// distributions may differ between libraries, while mt19937_64 gives the same numbers everywhere.
std::size_t below(Random& random, std::size_t bound) {
    return bound == 0 ? 0 : static_cast<std::size_t>(random() % bound);
}

// The length is always less than the full size, so at least one byte is lost from a text that has
// any: 100 bytes leave 0 to 99, and 0 gives an empty file.
std::string cutShort(const std::string& good, Random& random, std::string& how) {
    const std::size_t length = below(random, good.size());
    how = "cut to " + std::to_string(length) + " bytes";
    return good.substr(0, length);
}

// Makes one to eight changes in place, so the length stays the same. Positions are drawn
// independently and may repeat.
std::string flipBytes(std::string text, Random& random, std::string& how) {
    const std::size_t flips = 1 + below(random, kMostBytesFlipped);
    for (std::size_t i = 0; i < flips && !text.empty(); ++i) {
        const std::size_t at = below(random, text.size());
        constexpr int kBitsInByte = 8;
        constexpr int kByteValues = 256;
        // Half of the changes put in a random byte, the others flip one bit. Flipping bit 3 of '1'
        // (0x31) gives '9' (0x39), which still parses as a number, so the damage need not break
        // the syntax.
        const bool wholeByte = random() % 2 == 0;
        text[at] = wholeByte ? static_cast<char>(below(random, kByteValues))
                             : static_cast<char>(text[at] ^ (1 << below(random, kBitsInByte)));
        how += "byte " + std::to_string(at) + " changed; ";
    }
    return text;
}

/// A few keys of the dictionary, picked at random.
std::vector<std::string> someKeys(const Json& dictionary, Random& random) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : dictionary.items()) {
        keys.push_back(key);
    }
    std::vector<std::string> picked;
    const std::size_t count = 1 + below(random, kMostKeysHarmed);
    // Draws with repetition. A dictionary with any keys gives at least one pick, which deepNesting
    // relies on; an empty one gives an empty list.
    for (std::size_t i = 0; i < count && !keys.empty(); ++i) {
        picked.push_back(keys[below(random, keys.size())]);
    }
    return picked;
}

// Mixes text that looks like a number, booleans, null, containers and plain numbers, so a reader
// meets both values it might convert and values it cannot.
Json wrongValue(Random& random) {
    const std::array<Json, 16> values{"",
                                      "abc",
                                      "12",
                                      "-5",
                                      "NaN",
                                      "Infinity",
                                      true,
                                      false,
                                      nullptr,
                                      Json::array(),
                                      Json::object(),
                                      -1,
                                      3.5,
                                      0,
                                      Json::array({1, "two", nullptr}),
                                      Json::object({{"a", 1}})};
    return values[below(random, values.size())];
}

std::string wrongTypes(Json record, Random& random, std::string& how) {
    constexpr std::size_t kOneIn = 12;
    // Of twelve rolls, 0 replaces the whole record, 1 replaces the dictionary, and the ten from 2
    // to 11 harm single keys.
    const std::size_t roll = below(random, kOneIn);
    if (roll == 0) {
        const Json whole = wrongValue(random);
        how = "the whole record is " + whole.dump();
        return whole.dump();
    }
    if (roll == 1) {
        record["dictionary"] = wrongValue(random);
        how = "the dictionary is " + record["dictionary"].dump();
        return record.dump(kIndent);
    }
    // someKeys returns copies of the key names, so the dictionary may be changed while they are
    // walked. A key picked twice keeps its later value.
    for (const std::string& key : someKeys(record["dictionary"], random)) {
        record["dictionary"][key] = wrongValue(random);
        how += key + " = " + record["dictionary"][key].dump() + "; ";
    }
    return record.dump(kIndent);
}

std::string hugeNumbers(Json record, Random& random, std::string& how) {
    // The limits of double, int and the 64-bit integers, and steps past them. The lowest integers
    // are written as a negative number minus one, since their positive counterparts do not fit the
    // type. The one string stands in for a number that Json itself could not store.
    const std::array<Json, 14> values{1e308,
                                      -1e308,
                                      1.7976931348623157e308,
                                      4.9e-324,
                                      -0.0,
                                      2147483647,
                                      -2147483647 - 1,
                                      std::int64_t{2147483648},
                                      std::int64_t{9223372036854775807},
                                      std::int64_t{-9223372036854775807} - 1,
                                      std::uint64_t{18446744073709551615U},
                                      1e19,
                                      -1e19,
                                      "@out-of-range@"};
    std::string outOfRange;
    for (const std::string& key : someKeys(record["dictionary"], random)) {
        const Json& value = values[below(random, values.size())];
        record["dictionary"][key] = value;
        if (value.is_string()) {
            outOfRange = kOutOfRange[below(random, kOutOfRange.size())];
        }
        how += key + " = " + (value.is_string() ? outOfRange : value.dump()) + "; ";
    }
    std::string text = record.dump(kIndent);
    // The mark includes its quotes, so replacing it leaves a bare token: "n": "@out-of-range@"
    // becomes "n": 1e400. The tokens never contain the mark, so the loop ends.
    for (std::size_t at = text.find(kOutOfRangeMark); at != std::string::npos;
         at = text.find(kOutOfRangeMark)) {
        text.replace(at, std::string(kOutOfRangeMark).size(), outOfRange);
    }
    return text;
}

// Built by loops, so the depth costs no stack here. Depth 2 around 1 gives [[1]] or {"a":{"a":1}}.
std::string nested(int depth, bool objects, const std::string& inner) {
    std::string text;
    // An object level takes six characters, five to open and one to close; an array level takes
    // two and fits in the same room.
    text.reserve(static_cast<std::size_t>(depth) * 6 + inner.size());
    for (int i = 0; i < depth; ++i) {
        text += objects ? "{\"a\":" : "[";
    }
    text += inner;
    for (int i = 0; i < depth; ++i) {
        text += objects ? "}" : "]";
    }
    return text;
}

std::string deepNesting(Json record, Random& random, std::string& how) {
    const int depth = kDepths[below(random, kDepths.size())];
    const bool objects = random() % 2 == 0;
    const std::string kind = objects ? " objects" : " arrays";
    constexpr const char* kMark = "\"@deep@\"";
    switch (below(random, 3)) {
        case 0: {
            const std::vector<std::string> keys = someKeys(record["dictionary"], random);
            // Needs a dictionary with at least one key, or there is no front() to take.
            record["dictionary"][keys.front()] = "@deep@";
            how = keys.front() + " in " + std::to_string(depth) + kind;
            break;
        }
        case 1:
            record["extra"] = "@deep@";
            how = "a field beside the dictionary in " + std::to_string(depth) + kind;
            break;
        default:
            how = "the whole record in " + std::to_string(depth) + kind;
            // Wraps the finished text and returns here, since this choice puts no mark in the
            // record.
            return nested(depth, objects, record.dump(kIndent));
    }
    std::string text = record.dump(kIndent);
    // Both remaining choices have put the mark in, so it is found. Splicing text avoids building
    // and dumping a Json value up to 400,000 levels deep.
    const std::size_t at = text.find(kMark);
    return text.replace(at, std::string(kMark).size(), nested(depth, objects, "1"));
}

}  // namespace

DamagedSave damageSave(const std::string& good, std::uint64_t seed) {
    Random random(seed);
    // Neighbouring seeds go through the harms in turn: seed 7 gives 7 % 5 = 2, WrongTypes, and
    // seed 8 gives HugeNumbers.
    const auto harm = static_cast<SaveHarm>(seed % kHarms);
    // Throws when `good` is not valid JSON, even for the two harms that only use its bytes.
    const Json record = Json::parse(good);
    DamagedSave damaged{harm, {}, {}};
    switch (harm) {
        case SaveHarm::CutShort:
            damaged.text = cutShort(good, random, damaged.how);
            break;
        case SaveHarm::FlippedBytes:
            damaged.text = flipBytes(good, random, damaged.how);
            break;
        case SaveHarm::WrongTypes:
            damaged.text = wrongTypes(record, random, damaged.how);
            break;
        case SaveHarm::HugeNumbers:
            damaged.text = hugeNumbers(record, random, damaged.how);
            break;
        case SaveHarm::DeepNesting:
            damaged.text = deepNesting(record, random, damaged.how);
            break;
    }
    return damaged;
}

}  // namespace velmorra
