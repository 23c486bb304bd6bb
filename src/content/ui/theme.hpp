/// The look that all screens share: colours, type, and the few parts that they are put together from.
#pragma once

#include "content/prelude.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace content {

namespace Palette {
inline constexpr Color ink = Color::Hex(0x0d0b1a);
inline constexpr Color night = Color::Hex(0x08101a);
inline constexpr Color panel = Color::Hex(0x1c2a3a);
inline constexpr Color line = Color::Hex(0xacd9e0);
inline constexpr Color bright = Color::Hex(0xf2fafb);
inline constexpr Color text = Color::Hex(0xdbe8ec);
inline constexpr Color muted = Color::Hex(0x8ba3b2);
inline constexpr Color amber = Color::Hex(0xdb7f42);
inline constexpr Color gold = Color::Hex(0xf6c680);
inline constexpr Color good = Color::Hex(0x7fe0a0);
inline constexpr Color bad = Color::Hex(0xff7a85);
}  // namespace Palette

/// Which canvas covers which.
namespace CanvasOrder {
inline constexpr int hud = 0, touchControls = 10, menu = 20, subMenu = 30, popup = 40, fade = 50;
}

TextStyle TitleStyle(float size, Color color = Palette::bright);
TextStyle BodyStyle(float size, Color color = Palette::text);
TextStyle BoldStyle(float size, Color color = Palette::bright);
/// For text that stands on the world and not on a panel: with a hard dark rim, or with a soft shadow.
TextStyle Outlined(TextStyle style);
TextStyle Shadowed(TextStyle style);

// Each of these adds a last child. For the rectangle of a picture or a text, ask its `Frame()`.

Object& AddCanvas(Scene& scene, Symbol name, int order);
/// An empty sprite name gives a flat colour.
Image& AddImage(Object& parent, Symbol name, const Placement& placement, std::string_view sprite,
                Color color = Color::White());
Text& AddLabel(Object& parent, Symbol name, const Placement& placement, std::string text, const TextStyle& style,
               Vec2 align = Anchor::center);
/// A text that is as large as it needs to be, for a row or a column. A column that is too narrow wraps it.
Text& AddFittedLabel(Object& parent, Symbol name, std::string text, const TextStyle& style,
                     Vec2 align = Anchor::center);
UiRect& AddLayout(Object& parent, Symbol name, const Placement& placement, const Layout& layout);

/// A framed panel with a shadow, at least 120 units each way. It has no children of its own.
UiRect& AddPanel(Object& parent, Symbol name, const Placement& placement);
/// The ornamental line under a heading.
Image& AddDivider(Object& parent, const Placement& placement);
/// Darkens everything behind the canvas, and keeps the pointer from it.
Image& AddScrim(Object& canvas, float darkness = 0.6f);
/// A scrim and on it a titled panel, which rises into the middle of the screen whenever it is shown. Returns the panel:
/// a column that is as tall as what is put into it.
Object& AddDialog(Object& canvas, std::string title, float width);

/// The scene dawns out of the dark instead of cutting in.
void AddCurtain(Scene& scene);

/// Lets a rectangle fade in whenever it is shown, coming from `offset` beside its place.
void AddEntrance(UiRect& rect, Vec2 offset, float delay = 0.f);

}  // namespace content
