// The editors of values that are typed or toggled in place: truth values, enumerations,
// numbers, vectors, sliders, colours, tags and behavior conditions.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "engine/gui/Controls.h"
#include "engine/gui/Scopes.h"
#include "engine/render/Color.h"
#include "panels/paint/ColorPickerGUI.h"
#include "panels/pickers/TagPickerGUI.h"
#include "panels/properties/PropertyEditors.h"
#include "ui/GUIPanel.h"
#include "ui/GUIUtils.h"
#include "ui/TutorialHighlight.h"
#include "world/entities/Entity.h"

namespace zx {

namespace {

// Looked up again on each call instead of being kept, so a change of the panels' string set shows
// at the next draw.
const GUIStringSet& Strings() {
    return GUIPanel::StringSet();
}

/// A property of no name and no editor that reads and writes through the given functions: how
/// an editor draws a part of its value with another editor.
Property Part(std::string id, PropertyGetter get, PropertySetter set) {
    // The name stays unset here. A caller whose editor draws a label has to fill it in afterwards,
    // as Int does; FloatPair and Vector3 pass their parts straight to NumberField and need none.
    Property p;
    p.id = std::move(id);
    p.getter = std::move(get);
    p.setter = std::move(set);
    return p;
}

/// The tab style of a row of value buttons: narrow sides, so that four captions share the
/// panel's width without widening it.
const gui::Style& RowTabStyle() {
    // Built at the first call and kept for the rest of the run, so the panels' style set must be
    // ready by then and later changes to buttonTab do not reach it.
    static const gui::Style style = [] {
        gui::Style s = GUIPanel::StyleSet().buttonTab;
        // Both sides come from the left padding, capped at 8: a left padding of 12 gives 8 and 8,
        // one of 5 gives 5 and 5.
        s.padding.left = s.padding.right = std::min(s.padding.left, 8.0f);
        return s;
    }();
    return style;
}

// Reads the property as a T and falls back when it holds anything else. That covers an empty value
// and the DifferentValues of a merge, so an editor built on this shows the fallback while the
// objects disagree. Nothing is written here; the fallback reaches the objects only as part of a
// later edit.
template <class T>
T ValueOr(const Property& p, const T& fallback) {
    PropertyValue v = p.Value();
    const T* t = v.TryGet<T>();
    return t ? *t : fallback;
}

}  // namespace

// Turns an enumerator's name into a button caption. A plain name gets one capital, so "BOTH" reads
// "Both"; a leading underscore is dropped and the rest is all lower case, so "_NONE" reads "none".
// An empty name, or a lone underscore, gives an empty caption. The casts to uint8_t matter because
// toupper and tolower are undefined for negative char values.
std::string PropertyEditors::EnumCaption(std::string_view name) {
    std::string caption;
    if (!name.empty() && name.front() == '_') {
        for (char c : name.substr(1)) caption += char(std::tolower(uint8_t(c)));
        return caption;
    }
    for (size_t i = 0; i < name.size(); i++)
        caption += char(i == 0 ? std::toupper(uint8_t(name[i])) : std::tolower(uint8_t(name[i])));
    return caption;
}

void PropertyEditors::Text(const Property& property) {
    gui::Row row;
    FieldLabel(property);
    std::string value = ValueOr<std::string>(property, {});
    std::string typed = gui::TextField(value);
    // The editor runs at each draw, so an unguarded write would store the value again each time,
    // and would replace differing values with the empty fallback merely by showing them.
    if (typed != value) property.SetValue(typed);
}

void PropertyEditors::Toggle(const Property& property) {
    gui::Row row;
    AlignedLabel(property);
    gui::FlexibleSpace();
    bool value = ValueOr<bool>(property, false);
    // The label stands apart from the box: the box goes by it.
    bool toggled = gui::CheckBox(value, "", {.expandWidth = false}, property.Label(Strings()));
    if (toggled != value) property.SetValue(toggled);
}

// Draws two independent switches from one property whose label holds both captions, parted by a
// bar. "A|B" gives "A" and "B", and anything after a second bar is cut off. Without a bar the
// whole label goes to the first button and the second has an empty caption. Both halves may be on
// at once, unlike the buttons of Enum.
void PropertyEditors::DoubleToggle(const Property& property) {
    std::string name = property.Label(Strings());
    size_t bar = name.find('|');
    std::string first = name.substr(0, bar);
    std::string second = bar == std::string::npos ? std::string() : name.substr(bar + 1);
    if (size_t more = second.find('|'); more != std::string::npos) second.resize(more);
    auto value = ValueOr<std::pair<bool, bool>>(property, {false, false});
    auto changed = value;
    {
        gui::Row row;
        const gui::Style& tab = RowTabStyle();
        if (GUIUtils::HighlightedButton(first, tab, value.first)) changed.first = !changed.first;
        if (GUIUtils::HighlightedButton(second, tab, value.second)) changed.second = !changed.second;
    }
    if (changed != value) property.SetValue(changed);
}

// One button per enumerator, working through the type's PropertyEnumInfo: index turns the value
// into a position and make turns a position back into a value. A property with no value, or whose
// type is no enumeration, draws nothing.
void PropertyEditors::Enum(const Property& property) {
    PropertyValue value = property.Value();
    if (value.IsNone() || !value.Type().Enumeration()) return;
    const PropertyEnumInfo& info = *value.Type().Enumeration();
    int current = info.index(value);
    gui::Row row;
    for (size_t i = 0; i < info.names.size(); i++) {
        bool on = int(i) == current;
        // The button has to come first in this condition. With the test of on in front, the
        // selected button would be skipped and not drawn. Pressing the value that is already set
        // writes nothing.
        if (GUIUtils::HighlightedButton(EnumCaption(info.names[i]), RowTabStyle(), on) && !on)
            property.SetValue(info.make(int(i)));
    }
}

// Like Enum, but with one picture per position, so the icons must stand in the order of the
// values. When the type is no enumeration the position itself is the value: pressing the third
// icon writes the int 2.
void PropertyEditors::EnumIcons(const Property& property, const std::vector<std::string>& icons) {
    PropertyValue value = property.Value();
    const PropertyEnumInfo* info = value.IsNone() ? nullptr : value.Type().Enumeration();
    int current = info ? info->index(value) : ValueOr<int>(property, 0);
    gui::Row row;
    for (size_t i = 0; i < icons.size(); i++) {
        // The panels' own icon set is asked first; a name it lacks, or holds only as an empty
        // image, is looked up through gui::Icon.
        const gui::Image* known = GUIPanel::IconSet().Find(icons[i]);
        gui::Image icon = known && !known->Empty() ? *known : gui::Icon(icons[i]);
        bool on = int(i) == current;
        if (GUIUtils::HighlightedButton(gui::Content(std::move(icon)), RowTabStyle(), on) && !on)
            property.SetValue(info ? info->make(int(i)) : PropertyValue(int(i)));
    }
}

void PropertyEditors::Float(const Property& property) {
    gui::Row row;
    FieldLabel(property);
    NumberField(property);
}

// Borrows the float editor through a part that converts both ways. The lambdas hold their own copy
// of the property, so the part does not depend on the caller's reference. An entry of 2.9 is
// stored as 2 and one of -2.9 as -2.
void PropertyEditors::Int(const Property& property) {
    Property asFloat = Part(
        property.id, [property]() -> PropertyValue { return float(ValueOr<int32_t>(property, 0)); },
        [property](const PropertyValue& v) {
            const float* f = v.TryGet<float>();
            // NaN would pass through trunc and clamp unchanged, and converting it to an integer is
            // undefined, so entries that are not finite are dropped and the old value stays.
            if (!f || !std::isfinite(*f)) return;
            // Truncated toward zero, and held inside the range of the stored integer.
            double t = std::trunc(double(*f));
            // The clamp works in double because a float cannot hold 2147483647 exactly. An entry
            // of 3e9 ends as 2147483647 instead of overflowing in the cast below.
            t = std::clamp(t, double(std::numeric_limits<int32_t>::min()), double(std::numeric_limits<int32_t>::max()));
            property.SetValue(int32_t(t));
        });
    asFloat.name = property.name;
    Float(asFloat);
}

// Edits the halves as two float parts. Each setter puts its new half together with the other one
// as read at the start of this draw: with (1, 5) shown, typing 3 in the first field writes (3, 5).
// A value that is no float is ignored.
void PropertyEditors::FloatPair(const Property& property, std::string_view separator) {
    gui::Label(property.Label(Strings()) + ":", HeaderLabelStyle());
    auto pair = ValueOr<std::pair<float, float>>(property, {0, 0});
    gui::Row row;
    NumberField(Part(
        property.id + "1", [pair]() -> PropertyValue { return pair.first; },
        [property, pair](const PropertyValue& v) {
            if (const float* f = v.TryGet<float>()) property.SetValue(std::pair<float, float>(*f, pair.second));
        }));
    gui::Label(std::string(separator), InlineLabelStyle(), {.expandWidth = false});
    NumberField(Part(
        property.id + "2", [pair]() -> PropertyValue { return pair.second; },
        [property, pair](const PropertyValue& v) {
            if (const float* f = v.TryGet<float>()) property.SetValue(std::pair<float, float>(pair.first, *f));
        }));
}

void PropertyEditors::Vector3(const Property& property) {
    gui::Label(property.Label(Strings()) + ":", HeaderLabelStyle());
    Vec3 vector = ValueOr<Vec3>(property, Vec3(0));
    gui::Gui& g = gui::Gui::Current();
    // The colour belongs to the shared gui state, so it is kept here and put back after the row;
    // otherwise the blue of the last field would tint whatever is drawn next.
    gui::Color c = g.color;
    static constexpr gui::Color kTints[3] = {{1, 0.6f, 0.6f, 1}, {0.6f, 1, 0.6f, 1}, {0.6f, 0.6f, 1, 1}};
    {
        gui::Row row;
        for (int axis = 0; axis < 3; axis++) {
            // Multiplied from the saved colour, not from the current one, so the tints do not pile
            // up from field to field and any tint already in force still shows.
            g.color = c * kTints[axis];
            NumberField(Part(
                "", [vector, axis]() -> PropertyValue { return vector[axis]; },
                [property, vector, axis](const PropertyValue& v) {
                    const float* f = v.TryGet<float>();
                    if (!f) return;
                    // The whole vector is written, with the two other axes as they were read for
                    // this draw: (1, 2, 3) with 7 typed for axis 1 becomes (1, 7, 3).
                    Vec3 changed = vector;
                    changed[axis] = *f;
                    property.SetValue(changed);
                }));
        }
    }
    g.color = c;
}

void PropertyEditors::Slider(const Property& property, float minValue, float maxValue) {
    gui::Label(property.Label(Strings()) + ":");
    // A property without a float to read puts the knob at the minimum, and this is stored only
    // once the slider returns something else.
    float value = ValueOr<float>(property, minValue);
    float slid = gui::Slider(value, minValue, maxValue, {.expandWidth = true});
    if (slid != value) property.SetValue(slid);
}

void PropertyEditors::Color(const Property& property) {
    zx::Color value = ValueOr<zx::Color>(property, zx::Color::White());
    gui::Gui& g = gui::Gui::Current();
    gui::Color background = g.backgroundColor, content = g.contentColor;
    g.backgroundColor = background * gui::Color(value.r, value.g, value.b, value.a);
    // Weighted brightness picks a caption that stays readable on the button: pure green gives
    // 0.587 and a black caption, pure red gives 0.299 and a white one. Alpha plays no part.
    float grey = 0.299f * value.r + 0.587f * value.g + 0.114f * value.b;
    g.contentColor = grey < 0.5f ? gui::Color::White() : gui::Color(0, 0, 0, 1);
    bool pressed = gui::Button(property.Label(Strings()), ColorButtonStyle());
    // Put back before the early returns below, so that no way out leaves the tint behind.
    g.backgroundColor = background;
    g.contentColor = content;
    if (!pressed) return;
    SceneObject* host = GUIPanel::GUIObject();
    if (!host) return;
    auto& picker = host->AddComponent<ColorPickerGUI>();
    picker.title = property.Label(Strings());
    picker.SetColor(value);
    // The picker outlives this call, so the handler keeps a copy of the property and not the
    // reference. Each colour it reports is written at once.
    picker.handler = [property](zx::Color c) { property.SetValue(c); };
}

void PropertyEditors::Tag(const Property& property) {
    int tag = ValueOr<uint8_t>(property, 0);
    {
        gui::Row row;
        AlignedLabel(property);
        gui::FlexibleSpace();
        std::string label = " ";
        label += Entity::TagToString(tag);
        label += ' ';
        // Returning from inside the block still ends the row, through the destructor of the scope.
        if (!gui::Button(label, TagFieldStyle(), {.expandWidth = false})) return;
    }
    SceneObject* host = GUIPanel::GUIObject();
    if (!host) return;
    auto& picker = host->AddComponent<TagPickerGUI>();
    picker.title = Strings().ChangeProperty(property.Label(Strings()));
    picker.multiple = false;
    // The picker takes its selection as a bit mask, while its handler's value is stored directly
    // as a tag number. Tag 3 is passed in as 8. Eight bits cover the tags 0 to 7.
    picker.multiSelection = uint8_t(1u << tag);
    picker.handler = [property](uint8_t picked) { property.SetValue(picked); };
}

void PropertyEditors::BehaviorCondition(const Property& property) {
    using Condition = EntityBehavior::Condition;
    const GUIStringSet& s = Strings();
    gui::Label(s.SensorConditionHeader());
    Condition value = ValueOr<Condition>(property, Condition::BOTH);
    // The index in the grid is cast straight to a Condition and back, so these captions must keep
    // the order of the enumerators' numbers.
    const gui::Content cells[3] = {gui::Content(s.SensorOn()), gui::Content(s.SensorOff()),
                                   gui::Content(s.SensorBoth())};
    int picked = int(value);
    {
        TutorialHighlightScope highlight("behavior condition");
        picked = gui::SelectionGrid(int(value), cells, 3, GUIPanel::StyleSet().buttonTab);
    }
    if (picked != int(value) && picked >= 0 && picked < 3) property.SetValue(Condition(picked));
}

// Offers no choice: drawing the line is enough to write ON, with no press and no comparison, so a
// condition stored earlier is replaced as soon as this editor shows.
void PropertyEditors::ActivatorBehaviorCondition(const Property& property) {
    gui::Label(Strings().WhenSensorIsOn());
    property.SetValue(EntityBehavior::Condition::ON);
}

}  // namespace zx
