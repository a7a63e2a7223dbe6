/*
 * Renders laid-out text to ARGB surfaces and checks the result by counting pixels that match a
 * colour, an alpha range or a region. Some tests go straight from layout to renderer through
 * render(), which keeps the layout so that segment positions can be compared with pixels. Others
 * use RenderedText, which keeps its surface between updates and redraws when the text, the options
 * or the sprites change. The sprites come from a small sheet in which cell 0 is green, so a sprite
 * can be told apart from letters.
 */
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "SpriteSheetFiles.h"
#include "TextFixture.h"
#include "engine/ui/text/RenderedText.h"
#include "engine/ui/text/TextRenderer.h"
#include "engine/ui/text/TextServices.h"

namespace {

// One pixel with its place and its colour unpacked; alpha is separate and not multiplied into the
// colour.
struct Pixel {
    int x, y;
    Uint8 r, g, b, a;
};

// Counts the pixels of a rendered text for which `test` holds.
int countPixels(SDL_Surface* surface, const std::function<bool(const Pixel&)>& test) {
    int count = 0;
    // SDL asks for a lock before the pixels of some surfaces are touched directly.
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // The pitch counts bytes and may include padding, so the row is found with a byte pointer
        // before it is read as 32-bit pixels.
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            Pixel p{x, y, 0, 0, 0, 0};
            SDL_GetRGBA(row[x], surface->format, &p.r, &p.g, &p.b, &p.a);
            if (test(p)) ++count;
        }
    }
    SDL_UnlockSurface(surface);
    return count;
}

class TextRendererTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(services.fonts().available()); }

    // Fixes the size at 28, whatever the options say, and leaves the layout in `text` for the test
    // to look at. The next call replaces it.
    eng::TextSurfacePtr render(std::string_view markup, eng::TextLayoutOptions options = {}) {
        options.fontSize = 28;
        text = services.layout().layout(eng::parseRichText(markup), options);
        return services.renderer().render(text);
    }

    // Must stay above services, whose constructor needs the path of the sheet; the reverse order
    // of destruction also keeps the files until services is gone.
    SpriteSheetFiles files;
    eng::TextServices services{ZV_CONTENT_DIR, files.path("sprites.xml")};
    eng::LaidOutText text;
};

TEST_F(TextRendererTest, DrawsEachRunInItsColourAndTheSprite) {
    eng::TextSurfacePtr surface = render("<b>Ho</b><i><color=#FF0000>la</color></i> <sprite=0>");
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->format->format, SDL_PIXELFORMAT_ARGB8888);
    // The surface is exactly as large as the text. This text starts at the left edge, so the x of
    // a segment is also its column in the surface.
    EXPECT_EQ(surface->w, text.width());
    EXPECT_EQ(surface->h, text.height());

    const auto& segments = text.lines()[0].segments;
    // The four are "Ho", "la", the space and the sprite.
    ASSERT_EQ(segments.size(), 4u);
    const int boldEnd = segments[1].x;
    const int redEnd = segments[1].x + segments[1].width;
    const eng::TextSegment& sprite = segments[3];

    // High alpha limits the count to the inside of the letters, since the soft edges vary with the
    // font.
    const int black = countPixels(surface.get(), [&](const Pixel& p) {
        return p.a > 200 && p.r < 40 && p.g < 40 && p.b < 40 && p.x < boldEnd;
    });
    const int red = countPixels(surface.get(), [&](const Pixel& p) {
        return p.a > 200 && p.r > 220 && p.g < 40 && p.b < 40 && p.x >= boldEnd && p.x < redEnd;
    });
    const int green = countPixels(surface.get(), [&](const Pixel& p) {
        return p.a > 200 && p.g > 220 && p.r < 40 && p.b < 40;
    });
    // Here even the faintest alpha counts, so a sprite leaking one pixel past its square would
    // show.
    const int greenOutside = countPixels(surface.get(), [&](const Pixel& p) {
        return p.a > 0 && p.g > 100 && (p.x < sprite.x || p.x >= sprite.x + sprite.width);
    });
    EXPECT_GT(black, 20) << "bold \"Ho\" in the base colour";
    EXPECT_GT(red, 20) << "italic \"la\" in red";
    EXPECT_GT(green, sprite.width * sprite.height * 3 / 4) << "the sprite fills its square";
    EXPECT_EQ(greenOutside, 0);
}

TEST_F(TextRendererTest, GlyphEdgesKeepTheirColour) {
    // Blending onto the transparent surface must not darken the anti-aliased edges, also where
    // tightly spaced lines overlap.
    eng::TextLayoutOptions tight;
    // Sets the lines closer than their height, so the tails of the first can meet the accents of
    // the second.
    tight.lineSpacing = 0.6f;
    eng::TextSurfacePtr surface = render("<color=#FF0000>Ñandú ¿sí?\ngyp Ñ</color>", tight);
    ASSERT_NE(surface, nullptr);
    // Makes sure there are partly transparent pixels at all; without them the check on darkened
    // ones would prove little.
    const int edges =
        countPixels(surface.get(), [](const Pixel& p) { return p.a > 0 && p.a < 255; });
    // Pure red is expected at any alpha, with 5 allowed for rounding. Mixing with the transparent
    // black of the surface would pull red down instead.
    const int darkened = countPixels(
        surface.get(), [](const Pixel& p) { return p.a > 0 && (p.r < 250 || p.g > 5 || p.b > 5); });
    EXPECT_GT(edges, 0);
    EXPECT_EQ(darkened, 0);
}

