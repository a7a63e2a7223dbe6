// Rich text: parsing a chat line's markup, laying it out, drawing it, and a 12-line paragraph;
// and what a text widget pays per frame when its text did not change.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/ui/text/RenderedText.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextServices.h"

namespace {

// A chat bubble's worth of text: 40 characters with accents and a bold word.
const std::string kLine = "<b>Julia:</b> ¿Nos vemos mañana en la plaza?";

// Twelve lines at 32 px in a 770 px box, as in a long e-mail or note.
const std::string kParagraph =
    "Querida Julia, <b>no te puedo contar mucho por aquí</b>, pero necesito que me escuches. "
    "Mañana a las ocho estaré en la plaza del Ayuntamiento, junto a la fuente. Si ves algo raro, "
    "no te acerques y avísame por <i>Witzapp</i>: el móvil que llevo ahora no es el mío y no sé "
    "quién más lo está leyendo. <color=red>No se lo digas a nadie</color>, ni siquiera a tu "
    "hermano. Ya te explicaré todo cuando esto termine. Lleva la chaqueta azul para que te "
    "reconozca entre la gente; yo llevaré una gorra gris. ¿De acuerdo? Un abrazo muy fuerte "
    "hoy y siempre.";

eng::TextServices& services() {
    static eng::TextServices shared(ZV_CONTENT_DIR);
    return shared;
}

eng::TextLayoutOptions lineOptions() {
    eng::TextLayoutOptions options;
    options.fontSize = 32;
    return options;
}

eng::TextLayoutOptions paragraphOptions() {
    eng::TextLayoutOptions options;
    options.fontSize = 32;
    options.boxWidth = 770;
    options.hAlign = eng::HAlign::Left;
    return options;
}

void BM_ParseLine(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(eng::parseRichText(kLine));
}
BENCHMARK(BM_ParseLine);

void BM_LayoutLine(benchmark::State& state) {
    const auto runs = eng::parseRichText(kLine);
    const auto options = lineOptions();
    services().layout().layout(runs, options);  // warm the fonts
    for (auto _ : state)
        benchmark::DoNotOptimize(services().layout().layout(runs, options));
}
BENCHMARK(BM_LayoutLine)->Unit(benchmark::kMicrosecond);

void BM_LayoutAndRenderLine(benchmark::State& state) {
    const auto options = lineOptions();
    services().renderer().render(services().layout().layout(eng::parseRichText(kLine), options));
    for (auto _ : state) {
        const auto text = services().layout().layout(eng::parseRichText(kLine), options);
        benchmark::DoNotOptimize(services().renderer().render(text));
    }
}
BENCHMARK(BM_LayoutAndRenderLine)->Unit(benchmark::kMicrosecond);

void BM_LayoutAndRenderParagraph(benchmark::State& state) {
    const auto options = paragraphOptions();
    const auto warm = services().layout().layout(eng::parseRichText(kParagraph), options);
    services().renderer().render(warm);
    for (auto _ : state) {
        const auto text = services().layout().layout(eng::parseRichText(kParagraph), options);
        benchmark::DoNotOptimize(services().renderer().render(text));
    }
    state.counters["lines"] = static_cast<double>(warm.lines().size());
}
BENCHMARK(BM_LayoutAndRenderParagraph)->Unit(benchmark::kMicrosecond);

// What a text widget pays per frame when its text did not change.
void BM_UnchangedCachedParagraph(benchmark::State& state) {
    eng::RenderedText cached;
    const auto options = paragraphOptions();
    cached.update(services(), kParagraph, options);
    for (auto _ : state)
        benchmark::DoNotOptimize(cached.update(services(), kParagraph, options));
}
BENCHMARK(BM_UnchangedCachedParagraph);

}  // namespace
