/*
 * Builds the catalog in three passes: elements become symbols in file order, then mirrors are
 * copied from their sources, and last the steps of each clip are made from its finished
 * definition. `ClipBuilder` handles one `<clip>` and opens a `Reader` on each element it takes in,
 * which refuses unknown attributes before a value is used. `Pose` carries a child's state from one
 * key to the next, so a key need only give what changes. References that may point forward, such
 * as labels, child names and mirror sources, are collected first and checked once their targets
 * have been read. A fault leaves by exception while the catalog is still a local, so a caller
 * never gets a partly built one.
 */
#include "platform/assets/ClipCatalogBuilder.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <set>
#include <sstream>
#include <utility>

#include "platform/assets/AssetError.h"
#include "platform/core/NumberText.h"

namespace platform {
namespace {

using Names = std::initializer_list<std::string_view>;

// The lists are groups of attribute names that `Reader` takes in combination. A new attribute must
// be added to the right group as well as read somewhere, or the constructor of `Reader` refuses
// it.
const Names POSE = {"x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha", "tint", "tintAmount"};
const Names PLACED = {"name", "from", "to", "visible", "blend", "ease", "frame", "play", "symbol"};
const Names TEXT = {"width",     "height", "size",     "color",   "align",
                    "multiline", "wrap",   "autoSize", "leading", "text"};
// A key has no "from", "to" or "name": it belongs to the child it is written in, and only its own
// frame places it in time.
const Names KEY = {"frame", "ease", "turns"};
/// What a text field's key may give beyond its pose.
const Names TEXT_KEY = {"text"};

/// Reads one element's attributes, failing on any it does not know and on bad values.
class Reader {
  public:
    // Checks names only; values are checked when they are read. The element is kept by reference
    // and must outlive the reader, while `allowed` is used only in here, so lists written in place
    // at the call are enough.
    Reader(const ClipElement& element, std::string symbol, std::vector<Names> allowed)
        : _element(element), _symbol(std::move(symbol)) {
        for (const auto& attribute : element.attributes) {
            // A plain reference, not a structured binding: not every compiler the game is built with
            // lets a lambda capture a binding.
            const std::string& key = attribute.first;
            const bool known = std::any_of(allowed.begin(), allowed.end(), [&key](Names names) {
                return std::find(names.begin(), names.end(), key) != names.end();
            });
            // A misspelt attribute stops the build here instead of being passed over and leaving
            // its default in force.
            if (!known) {
                throw fail("<" + element.tag + "> has no attribute \"" + key + "\"");
            }
        }
    }

