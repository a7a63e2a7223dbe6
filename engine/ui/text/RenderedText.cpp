#include "engine/ui/text/RenderedText.h"

#include "engine/ui/text/RichText.h"

namespace eng {

bool RenderedText::update(TextServices& services, std::string_view markup,
                          const TextLayoutOptions& options) {
    if (valid_ && services_ == &services && spritesVersion_ == services.spritesVersion() &&
        options_ == options && markup_ == markup) {
        return false;
    }
    // Markup is parsed again only when it changed: a new box width or colour reuses the runs.
    if (!valid_ || markup_ != markup) {
        markup_.assign(markup);
        runs_ = parseRichText(markup_);
    }
    options_ = options;
    services_ = &services;
    spritesVersion_ = services.spritesVersion();
    layout_ = services.layout().layout(runs_, options_);
    surface_ = services.renderer().render(layout_);
    valid_ = true;
    ++version_;
    return true;
}

}  // namespace eng
