// The index of the insertion-ordered containers: from a key's hash to the number under which the
// container stores the key. A flat table with linear probing, each cell the top half of the mixed
// hash beside the number, so that a lookup touches one cache line of the table and only the
// stored keys whose hash agrees. The cell's half hash also gives its home, so moving cells on an
// erase or growing the table never reads a key again.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zx {

class FlatIndex {
public:
    static constexpr uint32_t kNone = uint32_t(-1);

    /// Spreads a key's hash over all 64 bits; the index takes its homes from the top ones.
    static uint64_t Mix(size_t hash) { return uint64_t(hash) * 0x9E3779B97F4A7C15ull; }

    bool Empty() const { return cells_.empty(); }
    /// Whether `count` numbers would fill the table past three quarters.
    bool Crowded(size_t count) const { return count * 4 > cells_.size() * 3; }

    /// The number under `h` for which `matches(number)` holds; kNone when there is none.
    template <class Match>
    uint32_t Find(uint64_t h, Match&& matches) const {
        if (cells_.empty()) return kNone;
        size_t mask = cells_.size() - 1;
        for (size_t i = Home(h);; i = (i + 1) & mask) {
            Cell c = cells_[i];
            if (c.number == 0) return kNone;
            if (c.tag == Tag(h) && matches(c.number - 1)) return c.number - 1;
        }
    }
    /// Removes the number that Find would give and returns it; kNone when there is none.
    template <class Match>
    uint32_t Erase(uint64_t h, Match&& matches) {
        if (cells_.empty()) return kNone;
        size_t mask = cells_.size() - 1;
        for (size_t i = Home(h);; i = (i + 1) & mask) {
            Cell c = cells_[i];
            if (c.number == 0) return kNone;
            if (c.tag != Tag(h) || !matches(c.number - 1)) continue;
            Unplace(i);
            return c.number - 1;
        }
    }
    /// Adds `number` under `h`. The table must not be crowded by it (see Crowded and Grow).
    void Insert(uint64_t h, uint32_t number) { Place(Cell{Tag(h), number + 1}); }

    /// Makes room for `count` numbers, with as much again to spare; keeps what the index holds.
    void Grow(size_t count) {
        std::vector<Cell> old;
        old.swap(cells_);
        Reset(count);
        for (Cell c : old)
            if (c.number != 0) Place(c);
    }
    /// Empties the index and sizes it for `count` numbers, keeping its storage where it suffices.
    void Reset(size_t count) {
        size_t n = 16;
        while (count * 4 > n * 3) n *= 2;
        n *= 2;
        cells_.assign(n, Cell{});
        shift_ = 64 - unsigned(std::countr_zero(n));
    }
    /// Empties the index; its storage stays for the next Reset or Grow.
    void Clear() {
        cells_.clear();
        shift_ = 64;
    }
    void Swap(FlatIndex& o) noexcept {
        cells_.swap(o.cells_);
        std::swap(shift_, o.shift_);
    }

    /// Starts fetching the cell where a lookup of `h` begins.
    [[gnu::always_inline]] void Prefetch(uint64_t h) const {
        if (!cells_.empty()) __builtin_prefetch(&cells_[Home(h)]);
    }
    /// The number in `h`'s home cell when the cell's half hash agrees, else kNone: most often
    /// what Find will give, and so worth fetching ahead.
    uint32_t Guess(uint64_t h) const {
        if (cells_.empty()) return kNone;
        Cell c = cells_[Home(h)];
        return c.number != 0 && c.tag == Tag(h) ? c.number - 1 : kNone;
    }

private:
    /// The top half of the mixed hash and the number plus one (0 for an empty cell).
    struct Cell {
        uint32_t tag = 0, number = 0;
    };

    static uint32_t Tag(uint64_t h) { return uint32_t(h >> 32); }
    // The table has at most 2^32 cells, so a home is the top bits of the cell's tag.
    size_t Home(uint64_t h) const { return size_t(h >> shift_); }
    size_t HomeOf(Cell c) const { return size_t(c.tag >> (shift_ - 32)); }

    void Place(Cell cell) {
        size_t mask = cells_.size() - 1;
        size_t i = HomeOf(cell);
        while (cells_[i].number != 0) i = (i + 1) & mask;
        cells_[i] = cell;
    }

    /// Empties cell `i` and moves later cells of the same run back, so that no lookup stops early.
    void Unplace(size_t i) {
        size_t mask = cells_.size() - 1;
        for (size_t j = (i + 1) & mask;; j = (j + 1) & mask) {
            Cell c = cells_[j];
            if (c.number == 0) break;
            // The cell may move to i when i lies on its way from home to j.
            if (((j - HomeOf(c)) & mask) >= ((j - i) & mask)) {
                cells_[i] = c;
                i = j;
            }
        }
        cells_[i] = Cell{};
    }

    std::vector<Cell> cells_;
    unsigned shift_ = 64;
};

}  // namespace zx