    // Returns the error for the caller to throw. The symbol part is left out while the name is not
    // known yet, as when the "name" attribute itself is being read.
    AssetError fail(const std::string& message) const {
        const std::string who = _symbol.empty() ? std::string() : "symbol \"" + _symbol + "\": ";
        return AssetError(_element.place.text() + ": " + who + message);
    }
    bool has(std::string_view name) const { return _element.find(name) != nullptr; }
    // The fallback stands in only for an attribute that is absent; one written as an empty string
    // comes back empty.
    std::string text(std::string_view name, std::string fallback = {}) const {
        const std::string* value = _element.find(name);
        return value == nullptr ? std::move(fallback) : *value;
    }
    // Treats an empty value like a missing one, so a symbol cannot get an empty name through here.
    std::string required(std::string_view name) const {
        const std::string* value = _element.find(name);
        if (value == nullptr || value->empty()) {
            throw fail("<" + _element.tag + "> needs \"" + std::string(name) + "\"");
        }
        return *value;
    }
    double number(std::string_view name, double fallback) const {
        const std::string* value = _element.find(name);
        if (value == nullptr) {
            return fallback;
        }
        double result = 0.0;
        const auto [end, error] = readReal(value->data(), value->data() + value->size(), result);
        // The number must use up the whole value: "12px" stops at the "p", short of the end, and
        // is refused rather than read as 12.
        if (error != std::errc() || end != value->data() + value->size()) {
            throw fail("\"" + std::string(name) + "\" is \"" + *value + "\", not a number");
        }
        return result;
    }
    // Goes through `number`, so text that is no number fails there first. A value such as 2.5 is
    // cut to 2 by the cast, no longer equals itself and is refused.
    int whole(std::string_view name, int fallback) const {
        const double value = number(name, fallback);
        if (value != static_cast<int>(value)) {
            throw fail("\"" + std::string(name) + "\" must be a whole number");
        }
        return static_cast<int>(value);
    }
    bool flag(std::string_view name, bool fallback) const {
        // The fallback is turned into its word so that one comparison serves both cases. Only the
        // exact words pass; "1" or "yes" throws.
        const std::string value = text(name, fallback ? "true" : "false");
        if (value != "true" && value != "false") {
            throw fail("\"" + std::string(name) + "\" must be true or false");
        }
        return value == "true";
    }
    // The fallback is for an absent attribute only. A word that is written but not in `options`
    // throws, so a typing mistake never turns silently into the default.
    template <class T>
    T choice(std::string_view name, std::initializer_list<std::pair<std::string_view, T>> options,
             T fallback) const {
        if (!has(name)) {
            return fallback;
        }
        const std::string value = text(name);
        for (const auto& [word, result] : options) {
            if (word == value) {
                return result;
            }
        }
        throw fail("\"" + std::string(name) + "\" cannot be \"" + value + "\"");
    }
    Rgb color(std::string_view name, Rgb fallback) const {
        const std::string value = text(name);
        if (value.empty()) {
            return fallback;
        }
        Rgb result = 0;
        // Parsing starts after the first character, which is within bounds because an empty value
        // has already returned. The "#" and the length of seven are tested afterwards: "#ff8000"
        // gives 0xff8000, while "#f80" parses as hex but fails on its length.
        const auto [end, error] = std::from_chars(value.data() + 1, value.data() + value.size(), result, 16);
        if (value.size() != 7 || value[0] != '#' || error != std::errc() ||
            end != value.data() + value.size()) {
            throw fail("\"" + std::string(name) + "\" is \"" + value + "\", not a colour #rrggbb");
        }
        return result;
    }

  private:
    const ClipElement& _element;
    std::string _symbol;
};

/// A child's pose as it carries from key to key, with the tint kept as colour and amount.
struct Pose {
    // The key as it stands after the last `apply`; `addChild` stores copies of it, so later
    // changes do not reach keys already stored.
    ChildKey key;
    Rgb tintColor = 0;
    double tintAmount = 0.0;

    // Lays the attributes of one element over the pose. Most values fall back to what the pose
    // already holds, but easing, tweening and turns start afresh with each element, since they
    // describe the way from this key to the next.
    void apply(const Reader& reader) {
        key.x = reader.number("x", key.x);
        key.y = reader.number("y", key.y);
        key.scaleX = key.scaleY = reader.number("scale", key.scaleX);
        key.scaleX = reader.number("scaleX", key.scaleX);
        key.scaleY = reader.number("scaleY", key.scaleY);
        key.rotation = reader.number("rotation", key.rotation);
        key.alpha = reader.number("alpha", key.alpha);
        // Naming a colour means full strength unless "tintAmount" is given too. A later key with
        // only "tintAmount" keeps the colour: tint "#ff0000" followed by a key with tintAmount 0.5
        // gives half red.
        if (reader.has("tint")) {
            tintColor = reader.color("tint", 0);
            tintAmount = 1.0;
        }
        tintAmount = reader.number("tintAmount", tintAmount);
        // At amount 0 the colour is dropped from the transform but stays in `tintColor`, so a
        // later key can bring it back with "tintAmount" alone.
        key.tint = tintAmount == 0.0 ? ColorTransform{} : ColorTransform::tint(tintColor, tintAmount);
        key.easing = reader.choice<Easing>("ease",
                                           {{"linear", Easing::Linear},
                                            {"in", Easing::In},
                                            {"out", Easing::Out},
                                            {"inOut", Easing::InOut},
                                            {"none", Easing::Linear}},
                                           Easing::Linear);
        // "none" shares `Easing::Linear` with the default, so this flag is what tells a held key
        // from a linear tween. An absent "ease" reads as empty text and therefore tweens.
        key.tweened = reader.text("ease") != "none";
        key.extraTurns = reader.whole("turns", 0);
        // Set only where the attribute is written, so an empty optional means that no text change
        // has been met so far, and an empty string is a real change to no text.
        if (reader.has("text")) {
            key.text = reader.text("text");
        }
    }
};

// Fills one `ClipSymbol` from one `<clip>` element and is good for a single `build`. The uses it
// collects point into the element tree, which must stay in place until `check` has run.
class ClipBuilder {
  public:
    ClipBuilder(const ClipElement& element, ClipSymbol& symbol) : _element(element), _symbol(symbol) {}