TEST_F(TextRendererTest, ColourAlphaFadesTheText) {
    eng::TextSurfacePtr surface = render("<color=#0000FF80>Hola</color>");
    ASSERT_NE(surface, nullptr);
    // The colour's alpha 0x80 is 128, so nothing may go beyond it except by 1 from rounding. The
    // next check makes sure the inside of the letters does reach about that much, still in full
    // blue.
    EXPECT_EQ(countPixels(surface.get(), [](const Pixel& p) { return p.a > 129; }), 0);
    EXPECT_GT(countPixels(surface.get(), [](const Pixel& p) { return p.a > 120 && p.b > 250; }), 0);
}

// A soft text (the home labels' shadow) reaches past its letters by its blur on every side,
// covers more than the sharp one does, and keeps its colour where it fades out: a black halo
// has no lighter rim, a red one no dark rim.
TEST_F(TextRendererTest, ASoftTextSpreadsPastItsLettersInItsOwnColour) {
    for (const char* colour : {"#000000", "#FF0000"}) {
        eng::RenderedText sharp, soft;
        eng::TextLayoutOptions options;
        options.fontSize = 28;
        const std::string markup = std::string("<color=") + colour + ">Zorvika 3</color>";
        sharp.update(services, markup, options);
        options.blur = 6;
        soft.update(services, markup, options);
        ASSERT_NE(sharp.surface(), nullptr);
        ASSERT_NE(soft.surface(), nullptr);
        // The margin equals the blur, and it is added on both sides: 6 + 6 makes the surface 12
        // pixels wider and higher.
        EXPECT_EQ(soft.margin(), 6);
        EXPECT_EQ(soft.surface()->w, sharp.surface()->w + 12);
        EXPECT_EQ(soft.surface()->h, sharp.surface()->h + 12);
        const auto inked = [](const Pixel& p) { return p.a > 64; };
        EXPECT_GT(countPixels(soft.surface(), inked), countPixels(sharp.surface(), inked) * 3 / 2)
            << colour;
        const bool red = colour[1] == 'F';
        // No tolerance here: the channels must match exactly even where alpha has nearly run out.
        EXPECT_EQ(countPixels(soft.surface(),
                              [&](const Pixel& p) {
                                  return p.a > 0 && (p.r != (red ? 255 : 0) || p.g > 0 || p.b > 0);
                              }),
                  0)
            << colour;
    }
}

TEST_F(TextRendererTest, NothingToDrawGivesNoSurface) {
    // Empty text, spaces, bare line breaks and an empty tag leave nothing to draw. The result is
    // null, so a caller has to check for it before using the surface.
    for (const char* markup : {"", "   ", "\n\n", "<b></b>"}) {
        EXPECT_EQ(render(markup), nullptr) << testing::PrintToString(markup);
    }
}

TEST_F(TextRendererTest, UnknownSpriteDrawsNothing) {
    // The sheet has no cell 7, yet the sprite keeps its place in the line: there is a surface, and
    // it stays fully transparent.
    for (const char* markup : {"<sprite=7>", "<sprite=7><sprite=7>"}) {
        eng::TextSurfacePtr surface = render(markup);
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(countPixels(surface.get(), [](const Pixel& p) { return p.a > 0; }), 0);
    }
    // With an empty sheet even sprite 0 is unknown. The "x" is still drawn in black, so only green
    // is looked for.
    services.setSprites(eng::SpriteSheet());
    eng::TextSurfacePtr surface = render("x<sprite=0>");
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(countPixels(surface.get(), [](const Pixel& p) { return p.a > 0 && p.g > 100; }), 0);
}

TEST_F(TextRendererTest, WrappedTextIsDrawnOnEveryLine) {
    eng::TextLayoutOptions options;
    options.boxWidth = 120;
    options.hAlign = eng::HAlign::Center;
    eng::TextSurfacePtr surface = render("Contestar al mensaje de Julia", options);
    ASSERT_NE(surface, nullptr);
    ASSERT_GE(text.lines().size(), 3u);
    for (const eng::TextLine& line : text.lines()) {
        // Line positions are relative to the box and the surface starts at the top of the bounds,
        // so bounds().y is taken off first.
        const int ink = countPixels(surface.get(), [&](const Pixel& p) {
            return p.a > 128 && p.y >= line.y - text.bounds().y &&
                   p.y < line.y - text.bounds().y + line.height;
        });
        EXPECT_GT(ink, 10) << "line at y " << line.y;
    }
}

