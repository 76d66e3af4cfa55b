// A set of selected things that iterates in the order they were added and keeps a count of each
// kind, so that "are faces selected?" costs nothing however large the selection is.
#pragma once

#include <array>
#include <vector>

#include "base/OrderedSet.h"
#include "editor/selection/EditorSelectable.h"

namespace zx {

class SelectionSet {
public:
    bool Insert(const EditorSelectable& thing) {
        if (!set_.Insert(thing)) return false;
        counts_[size_t(thing.kind())]++;
        return true;
    }
    bool Erase(const EditorSelectable& thing) {
        if (!set_.Erase(thing)) return false;
        counts_[size_t(thing.kind())]--;
        return true;
    }
    bool Contains(const EditorSelectable& thing) const { return set_.Contains(thing); }
    bool Empty() const { return set_.Empty(); }
    size_t Size() const { return set_.Size(); }
    size_t Count(EditorSelectable::Kind kind) const { return counts_[size_t(kind)]; }
    void Clear() {
        set_.Clear();
        counts_ = {};
    }
    void Swap(SelectionSet& o) noexcept {
        set_.Swap(o.set_);
        std::swap(counts_, o.counts_);
    }
    std::vector<EditorSelectable> ToVector() const { return set_.ToVector(); }
    auto begin() const { return set_.begin(); }
    auto end() const { return set_.end(); }

private:
    OrderedSet<EditorSelectable> set_;
    std::array<size_t, EditorSelectable::NUM_KINDS> counts_{};
};

}  // namespace zx