    void build() {
        // The name is not known yet, so this reader reports faults by file and line only. The one
        // made for "frames" below has the name and can put it in its message.
        const Reader reader(_element, "", {{"name", "frames", "class", "mirror"}});
        _definition = std::make_shared<ClipDefinition>();
        _definition->name = reader.required("name");
        _symbol.definition = _definition;
        _symbol.place = _element.place;
        _symbol.className = reader.text("class");
        _symbol.mirrorOf = reader.text("mirror");
        // `makeMirror` replaces the whole definition with a copy of the source's, so content
        // written here would be lost.
        if (!_symbol.mirrorOf.empty() && !_element.children.empty()) {
            throw fail(_element, "a mirror has no content of its own");
        }
        for (const ClipElement& child : _element.children) {
            addElement(child);
        }
        const int frames =
            Reader(_element, _definition->name, {{"name", "frames", "class", "mirror"}}).whole("frames", 0);
        // Without a positive "frames" the clip ends at the highest frame noted, so the children
        // must be read first. A last key at 24 gives 24 frames, and an empty clip still gets one.
        _definition->frameCount = frames > 0 ? frames : std::max(_highestFrame, 1);
        check();
    }

  private:
    AssetError fail(const ClipElement& element, const std::string& message) const {
        return AssetError(element.place.text() + ": symbol \"" + _definition->name + "\": " + message);
    }
    // Must be called for each frame number that the clip's content mentions; both the derived
    // length and the range check in `check` rest on it.
    void notice(int frame) { _highestFrame = std::max(_highestFrame, frame); }

    void addElement(const ClipElement& element) {
        if (element.tag == "frame") {
            addFrame(element);
        } else if (element.tag == "child" || element.tag == "text") {
            addChild(element);
        } else if (element.tag == "marker") {
            // This narrower reader runs before `addMarker`, whose own list also lets "prefix" and
            // "at" through, so a single marker written with either is refused here.
            addMarker(
                element,
                Reader(element, _definition->name, {{"name", "x", "y", "from", "to"}}).required("name"));
        } else if (element.tag == "markers") {
            addMarkers(element);
        } else {
            throw fail(element, "<clip> cannot hold <" + element.tag + ">");
        }
    }

    void addFrame(const ClipElement& element) {
        const Reader reader(element, _definition->name, {{"n", "label", "do"}});
        std::vector<int> frames;
        // One element may stand for several frames: n="1 5 9" gives the same actions to all three.
        std::istringstream in(reader.required("n"));
        std::string word;
        while (in >> word) {
            int frame = 0;
            const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), frame);
            // Frames count from 1, so 0 is refused, as is a word with anything left after its
            // digits, such as "3x".
            if (error != std::errc() || end != word.data() + word.size() || frame < 1) {
                throw fail(element, "frame \"" + word + "\" is not a frame number");
            }
            frames.push_back(frame);
            notice(frame);
        }
        if (reader.has("label")) {
            if (frames.size() != 1) {
                throw fail(element, "a label stands on one frame");
            }
            if (!_definition->labels.emplace(reader.text("label"), frames[0]).second) {
                throw fail(element, "label \"" + reader.text("label") + "\" is given twice");
            }
        }
        // Each action is appended to the list of its frame, so a frame keeps the written order,
        // also when several `<frame>` elements name it.
        for (const std::string& action : splitActions(reader.text("do"))) {
            for (int frame : frames) {
                addAction(element, frame, action);
            }
        }
    }

