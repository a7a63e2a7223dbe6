/*
 * Gives text tests real fonts and a layout engine at one fixed size. Expected positions can then
 * be written as widths measured by that same engine, not as pixel numbers tied to a font.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/ui/text/FontCache.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextLayout.h"

// The fonts the build copied into its content folder, at a size the tests measure against.
class TextFixture : public testing::Test {
  protected:
    static constexpr int kSize = 24;

    // A fatal failure here keeps the test body from running, so missing fonts show up once and not
    // as many wrong widths.
    void SetUp() override { ASSERT_TRUE(fonts.available()) << "fonts missing in " ZV_CONTENT_DIR; }

    int width(std::string_view text, bool bold = false, bool italic = false) const {
        return layout.measureWidth(text, kSize, bold, italic);
    }

    eng::LaidOutText lay(std::string_view markup, eng::TextLayoutOptions options = {}) const {
        // Replaces whatever size the caller set; a test that needs another one calls layout.layout
        // itself.
        options.fontSize = kSize;
        return layout.layout(eng::parseRichText(markup), options);
    }

    static eng::TextLayoutOptions box(int boxWidth) {
        eng::TextLayoutOptions options;
        options.boxWidth = boxWidth;
        return options;
    }

    static std::vector<std::string> lineTexts(const eng::LaidOutText& text) {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < text.lines().size(); ++i)
            lines.push_back(text.lineText(i));
        return lines;
    }

    // Must stay above layout, which is built from it: members are initialised in the order they
    // are declared.
    eng::FontCache fonts{ZV_CONTENT_DIR};
    eng::TextLayout layout{fonts};
};
