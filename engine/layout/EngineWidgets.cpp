/*
 * Tells a component registry which attributes the engine's drawn, input, 3D and video components
 * take in a layout. Each helper adds its types and chains attribute names onto the builder it gets
 * back, tying them to a setter, a public field, a table of words or a parser written here. The
 * parsers that check a value themselves report bad text through the load context and return before
 * they touch the component. Nothing is kept in this code: the state is in the registry that
 * registerEngineWidgets hands from helper to helper.
 */
#include "engine/layout/EngineWidgets.h"

#include "engine/layout/ClickBindings.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/render3d/Anchor3D.h"
#include "engine/render3d/Camera3D.h"
#include "engine/render3d/View3D.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/BackKeyButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/KeyboardLinePaste.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PasteBubble.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace eng {

namespace {

// What every drawn widget takes.
template <class G>
void graphic(TypeBuilder<G>& type) {
    // Both are members of Graphic, so G has to derive from it. The builder comes in by reference,
    // and the caller goes on adding its own attributes to the same type afterwards.
    type.setter("color", &Graphic::setColor).setter("raycastTarget", &Graphic::setRaycastTarget);
}

// "left right top bottom", or one number for all four sides.
template <class T>
auto padding() {
    return [](T& t, const std::string& text, LoadContext& ctx) {
        auto v = LayoutValues::toFloats(text);
        // Called without a count, toFloats leaves the length to be judged here: "8" is widened to
        // 8 8 8 8, "1 2 3 4" passes as it is, and "1 2" ends in badValue.
        if (v && v->size() == 1) v = std::vector<float>(4, (*v)[0]);
        if (!v || v->size() != 4)
            return ctx.badValue("padding", text, "\"left right top bottom\" or one number");
        t.setPadding((*v)[0], (*v)[1], (*v)[2], (*v)[3]);
    };
}

void images(ComponentRegistry& r) {
    auto image = r.add<Image>();
    graphic(image);
    image.setter("sprite", &Image::setSprite)
        .setter("preserveAspect", &Image::setPreserveAspect)
        .setter("sliceScale", &Image::setSliceScale)
        .property("slice", [](Image& i, const std::string& text, LoadContext& ctx) {
            auto v = LayoutValues::toFloats(text, 4);
            // The indexes up to 3 below are not checked again, so this relies on toFloats giving
            // nothing when it does not find the 4 numbers asked for.
            if (!v) return ctx.badValue("slice", text, "four numbers (\"left bottom right top\")");
            // The casts drop the fraction, so 12.9 becomes 12. The order here is left, bottom,
            // right, top, unlike padding, which has right second.
            i.setSliceBorder(static_cast<int>((*v)[0]), static_cast<int>((*v)[1]),
                             static_cast<int>((*v)[2]), static_cast<int>((*v)[3]));
        });
    auto raw = r.add<RawImage>();
    graphic(raw);
    raw.setter("mirrored", &RawImage::setMirrored);
}

void text(ComponentRegistry& r) {
    auto type = r.add<Text>();
    graphic(type);
    type.setter("text", &Text::setText)
        .setter("size", &Text::setFontSize)
        .setter("wrap", &Text::setWrap)
        .setter("lineSpacing", &Text::setLineSpacing)
        .setter("bold", &Text::setBold)
        .setter("italic", &Text::setItalic)
        .setter("blur", &Text::setBlur);
    // Alignment is one setter for both axes: each attribute keeps the other axis as it is.
    using HTable = std::vector<std::pair<std::string, HAlign>>;
    using VTable = std::vector<std::pair<std::string, VAlign>>;
    // The other axis is read when the attribute is applied, so the two can be written in either
    // order: valign="top" and then align="right" ends at right and top, and so does the reverse.
    type.choice<HAlign>(
            "align",
            HTable{{"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}},
            [](Text& t, HAlign h) { t.setAlignment(h, t.vAlign()); })
        .choice<VAlign>(
            "valign",
            VTable{{"top", VAlign::Top}, {"middle", VAlign::Middle}, {"bottom", VAlign::Bottom}},
            [](Text& t, VAlign v) { t.setAlignment(t.hAlign(), v); });
    type.enumSetter("overflow", &Text::setOverflow,
                    std::vector<std::pair<std::string, TextOverflow>>{
                        {"ellipsis", TextOverflow::Ellipsis}, {"shrink", TextOverflow::Shrink}});
}

void canvas(ComponentRegistry& r) {
    r.add<Canvas>()
        .enumSetter(
            "renderMode", &Canvas::setRenderMode,
            std::vector<std::pair<std::string, RenderMode>>{{"overlay", RenderMode::ScreenOverlay},
                                                            {"camera", RenderMode::CameraSpace}})
        .setter("sortOrder", &Canvas::setSortOrder)
        .setter("camera", &Canvas::setCamera);
    r.add<CanvasScaler>()
        .setter("referenceResolution", &CanvasScaler::setReferenceResolution)
        .setter("match", &CanvasScaler::setMatchWidthOrHeight);
    r.add<Mask>().setter("round", &Mask::setRound);
}

void button(ComponentRegistry& r) {
    r.add<Button>()
        .setter("interactable", &Button::setInteractable)
        .setter("target", &Button::setTargetGraphic)
        .property("colors",
                  [](Button& b, const std::string& text, LoadContext& ctx) {
                      std::vector<Color> colors;
                      for (const std::string& word : LayoutValues::words(text))
                          if (auto c = LayoutValues::toColor(word)) colors.push_back(*c);
                      // Words that are no colour are dropped by the loop, so both counts are
                      // needed: four words with one bad one still give 3 colours, and only the
                      // word count refuses them.
                      if (colors.size() != 3 || LayoutValues::words(text).size() != 3)
                          return ctx.badValue("colors", text,
                                              "three colours (normal, pressed, disabled)");
                      b.setColors(colors[0], colors[1], colors[2]);
                  })
        .property("onClick", [](Button& b, const std::string& text, LoadContext& ctx) {
            // The inner lambda may run after this one has returned, so it holds its own pointer to
            // the button, which must still exist by then.
            Button* button = &b;
            ctx.bindCalls(text, [button](BoundCall call) {
                Object& o = button->object();
                // The first bound call adds the ClickBindings to the button's object and later
                // ones find it there, so the calls share one component.
                auto* bindings = o.getComponent<ClickBindings>();
                if (!bindings) bindings = &o.addComponent<ClickBindings>();
                bindings->add(*button, std::move(call));
            });
        });
    // No attributes are added, but the type still has to be registered: readChildren would
    // otherwise report its element as unknown.
    r.add<BackKeyButton>();
    r.add<InputField>()
        .setter("text", &InputField::setText)
        .setter("submitButton", &InputField::setSubmitButton)
        .setter("textComponent", &InputField::setTextComponent)
        .setter("placeholder", &InputField::setPlaceholder)
        .setter("caret", &InputField::setCaret)
        .setter("numeric", &InputField::setNumeric)
        .setter("characterLimit", &InputField::setCharacterLimit)
        .setter("interactable", &InputField::setInteractable);
    r.add<KeyboardLinePaste>();
    r.add<PasteBubble>()
        .setter("bubble", &PasteBubble::setBubble)
        .operation("paste", &PasteBubble::paste);
}

void layout(ComponentRegistry& r) {
    r.add<ScrollRect>()
        .setter("content", &ScrollRect::setContent)
        .setter("moreBelow", &ScrollRect::setMoreBelow)
        .setter("position", &ScrollRect::setVerticalPosition);
    r.add<Slider>().setter("value", &Slider::setValue).setter("fill", &Slider::setFill);
    r.add<VerticalLayoutGroup>()
        .property("padding", padding<VerticalLayoutGroup>())
        .setter("spacing", &VerticalLayoutGroup::setSpacing)
        .setter("fitHeight", &VerticalLayoutGroup::setFitHeight);
    r.add<ContentSizeFitter>()
        .property("padding", padding<ContentSizeFitter>())
        .setter("maxWidth", &ContentSizeFitter::setMaxWidth)
        .setter("minWidth", &ContentSizeFitter::setMinWidth)
        .setter("fitWidth", &ContentSizeFitter::setFitWidth);
}

void world3d(ComponentRegistry& r) {
    // field ties an attribute to a public data member, so no setter runs when a value is written.
    r.add<Camera3D>()
        .field("position", &Camera3D::position)
        .field("fov", &Camera3D::verticalFovDegrees)
        .field("near", &Camera3D::nearPlane)
        .field("far", &Camera3D::farPlane);
    r.add<Quad3D>()
        .field("position", &Quad3D::position)
        .field("size", &Quad3D::size)
        .field("roll", &Quad3D::roll)
        .property("picture",
                  [](Quad3D& q, const std::string& text, LoadContext& ctx) {
                      // The name is stored, without the blanks around it, only if ctx.picture
                      // accepts the text; otherwise q.picture keeps its value.
                      if (ctx.picture(text)) q.picture = std::string(LayoutValues::trim(text));
                  })
        .property("alpha", [](Quad3D& q, const std::string& text, LoadContext& ctx) {
            auto v = LayoutValues::toInt(text);
            // Checked before the cast to uint8_t, which would turn 256 into 0 and -1 into 255.
            if (!v || *v < 0 || *v > 255) return ctx.badValue("alpha", text, "0 to 255");
            q.alpha = static_cast<uint8_t>(*v);
        });
}

void media(ComponentRegistry& r) {
    auto view = r.add<View3D>();
    graphic(view);
    view.setter("camera", &View3D::setCamera);
    r.add<Anchor3D>()
        .field("position", &Anchor3D::position)
        .field("radius", &Anchor3D::radius)
        .field("referenceDistance", &Anchor3D::referenceDistance);
    r.add<AspectRatioFitter>()
        .setter("aspectRatio", &AspectRatioFitter::setAspectRatio)
        .enumSetter("mode", &AspectRatioFitter::setMode,
                    std::vector<std::pair<std::string, AspectRatioFitter::Mode>>{
                        {"envelope", AspectRatioFitter::Mode::EnvelopeParent},
                        {"fit", AspectRatioFitter::Mode::FitInParent}});
    r.add<VideoPlayer>().field("clip", &VideoPlayer::clip);
}

}  // namespace

// A new helper has to be called here too, or its types never reach the registry.
void registerEngineWidgets(ComponentRegistry& registry) {
    images(registry);
    text(registry);
    canvas(registry);
    button(registry);
    layout(registry);
    world3d(registry);
    media(registry);
}

}  // namespace eng
