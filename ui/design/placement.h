// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "ui/pictures/pictureset.h"

class QObject;

namespace design {

// Hands a control the builder made to its member in the window's typed struct of controls (see
// controlbinding.h); null for a control the window never touches after building.
using Binder = void (*)(void* controls, QObject* made);

// One control of a window design, kept as the design writes it: position and size in twips,
// relative to its container. Tables of placements list each container's controls in stacking
// order, the first on top.
enum class ControlKind : std::uint8_t {
    Button,  // a push button; a graphical one paints its back colour and may show a picture
    Label,
    TextBox,
    Frame,       // a container; with a border it draws its caption in the border line
    PictureBox,  // a container that paints a picture from its top-left corner
    Image,       // a picture that can be clicked and framed
    Line,        // left/top/width/height hold the end points X1, Y1, X2, Y2
};

enum class ColourRole : std::uint8_t {
    Unset,  // the toolkit's standard colour for the control
    Rgb,
    WindowBackground,
    WindowText,
    ButtonFace,
    ButtonShadow,
    Highlight3D,
};

struct Colour {
    ColourRole role = ColourRole::Unset;
    std::uint8_t red = 0, green = 0, blue = 0;
};

constexpr Colour rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return {ColourRole::Rgb, r, g, b};
}
inline constexpr Colour kWindowBackground{ColourRole::WindowBackground};
inline constexpr Colour kWindowText{ColourRole::WindowText};
inline constexpr Colour kButtonFace{ColourRole::ButtonFace};
inline constexpr Colour kButtonShadow{ColourRole::ButtonShadow};
inline constexpr Colour kHighlight3D{ColourRole::Highlight3D};

// Switches of a control; the defaults are those of a visible, bordered, left-aligned control.
enum Style : std::uint32_t {
    kHidden = 1u << 0,
    kNoBorder = 1u << 1,  // frames, text boxes, picture boxes
    kBorder = 1u << 2,    // images and labels: a thin single line
    kStretch = 1u << 3,   // images: scale the picture into the designed size
    kAutoSize = 1u << 4,  // picture boxes: take the picture's size (plus the border)
    kRightAlign = 1u << 5,
    kOpaque = 1u << 6,     // labels: paint the back colour (labels are transparent otherwise)
    kGraphical = 1u << 7,  // buttons: paint the back colour and the picture
    kMultiLine = 1u << 8,
    kReadOnly = 1u << 9,
    kNoTabStop = 1u << 10,
    kBold = 1u << 11,
    kDisabled = 1u << 12,
};

struct Placement {
    const char* name = "";  // the object name; array elements carry their index: "trayCoin(5)"
    Binder bind = nullptr;
    ControlKind kind = ControlKind::Label;
    const char* container = "";                    // "" is the window's client area
    int left = 0, top = 0, width = 0, height = 0;  // twips
    const char* caption = "";                      // UTF-8, exactly as designed
    double fontPoints = 0;                         // 0: the default user-interface font
    std::uint32_t style = 0;
    Colour back{};
    Colour fore{};
    std::optional<PictureId> picture{};
    int helpTopic = 0;  // 0: none
    int tabOrder = -1;  // -1: as created
};

enum class WindowBorder : std::uint8_t { FixedSingle, FixedDialog };

struct WindowDesign {
    const char* name = "";
    const char* caption = "";
    int clientWidth = 0, clientHeight = 0;  // twips
    WindowBorder border = WindowBorder::FixedSingle;
    bool inTaskbar = true;
    Colour back{};
    std::span<const Placement> controls{};
};

// One entry of a menu bar. Entries follow their drop-down heading; a heading has no parent.
struct MenuPlacement {
    const char* name = "";
    Binder bind = nullptr;
    const char* caption = "";  // "-" is a separator line
    const char* parent = "";   // "" for a drop-down heading of the bar
    bool checkable = false;
    bool checked = false;
    bool enabled = true;
};

}  // namespace design
