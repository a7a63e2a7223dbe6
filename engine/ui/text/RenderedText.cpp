#include "engine/ui/text/RenderedText.h"

#include "engine/ui/text/TextServices.h"

#include "engine/ui/text/RichText.h"
#include "engine/ui/text/SoftEdge.h"
#include "engine/ui/text/Utf8.h"

namespace eng {

namespace {

// One run of the whole text, made as well-formed as the parser would make it.
std::vector<TextRun> plainRuns(std::string_view text) {
    std::vector<TextRun> runs;
    if (text.empty()) return runs;
    runs.emplace_back();
    utf8::appendSanitized(runs.back().text, text);
    return runs;
}

}  // namespace

bool RenderedText::update(TextServices& services, std::string_view markup,
                          const TextLayoutOptions& options, TextMarkup mode, bool draw) {
    if (valid_ && services_ == &services && spritesVersion_ == services.spritesVersion() &&
        options_ == options && mode_ == mode && markup_ == markup) {
        return false;
    }
    // Markup is parsed again only when it changed: a new box width or colour reuses the runs.
    if (!valid_ || markup_ != markup || mode_ != mode) {
        markup_.assign(markup);
        mode_ = mode;
        runs_ = mode == TextMarkup::Rich ? parseRichText(markup_) : plainRuns(markup_);
    }
    options_ = options;
    services_ = &services;
    spritesVersion_ = services.spritesVersion();
    layout_ = services.layout().layout(runs_, options_);
    surface_ = draw ? services.renderer().render(layout_) : nullptr;
    if (options_.blur > 0 && surface_) surface_ = softened(surface_.get(), options_.blur);
    undrawn_ = !draw;
    released_ = false;
    valid_ = true;
    ++version_;
    return true;
}

bool RenderedText::drawInto(TextServices& services, SDL_Surface* target) const {
    return layout_.hasInk() && services.renderer().renderInto(layout_, target);
}

}  // namespace eng
