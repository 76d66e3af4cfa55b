// A hash map that iterates in insertion order, so that what is saved or shown (voxels, chunks,
// objects) comes out the same way on every run. Values keep their address until they are erased,
// so a caller may hold a pointer to one across later insertions. Erasing keeps the order of the
// rest; a key erased and inserted again goes to the end.
//
// Do not insert or erase while iterating: walk a snapshot (Keys()) instead.
//
// The entries live in blocks that never move, reused after an erase; the index (FlatIndex) holds
// a part of each key's hash beside the entry's number, so that a lookup touches one cache line of
// the index and, on a hit, the entry itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/FlatIndex.h"
#include "base/SlotIterator.h"

namespace zx {

template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
    struct Entry {
        K key;
        uint32_t number;  // where it is stored; beside a key of twelve bytes it takes no room of its own
        V value;
        size_t slot;  // where the entry stands in the order
    };

public:
    OrderedMap() = default;
    OrderedMap(const OrderedMap&) = delete;
    OrderedMap& operator=(const OrderedMap&) = delete;
    OrderedMap(OrderedMap&& o) noexcept { Swap(o); }
    OrderedMap& operator=(OrderedMap&& o) noexcept {
        Clear();
        Swap(o);
        return *this;
    }
    ~OrderedMap() { Clear(); }

    V* Find(const K& key) {
        Entry* e = FindEntry(key);
        return e ? &e->value : nullptr;
    }
    const V* Find(const K& key) const {
        const Entry* e = const_cast<OrderedMap*>(this)->FindEntry(key);
        return e ? &e->value : nullptr;
    }
    bool Contains(const K& key) const { return Find(key) != nullptr; }
    /// Find of every key, handed to `fn` as (index, value or null) in the keys' order. While it
    /// looks up one key it fetches the index cells and the entries of the keys after it, so that
    /// their cache misses overlap instead of following one another.
    template <class Fn>
    void FindEach(std::span<const K> keys, Fn&& fn) const {
        constexpr size_t ahead = 8;  // keys between fetching a cell, fetching its entry and the lookup
        uint64_t hashes[2 * ahead];
        auto* self = const_cast<OrderedMap*>(this);
        size_t n = keys.size();
        // Key i's hash takes the place of key i - 2 * ahead's, so that one is looked up first.
        for (size_t i = 0; i < n + 2 * ahead; i++) {
            if (i >= 2 * ahead) {
                size_t k = i - 2 * ahead;
                const Entry* e = self->FindEntry(keys[k], hashes[k % (2 * ahead)]);
                fn(k, e ? &e->value : nullptr);
            }
            if (i >= ahead && i - ahead < n) {
                uint32_t guess = index_.Guess(hashes[(i - ahead) % (2 * ahead)]);
                if (guess != FlatIndex::kNone) __builtin_prefetch(self->EntryOf(guess));
            }
            if (i < n) index_.Prefetch(hashes[i % (2 * ahead)] = HashOf(keys[i]));
        }
    }
    size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }

    /// The value under `key`, made from `args` at the end of the order when missing; and whether
    /// it was made.
    template <class... A>
    std::pair<V&, bool> TryEmplace(const K& key, A&&... args) {
        uint64_t h = HashOf(key);
        if (Entry* e = FindEntry(key, h)) return {e->value, false};
        if (index_.Crowded(size_ + 1)) index_.Grow(size_ + 1);
        uint32_t number = TakeNumber();
        Entry* e = ::new (Storage(number)) Entry{key, number, V(std::forward<A>(args)...), order_.size()};
        order_.push_back(e);
        ++size_;
        index_.Insert(h, number);
        return {e->value, true};
    }
    /// Stores `value` under `key`: in place when the key is there, else at the end.
    template <class T>
    V& InsertOrAssign(const K& key, T&& value) {
        auto [v, added] = TryEmplace(key, std::forward<T>(value));
        if (!added) v = std::forward<T>(value);
        return v;
    }
    bool Erase(const K& key) {
        uint32_t number = index_.Erase(HashOf(key), [&](uint32_t n) { return EntryOf(n)->key == key; });
        if (number == FlatIndex::kNone) return false;
        Entry* e = EntryOf(number);
        order_[e->slot] = nullptr;
        e->~Entry();
        free_.push_back(number);
        --size_;
        ++holes_;
        if (holes_ > 16 && holes_ * 2 > order_.size()) Compact();
        return true;
    }
    void Clear() {
        for (Entry* e : order_)
            if (e) e->~Entry();
        order_.clear();
        free_.clear();
        blocks_.clear();
        index_.Clear();
        size_ = holes_ = 0;
        used_ = 0;
    }
    /// Starts fetching the part of the index where `key` is looked up, for a lookup soon after.
    /// Always inlined: a compiler that finds the call free of effects would otherwise drop it.
    [[gnu::always_inline]] void Prefetch(const K& key) const { index_.Prefetch(HashOf(key)); }
    void Reserve(size_t n) {
        order_.reserve(n);
        if (index_.Crowded(n)) index_.Grow(n);
    }

    /// The keys in order: a snapshot that later changes do not disturb.
    std::vector<K> Keys() const {
        std::vector<K> out;
        out.reserve(Size());
        for (const Entry* e : order_)
            if (e) out.push_back(e->key);
        return out;
    }

    /// Walks the entries in order as (key, value) pairs of references.
    struct HoldsEntry {
        bool operator()(const Entry* slot) const { return slot != nullptr; }
    };
    template <bool Const>
    struct PairOf {
        using Value = std::conditional_t<Const, const V, V>;
        std::pair<const K&, Value&> operator()(std::conditional_t<Const, const Entry*, Entry*> e) const {
            return {e->key, e->value};
        }
    };
    template <bool Const>
    using Iterator =
        SlotIterator<std::conditional_t<Const, const Entry* const, Entry* const>, HoldsEntry, PairOf<Const>>;

    Iterator<false> begin() { return {order_.data(), order_.data() + order_.size()}; }
    Iterator<false> end() { return {order_.data() + order_.size(), order_.data() + order_.size()}; }
    Iterator<true> begin() const { return {ConstSlots(), ConstSlots() + order_.size()}; }
    Iterator<true> end() const { return {ConstSlots() + order_.size(), ConstSlots() + order_.size()}; }

