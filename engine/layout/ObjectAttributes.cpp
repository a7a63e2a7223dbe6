/*
 * Applies the written attributes of an element to its object and rect transform in a fixed order.
 * `kind` turns a name into its index in `names`, Written carries that index, and `apply` goes
 * through the indices in turn and picks the attributes that match. A value that does not parse is
 * reported and leaves its property alone, while the remaining attributes are still applied.
 */
#include "engine/layout/ObjectAttributes.h"

#include "engine/core/Object.h"
#include "engine/layout/LayoutValues.h"
#include "engine/layout/LoadContext.h"

namespace eng {

namespace {

// The attributes by their place in names(), which is the order they are applied in.
enum Attribute : size_t {
    // Each enumerator has to equal the index of its name in kOrder, so a new attribute goes into
    // both at the same position; otherwise `apply` would send values to the wrong setter.
    kName,
    kActive,
    kAnchorMin,
    kAnchorMax,
    kPivot,
    kPos,
    kSize,
    kOffsetMin,
    kOffsetMax,
    kScale,
    kRotation,
};

}  // namespace

const std::vector<std::string>& ObjectAttributes::names() {
    static const std::vector<std::string> kOrder = {"name",      "active", "anchorMin", "anchorMax",
                                                    "pivot",     "pos",    "size",      "offsetMin",
                                                    "offsetMax", "scale",  "rotation"};
    return kOrder;
}

int ObjectAttributes::kind(std::string_view name) {
    const auto& all = names();
    for (size_t k = 0; k < all.size(); ++k)
        if (all[k] == name) return static_cast<int>(k);
    return -1;
}

void ObjectAttributes::apply(const std::vector<Written>& attributes, Object& object,
                             LoadContext& ctx) {
    const auto& order = names();
    for (size_t k = 0; k < order.size(); ++k) {
        const std::string_view name = order[k];
        // With size="10 20" written before anchorMin="0 0", anchorMin (2) is still applied before
        // size (6). Attributes of the same kind are applied as written, so the last valid one
        // wins; a kind of -1 matches no turn and is ignored.
        for (const Written& a : attributes) {
            if (a.kind != static_cast<int>(k)) continue;
            ctx.setPlace(a.where);
            RectTransform& rt = object.rect();
            switch (k) {
                case kName:
                    object.setName(std::string(a.value));
                    // `continue` acts on the inner for loop, not on the switch, so name, active
                    // and rotation skip the two-number parsing below.
                    continue;
                case kActive:
                    if (auto v = LayoutValues::toBool(a.value))
                        object.setActive(*v);
                    else
                        ctx.badValue(name, a.value, "true or false");
                    continue;
                case kRotation:
                    if (auto v = LayoutValues::toFloat(a.value))
                        rt.setRotation(*v);
                    else
                        ctx.badValue(name, a.value, "a number of degrees");
                    continue;
                default:
                    break;
            }
            auto v = LayoutValues::toVec2(a.value);
            if (!v) {
                ctx.badValue(name, a.value, "two numbers (\"x y\")");
                continue;
            }
            switch (k) {
                case kAnchorMin:
                    rt.setAnchorMin(*v);
                    break;
                case kAnchorMax:
                    rt.setAnchorMax(*v);
                    break;
                case kPivot:
                    rt.setPivot(*v);
                    break;
                case kPos:
                    rt.setAnchoredPosition(*v);
                    break;
                case kSize:
                    rt.setSizeDelta(*v);
                    break;
                case kOffsetMin:
                    rt.setOffsetMin(*v);
                    break;
                case kOffsetMax:
                    rt.setOffsetMax(*v);
                    break;
                case kScale:
                    rt.setLocalScale(*v);
                    break;
                default:
                    break;
            }
        }
    }
}

}  // namespace eng