    // Cuts at semicolons, reduces runs of white space to one blank and drops empty parts: "stop;
    // call   ready;" becomes "stop" and "call ready". `addAction` relies on this, as it takes the
    // first blank for the end of the verb.
    static std::vector<std::string> splitActions(const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        std::string part;
        while (std::getline(in, part, ';')) {
            std::istringstream words(part);
            std::string word;
            std::string joined;
            while (words >> word) {
                joined += (joined.empty() ? "" : " ") + word;
            }
            if (!joined.empty()) {
                out.push_back(joined);
            }
        }
        return out;
    }

    void addAction(const ClipElement& element, int frame, const std::string& action) {
        const auto space = action.find(' ');
        const std::string verb = action.substr(0, space);
        const std::string operand = space == std::string::npos ? std::string() : action.substr(space + 1);
        using Kind = FrameAction::Kind;
        // The flag says whether the verb takes an operand.
        static const std::map<std::string, std::pair<Kind, bool>, std::less<>> verbs = {
            {"stop", {Kind::Stop, false}},
            {"play", {Kind::Play, false}},
            {"complete", {Kind::Complete, false}},
            {"remove", {Kind::RemoveSelf, false}},
            {"gotoAndPlay", {Kind::GotoAndPlay, true}},
            {"gotoAndStop", {Kind::GotoAndStop, true}},
            {"call", {Kind::Script, true}},
            {"show", {Kind::ShowChild, true}},
            {"hide", {Kind::HideChild, true}},
        };
        const auto found = verbs.find(verb);
        // The two flags being equal means a mismatch: "gotoAndPlay" alone needs an operand and has
        // none, and "stop 3" has one it cannot take. Both are refused.
        if (found == verbs.end() || found->second.second == operand.empty()) {
            throw fail(element, "\"" + action + "\" is not a frame action");
        }
        FrameAction made;
        made.kind = found->second.first;
        if (made.kind == Kind::Script) {
            made.script = operand;
        } else if (made.kind == Kind::ShowChild || made.kind == Kind::HideChild) {
            made.child = operand;
            // The child may be written further down in the clip, so its name is only noted here
            // and looked up in `check`.
            _childUses.push_back({operand, &element});
        } else if (found->second.second) {
            int target = 0;
            const auto [end, error] =
                std::from_chars(operand.data(), operand.data() + operand.size(), target);
            // An operand that is a number to its last character is a frame; otherwise it is a
            // label, so "5" goes to frame 5 and "5a" to the label "5a". A label made of digits
            // alone could not be reached.
            if (error == std::errc() && end == operand.data() + operand.size()) {
                made.frame = target;
                // A jump target counts towards the length: in a clip without "frames", a jump to
                // 20 makes it at least 20 frames long.
                notice(target);
            } else {
                made.label = operand;
                _labelUses.push_back({operand, &element});
            }
        }
        _definition->actions[frame].push_back(std::move(made));
    }

    // Does the part that children, text fields and markers share. The reference returned points
    // into the `children` vector and holds only until the next child is placed, so callers finish
    // with it first.
    ChildDefinition& placeChild(const ClipElement& element, const Reader& reader) {
        ChildDefinition child;
        child.name = reader.text("name");
        child.firstFrame = reader.whole("from", 1);
        child.lastFrame = reader.whole("to", 0);
        // A last frame of 0 means that the child has no end of its own. Otherwise the span must
        // hold at least one frame: from 5 to 5 is allowed, from 5 to 3 is not.
        if (child.firstFrame < 1 || (child.lastFrame != 0 && child.lastFrame < child.firstFrame)) {
            throw fail(element, "child \"" + child.name + "\" lives in no frame (from " +
                                    std::to_string(child.firstFrame) + " to " +
                                    std::to_string(child.lastFrame) + ")");
        }
        notice(std::max(child.firstFrame, child.lastFrame));
        child.visible = reader.flag("visible", true);
        child.blend = reader.choice<BlendMode>(
            "blend", {{"normal", BlendMode::Normal}, {"add", BlendMode::Additive}}, BlendMode::Normal);
        _definition->children.push_back(std::move(child));
        // Pushed together with the child, so that the same index in both vectors means the same
        // child.
        _symbol.childPlaces.push_back(element.place);
        return _definition->children.back();
    }

