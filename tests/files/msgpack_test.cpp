/*
 * Holds the MessagePack writer to exact bytes, then gives the reader handmade bytes, sound and
 * damaged. PackMessage and UnpackMessage work on whole MpValue trees, while MpReader walks the
 * bytes in place and can skip a value without building it. Damage is reported as MpParseError with
 * a cause, and a sound value of the wrong kind or range as MpTypeError.
 */
#include "files/MsgPack.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files/MpBuild.h"

namespace zx {
namespace {

using test::A;

// Takes ints so that byte numbers and characters can be mixed in one list; each is cut to its low
// eight bits.
MpBytes Hex(std::initializer_list<int> bytes) {
    MpBytes out;
    for (int b : bytes) out.push_back(uint8_t(b));
    return out;
}

TEST(MsgPack, WritesTheShortestSignedFormAndFloat32) {
    struct Case {
        MpValue value;
        MpBytes bytes;
    };
    // Integers go out in signed forms even when positive: 128 does not fit a signed byte, so it
    // takes 0xD1 and two bytes, though an unsigned form would need only one.
    const std::vector<Case> cases = {
        {0, Hex({0x00})},
        {127, Hex({0x7F})},
        {128, Hex({0xD1, 0x00, 0x80})},
        {200, Hex({0xD1, 0x00, 0xC8})},
        {-1, Hex({0xFF})},
        {-32, Hex({0xE0})},
        {-33, Hex({0xD0, 0xDF})},
        {-128, Hex({0xD0, 0x80})},
        {-129, Hex({0xD1, 0xFF, 0x7F})},
        {32767, Hex({0xD1, 0x7F, 0xFF})},
        {32768, Hex({0xD2, 0x00, 0x00, 0x80, 0x00})},
        {1.0f, Hex({0xCA, 0x3F, 0x80, 0x00, 0x00})},
        {-0.5f, Hex({0xCA, 0xBF, 0x00, 0x00, 0x00})},
        {"ab", Hex({0xA2, 'a', 'b'})},
        {MpBytes{7}, Hex({0xC4, 0x01, 0x07})},
        {A(1, A()), Hex({0x92, 0x01, 0x90})},
    };
    for (const Case& c : cases) EXPECT_EQ(PackMessage(c.value), c.bytes);

    // The short text head is 0xA0 plus the length, so 31 gives 0xBF and is the longest it can
    // hold. From 32 on the length has a byte of its own, and from 256 on two.
    EXPECT_EQ(PackMessage(std::string(31, 'x'))[0], 0xBF);
    EXPECT_EQ(PackMessage(std::string(32, 'x'))[0], 0xD9);
    EXPECT_EQ(PackMessage(std::string(256, 'x'))[0], 0xDA);
    MpArray sixteen(16, MpValue(0));
    // Sixteen items are one too many for the one-byte head: three bytes of head and sixteen zeros
    // make 19.
    EXPECT_EQ(PackMessage(sixteen), [] {
        MpBytes b = Hex({0xDC, 0x00, 0x10});
        b.resize(19, 0);
        return b;
    }());
}

TEST(MsgPack, ReadsEveryWidthAndKeepsMapOrder) {
    MpValue v = UnpackMessage(Hex({0x85, 0xA1, 'a',  0xCC, 0xC8, 0xA1, 'b',  0xCB, 0x3F, 0xF8, 0,    0,    0,    0,
                                   0,    0,    0xA1, 'c',  0xD3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xA1,
                                   'd',  0xCF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xA1, 'a',  0x05}));
    EXPECT_EQ(v.Find("a")->AsInt(), 200);  // the first of a repeated key counts
    EXPECT_FLOAT_EQ(v.Find("b")->AsFloat(), 1.5f);
    EXPECT_EQ(v.Find("c")->AsInt(), -2);
    // Eight bytes of 0xFF are 2^64 - 1. The message still unpacks; the error comes only when the
    // value is asked for as a signed integer.
    EXPECT_THROW(v.Find("d")->AsInt64(), MpTypeError);
    EXPECT_FLOAT_EQ(v.Find("a")->AsFloat(), 200.0f);  // an integer is a number too
    EXPECT_EQ(v.Find("e"), nullptr);
    // 200 is a sound integer but lies outside the range asked for.
    EXPECT_THROW(v.Find("a")->AsInt(0, 100), MpTypeError);

    MpValue tree = MpMap{{"w", 13}, {"v", A(A(A(1, -2, 30000), MpBytes{1, 2}), 0.25f, true)}};
    EXPECT_EQ(UnpackMessage(PackMessage(tree)), tree);
}

TEST(MsgPack, DamagedDataFailsWithItsCauseWithoutAllocatingFromLengths) {
    using C = MpParseError::Cause;
    struct Case {
        const char* name;
        MpBytes bytes;
        C cause;
    };
    // One array more than the limit, each holding the next, with a 0 in the innermost so that
    // depth is the only thing wrong.
    MpBytes deep(MP_MAX_DEPTH + 1, 0x91);
    deep.push_back(0x00);
    // EndBeforeValue means the data stops where a value should begin, EndInsideValue that it stops
    // within one. The huge counts have nothing behind them, so they must fail at the first missing
    // item or byte.
    const std::vector<Case> cases = {
        {"empty", {}, C::EndBeforeValue},
        {"array missing its item", Hex({0x91}), C::EndBeforeValue},
        {"map missing a value", Hex({0x81, 0xA1, 'a'}), C::EndBeforeValue},
        {"array of four billion", Hex({0xDD, 0xFF, 0xFF, 0xFF, 0xFF}), C::EndBeforeValue},
        {"map of four billion", Hex({0xDF, 0xFF, 0xFF, 0xFF, 0xFF}), C::EndBeforeValue},
        {"never used byte", Hex({0x92, 0x01, 0xC1}), C::NeverUsedByte},
        {"short float", Hex({0xCA, 0x00, 0x01}), C::EndInsideValue},
        {"short length", Hex({0xDA, 0x00}), C::EndInsideValue},
        {"text of four gigabytes", Hex({0xDB, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}), C::EndInsideValue},
        {"binary of four gigabytes", Hex({0xC6, 0xFF, 0xFF, 0xFF, 0xFF}), C::EndInsideValue},
        {"short text", Hex({0xA3, 'a'}), C::EndInsideValue},
        {"short extension", Hex({0xD8, 0x01, 0x02}), C::EndInsideValue},
        {"too deep", deep, C::TooDeep},
    };
    // Passing over a value checks it as building it does.
    for (const Case& c : cases)
        for (bool build : {true, false}) {
            try {
                MpReader reader(c.bytes);
                if (build)
                    reader.Value();
                else
                    reader.Skip();
                ADD_FAILURE() << c.name << ": no error";
            } catch (const MpParseError& e) {
                EXPECT_EQ(e.cause, c.cause) << c.name << (build ? "" : ", skipped") << ": " << e.what();
            }
        }
    // Exactly the allowed depth; the integer inside the last array does not count as a further
    // level.
    MpBytes atLimit(MP_MAX_DEPTH, 0x91);
    atLimit.push_back(0x00);
    EXPECT_NO_THROW(UnpackMessage(atLimit));

    // Three bytes of head and five empty arrays. The outer array counts too, which makes six
    // values: a limit of 6 lets them through and 5 does not.
    MpBytes many = Hex({0xDC, 0x00, 0x05});
    many.resize(8, 0x90);
    EXPECT_NO_THROW(UnpackMessage(many, 6));
    try {
        UnpackMessage(many, 5);
        ADD_FAILURE() << "no limit";
    } catch (const MpParseError& e) {
        EXPECT_EQ(e.cause, C::TooMany);
    }
    // Skipping keeps to the same limit on the number of values.
    MpReader skipping(many, 5);
    EXPECT_THROW(skipping.Skip(), MpParseError);
}

TEST(MsgPack, ReadsCountsAndIntegersInPlace) {
    const MpBytes list = Hex({0x94, 0xCD, 0x01, 0x00, 0xD0, 0x9C, 0x81, 0xA1, 'k', 0x92, 0x01, 0x02, 0x7F});
    MpReader r(list);
    // Reads only the head, leaving the reader at the first item.
    EXPECT_EQ(r.ArrayCount(), 4u);
    EXPECT_EQ(r.Int(), 256);
    // The bounds are inclusive: -100 is the lowest value allowed here.
    EXPECT_EQ(r.Int(-100, 0), -100);
    r.Skip();  // the map, with its array
    // The map fills bytes 6 to 11, so the reader now stands at the last item.
    EXPECT_EQ(r.Position(), 12u);
    EXPECT_THROW(r.Int(0, 100), MpTypeError);  // 127
    // Values of another kind, and an unsigned integer beyond the signed range.
    for (const MpBytes& other : {Hex({0xA1, 'a'}), Hex({0xDE, 0x00, 0x01}), Hex({0xCF, 0x80, 0, 0, 0, 0, 0, 0, 0})}) {
        // Two readers, so that both calls start at the first byte. The map's head promises an
        // entry that is not there, yet the kind is refused before that matters.
        MpReader asInt(other), asArray(other);
        EXPECT_THROW(asInt.Int(), MpTypeError);
        EXPECT_THROW(asArray.ArrayCount(), MpTypeError);
    }
}

}  // namespace
}  // namespace zx