TEST_F(TextRendererTest, CachedTextRedrawsOnlyOnChange) {
    eng::RenderedText cached;
    eng::TextLayoutOptions options;
    // update() tells whether it did any work. The first call does, the same call again does not,
    // and the surface and version stay as they were.
    EXPECT_TRUE(cached.update(services, "Buenos tiempos <sprite=0>", options));
    ASSERT_NE(cached.surface(), nullptr);
    const SDL_Surface* first = cached.surface();
    EXPECT_FALSE(cached.update(services, "Buenos tiempos <sprite=0>", options));
    EXPECT_EQ(cached.surface(), first);
    EXPECT_EQ(cached.version(), 1u);

    // Each change alters one input and is left in place for the next round. The last one touches
    // only the services, so a new sprite sheet must be noticed although text and options are the
    // same.
    const std::function<void()> changes[] = {
        [&] { options.boxWidth = 100; },
        [&] {
            options.color = {255, 255, 255, 255};
        },
        [&] { options.hAlign = eng::HAlign::Right; },
        [&] { options.fontSize = 40; },
        [&] { options.blur = 3; },
        [&] { services.setSprites(eng::SpriteSheet()); },
    };
    std::uint64_t version = cached.version();
    for (const auto& change : changes) {
        change();
        EXPECT_TRUE(cached.update(services, "Buenos tiempos <sprite=0>", options));
        // One change moves the version on by exactly one, so a widget can compare versions to know
        // when to refresh its own copy.
        EXPECT_EQ(cached.version(), ++version);
        EXPECT_FALSE(cached.update(services, "Buenos tiempos <sprite=0>", options));
    }
    EXPECT_TRUE(cached.update(services, "Good times <sprite=0>", options));
    EXPECT_EQ(eng::stripRichText("Good times <sprite=0>"), cached.layout().visibleText());
    // An empty text counts as a change and drops the old surface.
    EXPECT_TRUE(cached.update(services, "", options));
    EXPECT_EQ(cached.surface(), nullptr);
    // Forces the next update to run again although nothing differs.
    cached.invalidate();
    EXPECT_TRUE(cached.update(services, "", options));
}

// Laid out without drawing, a text draws later into memory of the widget's own (a texture's)
// the same pixels its own drawing has: overlapping pieces, a sprite and colours alike.
TEST_F(TextRendererTest, DrawingIntoAGivenSurfaceGivesTheSamePixels) {
    eng::TextLayoutOptions options;
    options.fontSize = 28;
    options.boxWidth = 180;
    const char* markup = "<b>Ho</b><i><color=#FF0000>la</color></i> <sprite=0> fin\nAVA Tĳ";
    eng::RenderedText drawn, later;
    drawn.update(services, markup, options);
    ASSERT_NE(drawn.surface(), nullptr);
    // The last argument turns drawing off: the layout is made, but there is no surface until
    // drawInto() is given one.
    EXPECT_TRUE(later.update(services, markup, options, eng::TextMarkup::Rich, false));
    EXPECT_EQ(later.surface(), nullptr);
    EXPECT_TRUE(later.undrawn());
    SDL_Surface* own = drawn.surface();
    eng::TextSurfacePtr target(
        SDL_CreateRGBSurfaceWithFormat(0, own->w, own->h, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(target.get(), nullptr, 0xFFFFFFFF);  // whatever the memory held is cleared
    ASSERT_TRUE(later.drawInto(services, target.get()));
    // Compared row by row over w * 4 bytes, as the two surfaces may have a different pitch and
    // their padding means nothing.
    for (int y = 0; y < own->h; ++y)
        ASSERT_EQ(std::memcmp(static_cast<const Uint8*>(own->pixels) + y * own->pitch,
                              static_cast<const Uint8*>(target->pixels) + y * target->pitch,
                              static_cast<size_t>(own->w) * 4),
                  0)
            << "row " << y;
    // Another size is refused, and so is a text with nothing to draw.
    eng::TextSurfacePtr small(
        SDL_CreateRGBSurfaceWithFormat(0, own->w - 1, own->h, 32, SDL_PIXELFORMAT_ARGB8888));
    EXPECT_FALSE(later.drawInto(services, small.get()));
    later.update(services, "   ", options, eng::TextMarkup::Rich, false);
    EXPECT_FALSE(later.drawInto(services, target.get()));
}

TEST_F(TextRendererTest, PlainTextShowsTagsAsTyped) {
    eng::RenderedText cached;
    const eng::TextLayoutOptions options;
    // As plain text the tags are ordinary characters, so there is one run and it is not bold.
    cached.update(services, "<b>hola</b>", options, eng::TextMarkup::Plain);
    EXPECT_EQ(cached.layout().visibleText(), "<b>hola</b>");
    EXPECT_EQ(cached.runs().size(), 1u);
    EXPECT_FALSE(cached.runs()[0].bold);
    // The string is the same and only the markup mode differs, which must be enough to lay it out
    // again.
    EXPECT_TRUE(cached.update(services, "<b>hola</b>", options, eng::TextMarkup::Rich));
    EXPECT_EQ(cached.layout().visibleText(), "hola");
}

}  // namespace
