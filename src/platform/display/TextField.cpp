/*
 * Lays text out into lines, fits the box to them and draws each line as one texture. The setters
 * that can affect lines or box end in relayout(), which takes a matching layout from a short list
 * of recent ones or builds it, then lets fitBox() adjust the box. Layouts are measured at the
 * format's own size, while drawContent() rasterizes at the size on screen and scales the image
 * back, so zooming makes new textures but never moves a line break.
 */
#include "platform/display/TextField.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Run.h"
#include "platform/display/ClipDefinition.h"
#include "platform/display/FontEngine.h"
#include "platform/display/RenderContext.h"
#include "platform/display/TextMeasures.h"

namespace platform {

// `widths` runs parallel to `lines`, and drawContent() indexes both with the same number.
// `lineHeight` leaves out the leading.
struct TextField::Layout {
    std::vector<std::string> lines;
    std::vector<double> widths;
    double lineHeight = 0.0;
    double width = 0.0;
    double height = 0.0;
};

/// A layout with everything it was made from.
struct TextField::RememberedLayout {
    std::string text;
    Font font;
    int size = 0;
    // Counts in the comparison only with word wrap on; without it the box width has no say in the
    // lines.
    double room = 0.0;
    bool wordWrap = false;
    double leading = 0.0;
    const FontEngine* engine = nullptr;
    std::shared_ptr<const Layout> layout;
};

namespace {
/// Enough for the ten faces of a digit.
constexpr std::size_t kRememberedLayouts = 10;
}  // namespace

/// One line drawn by the device at one pixel size.
struct TextField::LineTexture {
    std::string text;
    int pixelSize = 0;
    Font font;
    RenderDevice* device = nullptr;
    std::shared_ptr<Texture> texture;
    double width = 0.0;  ///< pixels of the image
    double height = 0.0;
};

namespace {

Font fontOf(const TextFormat& format) {
    return {format.font, format.bold};
}

// Rounds to the nearest whole pixel but never below 1: 12.5 gives 13 and 0.2 gives 1.
// drawContent() divides by the result, so it must not be zero.
int pixelSizeOf(double size) {
    return std::max(1, static_cast<int>(std::lround(size)));
}

// Splits at \n, \r or the pair \r\n, which counts once because its \r is skipped. The list starts
// with one string, so empty text gives one empty line and "a\n" gives "a" and "".
std::vector<std::string> paragraphs(std::string_view text) {
    std::vector<std::string> out(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;
        }
        if (c == '\n' || c == '\r') {
            out.emplace_back();
        } else {
            out.back().push_back(c);
        }
    }
    return out;
}

// Shares widths between all fields through the run's table; with no run it asks the engine
// directly.
double widthOf(const FontEngine& engine, const Font& font, int size, std::string_view text) {
    return Run::exists() ? Run::current().single<TextMeasures>().measure(engine, font, size, text)
                         : engine.measure(font, size, text);
}

/// Breaks a paragraph at spaces so that each line fits `width`; a word longer than the width keeps a
/// line of its own.
void wrap(const std::string& paragraph, double width, const FontEngine& engine, const Font& font, int size,
          std::vector<std::string>& out) {
    std::string line;
    std::size_t start = 0;
    // With `<=` an empty paragraph still goes round once. After the last word `start` is size() +
    // 1, which ends the loop.
    while (start <= paragraph.size()) {
        std::size_t end = paragraph.find(' ', start);
        if (end == std::string::npos) {
            end = paragraph.size();
        }
        const std::string word = paragraph.substr(start, end - start);
        const std::string candidate = line.empty() ? word : line + " " + word;
        // Only a greater width breaks. If words of 30, 15 and 20 are joined by spaces of 5 in a
        // width of 50, the first two make exactly 50 and stay together; the third would make 75
        // and starts a new line.
        if (!line.empty() && widthOf(engine, font, size, candidate) > width) {
            out.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
        start = end + 1;
    }
    out.push_back(line);
}

}  // namespace

TextField::TextField() : _layout(std::make_shared<Layout>()) {
    relayout();
}

// `_layout` is null until relayout() runs in the body; the accessors dereference it unchecked, so
// that call must stay.
TextField::TextField(const TextFieldSettings& settings)
    : _text(settings.text),
      _format(settings.format),
      _boxWidth(std::max(0.0, settings.width)),
      _boxHeight(std::max(0.0, settings.height)),
      _multiline(settings.multiline),
      _wordWrap(settings.wordWrap),
      _autoSize(settings.autoSize) {
    // Until the auto-size is set a layout only measures, so of the layouts of the settings one by one
    // only the last counts.
    relayout();
}

// Defined here because destroying `_recentLayouts` needs the complete RememberedLayout, which the
// header only declares.
TextField::~TextField() = default;

void TextField::setText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        relayout();
    }
}

void TextField::appendText(std::string_view text) {
    _text.append(text);
    relayout();
}

void TextField::setFormat(const TextFormat& format) {
    _format = format;
    relayout();
}

// No relayout: the color changes no width, and it is passed along at drawing time, so the cached
// textures stay valid too.
void TextField::setColor(Rgb color) {
    _format.color = color;
}

// With auto-size on, the height given here is replaced at once by that of the text, and so is the
// width unless word wrap is on.
void TextField::setBoxSize(double width, double height) {
    _boxWidth = std::max(0.0, width);
    _boxHeight = std::max(0.0, height);
    relayout();
}

void TextField::setMultiline(bool multiline) {
    _multiline = multiline;
    relayout();
}

void TextField::setWordWrap(bool wrapLines) {
    _wordWrap = wrapLines;
    relayout();
}

void TextField::setAutoSize(TextAutoSize autoSize) {
    _autoSize = autoSize;
    relayout();
}