    void addChild(const ClipElement& element) {
        const bool isText = element.tag == "text";
        // A nested symbol gets an empty third group, so text attributes such as "width" or "size"
        // on it are errors.
        const Reader reader(element, _definition->name, {PLACED, POSE, isText ? TEXT : Names{}});
        ChildDefinition& child = placeChild(element, reader);
        if (isText) {
            child.kind = ChildKind::Text;
            readText(reader, child.text);
        } else {
            child.kind = ChildKind::Symbol;
            child.symbol = reader.required("symbol");
            child.startFrame = reader.text("frame");
            child.startPlaying = reader.flag("play", false);
        }
        Pose pose;
        pose.apply(reader);
        pose.key.text.reset();  // the field's own, unless a key changes it
        // The child's own attributes act as a key on its first frame, so `keys` is never empty and
        // the calls of `back()` below are valid.
        pose.key.frame = child.firstFrame;
        child.keys.push_back(pose.key);
        for (const ClipElement& keyElement : element.children) {
            if (keyElement.tag != "key") {
                throw fail(keyElement, "a child holds only <key>s, not <" + keyElement.tag + ">");
            }
            const Reader keyReader(keyElement, _definition->name, {KEY, POSE, isText ? TEXT_KEY : Names{}});
            pose.key.extraTurns = 0;
            pose.key.easing = Easing::Linear;
            pose.apply(keyReader);
            pose.key.frame = keyReader.whole("frame", 0);
            // A child without an end has no upper limit, so the key is measured against itself and
            // only the order counts.
            const int last = child.lastFrame > 0 ? child.lastFrame : pose.key.frame;
            // For a child from 3 to 10, keys may stand on 4 to 10 in rising order; 3 is taken by
            // the child's own pose. A key without "frame" reads as 0 and fails here too.
            if (pose.key.frame <= child.keys.back().frame || pose.key.frame > last) {
                throw fail(keyElement, "key frame " + std::to_string(pose.key.frame) +
                                           " must come after the one before and within the child's frames");
            }
            notice(pose.key.frame);
            child.keys.push_back(pose.key);
        }
        // Nothing follows the last key, so there is nothing to tween towards.
        child.keys.back().tweened = false;
        // A text change carries on to all later keys, so looking at the last one tells whether
        // there was any. With the field's own text "A" and "B" set on the second of three keys,
        // the texts become "A", "B", "B".
        if (child.keys.back().text) {
            // Keys that change the text: before the first, the field shows its own again.
            for (ChildKey& key : child.keys) {
                if (!key.text) {
                    key.text = child.text.text;
                }
            }
        }
    }

