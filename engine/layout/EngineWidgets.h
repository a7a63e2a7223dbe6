#pragma once

namespace eng {

class ComponentRegistry;

/// Registers the engine's own component types with their layout properties: Image, RawImage,
/// Text, Canvas, CanvasScaler, Mask, Button, InputField, ScrollRect, VerticalLayoutGroup,
/// ContentSizeFitter, Slider, Camera3D and Quad3D. docs/LAYOUTS.md lists the attributes.
void registerEngineWidgets(ComponentRegistry& registry);

}  // namespace eng
