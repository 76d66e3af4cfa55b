/*
 * Turns a recorded tree of rows, columns, scroll views and leaves into rectangles, then hands
 * those out again by walking the tree with cursors. The calls between Clear and Resolve append to
 * nodes_, with open_ holding the path of groups still open. Resolve then runs Measure from the
 * leaves up and Place from the root down, first for x and then for y. BeginReplay starts a reading
 * pass in which replay_ holds one cursor for each group entered; reading changes no node, so the
 * pass can be repeated.
 */
#include "engine/gui/Layout.h"

#include <cassert>

namespace zx::gui {

namespace {

// These helpers pick the x or y part by an axis index, 0 or 1, so that one body of layout code
// serves both directions.
float Before(const Edges& e, int axis) {
    return axis == 0 ? e.left : e.top;
}
float After(const Edges& e, int axis) {
    return axis == 0 ? e.right : e.bottom;
}
float& Pos(Rect& r, int axis) {
    return axis == 0 ? r.x : r.y;
}
float& Extent(Rect& r, int axis) {
    return axis == 0 ? r.width : r.height;
}
bool& Stretch(LayoutTree::Node& n, int axis) {
    return axis == 0 ? n.stretchX : n.stretchY;
}
bool Scrolls(const LayoutTree::Node& n, int axis) {
    return axis == 0 ? n.scrollX : n.scrollY;
}
// Leaf and Scroll have no direction of their own; their -1 equals neither axis.
int MainAxis(LayoutTree::Kind kind) {
    return kind == LayoutTree::Kind::Row ? 0 : kind == LayoutTree::Kind::Column ? 1 : -1;
}

}  // namespace

void LayoutTree::Clear() {
    nodes_.clear();
    open_.clear();
    replay_.clear();
    current_ = -1;
    rootTaken_ = false;
}

// Links are indices because nodes_ moves its elements as it grows. A parent is added before its
// children, so the root is index 0, which Resolve and EnterGroup rely on.
int LayoutTree::Add(Node node) {
    int index = int(nodes_.size());
    node.parent = open_.empty() ? -1 : open_.back();
    if (node.parent >= 0) nodes_[size_t(node.parent)].children.push_back(index);
    nodes_.push_back(std::move(node));
    return index;
}

// A call's option wins over the style. An option of 0 is a real size while 0 in a style means
// unset, so a width of 0 over a fixedWidth of 36 gives 0.
static void TakeOptions(LayoutTree::Node& n, const Style& style, const Options& o) {
    n.fixed = Vec2(o.width >= 0           ? o.width
                   : style.fixedWidth > 0 ? style.fixedWidth
                                          : -1,
                   o.height >= 0           ? o.height
                   : style.fixedHeight > 0 ? style.fixedHeight
                                           : -1);
    n.atLeast = Vec2(o.minWidth, o.minHeight);
    n.limit = Vec2(o.maxWidth >= 0 ? o.maxWidth : LayoutTree::kNoLimit,
                   o.maxHeight >= 0 ? o.maxHeight : LayoutTree::kNoLimit);
    n.expandX = o.expandWidth;
    n.expandY = o.expandHeight;
    // This tests whether a value was given, not whether it is true, so an explicit false from the
    // caller survives a stretching style. With neither given the optional stays empty and Measure
    // decides.
    if (!n.expandX && style.stretchWidth) n.expandX = true;
    if (!n.expandY && style.stretchHeight) n.expandY = true;
}

int LayoutTree::BeginGroup(Kind kind, const Style& style, const Options& options) {
    assert(!(nodes_.size() && open_.empty()) && "one root per layout tree");
    Node n;
    n.kind = kind;
    n.margin = style.margin;
    n.padding = style.padding;
    TakeOptions(n, style, options);
    // Groups fill the width they are given unless told otherwise.
    if (!options.expandWidth && kind != Kind::Scroll) n.expandX = true;
    int index = Add(std::move(n));
    open_.push_back(index);
    return index;
}

void LayoutTree::EndGroup() {
    if (!open_.empty()) open_.pop_back();
}

int LayoutTree::AddLeaf(Vec2 size, const Style& style, const Options& options, std::function<float(float)> wrap) {
    Node n;
    n.margin = style.margin;
    n.min = n.max = size;
    // Wrapping text may be squeezed to 64 units, or to its own width if that is less. The height
    // in size is provisional: Measure replaces it once the width is placed.
    if (wrap) n.min.x = std::min(size.x, 64.0f);
    n.heightForWidth = std::move(wrap);
    TakeOptions(n, style, options);
    return Add(std::move(n));
}

// Space runs along the enclosing row, and vertically in any other group. A negative size stretches
// on that axis alone, so in a row it takes a share of the leftover width and adds no height.
int LayoutTree::AddSpace(float units) {
    Node n;
    int axis = MainAxis(GroupKind());
    if (axis < 0) axis = 1;
    if (units >= 0) {
        n.min[axis] = n.max[axis] = units;
        n.expandX = n.expandY = false;
    } else {
        n.expandX = axis == 0;
        n.expandY = axis == 1;
    }
    return Add(std::move(n));
}

// Resolve empties open_, so in a later pass the group is found through the replay cursor instead.
LayoutTree::Kind LayoutTree::GroupKind() const {
    if (!open_.empty()) return nodes_[size_t(open_.back())].kind;
    if (!replay_.empty() && replay_.back().node >= 0) return nodes_[size_t(replay_.back().node)].kind;
    return Kind::Column;
}

// Applied in rising priority: minimum, maximum, fixed size. A minimum of 100 with a maximum of 80
// ends at 80; a fixed 120 would replace both and stop the node from stretching.
void LayoutTree::ApplyOptions(Node& n, int axis) {
    if (n.atLeast[axis] >= 0)
        n.min[axis] = std::max(n.min[axis], n.atLeast[axis]), n.max[axis] = std::max(n.max[axis], n.atLeast[axis]);
    if (n.limit[axis] < kNoLimit)
        n.min[axis] = std::min(n.min[axis], n.limit[axis]), n.max[axis] = std::min(n.max[axis], n.limit[axis]);
    if (n.fixed[axis] >= 0) {
        n.min[axis] = n.max[axis] = n.fixed[axis];
        Stretch(n, axis) = false;
    }
}

// Sizes a node and its children along one axis (0 for x, 1 for y) from the bottom up.
void LayoutTree::Measure(int index, int axis) {
    Node& n = nodes_[size_t(index)];
    std::optional<bool> expand = axis == 0 ? n.expandX : n.expandY;
    if (n.kind == Kind::Leaf) {
        // Heights are measured after widths are placed, so wrapped text knows its width.
        if (axis == 1 && n.heightForWidth) n.min.y = n.max.y = n.heightForWidth(n.rect.width);
        Stretch(n, axis) = expand.value_or(false);
        ApplyOptions(n, axis);
        return;
    }
    // Measuring adds no nodes, so the reference stays valid through the recursion.
    for (int c : n.children) Measure(c, axis);
    bool childStretches = false;
    float lo = 0, hi = 0;
    if (n.kind == Kind::Scroll) {
        // A view may shrink to nothing along an axis that scrolls.
        if (!n.children.empty()) {
            const Node& c = nodes_[size_t(n.children[0])];
            lo = Scrolls(n, axis) ? 0 : c.min[axis], hi = c.max[axis];
        }
        Stretch(n, axis) = expand.value_or(true);
    } else if (MainAxis(n.kind) == axis) {
        float previousAfter = 0;
        // Neighbouring margins overlap instead of adding up: 6 after one child and 4 before the
        // next leave a gap of 6. The first and last margins count in full. Place must follow the
        // same rule, or the children would not fit the size found here.
        for (size_t k = 0; k < n.children.size(); k++) {
            const Node& c = nodes_[size_t(n.children[k])];
            float gap = k == 0 ? Before(c.margin, axis) : std::max(previousAfter, Before(c.margin, axis));
            lo += gap + c.min[axis], hi += gap + c.max[axis];
            previousAfter = After(c.margin, axis);
            childStretches |= axis == 0 ? c.stretchX : c.stretchY;
        }
        lo += previousAfter, hi += previousAfter;
        Stretch(n, axis) = expand.value_or(childStretches);
    } else {
        // Across the group's direction the largest child, margins included, sets the size.
        for (int ci : n.children) {
            const Node& c = nodes_[size_t(ci)];
            float margins = Before(c.margin, axis) + After(c.margin, axis);
            lo = std::max(lo, c.min[axis] + margins);
            hi = std::max(hi, c.max[axis] + margins);
            childStretches |= axis == 0 ? c.stretchX : c.stretchY;
        }
        Stretch(n, axis) = expand.value_or(childStretches);
    }
    // Padding is added before the options apply, so explicit sizes cover the whole group, padding
    // included.
    float padding = Before(n.padding, axis) + After(n.padding, axis);
    n.min[axis] = lo + padding;
    n.max[axis] = hi + padding;
    ApplyOptions(n, axis);
}

// Places a node and its children along one axis: 0 for x, 1 for y.
static void Place(std::vector<LayoutTree::Node>& nodes, int index, int axis, float pos, float size) {
    using Kind = LayoutTree::Kind;
    LayoutTree::Node& n = nodes[size_t(index)];
    Pos(n.rect, axis) = pos;
    Extent(n.rect, axis) = size;
    if (n.kind == Kind::Leaf || n.children.empty()) return;
    if (n.kind == Kind::Scroll) {
        // Content has its own coordinates, from its top-left corner; it is at least as large as
        // the view, and larger along an axis that scrolls.
        int c = n.children[0];
        const LayoutTree::Node& child = nodes[size_t(c)];
        // Content that scrolls gets its full natural size; otherwise it is squeezed to the view,
        // but not below its minimum. For a view of 300 and content of 200 to 500 that is 500 or
        // 300.
        float extent = Scrolls(n, axis) ? std::max(child.max[axis], size) : std::max(size, child.min[axis]);
        Place(nodes, c, axis, 0, extent);
        return;
    }
    float padBefore = Before(n.padding, axis), inner = size - padBefore - After(n.padding, axis);
    const std::vector<int>& children = n.children;
    if (MainAxis(n.kind) == axis) {
        // One gap precedes each child; the extra last entry is the margin after the final one.
        std::vector<float> gaps(children.size() + 1, 0);
        float previousAfter = 0, lo = 0, hi = 0;
        int stretchers = 0;
        for (size_t k = 0; k < children.size(); k++) {
            const LayoutTree::Node& c = nodes[size_t(children[k])];
            gaps[k] = k == 0 ? Before(c.margin, axis) : std::max(previousAfter, Before(c.margin, axis));
            previousAfter = After(c.margin, axis);
            lo += c.min[axis], hi += c.max[axis];
            stretchers += (axis == 0 ? c.stretchX : c.stretchY) ? 1 : 0;
        }
        gaps.back() = previousAfter;
        float avail = inner;
        for (float g : gaps) avail -= g;
        // Short of the natural sizes, each child gets the same fraction of its own range. Children
        // of 50 to 100 and 50 to 200 in 200 units give t = (200 - 100) / (300 - 100) = 0.5, hence
        // 75 and 125. Below the sum of the minima t is 0 and the children run past the end.
        float t = avail <= lo ? 0 : avail >= hi ? 1 : (avail - lo) / std::max(hi - lo, 1e-6f);
        // Space beyond the natural sizes is split evenly among the stretching children. What one
        // cannot take because of its limit stays empty and is not passed on.
        float extra = stretchers && avail > hi ? (avail - hi) / float(stretchers) : 0;
        float at = pos + padBefore;
        for (size_t k = 0; k < children.size(); k++) {
            const LayoutTree::Node& c = nodes[size_t(children[k])];
            float s = c.min[axis] + t * (c.max[axis] - c.min[axis]);
            if (axis == 0 ? c.stretchX : c.stretchY) s = std::min(s + extra, std::max(c.limit[axis], c.min[axis]));
            at += gaps[k];
            Place(nodes, children[k], axis, at, s);
            at += s;
        }
    } else {
        for (int ci : children) {
            const LayoutTree::Node& c = nodes[size_t(ci)];
            float before = Before(c.margin, axis), avail = inner - before - After(c.margin, axis);
            bool stretch = axis == 0 ? c.stretchX : c.stretchY;
            // No child goes below its minimum, even if it then overhangs the group.
            float s = stretch ? std::min(std::max(avail, c.min[axis]), std::max(c.limit[axis], c.min[axis]))
                              : std::max(c.min[axis], std::min(c.max[axis], avail));
            // Rows centre what does not fill their height; columns keep things to the left.
            float offset = axis == 1 && s < avail ? (avail - s) / 2 : 0;
            Place(nodes, ci, axis, pos + padBefore + before + offset, s);
        }
    }
}

// The x axis must be finished first, because Measure for y passes each wrapped leaf the width that
// Place has just written.
Rect LayoutTree::Resolve(Rect area, bool expandHeight) {
    if (nodes_.empty()) return area;
    open_.clear();
    const Node& root = nodes_[0];
    Measure(0, 0);
    float width = area.width > 0 ? std::max(area.width, root.min.x) : root.max.x;
    Place(nodes_, 0, 0, area.x, width);
    Measure(0, 1);
    // A given height is a floor. With 300 given and content of 200 to 500, the result is 300, or
    // 500 with expandHeight.
    float height = area.height > 0 ? std::max(area.height, expandHeight ? root.max.y : root.min.y) : root.max.y;
    Place(nodes_, 0, 1, area.y, height);
    return nodes_[0].rect;
}

void LayoutTree::BeginReplay() {
    replay_.clear();
    current_ = -1;
    rootTaken_ = false;
}

// A failed match still pushes a cursor, so each call pairs with exactly one ExitGroup. Only one
// outermost group can match the root in a pass.
std::optional<Rect> LayoutTree::EnterGroup(Kind kind) {
    if (replay_.empty()) {
        if (!rootTaken_ && !nodes_.empty() && nodes_[0].kind == kind) {
            rootTaken_ = true;
            replay_.push_back({0});
            current_ = 0;
            return nodes_[0].rect;
        }
        replay_.push_back({-1});
        return std::nullopt;
    }
    Cursor& c = replay_.back();
    if (c.node >= 0) {
        const Node& parent = nodes_[size_t(c.node)];
        if (c.next < parent.children.size()) {
            // The entry is consumed even if its kind differs, which keeps later siblings in step.
            // The index is copied out because push_back may move the cursors and leave c dangling.
            int child = parent.children[c.next++];
            if (nodes_[size_t(child)].kind == kind) {
                replay_.push_back({child});
                current_ = child;
                return nodes_[size_t(child)].rect;
            }
        }
    }
    replay_.push_back({-1});
    current_ = -1;
    return std::nullopt;
}

void LayoutTree::ExitGroup() {
    if (!replay_.empty()) replay_.pop_back();
}

// A group met here is stepped over with all its children and reads as an empty rectangle.
Rect LayoutTree::NextLeaf() {
    current_ = -1;
    if (replay_.empty() || replay_.back().node < 0) return {};
    Cursor& c = replay_.back();
    const Node& parent = nodes_[size_t(c.node)];
    if (c.next >= parent.children.size()) return {};
    int child = parent.children[c.next++];
    if (nodes_[size_t(child)].kind != Kind::Leaf) return {};
    current_ = child;
    return nodes_[size_t(child)].rect;
}

}  // namespace zx::gui