private:
    static constexpr size_t kBlockShift = 8, kBlock = size_t(1) << kBlockShift;
    struct Block {
        alignas(Entry) std::byte bytes[kBlock * sizeof(Entry)];
    };

    void Swap(OrderedMap& o) noexcept {
        index_.Swap(o.index_);
        blocks_.swap(o.blocks_);
        std::swap(used_, o.used_);
        free_.swap(o.free_);
        order_.swap(o.order_);
        std::swap(size_, o.size_);
        std::swap(holes_, o.holes_);
    }
    static uint64_t HashOf(const K& key) { return FlatIndex::Mix(Hash{}(key)); }

    void* Storage(uint32_t number) {
        return blocks_[number >> kBlockShift]->bytes + (number & (kBlock - 1)) * sizeof(Entry);
    }
    Entry* EntryOf(uint32_t number) { return std::launder(static_cast<Entry*>(Storage(number))); }

    uint32_t TakeNumber() {
        if (!free_.empty()) {
            uint32_t n = free_.back();
            free_.pop_back();
            return n;
        }
        // A block is raw storage for entries made in place; zeroing it first would write it twice.
        if (used_ == blocks_.size() * kBlock) blocks_.push_back(std::make_unique_for_overwrite<Block>());
        return uint32_t(used_++);
    }

    Entry* FindEntry(const K& key) { return FindEntry(key, HashOf(key)); }
    Entry* FindEntry(const K& key, uint64_t h) {
        uint32_t number = index_.Find(h, [&](uint32_t n) { return EntryOf(n)->key == key; });
        return number == FlatIndex::kNone ? nullptr : EntryOf(number);
    }

    const Entry* const* ConstSlots() const { return const_cast<const Entry* const*>(order_.data()); }

    void Compact() {
        size_t w = 0;
        for (Entry* e : order_) {
            if (!e) continue;
            e->slot = w;
            order_[w++] = e;
        }
        order_.resize(w);
        holes_ = 0;
    }

    FlatIndex index_;
    std::vector<std::unique_ptr<Block>> blocks_;
    size_t used_ = 0;             // entry numbers handed out so far
    std::vector<uint32_t> free_;  // numbers of erased entries, to reuse
    std::vector<Entry*> order_;   // null where an entry was erased
    size_t size_ = 0, holes_ = 0;
};

}  // namespace zx