    static void readText(const Reader& reader, TextFieldSettings& text) {
        text.text = reader.text("text");
        text.width = reader.number("width", text.width);
        text.height = reader.number("height", text.height);
        text.multiline = reader.flag("multiline", false);
        text.wordWrap = reader.flag("wrap", false);
        text.autoSize = reader.choice<TextAutoSize>("autoSize",
                                                    {{"none", TextAutoSize::None},
                                                     {"left", TextAutoSize::Left},
                                                     {"center", TextAutoSize::Center},
                                                     {"right", TextAutoSize::Right}},
                                                    TextAutoSize::None);
        // Font and weight are the same for all text fields; no attribute sets them.
        text.format.font = "Play";
        text.format.bold = true;
        text.format.size = reader.number("size", text.format.size);
        text.format.color = reader.color("color", 0xffffff);
        text.format.leading = reader.number("leading", 0.0);
        text.format.align = reader.choice<TextAlign>(
            "align", {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}},
            TextAlign::Left);
    }

    void addMarker(const ClipElement& element, const std::string& name) {
        const Reader reader(element, _definition->name, {{"name", "x", "y", "from", "to", "prefix", "at"}});
        ChildDefinition& child = placeChild(element, reader);
        child.kind = ChildKind::Marker;
        // The name comes from the parameter because markers made by `addMarkers` carry no "name"
        // attribute.
        child.name = name;
        Pose pose;
        pose.key.x = reader.number("x", 0.0);
        pose.key.y = reader.number("y", 0.0);
        pose.key.frame = child.firstFrame;
        child.keys.push_back(pose.key);
    }

    // Writes each point as a `<marker>` element of its own and sends it through `addMarker`, so
    // numbers and spans meet the same checks. Prefix "p" with at "10,20 30,40" gives p0 at 10,20
    // and p1 at 30,40.
    void addMarkers(const ClipElement& element) {
        const Reader reader(element, _definition->name, {{"prefix", "at", "from", "to"}});
        const std::string prefix = reader.required("prefix");
        std::istringstream in(reader.required("at"));
        std::string pair;
        for (int index = 0; in >> pair; ++index) {
            const auto comma = pair.find(',');
            // The marker takes the place of the `<markers>` element, so errors in a point lead to
            // the line it was written on.
            ClipElement marker{"marker", {{"x", pair.substr(0, comma)}}, {}, element.place};
            if (comma == std::string::npos) {
                throw fail(element, "\"" + pair + "\" is not a point x,y");
            }
            marker.attributes.emplace_back("y", pair.substr(comma + 1));
            for (const char* span : {"from", "to"}) {
                if (reader.has(span)) {
                    marker.attributes.emplace_back(span, reader.text(span));
                }
            }
            addMarker(marker, prefix + std::to_string(index));
        }
    }

    // Runs last, when all labels and children are known and the frame count is set.
    void check() const {
        for (const auto& [label, element] : _labelUses) {
            if (!_definition->frameOfLabel(label)) {
                throw fail(*element, "goes to label \"" + label + "\", which the clip does not have");
            }
        }
        const auto& children = _definition->children;
        for (const auto& use : _childUses) {
            const std::string& name = use.first;
            const ClipElement* element = use.second;
            const bool found = std::any_of(children.begin(), children.end(),
                                           [&name](const ChildDefinition& c) { return c.name == name; });
            if (!found) {
                throw fail(*element, "shows or hides \"" + name + "\", which the clip has no child of");
            }
        }
        // Can only happen when "frames" was written: with frames="10", a child living to 12 is
        // refused. A derived length is never below the highest frame.
        if (_highestFrame > _definition->frameCount) {
            throw fail(_element, "uses frame " + std::to_string(_highestFrame) + " of " +
                                     std::to_string(_definition->frameCount));
        }
    }

    // The members below are working state for one clip; the result goes out through `_symbol`,
    // which shares `_definition`.
    const ClipElement& _element;
    ClipSymbol& _symbol;
    std::shared_ptr<ClipDefinition> _definition;
    std::vector<std::pair<std::string, const ClipElement*>> _labelUses;
    std::vector<std::pair<std::string, const ClipElement*>> _childUses;
    int _highestFrame = 0;
};

/// A clip flipped left to right: x, rotation and the horizontal scale of every key change sign.
void makeMirror(ClipCatalog& catalog, ClipSymbol& mirror, std::set<std::string>& visiting) {
    const std::string name = mirror.definition->name;
    const auto source = catalog.clips.find(mirror.mirrorOf);
    if (source == catalog.clips.end()) {
        throw AssetError(mirror.place.text() + ": symbol \"" + name + "\": mirrors \"" + mirror.mirrorOf +
                         "\", which is no clip");
    }
    // Holds the names on the current chain of mirrors. If A mirrors B and B mirrors A, the walk
    // comes back to A, the insert fails and this throws instead of recursing without end.
    if (!visiting.insert(name).second) {
        throw AssetError(mirror.place.text() + ": symbol \"" + name + "\": mirrors itself");
    }
    // A source that is itself a mirror has no content yet, so it is made first. With A mirroring B
    // and B mirroring C, B is flipped from C and then A from B, which gives A the signs of C
    // again.
    if (!source->second.mirrorOf.empty()) {
        makeMirror(catalog, source->second, visiting);
    }
    // A copy of its own, since flipping the keys through the shared pointer would turn the source
    // round as well.
    auto definition = std::make_shared<ClipDefinition>(*source->second.definition);
    definition->name = name;
    for (ChildDefinition& child : definition->children) {
        for (ChildKey& key : child.keys) {
            key.x = -key.x;
            key.rotation = -key.rotation;
            // Both signs are needed for a true reflection: turning the other way and flipping the
            // child itself. With only x changed, the children would swap sides but still face the
            // old way.
            key.scaleX = -key.scaleX;
            key.extraTurns = -key.extraTurns;
        }
    }
    // Class and place belong to the mirror, so they are saved before the assignment below
    // overwrites them with the source's.
    const std::string className = mirror.className;
    const SourcePlace place = mirror.place;
    mirror = source->second;
    mirror.definition = definition;
    mirror.className = className;
    mirror.place = place;
    // Marks the mirror as made, so the loop in `buildClipCatalog` and mirrors of this one do not
    // make it again.
    mirror.mirrorOf.clear();
}

