// A MessagePack value held in memory, and the strict reader and the exact writer of world files.
//
// The writer emits the forms world files use: integers in the shortest signed form (never the
// unsigned ones), floats always as float 32, text as str, byte blocks as bin. The reader takes
// any valid MessagePack, never allocates from a length it has not yet seen bytes for, stops at a
// nesting depth of 64, and says whether the data ended where a value should begin or inside one.
// It builds values as trees or reads them in place, so that a large list need not be held twice.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace zx {

class MpValue;
using MpArray = std::vector<MpValue>;
using MpMap = std::vector<std::pair<MpValue, MpValue>>;
using MpBytes = std::vector<uint8_t>;

/// Thrown by the accessors when a value is not of the kind asked for, or a number does not fit.
class MpTypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class MpValue {
public:
    enum class Kind : uint8_t { Nil, Bool, Int, Float, String, Binary, Array, Map, Extension };

    MpValue() = default;
    MpValue(bool b) : v_(b) {}                           // NOLINT: values convert implicitly, as a tree is built
    MpValue(int i) : v_(Integer{i, false}) {}            // NOLINT
    MpValue(int64_t i) : v_(Integer{i, false}) {}        // NOLINT
    MpValue(float f) : v_(Number{f, true}) {}            // NOLINT
    MpValue(double d) : v_(Number{d, false}) {}          // NOLINT
    MpValue(std::string s) : v_(std::move(s)) {}         // NOLINT
    MpValue(std::string_view s) : v_(std::string(s)) {}  // NOLINT
    MpValue(const char* s) : v_(std::string(s)) {}       // NOLINT
    MpValue(MpBytes b) : v_(std::move(b)) {}             // NOLINT
    MpValue(MpArray a) : v_(std::move(a)) {}             // NOLINT
    MpValue(MpMap m) : v_(std::move(m)) {}               // NOLINT

    /// An unsigned 64-bit integer beyond the signed range: kept, but no accessor takes it.
    static MpValue HugeUnsigned() {
        MpValue v;
        v.v_ = Integer{0, true};
        return v;
    }
    static MpValue Extension() {
        MpValue v;
        v.v_ = Ext{};
        return v;
    }

