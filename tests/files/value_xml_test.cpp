/*
 * Checks how property values turn into text and back: bare floats, whole XML elements and GUIDs.
 * Valid values sit in tables that pair each with its exact text, and each is written, compared,
 * read again and compared once more. Unusable texts are listed apart: the parsers answer them with
 * an empty optional, ReadValueXml with ValueFormatError. The codec for a value is looked up in
 * ValueCodecs, either from the value itself or from its type.
 */
#include <clocale>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Guid.h"
#include "files/FloatText.h"
#include "files/ValueXml.h"

namespace zx {
namespace {

// Seven digits are not enough for 1/3: 0.3333333 lies about 4.3e-8 from the float, whose
// neighbours are about 3e-8 apart, so it would read back as another value and nine digits are
// written. The literal 16777217 is 2^24 + 1, which no float holds, so it is already 16777216
// before formatting.
TEST(FloatText, SevenDigitsWhenTheyReadBackElseNine) {
    struct Case {
        float value;
        const char* text;
    };
    const std::vector<Case> cases = {
        {0.5f, "0.5"},
        {1.0f, "1"},
        {0.1f, "0.1"},
        {2.5f, "2.5"},
        {1.0f / 3, "0.333333343"},
        {16777217.0f, "16777216"},
        {1e-5f, "1E-05"},
        {1e10f, "1E+10"},
        {123456.7f, "123456.7"},
        {-0.0f, "-0"},
        {INFINITY, "INF"},
        {-INFINITY, "-INF"},
        {0.0001f, "0.0001"},
        {1234567.0f, "1234567"},
        {12345678.0f, "12345678"},
    };
    auto check = [&] {
        for (const Case& c : cases) {
            EXPECT_EQ(FormatFloat(c.value), c.text);
            std::optional<float> back = ParseFloat(c.text);
            // Stops this run of check before an empty optional is dereferenced.
            ASSERT_TRUE(back) << c.text;
            // Zero and minus zero compare equal, so only the sign bit shows that "-0" kept its
            // sign.
            EXPECT_EQ(std::signbit(*back), std::signbit(c.value));
            EXPECT_EQ(*back, c.value) << c.text;
        }
        // NaN is unequal to itself and would fail the equality check in the loop, so it is tested
        // apart from the table.
        EXPECT_EQ(FormatFloat(NAN), "NaN");
        EXPECT_TRUE(std::isnan(*ParseFloat("NaN")));
    };
    check();
    // A locale that writes decimal commas must change nothing.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "fr_FR.UTF-8")) {
        check();
        // The locale belongs to the whole process, so it is put back for the tests that follow.
        std::setlocale(LC_ALL, "C");
    }
    // Reading is strict about spelling: lower-case "inf" and "nan" are refused although "INF" and
    // "NaN" are read, and "1e99" is refused because it exceeds the largest float, about 3.4e38.
    for (const char* bad : {"", "1,5", "abc", "1e", "1e99", "0x10", "inf", "nan", "1.5f"})
        EXPECT_FALSE(ParseFloat(bad)) << bad;
    EXPECT_EQ(*ParseFloat(" +2.5 "), 2.5f);
}

TEST(ValueXml, WritesEachTypeAsItsElementWithTheRootNamespaceOnRecordsOnly) {
    EntityBehavior::BehaviorTargetProperty noTarget;
    Guid guid = *Guid::Parse("0123abcd-0000-4000-8000-00000000beef");
    struct Case {
        PropertyValue value;
        std::string text;
    };
    // Scalars, strings and enum names stand in a plain element, while values with members carry
    // the empty xmlns on their root alone. An empty string becomes a self-closing element, and a
    // closing angle bracket in text is escaped too.
    const std::vector<Case> cases = {
        {2.5f, "<float>2.5</float>"},
        {true, "<boolean>true</boolean>"},
        {int32_t(-10), "<int>-10</int>"},
        {uint8_t(3), "<unsignedByte>3</unsignedByte>"},
        {std::string("a<b&c>"), "<string>a&lt;b&amp;c&gt;</string>"},
        {std::string(), "<string />"},
        {EntityBehavior::Condition::BOTH, "<Condition>BOTH</Condition>"},
        {Color(1, 0.5f, 0, 1), "<Color xmlns=\"\"><r>1</r><g>0.5</g><b>0</b><a>1</a></Color>"},
        {Vec3(1, 2, 1), "<Vector3 xmlns=\"\"><x>1</x><y>2</y><z>1</z></Vector3>"},
        {std::pair<float, float>(0.5f, 2),
         "<ValueTupleOfSingleSingle xmlns=\"\"><Item1>0.5</Item1><Item2>2</Item2></ValueTupleOfSingleSingle>"},
        {std::pair<bool, bool>(true, false),
         "<ValueTupleOfBooleanBoolean xmlns=\"\"><Item1>true</Item1><Item2>false</Item2></ValueTupleOfBooleanBoolean>"},
        {noTarget,
         "<BehaviorTargetProperty xmlns=\"\"><targetEntity><guid>00000000-0000-0000-0000-000000000000</guid>"
         "</targetEntity><targetEntityIsActivator>false</targetEntityIsActivator></BehaviorTargetProperty>"},
        {Target(Target::UP | Target::LOCAL_BIT),
         "<Target xmlns=\"\"><entityRef><guid>00000000-0000-0000-0000-000000000000</guid></entityRef>"
         "<direction>11</direction></Target>"},
        {EntityReference(guid),
         "<EntityReference xmlns=\"\"><guid>0123abcd-0000-4000-8000-00000000beef</guid>"
         "</EntityReference>"},
    };
    for (const Case& c : cases) {
        std::string text = WriteValueXml(c.value);
        EXPECT_EQ(text, c.text);
        const ValueCodec* codec = ValueCodecs::Get().ForValue(c.value);
        ASSERT_TRUE(codec);
        PropertyValue back = ReadValueXml(*codec, text);
        // A reference is compared only through its text: the rewrite below must give the same GUID
        // again.
        if (!c.value.Is<EntityReference>()) {
            EXPECT_TRUE(back == c.value) << text;
        }
        EXPECT_EQ(WriteValueXml(back), text);
    }
    // The root namespace is optional on reading, and unknown or missing members are fine.
    const ValueCodec& color = *ValueCodecs::Get().ForType(PropertyValueType::Of<Color>());
    // Only r is given, so g, b and a come back as 0, alpha included, and q is passed over.
    EXPECT_TRUE(ReadValueXml(color, "<Color><r>0.25</r><q>9</q></Color>") == PropertyValue(Color(0.25f, 0, 0, 0)));
    // Vec2 is a type with no XML form here, and writing it throws instead of returning empty text.
    EXPECT_THROW(WriteValueXml(PropertyValue(Vec2(1))), ValueFormatError);
}

TEST(ValueXml, RefusesWhatIsNotTheExpectedValue) {
    const ValueCodecs& codecs = ValueCodecs::Get();
    const ValueCodec& f = *codecs.ForType(PropertyValueType::Of<float>());
    const ValueCodec& byte = *codecs.ForType(PropertyValueType::Of<uint8_t>());
    const ValueCodec& cond = *codecs.ForType(PropertyValueType::Of<EntityBehavior::Condition>());
    const ValueCodec& target = *codecs.ForType(PropertyValueType::Of<Target>());
    // Well-formed XML that nests 70 elements inside entityRef, 72 levels with the two around them.
    // Unknown members are otherwise passed over, so it is the depth that gets this text refused.
    std::string deep = "<Target><entityRef>";
    for (int i = 0; i < 70; i++) deep += "<a>";
    for (int i = 0; i < 70; i++) deep += "</a>";
    deep += "</entityRef></Target>";
    struct Case {
        const ValueCodec* codec;
        std::string text;
    };
    // The numbers sit just past a limit where there is one: a byte ends at 255, so 256 and -1 both
    // fail instead of wrapping. A second root element and a document type declaration are refused
    // even though the float inside could be read.
    const std::vector<Case> cases = {
        {&f, "<int>3</int>"},
        {&f, "<float>three</float>"},
        {&f, "<float>1e60</float>"},
        {&f, "<float>2.5"},
        {&f, "not xml"},
        {&f, ""},
        {&f, "<float>1</float><float>2</float>"},
        {&f, "<!DOCTYPE float [<!ENTITY x \"1\">]><float>&x;</float>"},
        {&byte, "<unsignedByte>256</unsignedByte>"},
        {&byte, "<unsignedByte>-1</unsignedByte>"},
        {&cond, "<Condition>SOMETIMES</Condition>"},
        {&target, "<Target><direction>128</direction></Target>"},
        {&target, "<Target><entityRef><guid>not a guid</guid></entityRef></Target>"},
        {&target, deep},
    };
    for (const Case& c : cases) EXPECT_THROW(ReadValueXml(*c.codec, c.text), ValueFormatError) << c.text;
}

// Upper case, missing hyphens, a matching pair of braces or parentheses and surrounding blanks are
// all accepted, and ToString gives the same lower-case hyphenated form for each.
TEST(ValueXml, GuidsReadInTheirUsualTextForms) {
    const std::string written = "0123abcd-0000-4000-8000-00000000beef";
    for (std::string form : {written, std::string("0123ABCD-0000-4000-8000-00000000BEEF"),
                             std::string("0123abcd000040008000"
                                         "00000000beef"),
                             "{" + written + "}", "(" + written + ")", " " + written + "\n"}) {
        std::optional<Guid> g = ParseGuidText(form);
        ASSERT_TRUE(g) << form;
        EXPECT_EQ(g->ToString(), written) << form;
    }
    // A brace without its partner, square brackets, a GUID one digit short and empty text give no
    // value.
    for (std::string bad : {"{" + written, written + "}", "[" + written + "]", written.substr(1), std::string()})
        EXPECT_FALSE(ParseGuidText(bad)) << bad;
}

}  // namespace
}  // namespace zx
