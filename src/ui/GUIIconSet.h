// Every icon the panels show, by the meaning of the control that shows it, and the pictures of
// the types. An icon is a glyph of the icon font, found by its name, or a small picture drawn
// here where the font has nothing that fits (the comparison signs, the minus one, the flips, the
// tag shapes, the bevel profiles and a few types). A drawn icon still carries a name, so that it
// can be found on screen like any other.
#pragma once

#include <array>
#include <string_view>

#include "engine/gui/Gui.h"

namespace zx {

class GUIIconSet {
public:
    static constexpr int kTagCount = 8;

    gui::Image close, x, next, create, applySelection, clearSelection, paint, play, overflow, world, help, helpCircle,
        done, rotateLeft, rotateRight, flipHorizontal, flipVertical, about, select, entityTag, target, rename, copy,
        del, share, bevel, no, pause, restart, editor, playAudio, reddit, youTube, undo, import, fill, draw,
        singleObject, objectType, behavior, newTexture, worldImport, newItem, website, donate, pan, orbit, sensor,
        random, baseLayer, overlayLayer, plusOne, minusOne, color, camera, language, outgoing, incoming, model,
        alignBottom, alignCenter, alignTop, origin, greaterEqual, lessEqual, openFile, desktop, indoorLarge,
        floatingLarge, newWorldLarge, helpLarge, compassLarge;

    /// One icon per entity tag, indexed by the tag number.
    std::array<gui::Image, kTagCount> tagIcons;

    struct BevelIconSet {
        gui::Image quarter, half, full;                  // the sizes
        gui::Image square, flat, curve, stair2, stair4;  // the shapes
    } bevelIcons;

    /// The empty set: every icon none (what a scene without a GUI manager offers).
    GUIIconSet() = default;

    /// The app's icons. The drawn pictures are made once and shared by every copy.
    static const GUIIconSet& Standard();

    /// The picture of a type, by the icon name of its descriptor: the font's glyph, or the
    /// picture drawn for a name the font lacks; the generic object icon for an empty name.
    gui::Image TypeIcon(std::string_view iconName) const;

    /// An icon by the name of its field ("overflow", "helpLarge"; "delete" for `del`, and
    /// "tag0" to "tag7", "bevelQuarter" and the like); null when there is no such field.
    const gui::Image* Find(std::string_view field) const;
};

}  // namespace zx
