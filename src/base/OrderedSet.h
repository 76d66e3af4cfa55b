// A hash set that iterates in insertion order, so that what the user sees (selections,
// activators, contacts) comes out the same way on every run. Erasing keeps the order of the rest.
#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

namespace zx {

template <class T, class Hash = std::hash<T>>
class OrderedSet {
public:
    bool Insert(const T& value) {
        auto [it, inserted] = index_.try_emplace(value, items_.size());
        if (inserted) items_.emplace_back(value);
        return inserted;
    }
    bool Erase(const T& value) {
        auto it = index_.find(value);
        if (it == index_.end()) return false;
        items_[it->second].reset();
        index_.erase(it);
        if (++holes_ > 16 && holes_ * 2 > items_.size()) Compact();
        return true;
    }
    bool Contains(const T& value) const { return index_.contains(value); }
    size_t Size() const { return index_.size(); }
    bool Empty() const { return index_.empty(); }
    void Clear() {
        items_.clear();
        index_.clear();
        holes_ = 0;
    }
    void Swap(OrderedSet& o) noexcept {
        items_.swap(o.items_);
        index_.swap(o.index_);
        std::swap(holes_, o.holes_);
    }
    void Reserve(size_t n) {
        items_.reserve(n);
        index_.reserve(n);
    }

    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        Iterator(const std::optional<T>* p, const std::optional<T>* end) : p_(p), end_(end) { Skip(); }
        const T& operator*() const { return **p_; }
        const T* operator->() const { return &**p_; }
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
            while (p_ != end_ && !p_->has_value()) ++p_;
        }
        const std::optional<T>* p_ = nullptr;
        const std::optional<T>* end_ = nullptr;
    };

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
    void Compact() {
        size_t w = 0;
        for (auto& item : items_) {
            if (!item) continue;
            index_[*item] = w;
            if (&items_[w] != &item) items_[w] = std::move(item);
            ++w;
        }
        items_.resize(w);
        holes_ = 0;
    }

    std::vector<std::optional<T>> items_;
    std::unordered_map<T, size_t, Hash> index_;
    size_t holes_ = 0;
};

}  // namespace zx
