#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/TextFormat.h"

namespace platform {

class Texture;
struct TextFieldSettings;

/// A box of text in one format, measured with the run's font engine. Lines break at line feeds, and at
/// spaces when word wrap is on; lines below the box are not drawn unless the box grows (auto-size).
/// `multiline` is kept as the art sets it and changes nothing in showing.
/// Taps land on the field itself, anywhere in its box.
class TextField : public DisplayObject {
  public:
    /// Space between the box and its text, pixels.
    static constexpr double kGutter = 2.0;

    TextField();
    /// A field as the art sets it up: the same as setting the format, multiline, word wrap, box, text
    /// and auto-size of a new field in that order, but laid out once.
    explicit TextField(const TextFieldSettings& settings);
    ~TextField() override;

    const std::string& text() const { return _text; }
    void setText(std::string text);
    void appendText(std::string_view text);
    const TextFormat& format() const { return _format; }
    void setFormat(const TextFormat& format);
    void setColor(Rgb color);

    /// The box, pixels, before the field's scale.
    double boxWidth() const { return _boxWidth; }
    double boxHeight() const { return _boxHeight; }
    void setBoxSize(double width, double height);
    bool multiline() const { return _multiline; }
    void setMultiline(bool multiline);
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool wrap);
    TextAutoSize autoSize() const { return _autoSize; }
    void setAutoSize(TextAutoSize autoSize);

    /// The laid-out lines and the size of the text they make, pixels.
    const std::vector<std::string>& lines() const;
    int numLines() const { return static_cast<int>(lines().size()); }
    double textWidth() const;
    double textHeight() const;

    bool receivesTaps() const override { return true; }

  protected:
    Rect contentBounds() const override { return {0.0, 0.0, _boxWidth, _boxHeight}; }
    void drawContent(RenderContext& context) const override;

  private:
    struct Layout;
    struct LineTexture;
    struct RememberedLayout;

    void relayout();
    std::shared_ptr<const Layout> layOutText() const;
    void fitBox();

    std::string _text;
    TextFormat _format;
    double _boxWidth = 100.0;
    double _boxHeight = 100.0;
    bool _multiline = false;
    bool _wordWrap = false;
    TextAutoSize _autoSize = TextAutoSize::None;
    std::shared_ptr<const Layout> _layout;
    /// The last few texts laid out here with what they gave, so that a field that goes back and forth
    /// between a few texts (a counter's digit) lays each out once.
    std::vector<RememberedLayout> _recentLayouts;
    mutable std::vector<std::shared_ptr<LineTexture>> _textures;
};

}  // namespace platform
