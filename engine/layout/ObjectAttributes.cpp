#include "engine/layout/ObjectAttributes.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/layout/LayoutValues.h"
#include "engine/layout/LoadContext.h"

namespace eng {

const std::vector<std::string>& ObjectAttributes::names() {
    static const std::vector<std::string> kOrder = {"name",      "active", "anchorMin", "anchorMax",
                                                    "pivot",     "pos",    "size",      "offsetMin",
                                                    "offsetMax", "scale",  "rotation"};
    return kOrder;
}

bool ObjectAttributes::known(std::string_view name) {
    const auto& all = names();
    return std::find(all.begin(), all.end(), name) != all.end();
}

void ObjectAttributes::apply(const std::vector<Written>& attributes, Object& object,
                             LoadContext& ctx) {
    for (const std::string& name : names()) {
        for (const Written& a : attributes) {
            if (a.name != name) continue;
            SourceLocation where = ctx.location();
            where.line = a.line;
            ctx.setLocation(where);
            RectTransform& rt = object.rect();
            if (name == "name") {
                object.setName(a.value);
            } else if (name == "active") {
                if (auto v = LayoutValues::toBool(a.value))
                    object.setActive(*v);
                else
                    ctx.badValue(name, a.value, "true or false");
            } else if (name == "rotation") {
                if (auto v = LayoutValues::toFloat(a.value))
                    rt.setRotation(*v);
                else
                    ctx.badValue(name, a.value, "a number of degrees");
            } else {
                auto v = LayoutValues::toVec2(a.value);
                if (!v) {
                    ctx.badValue(name, a.value, "two numbers (\"x y\")");
                    continue;
                }
                if (name == "anchorMin") rt.setAnchorMin(*v);
                if (name == "anchorMax") rt.setAnchorMax(*v);
                if (name == "pivot") rt.setPivot(*v);
                if (name == "pos") rt.setAnchoredPosition(*v);
                if (name == "size") rt.setSizeDelta(*v);
                if (name == "offsetMin") rt.setOffsetMin(*v);
                if (name == "offsetMax") rt.setOffsetMax(*v);
                if (name == "scale") rt.setLocalScale(*v);
            }
        }
    }
}

}  // namespace eng
