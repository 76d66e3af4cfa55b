// The ordered containers keep their members in an array in the order they came, with holes where
// members left. This walks such an array in order and stops only at the slots that hold a member.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace zx {

/// `Held(const Slot&)` says whether a slot holds a member; `Read(Slot&)` gives what the iterator
/// yields for it, a reference into the container or a value made from the slot.
template <class Slot, class Held, class Read>
class SlotIterator {
    using Result = decltype(std::declval<const Read&>()(std::declval<Slot&>()));

public:
    using value_type = std::remove_cvref_t<Result>;
    using difference_type = std::ptrdiff_t;
    SlotIterator() = default;
    SlotIterator(Slot* p, Slot* end, Read read = {}) : p_(p), end_(end), read_(std::move(read)) { Skip(); }
    // Skip() leaves the iterator only on a member or at the end.
    Result operator*() const { return read_(*p_); }
    auto operator->() const requires std::is_lvalue_reference_v<Result> { return std::addressof(read_(*p_)); }
    SlotIterator& operator++() {
        ++p_;
        Skip();
        return *this;
    }
    SlotIterator operator++(int) {
        SlotIterator old = *this;
        ++*this;
        return old;
    }
    bool operator==(const SlotIterator& o) const { return p_ == o.p_; }

private:
    void Skip() {
        while (p_ != end_ && !Held{}(*p_)) ++p_;
    }
    Slot* p_ = nullptr;
    Slot* end_ = nullptr;
    Read read_{};
};

}  // namespace zx
