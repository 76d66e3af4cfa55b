// Automatic layout: the measuring pass records every group and rectangle a window asks for; the
// tree is then sized (widths first, so that wrapped text knows its width, then heights) and the
// later passes of the frame read the rectangles back in the same order. A pass that asks for
// something the measuring pass did not record gets an empty rectangle, never a wrong index.
#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "base/Math.h"
#include "engine/gui/Style.h"

namespace zx::gui {

/// Per-call layout options; each overrides the style. Negative values mean "not given".
struct Options {
    float width = -1, height = -1;  // fixed
    float minWidth = -1, maxWidth = -1, minHeight = -1, maxHeight = -1;
    std::optional<bool> expandWidth, expandHeight;
};

class LayoutTree {
public:
    enum class Kind : uint8_t { Leaf, Row, Column, Scroll };
    static constexpr float kNoLimit = std::numeric_limits<float>::infinity();

    struct Node {
        Kind kind = Kind::Leaf;
        int parent = -1;
        std::vector<int> children;
        Edges margin, padding;
        Vec2 min{0}, max{0};   // natural sizes, margins excluded
        Vec2 limit{kNoLimit};  // explicit maxima
        Vec2 fixed{-1};        // explicit fixed sizes
        Vec2 atLeast{-1};      // explicit minima
        bool stretchX = false, stretchY = false;
        std::optional<bool> expandX, expandY;  // stated; otherwise taken from the children
        bool scrollX = false, scrollY = false;
        std::function<float(float)> heightForWidth;  // wrapped text
        Rect rect;
    };

    // Measuring pass.
    void Clear();
    /// Opens a group; the first group opened is the root.
    int BeginGroup(Kind kind, const Style& style, const Options& options);
    void EndGroup();
    /// A rectangle of a natural size (padding included).
    int AddLeaf(Vec2 size, const Style& style, const Options& options,
                std::function<float(float)> heightForWidth = nullptr);
    /// Fixed space along the current group's direction, or flexible space when `pixels` < 0.
    int AddSpace(float units);

    /// Sizes the tree inside `area`; a width or height of 0 there fits the root to its content.
    /// Returns the root's rectangle.
    Rect Resolve(Rect area, bool expandHeight = false);

    // Later passes: the same calls, in the same order, read the rectangles back.
    void BeginReplay();
    /// The next entry's rectangle when it is a group of that kind (and enters it), or none.
    std::optional<Rect> EnterGroup(Kind kind);
    void ExitGroup();
    /// The next leaf's rectangle; empty when the passes differ.
    Rect NextLeaf();
    /// The node last read back or entered, for scroll views that need their content's size.
    const Node* Current() const { return current_ >= 0 ? &nodes_[size_t(current_)] : nullptr; }
    const Node* ChildOf(const Node& node) const {
        return node.children.empty() ? nullptr : &nodes_[size_t(node.children[0])];
    }

    /// The group opened last in the measuring pass, and the group entered last in a later one.
    Node& LastOpened() { return nodes_[size_t(open_.back())]; }
    const Node* Open() const {
        return replay_.empty() || replay_.back().node < 0 ? nullptr : &nodes_[size_t(replay_.back().node)];
    }

    bool Empty() const { return nodes_.empty(); }
    Kind GroupKind() const;

private:
    void Measure(int n, int axis);
    void ApplyOptions(Node& node, int axis);
    int Add(Node node);

    std::vector<Node> nodes_;
    std::vector<int> open_;  // groups being measured
    struct Cursor {
        int node;  // -1: a group the passes disagree on; everything inside reads empty
        size_t next = 0;
    };
    std::vector<Cursor> replay_;
    int current_ = -1;
    bool rootTaken_ = false;
};

}  // namespace zx::gui
