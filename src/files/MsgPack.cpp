/*
 * Converts between bytes and MpValue trees, and lets a caller step through the bytes without
 * building a tree. Reading rests on ReadHead, which takes a value's first byte and the number or
 * length behind it; Value, Skip, Count and WideInt then decide what to do with the payload. They
 * share one position and one budget of remaining values, so calls must follow the order of the
 * data. Value and Skip recurse into containers, while Count leaves the items for its caller to
 * read. PackInto walks a tree the other way, appending to a single output buffer.
 */
#include "files/MsgPack.h"

#include <bit>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

namespace zx {

// Accessors.

bool MpValue::AsBool() const {
    if (const bool* b = std::get_if<bool>(&v_)) return *b;
    throw MpTypeError("not a boolean");
}

int64_t MpValue::AsInt64() const {
    const auto* i = std::get_if<Integer>(&v_);
    if (!i) throw MpTypeError("not an integer");
    // A huge integer holds 0 as its value, so it must be refused here; returning it would pass off
    // a number above INT64_MAX as zero.
    if (i->huge) throw MpTypeError("integer out of range");
    return i->value;
}

int MpValue::AsInt(int min, int max) const {
    int64_t v = AsInt64();
    if (v < min || v > max) throw MpTypeError(fmt::format("integer {} out of range {}..{}", v, min, max));
    return int(v);
}

float MpValue::AsFloat() const {
    if (const auto* n = std::get_if<Number>(&v_)) return float(n->value);
    if (const auto* i = std::get_if<Integer>(&v_)) {
        // The exact number was not kept, so every huge integer reads as 2^63, the smallest it can
        // have been.
        if (i->huge) return float(std::ldexp(1.0, 63));
        return float(i->value);
    }
    throw MpTypeError("not a number");
}

const std::string& MpValue::AsString() const {
    if (const auto* s = std::get_if<std::string>(&v_)) return *s;
    throw MpTypeError("not a text");
}

const MpBytes& MpValue::AsBinary() const {
    if (const auto* b = std::get_if<MpBytes>(&v_)) return *b;
    throw MpTypeError("not a byte block");
}

const MpArray& MpValue::AsArray() const {
    if (const auto* a = std::get_if<MpArray>(&v_)) return *a;
    throw MpTypeError("not an array");
}

MpArray& MpValue::AsArray() {
    if (auto* a = std::get_if<MpArray>(&v_)) return *a;
    throw MpTypeError("not an array");
}

const MpMap& MpValue::AsMap() const {
    if (const auto* m = std::get_if<MpMap>(&v_)) return *m;
    throw MpTypeError("not a map");
}

MpMap& MpValue::AsMap() {
    if (auto* m = std::get_if<MpMap>(&v_)) return *m;
    throw MpTypeError("not a map");
}

// Scans the pairs in order and passes over keys that are not text. The result points into the
// map's own vector, so a later Set on the same map may leave it dangling.
const MpValue* MpValue::Find(std::string_view key) const {
    const auto* m = std::get_if<MpMap>(&v_);
    if (!m) return nullptr;
    for (const auto& [k, v] : *m)
        if (const auto* s = std::get_if<std::string>(&k.v_); s && *s == key) return &v;
    return nullptr;
}

// Does not look for an existing key: setting "a" twice stores two pairs, and Find keeps returning
// the first. Throws MpTypeError unless the value is already a map.
void MpValue::Set(std::string_view key, MpValue value) {
    AsMap().emplace_back(MpValue(key), std::move(value));
}

// Reading.

MpReader::Head MpReader::ReadHead() {
    using K = MpValue::Kind;
    if (pos_ >= data_.size())
        throw MpParseError(MpParseError::Cause::EndBeforeValue,
                           fmt::format("data ends at byte {} where a value should begin", pos_));
    // The budget is tested before it is lowered, so a limit of 1 admits one value and the second
    // throws. Containers count as well as their items: a map of two pairs uses five.
    if (valuesLeft_-- == 0)
        throw MpParseError(MpParseError::Cause::TooMany, fmt::format("too many values at byte {}", pos_));
    uint8_t b = data_[pos_++];
    // Negative numbers are sign-extended into the 64 bits of n, and Value and WideInt cast them
    // back. The byte 0xFF becomes int8_t -1, then all ones, then -1 again.
    auto integer = [](int64_t v) { return Head{K::Int, false, uint64_t(v)}; };
    if (b <= 0x7F) return integer(b);
    if (b >= 0xE0) return integer(int8_t(b));
    // The low bits of these one-byte heads are the count or length: 0x83 is a map of 3 pairs, 0xA5
    // a text of 5 bytes.
    if ((b & 0xF0) == 0x80) return {K::Map, false, uint64_t(b & 0x0F)};
    if ((b & 0xF0) == 0x90) return {K::Array, false, uint64_t(b & 0x0F)};
    if ((b & 0xE0) == 0xA0) return {K::String, false, uint64_t(b & 0x1F)};
    // The tests above have taken everything but 0xC0 to 0xDF, which is why the default case can
    // stand for 0xDF alone.
    switch (b) {
        case 0xC0: return {K::Nil, false, 0};
        case 0xC1:
            throw MpParseError(MpParseError::Cause::NeverUsedByte,
                               fmt::format("byte 0xC1 at {} starts no value", pos_ - 1));
        case 0xC2: return {K::Bool, false, 0};
        case 0xC3: return {K::Bool, false, 1};
        case 0xC4: return {K::Binary, false, Unsigned(1)};
        case 0xC5: return {K::Binary, false, Unsigned(2)};
        case 0xC6: return {K::Binary, false, Unsigned(4)};
        // An extension's length leaves out its type byte.
        case 0xC7: return {K::Extension, false, Unsigned(1) + 1};
        case 0xC8: return {K::Extension, false, Unsigned(2) + 1};
        case 0xC9: return {K::Extension, false, Unsigned(4) + 1};
        case 0xCA: return {K::Float, true, Unsigned(4)};
        case 0xCB: return {K::Float, false, Unsigned(8)};
        case 0xCC: return integer(int64_t(Unsigned(1)));
        case 0xCD: return integer(int64_t(Unsigned(2)));
        case 0xCE: return integer(int64_t(Unsigned(4)));
        case 0xCF: {
            uint64_t u = Unsigned(8);
            // The flag must be set here, because the cast back to int64_t would turn such a number
            // negative.
            return {K::Int, u > uint64_t(INT64_MAX), u};
        }
        // The cast to the narrow signed type has to come before the widening: 0x80 must give -128,
        // not 128.
        case 0xD0: return integer(int8_t(Unsigned(1)));
        case 0xD1: return integer(int16_t(Unsigned(2)));
        case 0xD2: return integer(int32_t(Unsigned(4)));
        case 0xD3: return integer(int64_t(Unsigned(8)));
        // The fixed sizes 1, 2, 4, 8 and 16 each have the type byte added, so that Value and Skip
        // can pass over n bytes for any extension.
        case 0xD4: return {K::Extension, false, 2};
        case 0xD5: return {K::Extension, false, 3};
        case 0xD6: return {K::Extension, false, 5};
        case 0xD7: return {K::Extension, false, 9};
        case 0xD8: return {K::Extension, false, 17};
        case 0xD9: return {K::String, false, Unsigned(1)};
        case 0xDA: return {K::String, false, Unsigned(2)};
        case 0xDB: return {K::String, false, Unsigned(4)};
        case 0xDC: return {K::Array, false, Unsigned(2)};
        case 0xDD: return {K::Array, false, Unsigned(4)};
        case 0xDE: return {K::Map, false, Unsigned(2)};
        default: return {K::Map, false, Unsigned(4)};  // 0xDF
    }
}

void MpReader::EndInside() const {
    throw MpParseError(MpParseError::Cause::EndInsideValue,
                       fmt::format("data ends inside a value at byte {}", data_.size()));
}

// Reads n bytes, most significant first: 0x01 0x2C gives 1 << 8 | 0x2C = 300. Need checks all n
// bytes beforehand, so the loop does no bounds check of its own.
uint64_t MpReader::Unsigned(int n) {
    Need(uint64_t(n));
    uint64_t v = 0;
    for (int i = 0; i < n; i++) v = v << 8 | data_[pos_++];
    return v;
}

// Called for containers only. The outermost stands at depth 0, so 64 may be nested and the one at
// depth 64 throws, while a plain value at depth 64 is still read. This bounds the recursion of
// Value and Skip.
void MpReader::Enter(int depth) const {
    if (depth >= MP_MAX_DEPTH)
        throw MpParseError(MpParseError::Cause::TooDeep,
                           fmt::format("values nested deeper than {} at byte {}", MP_MAX_DEPTH, pos_));
}

MpValue MpReader::Value(int depth) {
    using K = MpValue::Kind;
    Head h = ReadHead();
    switch (h.kind) {
        case K::Nil: return {};
        case K::Bool: return MpValue(h.n != 0);
        case K::Int: return h.flag ? MpValue::HugeUnsigned() : MpValue(int64_t(h.n));
        case K::Float:
            // ReadHead kept the raw bits, so the float is recovered bit for bit rather than
            // converted from an integer.
            if (h.flag) return MpValue(std::bit_cast<float>(uint32_t(h.n)));
            return MpValue(std::bit_cast<double>(h.n));
        case K::String: {
            // Must come before the bytes are touched: n is the length the data claims, up to 4
            // GiB, and the copy below relies on it fitting in what is left.
            Need(h.n);
            std::string s(reinterpret_cast<const char*>(data_.data() + pos_), size_t(h.n));
            pos_ += size_t(h.n);
            return MpValue(std::move(s));
        }
        case K::Binary: {
            Need(h.n);
            MpBytes b(data_.begin() + ptrdiff_t(pos_), data_.begin() + ptrdiff_t(pos_ + h.n));
            pos_ += size_t(h.n);
            return MpValue(std::move(b));
        }
        case K::Extension:
            // The type byte and payload are dropped; only the fact that an extension stood here
            // survives.
            Need(h.n);
            pos_ += size_t(h.n);
            return MpValue::Extension();
        // Containers grow as their items arrive: a declared count is only an upper bound.
        case K::Array: {
            Enter(depth);
            MpArray a;
            for (uint64_t i = 0; i < h.n; i++) a.push_back(Value(depth + 1));
            return MpValue(std::move(a));
        }
        case K::Map: {
            Enter(depth);
            MpMap m;
            for (uint64_t i = 0; i < h.n; i++) {
                // Key and value are read in separate statements because their order in the data
                // matters, and the evaluation order of function arguments is not fixed.
                MpValue k = Value(depth + 1);
                MpValue v = Value(depth + 1);
                m.emplace_back(std::move(k), std::move(v));
            }
            return MpValue(std::move(m));
        }
    }
    return {};
}

// Containers state how many items they hold, not how many bytes, so passing over one means
// visiting everything inside it. Skipped values use up the budget just as built ones do.
void MpReader::Skip(int depth) {
    Head h = ReadHead();
    switch (h.kind) {
        case MpValue::Kind::String:
        case MpValue::Kind::Binary:
        case MpValue::Kind::Extension:
            Need(h.n);
            pos_ += size_t(h.n);
            break;
        case MpValue::Kind::Array:
            Enter(depth);
            for (uint64_t i = 0; i < h.n; i++) Skip(depth + 1);
            break;
        case MpValue::Kind::Map:
            Enter(depth);
            for (uint64_t i = 0; i < h.n; i++) {
                Skip(depth + 1);
                Skip(depth + 1);
            }
            break;
        // Nil, booleans and numbers have no payload left, since ReadHead has already consumed
        // their bytes.
        default: break;
    }
}

// The head is consumed before its kind is checked, so after an MpTypeError the reader stands past
// it and the value cannot be tried as another kind. For a map the result counts pairs, so twice as
// many values follow, to be read at depth + 1.
uint64_t MpReader::Count(MpValue::Kind kind, int depth) {
    Head h = ReadHead();
    if (h.kind != kind) throw MpTypeError(kind == MpValue::Kind::Map ? "not a map" : "not an array");
    Enter(depth);
    return h.n;
}

// Takes what the inline path of Int declines: longer integers, one-byte integers outside the
// range, other kinds and the end of the data. The head is consumed even when this throws
// MpTypeError.
int MpReader::WideInt(int min, int max) {
    Head h = ReadHead();
    if (h.kind != MpValue::Kind::Int) throw MpTypeError("not an integer");
    if (h.flag) throw MpTypeError("integer out of range");
    auto v = int64_t(h.n);
    if (v < min || v > max) throw MpTypeError(fmt::format("integer {} out of range {}..{}", v, min, max));
    return int(v);
}

MpValue UnpackMessage(std::span<const uint8_t> data, size_t maxValues) {
    return MpReader(data, maxValues).Value();
}

// Writing.

namespace {

// Writes the low `bytes` bytes of value, most significant first. Negative numbers arrive in two's
// complement, so cutting them short keeps their meaning: -200 in two bytes is FF 38.
void Put(MpBytes& out, uint8_t tag, uint64_t value, int bytes) {
    out.push_back(tag);
    for (int i = bytes - 1; i >= 0; i--) out.push_back(uint8_t(value >> (8 * i)));
}

// Tries the ranges from narrowest to widest, so the first match is the shortest signed form. 127
// is the single byte 7F, but 200 exceeds int8 and becomes D1 00 C8.
void PutInt(MpBytes& out, int64_t v) {
    if (v >= -32 && v <= 127)
        out.push_back(uint8_t(int8_t(v)));
    else if (v >= INT8_MIN && v <= INT8_MAX)
        Put(out, 0xD0, uint64_t(v), 1);
    else if (v >= INT16_MIN && v <= INT16_MAX)
        Put(out, 0xD1, uint64_t(v), 2);
    else if (v >= INT32_MIN && v <= INT32_MAX)
        Put(out, 0xD2, uint64_t(v), 4);
    else
        Put(out, 0xD3, uint64_t(v), 8);
}

// A zero for fix or tag8 means the kind has no such form: byte blocks lack the first, arrays and
// maps the second. A text of 31 bytes starts with BF, one of 32 with D9 20; an array of 16 items
// goes straight to DC 00 10.
void PutLength(MpBytes& out, size_t n, uint8_t fix, size_t fixMax, uint8_t tag8, uint8_t tag16, uint8_t tag32) {
    if (fix && n <= fixMax)
        out.push_back(uint8_t(fix | n));
    else if (tag8 && n <= 0xFF)
        Put(out, tag8, n, 1);
    else if (n <= 0xFFFF)
        Put(out, tag16, n, 2);
    else
        Put(out, tag32, n, 4);
}

}  // namespace

void PackInto(MpBytes& out, const MpValue& value) {
    switch (value.GetKind()) {
        case MpValue::Kind::Nil: out.push_back(0xC0); break;
        case MpValue::Kind::Bool: out.push_back(value.AsBool() ? 0xC3 : 0xC2); break;
        case MpValue::Kind::Int: {
            // Read from the variant directly, because AsInt64 throws for a huge integer.
            const auto& i = std::get<MpValue::Integer>(value.v_);
            if (i.huge)
                Put(out, 0xCF, uint64_t(INT64_MAX) + 1, 8);
            else
                PutInt(out, i.value);
            break;
        }
        case MpValue::Kind::Float: {
            const auto& n = std::get<MpValue::Number>(value.v_);
            // The width follows how the value was made: a C++ float or a float 32 from a file
            // takes four bytes, a double eight.
            if (n.single)
                Put(out, 0xCA, std::bit_cast<uint32_t>(float(n.value)), 4);
            else
                Put(out, 0xCB, std::bit_cast<uint64_t>(n.value), 8);
            break;
        }
        case MpValue::Kind::String: {
            const std::string& s = value.AsString();
            PutLength(out, s.size(), 0xA0, 31, 0xD9, 0xDA, 0xDB);
            out.insert(out.end(), s.begin(), s.end());
            break;
        }
        case MpValue::Kind::Binary: {
            const MpBytes& b = value.AsBinary();
            PutLength(out, b.size(), 0, 0, 0xC4, 0xC5, 0xC6);
            out.insert(out.end(), b.begin(), b.end());
            break;
        }
        case MpValue::Kind::Array: {
            const MpArray& a = value.AsArray();
            PutLength(out, a.size(), 0x90, 15, 0, 0xDC, 0xDD);
            for (const MpValue& item : a) PackInto(out, item);
            break;
        }
        case MpValue::Kind::Map: {
            const MpMap& m = value.AsMap();
            PutLength(out, m.size(), 0x80, 15, 0, 0xDE, 0xDF);
            for (const auto& [k, v] : m) {
                PackInto(out, k);
                PackInto(out, v);
            }
            break;
        }
        // Nil fills the place of the dropped payload, so the item count already written for an
        // enclosing array or map stays right.
        case MpValue::Kind::Extension: out.push_back(0xC0); break;  // never written by a world
    }
}

MpBytes PackMessage(const MpValue& value) {
    MpBytes out;
    PackInto(out, value);
    return out;
}

}  // namespace zx