    Kind GetKind() const { return Kind(v_.index()); }
    bool IsNil() const { return GetKind() == Kind::Nil; }
    bool IsInt() const { return GetKind() == Kind::Int; }
    bool IsNumber() const { return IsInt() || GetKind() == Kind::Float; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsBinary() const { return GetKind() == Kind::Binary; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsMap() const { return GetKind() == Kind::Map; }

    bool AsBool() const;
    int64_t AsInt64() const;
    /// An integer within [min, max]; anything else throws.
    int AsInt(int min = INT32_MIN, int max = INT32_MAX) const;
    /// Any number, narrowed to a float.
    float AsFloat() const;
    const std::string& AsString() const;
    const MpBytes& AsBinary() const;
    const MpArray& AsArray() const;
    MpArray& AsArray();
    const MpMap& AsMap() const;
    MpMap& AsMap();

    /// The value under a text key of a map; null when this is not a map or has no such key. Of
    /// repeated keys, the first counts.
    const MpValue* Find(std::string_view key) const;
    /// Appends a key to a map (writers set keys in order).
    void Set(std::string_view key, MpValue value);

    bool operator==(const MpValue&) const = default;

private:
    struct Integer {
        int64_t value;
        bool huge;  // an unsigned value above INT64_MAX
        bool operator==(const Integer&) const = default;
    };
    struct Ext {
        bool operator==(const Ext&) const = default;
    };
    // The index of each alternative is its Kind. Floats are kept as read: float 32 or 64.
    struct Number {
        double value;
        bool single;
        bool operator==(const Number&) const = default;
    };
    std::variant<std::monostate, bool, Integer, Number, std::string, MpBytes, MpArray, MpMap, Ext> v_;

    friend MpBytes PackMessage(const MpValue& value);
    friend void PackInto(MpBytes& out, const MpValue& value);
};

/// Why MessagePack data could not be read.
class MpParseError : public std::runtime_error {
public:
    enum class Cause {
        EndBeforeValue,  // the data ended where a value should begin
        EndInsideValue,  // the data ended inside a number, a length, a text or a byte block
        NeverUsedByte,   // the byte 0xC1, which no value starts with
        TooDeep,         // arrays and maps nested deeper than MAX_DEPTH
        TooMany,         // more than MAX_VALUES values in all
    };
    MpParseError(Cause cause, const std::string& what) : std::runtime_error(what), cause(cause) {}
    Cause cause;
};

inline constexpr int MP_MAX_DEPTH = 64;
/// Each value costs some forty bytes in memory however small its bytes, so a world of a few
/// million voxels fits and a file of nothing but empty arrays cannot take gigabytes.
inline constexpr size_t MP_MAX_VALUES = size_t(1) << 24;

/// Reads MessagePack values one after another, in place: builds one as a tree, passes over one,
/// or takes an array's count or an integer without building anything. Every read checks what the
/// data claims against the bytes that are there, counts values against `maxValues` and stops at a
/// nesting depth of MP_MAX_DEPTH (`depth` is where the value stands within the data), so that a
/// five-byte header claiming four billion items costs nothing before the data runs out.
class MpReader {
public:
    explicit MpReader(std::span<const uint8_t> data, size_t maxValues = MP_MAX_VALUES)
        : data_(data), valuesLeft_(maxValues) {}

    /// The next value, built. Throws MpParseError.
    MpValue Value(int depth = 0);
    /// Passes over the next value, checking it as Value does.
    void Skip(int depth = 0);
    /// Whether the next value is a map; reads nothing.
    bool AtMap() const {
        if (pos_ >= data_.size()) return false;
        uint8_t b = data_[pos_];
        return (b & 0xF0) == 0x80 || b == 0xDE || b == 0xDF;
    }
    /// The count of the next value, which must be a map, or an array; its items come next. The
    /// count is what the data claims, not what it holds. Throws MpTypeError for another kind.
    uint64_t MapCount(int depth = 0) { return Count(MpValue::Kind::Map, depth); }
    uint64_t ArrayCount(int depth = 0) {
        if (pos_ < data_.size() && valuesLeft_ > 0 && (data_[pos_] & 0xF0) == 0x90 && depth < MP_MAX_DEPTH) {
            --valuesLeft_;
            return data_[pos_++] & 0x0F;
        }
        return Count(MpValue::Kind::Array, depth);
    }
    /// The next value, which must be an integer within [min, max]: throws MpTypeError otherwise.
    int Int(int min = INT32_MIN, int max = INT32_MAX) {
        if (pos_ < data_.size() && valuesLeft_ > 0) {
            // A fixint is its own byte, read as signed: 0x00 to 0x7f, and 0xe0 to 0xff for -32 to -1.
            int v = data_[pos_] < 0x80 ? int(data_[pos_]) : int(data_[pos_]) - 256;
            if (v >= -32 && v >= min && v <= max) {
                --valuesLeft_;
                ++pos_;
                return v;
            }
        }
        return WideInt(min, max);
    }
    /// Where the next value begins.
    size_t Position() const { return pos_; }
    bool AtEnd() const { return pos_ >= data_.size(); }

private:
    /// A value's first byte and the length or number after it, with its payload still to come.
    struct Head {
        MpValue::Kind kind;
        bool flag;   // Int: unsigned above INT64_MAX; Float: float 32
        uint64_t n;  // Bool, Int, Float: the value's bits; String, Binary, Extension: bytes; Array,
                     // Map: items or pairs
    };
    Head ReadHead();
    uint64_t Count(MpValue::Kind kind, int depth);
    int WideInt(int min, int max);
    [[noreturn]] void EndInside() const;
    void Need(uint64_t n) const {
        if (n > data_.size() - pos_) EndInside();
    }
    uint64_t Unsigned(int n);
    void Enter(int depth) const;

    std::span<const uint8_t> data_;
    size_t pos_ = 0;
    size_t valuesLeft_;
};

/// Reads one value from the start of `data`; bytes after it are left unread. Throws MpParseError.
MpValue UnpackMessage(std::span<const uint8_t> data, size_t maxValues = MP_MAX_VALUES);

/// The value in the world file's forms.
MpBytes PackMessage(const MpValue& value);
void PackInto(MpBytes& out, const MpValue& value);

}  // namespace zx
