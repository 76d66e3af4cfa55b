// A set of selected things that iterates in the order they were added and keeps a count of each
// kind, so that "are faces selected?" costs nothing however large the selection is.
//
// A selection of a whole floor holds tens of thousands of faces, and every step of a push or pull
// asks it about each of them and their neighbours. So a face or an edge is kept as its cell and
// number alone, 16 bytes, four to a cache line; a marker, which needs its handles, is kept whole
// beside the list, which holds its place there.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/FlatIndex.h"
#include "base/SlotIterator.h"
#include "editor/selection/EditorSelectable.h"

namespace zx {

class SelectionSet {
    /// A face or an edge: its cell and number. A marker: its place in `markers_`, in `position.x`.
    struct Item {
        Vec3i position{0};
        EditorSelectable::Kind kind = EditorSelectable::Kind::Face;
        bool held = false;  // false where a thing was erased
        int16_t index = 0;

        bool operator==(const Item&) const = default;
    };

    static uint64_t HashOf(const EditorSelectable& thing) { return FlatIndex::Mix(thing.Hash()); }
    static Item ItemOf(const EditorSelectable& thing) {
        if (thing.IsMarker()) return {Vec3i(0), thing.kind(), true, 0};
        int index = thing.IsFace() ? thing.FaceLoc().faceI : thing.EdgeLoc().edgeI;
        return {thing.Position(), thing.kind(), true, int16_t(index)};
    }
    using Markers = std::vector<std::optional<EditorSelectable>>;
    static EditorSelectable ThingOf(const Item& item, const Markers& markers) {
        switch (item.kind) {
            case EditorSelectable::Kind::Face: return EditorSelectable::Face(item.position, item.index);
            case EditorSelectable::Kind::Edge: return EditorSelectable::Edge(item.position, item.index);
            case EditorSelectable::Kind::Marker: break;
        }
        return *markers[size_t(item.position.x)];  // NOLINT(bugprone-unchecked-optional-access)
    }
    EditorSelectable ThingOf(const Item& item) const { return ThingOf(item, markers_); }
    /// Whether the item at a place holds `thing`. Faces and edges compare their 16 bytes; a
    /// marker compares as a whole, by its handle.
    auto Matches(const EditorSelectable& thing) const {
        return [this, &thing, item = ItemOf(thing)](uint32_t at) {
            const Item& held = items_[at];
            if (!thing.IsMarker()) return held == item;
            return held.kind == EditorSelectable::Kind::Marker &&
                   *markers_[size_t(held.position.x)] == thing;  // NOLINT(bugprone-unchecked-optional-access)
        };
    }
    uint32_t Find(const EditorSelectable& thing, uint64_t h) const { return index_.Find(h, Matches(thing)); }
    void Compact() {
        Markers markers;
        size_t w = 0;
        for (size_t r = 0; r < items_.size(); r++) {
            Item item = items_[r];
            if (!item.held) continue;
            if (item.kind == EditorSelectable::Kind::Marker) {
                markers.push_back(std::move(markers_[size_t(item.position.x)]));
                item.position.x = int(markers.size() - 1);
            }
            items_[w++] = item;
        }
        items_.resize(w);
        markers_.swap(markers);
        holes_ = 0;
        index_.Reset(size_);
        for (size_t i = 0; i < items_.size(); i++) index_.Insert(HashOf(ThingOf(items_[i])), uint32_t(i));
    }

public:
    bool Insert(const EditorSelectable& thing) {
        uint64_t h = HashOf(thing);
        if (Find(thing, h) != FlatIndex::kNone) return false;
        Item item = ItemOf(thing);
        if (thing.IsMarker()) {
            item.position.x = int(markers_.size());
            markers_.emplace_back(thing);
        }
        items_.push_back(item);
        // An emptied index is sized afresh in the storage it kept.
        if (index_.Empty())
            index_.Reset(++size_);
        else if (index_.Crowded(++size_))
            index_.Grow(size_);
        index_.Insert(h, uint32_t(items_.size() - 1));
        counts_[size_t(thing.kind())]++;
        return true;
    }
    bool Erase(const EditorSelectable& thing) {
        uint32_t at = index_.Erase(HashOf(thing), Matches(thing));
        if (at == FlatIndex::kNone) return false;
        Item& item = items_[at];
        if (item.kind == EditorSelectable::Kind::Marker) markers_[size_t(item.position.x)].reset();
        item.held = false;
        counts_[size_t(thing.kind())]--;
        --size_;
        ++holes_;
        if (holes_ > 16 && holes_ * 2 > items_.size()) Compact();
        return true;
    }
    bool Contains(const EditorSelectable& thing) const { return Find(thing, HashOf(thing)) != FlatIndex::kNone; }
    bool Empty() const { return size_ == 0; }
    size_t Size() const { return size_; }
    size_t Count(EditorSelectable::Kind kind) const { return counts_[size_t(kind)]; }
    /// Empties the set; it keeps its storage, so refilling it allocates nothing.
    void Clear() {
        items_.clear();
        markers_.clear();
        index_.Clear();
        counts_ = {};
        size_ = holes_ = 0;
    }
    void Swap(SelectionSet& o) noexcept {
        items_.swap(o.items_);
        markers_.swap(o.markers_);
        index_.Swap(o.index_);
        std::swap(counts_, o.counts_);
        std::swap(size_, o.size_);
        std::swap(holes_, o.holes_);
    }
    /// The members in order, held as the set holds them: a snapshot that later changes do not
    /// disturb, a quarter of the size of a list of selectables.
    class Snapshot {
    public:
        size_t Size() const { return items_.size(); }
        EditorSelectable operator[](size_t i) const { return ThingOf(items_[i], markers_); }

    private:
        friend class SelectionSet;
        std::vector<Item> items_;
        Markers markers_;
    };
    Snapshot TakeSnapshot() const {
        Snapshot snapshot;
        snapshot.items_.reserve(size_);
        for (const Item& item : items_)
            if (item.held) snapshot.items_.push_back(item);
        snapshot.markers_ = markers_;
        return snapshot;
    }
    /// The members in order: a snapshot that later changes do not disturb.
    std::vector<EditorSelectable> ToVector() const {
        std::vector<EditorSelectable> out;
        out.reserve(size_);
        for (EditorSelectable thing : *this) out.push_back(thing);
        return out;
    }

    /// Walks the members in order. Each is made afresh from what the set keeps, so the iterator
    /// yields values, not references into the set.
    struct IsHeld {
        bool operator()(const Item& item) const { return item.held; }
    };
    struct ThingAt {
        const Markers* markers = nullptr;
        EditorSelectable operator()(const Item& item) const { return ThingOf(item, *markers); }
    };
    using Iterator = SlotIterator<const Item, IsHeld, ThingAt>;
    Iterator begin() const { return {items_.data(), items_.data() + items_.size(), ThingAt{&markers_}}; }
    Iterator end() const { return {items_.data() + items_.size(), items_.data() + items_.size(), ThingAt{&markers_}}; }

private:
    std::vector<Item> items_;
    Markers markers_;  // empty where a marker was erased
    FlatIndex index_;
    std::array<size_t, EditorSelectable::NUM_KINDS> counts_{};
    size_t size_ = 0, holes_ = 0;
};

}  // namespace zx