// Clips, buttons and sliders sit in separate maps but share one set of names, so a button called
// like a clip is caught too.
void claim(std::set<std::string>& names, const std::string& name, const SourcePlace& place) {
    if (!names.insert(name).second) {
        throw AssetError(place.text() + ": symbol \"" + name + "\" is written twice");
    }
}

}  // namespace

ClipCatalog buildClipCatalog(const std::vector<ClipElement>& elements) {
    ClipCatalog catalog;
    std::set<std::string> names;
    for (const ClipElement& element : elements) {
        if (element.tag == "clip") {
            ClipSymbol symbol;
            ClipBuilder(element, symbol).build();
            claim(names, symbol.definition->name, element.place);
            catalog.clips.emplace(symbol.definition->name, std::move(symbol));
        } else if (element.tag == "button") {
            const Reader reader(element, "", {{"name", "up", "over", "down", "hit"}});
            ButtonSymbol button{
                {reader.required("up"), reader.text("over"), reader.text("down"), reader.text("hit")},
                element.place};
            // The order matters: "down" falls back to "over" after that has been filled in. With
            // only up "a" and over "b", down becomes "b" and hit becomes "a".
            button.settings.over = button.settings.over.empty() ? button.settings.up : button.settings.over;
            button.settings.down = button.settings.down.empty() ? button.settings.over : button.settings.down;
            button.settings.hit = button.settings.hit.empty() ? button.settings.up : button.settings.hit;
            claim(names, reader.required("name"), element.place);
            catalog.buttons.emplace(reader.required("name"), std::move(button));
        } else if (element.tag == "slider") {
            const Reader reader(element, "",
                                {{"name", "track", "thumb", "length", "min", "max", "value", "snap"}});
            SliderSymbol slider;
            slider.place = element.place;
            slider.settings.track = reader.text("track");
            slider.settings.thumb = reader.text("thumb");
            slider.settings.length = reader.number("length", slider.settings.length);
            slider.settings.minimum = reader.number("min", slider.settings.minimum);
            slider.settings.maximum = reader.number("max", slider.settings.maximum);
            // Starts at the minimum read just above unless a value is given, so "min" has to be
            // read first.
            slider.settings.value = reader.number("value", slider.settings.minimum);
            slider.settings.snapInterval = reader.number("snap", 0.0);
            claim(names, reader.required("name"), element.place);
            catalog.sliders.emplace(reader.required("name"), std::move(slider));
        } else {
            throw AssetError(element.place.text() + ": <clips> cannot hold <" + element.tag + ">");
        }
    }
    // Waits until all elements are read, so a mirror may be written before its source.
    // `makeMirror` changes values but adds no entries, which keeps this iteration valid.
    for (auto& [name, symbol] : catalog.clips) {
        if (!symbol.mirrorOf.empty()) {
            std::set<std::string> visiting;
            makeMirror(catalog, symbol, visiting);
        }
    }
    // Every definition is whole now, mirrors too.
    for (auto& [name, symbol] : catalog.clips) {
        symbol.definition->steps = ClipSteps(*symbol.definition);
    }
    return catalog;
}

}  // namespace platform