const std::vector<std::string>& TextField::lines() const {
    return _layout->lines;
}

double TextField::textWidth() const {
    return _layout->width;
}

double TextField::textHeight() const {
    return _layout->height;
}

void TextField::relayout() {
    const FontEngine& engine = FontEngine::current();
    const Font font = fontOf(_format);
    const int size = pixelSizeOf(_format.size);
    const double room = _boxWidth - 2.0 * kGutter;
    // Whatever layOutText() reads must be compared here, or a field would show a stale layout.
    // Alignment and color are absent because only drawing uses them.
    const auto same = [&](const RememberedLayout& r) {
        return r.text == _text && r.size == size && r.wordWrap == _wordWrap &&
               (!_wordWrap || r.room == room) && r.leading == _format.leading && r.engine == &engine &&
               r.font == font;
    };
    const auto known = std::find_if(_recentLayouts.begin(), _recentLayouts.end(), same);
    if (known != _recentLayouts.end()) {
        _layout = known->layout;
    } else {
        _layout = layOutText();
        // The entry laid out longest ago goes first; a hit does not move an entry back.
        if (_recentLayouts.size() >= kRememberedLayouts) {
            _recentLayouts.erase(_recentLayouts.begin());
        }
        _recentLayouts.push_back({_text, font, size, room, _wordWrap, _format.leading, &engine, _layout});
    }
    // Needed after a hit too, since the box or the auto-size may have changed while the text did
    // not.
    fitBox();
}

std::shared_ptr<const TextField::Layout> TextField::layOutText() const {
    const FontEngine& engine = FontEngine::current();
    const Font font = fontOf(_format);
    const int size = pixelSizeOf(_format.size);
    auto layout = std::make_shared<Layout>();
    const double room = _boxWidth - 2.0 * kGutter;
    for (const std::string& paragraph : paragraphs(_text)) {
        if (_wordWrap) {
            wrap(paragraph, room, engine, font, size, layout->lines);
        } else {
            layout->lines.push_back(paragraph);
        }
    }
    layout->lineHeight = engine.lineHeight(font, size);
    for (const std::string& line : layout->lines) {
        layout->widths.push_back(widthOf(engine, font, size, line));
        layout->width = std::max(layout->width, layout->widths.back());
    }
    const auto count = static_cast<double>(layout->lines.size());
    // Leading goes between lines only: 3 lines of 14 with a leading of 2 make 3 * 14 + 2 * 2 = 46.
    // Empty text is still one line high.
    layout->height = count * layout->lineHeight + std::max(0.0, count - 1.0) * _format.leading;
    return layout;
}

void TextField::fitBox() {
    if (_autoSize == TextAutoSize::None) {
        return;
    }
    const double newHeight = _layout->height + 2.0 * kGutter;
    // A wrapped field keeps its width, because its lines were broken to fit it.
    const double newWidth = _wordWrap ? _boxWidth : _layout->width + 2.0 * kGutter;
    // In the field's own pixels, hence the scaleX() below. At scale 1, growing from 100 to 140
    // moves x left by 20 for Center and 40 for Right; shrinking moves it right.
    const double grown = newWidth - _boxWidth;
    if (_autoSize == TextAutoSize::Center) {
        setX(x() - grown * scaleX() / 2.0);
    } else if (_autoSize == TextAutoSize::Right) {
        setX(x() - grown * scaleX());
    }
    _boxWidth = newWidth;
    _boxHeight = newHeight;
}

void TextField::drawContent(RenderContext& context) const {
    const Rect box = contentBounds();
    if (_text.empty() || !context.onScreen(box)) {
        return;
    }
    const Layout& layout = *_layout;
    const double scale = std::max(context.screenScale(), 1e-9);
    const int pixelSize = pixelSizeOf(_format.size * scale);
    const Font font = fontOf(_format);
    // Slots go by line number. Surplus ones drop their textures, and new ones start null and are
    // filled below.
    _textures.resize(layout.lines.size());
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const double top = kGutter + static_cast<double>(i) * (layout.lineHeight + _format.leading);
        // Only the top edge is tested, so the last line drawn may reach below the box.
        if (top >= _boxHeight) {
            break;
        }
        auto& cached = _textures[i];
        if (!cached || cached->text != layout.lines[i] || cached->pixelSize != pixelSize ||
            !(cached->font == font) || cached->device != &context.device()) {
            cached = std::make_shared<LineTexture>();
            cached->text = layout.lines[i];
            cached->pixelSize = pixelSize;
            cached->font = font;
            cached->device = &context.device();
            TextImage image = FontEngine::current().rasterize(font, pixelSize, layout.lines[i]);
            cached->width = image.width;
            cached->height = image.height;
            cached->texture =
                context.device().createTexture({{}, std::move(image.rgba), image.width, image.height}, 0);
        }
        // The slot stays filled without a texture, so the line is not rasterized again until its
        // text, size, font or device changes.
        if (!cached->texture) {
            continue;
        }
        // The image is drawn at the screen's pixel size; back in scene pixels it is this large.
        const double toScene = _format.size / pixelSize;
        const double width = cached->width * toScene;
        double left = kGutter;
        // Uses the width from the layout, not that of the image. A line of 40 in a box of 100
        // starts at 30 when centred and at 58 when right-aligned.
        if (_format.align == TextAlign::Center) {
            left = (_boxWidth - layout.widths[i]) / 2.0;
        } else if (_format.align == TextAlign::Right) {
            left = _boxWidth - kGutter - layout.widths[i];
        }
        context.drawTexture(*cached->texture, {left, top, width, cached->height * toScene}, true,
                            _format.color);
    }
}

}  // namespace platform
