// A hash map that iterates in insertion order, so that what is saved or shown (voxels, chunks,
// objects) comes out the same way on every run. Values keep their address until they are erased,
// so a caller may hold a pointer to one across later insertions. Erasing keeps the order of the
// rest; a key erased and inserted again goes to the end.
//
// Do not insert or erase while iterating: walk a snapshot (Keys()) instead.
#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zx {

template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
    struct Node {
        V value;
        size_t slot;
    };
    using Map = std::unordered_map<K, Node, Hash>;
    using Entry = typename Map::value_type;

public:
    V* Find(const K& key) {
        auto it = map_.find(key);
        return it == map_.end() ? nullptr : &it->second.value;
    }
    const V* Find(const K& key) const {
        auto it = map_.find(key);
        return it == map_.end() ? nullptr : &it->second.value;
    }
    bool Contains(const K& key) const { return map_.contains(key); }
    size_t Size() const { return map_.size(); }
    bool Empty() const { return map_.empty(); }

    /// The value under `key`, made from `args` at the end of the order when missing; and whether
    /// it was made.
    template <class... A>
    std::pair<V&, bool> TryEmplace(const K& key, A&&... args) {
        auto [it, added] = map_.try_emplace(key, Node{V(std::forward<A>(args)...), order_.size()});
        if (added) order_.push_back(&*it);
        return {it->second.value, added};
    }
    /// Stores `value` under `key`: in place when the key is there, else at the end.
    template <class T>
    V& InsertOrAssign(const K& key, T&& value) {
        auto [v, added] = TryEmplace(key, std::forward<T>(value));
        if (!added) v = std::forward<T>(value);
        return v;
    }
    bool Erase(const K& key) {
        auto it = map_.find(key);
        if (it == map_.end()) return false;
        order_[it->second.slot] = nullptr;
        map_.erase(it);
        ++holes_;
        if (holes_ > 16 && holes_ * 2 > order_.size()) Compact();
        return true;
    }
    void Clear() {
        map_.clear();
        order_.clear();
        holes_ = 0;
    }
    void Reserve(size_t n) {
        map_.reserve(n);
        order_.reserve(n);
    }

    /// The keys in order: a snapshot that later changes do not disturb.
    std::vector<K> Keys() const {
        std::vector<K> out;
        out.reserve(Size());
        for (const Entry* e : order_)
            if (e) out.push_back(e->first);
        return out;
    }

    /// Walks the entries in order as (key, value) pairs of references.
    template <bool Const>
    class Iterator {
        using Slot = std::conditional_t<Const, const Entry* const*, Entry* const*>;
        using Value = std::conditional_t<Const, const V, V>;

    public:
        using value_type = std::pair<const K&, Value&>;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        Iterator(Slot p, Slot end) : p_(p), end_(end) { Skip(); }
        value_type operator*() const { return {(*p_)->first, (*p_)->second.value}; }
        Iterator& operator++() {
            ++p_;
            Skip();
            return *this;
        }
        Iterator operator++(int) {
            Iterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const Iterator& o) const { return p_ == o.p_; }

    private:
        void Skip() {
            while (p_ != end_ && *p_ == nullptr) ++p_;
        }
        Slot p_ = nullptr;
        Slot end_ = nullptr;
    };

    Iterator<false> begin() { return {order_.data(), order_.data() + order_.size()}; }
    Iterator<false> end() { return {order_.data() + order_.size(), order_.data() + order_.size()}; }
    Iterator<true> begin() const { return {ConstSlots(), ConstSlots() + order_.size()}; }
    Iterator<true> end() const { return {ConstSlots() + order_.size(), ConstSlots() + order_.size()}; }

private:
    const Entry* const* ConstSlots() const { return const_cast<const Entry* const*>(order_.data()); }

    void Compact() {
        size_t w = 0;
        for (Entry* e : order_) {
            if (!e) continue;
            e->second.slot = w;
            order_[w++] = e;
        }
        order_.resize(w);
        holes_ = 0;
    }

    Map map_;
    std::vector<Entry*> order_;  // null where an entry was erased
    size_t holes_ = 0;
};

}  // namespace zx
