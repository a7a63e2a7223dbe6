#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/text/RenderedText.h"
#include "engine/ui/text/TextLayoutOptions.h"

// SDL stays inside the engine: its types are only named here.
struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class TextServices;

/// A UI text: UTF-8 with the rich-text tags (<b>, <i>, <color=...>, <sprite=N>), wrapped in its
/// rectangle. Rendered once and kept as a texture until its text, size, box or colour change.
class Text : public ComponentOf<Text, Graphic>, public LayoutElement {
  public:
    static constexpr const char* kTypeName = "Text";

    Text();
    Text(const Text& other);
    ~Text() override;

    /// The fonts and sprites every text uses (set once by the host; made on first use otherwise).
    static TextServices& services();
    static void setServices(TextServices* services);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    /// The visible characters, markup removed (what the player reads).
    std::string visibleText() const;

    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    void setAlignment(HAlign h, VAlign v);
    HAlign hAlign() const { return hAlign_; }
    VAlign vAlign() const { return vAlign_; }
    void setWrap(bool on);
    void setLineSpacing(float spacing);
    /// Draws the whole text bold or italic (as if wrapped in <b> / <i>).
    void setBold(bool on);
    /// Off: the text is shown exactly as written, tags included (what a player types).
    void setRichText(bool on);
    bool richText() const { return rich_; }
    void setItalic(bool on);
    /// What a one-line text does when its box is narrower than it: cut with "…" (the default)
    /// or drawn smaller. Wrapped texts break their words instead.
    void setOverflow(TextOverflow overflow);
    TextOverflow overflow() const { return overflow_; }
    /// A soft text (a shadow): drawn blurred `units` canvas units around its letters, so that
    /// the text above it reads over a light background as well as a dark one. 0 is sharp.
    void setBlur(float units);
    float blur() const { return blur_; }

    /// How the text fits a box of the screen (pixels, top left corner at x, y) at
    /// `pixelsPerUnit`, as drawing it there would: the characters it shows (with the "…"), the
    /// fraction of its size it is drawn at, and where its ink goes. `fitted` is false when it is
    /// drawn whole at its own size; `spills` is true when a wrapped text runs out of its box's
    /// height.
    struct Fitting {
        bool fitted = false;
        bool spills = false;
        std::string shown;
        float scale = 1.0f;
        int x = 0, y = 0, w = 0, h = 0;
    };
    Fitting fitting(float x, float y, float w, float h, float pixelsPerUnit) const;

    void draw(RenderContext& ctx) override;
    /// The natural size in canvas units, measured at the pixel size the text is drawn at.
    Vec2 preferredSize(float maxWidth) override;
    /// Pixels per canvas unit of the canvas being laid out (set by the layout pass).
    static void setMeasureScale(float pixelsPerUnit);
    static float measureScale() { return measureScale_; }

    /// The textures of texts not drawn for a second (closed screens') are freed, least recently
    /// drawn first, while all texts' textures take more than `budget` bytes; such a text is
    /// drawn again when next shown. `frame` counts frames (the picture cache's count).
    static void releaseUnseenTextures(uint64_t frame, size_t budget);
    /// Bytes every text's texture holds now.
    static size_t textureBytes();

  private:
    std::string markup() const;
    /// How the text is laid out in a screen box `w` x `h` pixels wide at `pixelSize`.
    TextLayoutOptions optionsFor(float w, float h, int pixelSize) const;
    void releaseTexture();
    // The texture made from the laid-out text: drawn straight into its memory (a software
    // renderer), or copied from the text's own drawing. False when there is nothing to draw.
    bool drawIntoTexture(SDL_Renderer* renderer);
    bool textureFromSurface(SDL_Renderer* renderer, const TextLayoutOptions& o, TextMarkup mode);

    std::string text_;
    float fontSize_ = 40;
    HAlign hAlign_ = HAlign::Left;
    VAlign vAlign_ = VAlign::Top;
    bool wrap_ = true;
    bool bold_ = false;
    bool italic_ = false;
    bool rich_ = true;
    float lineSpacing_ = 1.0f;
    TextOverflow overflow_ = TextOverflow::Ellipsis;
    float blur_ = 0;
    RenderedText rendered_;
    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* textureOwner_ = nullptr;
    uint64_t textureVersion_ = 0;
    int textureW_ = 0, textureH_ = 0;
    uint64_t lastDrawn_ = 0;
    // The last measurement, reused while nothing it depends on changed.
    struct Measured {
        bool valid = false;
        std::string text;
        float maxWidth = 0, scale = 0, fontSize = 0;
        bool rich = true, bold = false, italic = false, wrap = true;
        Vec2 size{0, 0};
    };
    Measured measured_;
    static inline float measureScale_ = 1.0f;
};

}  // namespace eng
