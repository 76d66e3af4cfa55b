// A hash set that iterates in insertion order, so that what the user sees (selections,
// activators, contacts) comes out the same way on every run. Erasing keeps the order of the rest.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "base/FlatIndex.h"
#include "base/SlotIterator.h"

namespace zx {

template <class T, class Hash = std::hash<T>>
class OrderedSet {
public:
    bool Insert(const T& value) {
        if (!indexed_) {
            if (FindSmall(value) != kNone) return false;
            items_.emplace_back(value);
            if (++size_ > kSmall) BuildIndex();
            return true;
        }
        uint64_t h = HashOf(value);
        if (index_.Find(h, Matches(value)) != FlatIndex::kNone) return false;
        items_.emplace_back(value);
        if (index_.Crowded(++size_)) index_.Grow(size_);
        index_.Insert(h, uint32_t(items_.size() - 1));
        return true;
    }
    bool Erase(const T& value) {
        size_t at = indexed_ ? index_.Erase(HashOf(value), Matches(value)) : FindSmall(value);
        if (at == kNone) return false;
        items_[at].reset();
        --size_;
        ++holes_;
        if (holes_ > 16 && holes_ * 2 > items_.size()) Compact();
        return true;
    }
    bool Contains(const T& value) const { return Find(value) != kNone; }
    size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }
    /// Empties the set; it keeps its storage, so refilling it allocates nothing.
    void Clear() {
        items_.clear();
        indexed_ = false;
        holes_ = size_ = 0;
    }
    void Swap(OrderedSet& o) noexcept {
        items_.swap(o.items_);
        index_.Swap(o.index_);
        std::swap(holes_, o.holes_);
        std::swap(size_, o.size_);
        std::swap(indexed_, o.indexed_);
    }
    void Reserve(size_t n) { items_.reserve(n); }

    struct HoldsValue {
        bool operator()(const std::optional<T>& slot) const { return slot.has_value(); }
    };
    struct ValueOf {
        // The iterator reads only the slots that HoldsValue passed.
        const T& operator()(const std::optional<T>& slot) const {
            return *slot;  // NOLINT(bugprone-unchecked-optional-access)
        }
    };
    using Iterator = SlotIterator<const std::optional<T>, HoldsValue, ValueOf>;

    Iterator begin() const { return {items_.data(), items_.data() + items_.size()}; }
    Iterator end() const { return {items_.data() + items_.size(), items_.data() + items_.size()}; }

    /// The members in order, as a vector: a snapshot that later changes do not disturb.
    std::vector<T> ToVector() const {
        std::vector<T> out;
        out.reserve(Size());
        for (const T& v : *this) out.push_back(v);
        return out;
    }

private:
    // Small sets are searched in order; larger ones keep an index of their positions.
    static constexpr size_t kSmall = 16;
    static constexpr size_t kNone = FlatIndex::kNone;

    static uint64_t HashOf(const T& value) { return FlatIndex::Mix(Hash{}(value)); }
    auto Matches(const T& value) const {
        return
            [this, &value](uint32_t at) { return *items_[at] == value; };  // NOLINT(bugprone-unchecked-optional-access)
    }
    size_t Find(const T& value) const {
        if (indexed_) return index_.Find(HashOf(value), Matches(value));
        return FindSmall(value);
    }
    size_t FindSmall(const T& value) const {
        for (size_t i = 0; i < items_.size(); i++)
            if (const std::optional<T>& item = items_[i]; item && *item == value) return i;
        return kNone;
    }
    void BuildIndex() {
        index_.Reset(size_);
        for (size_t i = 0; i < items_.size(); i++)
            if (const std::optional<T>& item = items_[i]) index_.Insert(HashOf(*item), uint32_t(i));
        indexed_ = true;
    }
    void Compact() {
        size_t w = 0;
        for (size_t r = 0; r < items_.size(); r++) {
            if (!items_[r]) continue;
            if (w != r) items_[w] = std::move(items_[r]);
            ++w;
        }
        items_.resize(w);
        holes_ = 0;
        if (indexed_) BuildIndex();
    }

    std::vector<std::optional<T>> items_;
    FlatIndex index_;
    size_t holes_ = 0, size_ = 0;
    bool indexed_ = false;
};

}  // namespace zx
