// The dispatch from a property's editor to its function, the shared label styles and the
// "different" row of merged properties.
#include "panels/properties/PropertyEditors.h"

#include "engine/gui/Controls.h"
#include "engine/gui/Scopes.h"
#include "panels/properties/StoredPropertiesObject.h"
#include "ui/GUIPanel.h"

namespace zx {

namespace {

// The label column before the fields, the same in every section so that all the fields of the
// panel line up; a longer name wraps within it.
constexpr float kLabelColumn = 190;
// Both label functions add this after the label. FieldLabel thus sets aside 190 + 8 = 198 units
// ahead of a field, while AlignedLabel takes the name's own width plus 8.
constexpr float kLabelGap = 8;

}  // namespace

// The skin is copied on the first call and the copy kept for the rest of the run. The skin must
// therefore be set up before any row is drawn, and later changes to it do not reach this style.
const gui::Style& PropertyEditors::AlignedLabelStyle() {
    static const gui::Style style = [] {
        gui::Style s = GUIPanel::guiSkin.label;
        s.alignment = gui::Anchor::MiddleLeft;
        // With no right padding, the distance from the text to the field is governed by kLabelGap.
        s.padding.right = 0;
        return s;
    }();
    return style;
}

const gui::Style& PropertyEditors::HeaderLabelStyle() {
    static const gui::Style style = [] {
        gui::Style s = GUIPanel::guiSkin.label;
        s.padding.top = s.padding.bottom = 0;
        return s;
    }();
    return style;
}

const gui::Style& PropertyEditors::InlineLabelStyle() {
    static const gui::Style style = [] {
        // Starting from the aligned style rather than the skin carries over the middle-left anchor
        // and the zero right padding, so that clearing the left one leaves the text with no
        // padding at the sides.
        gui::Style s = AlignedLabelStyle();
        s.padding.left = 0;
        return s;
    }();
    return style;
}

const gui::Style& PropertyEditors::TagFieldStyle() {
    static const gui::Style style = [] {
        gui::Style s = GUIPanel::guiSkin.textField;
        // Sized relative to the label font, so the two scale together: a label of 30 gives 60
        // here. The picture squares of the material and texture rows borrow this style for their
        // button as well.
        s.fontSize = GUIPanel::guiSkin.label.fontSize * 2;
        s.alignment = gui::Anchor::MiddleCenter;
        return s;
    }();
    return style;
}

const gui::Style& PropertyEditors::ColorButtonStyle() {
    static const gui::Style style = [] {
        gui::Style s = GUIPanel::guiSkin.button;
        s.normal.text = s.active.text = s.hover.text = gui::Color::White();
        // A white face, so that the tint it is drawn with is the colour itself.
        s.normal.background = gui::Color::White();
        // The darker faces dim the tint instead of replacing it: a tint channel of 0.5 shows as
        // 0.46 when hovered and 0.4 when pressed.
        s.hover.background = gui::Color(0.92f, 0.92f, 0.92f, 1);
        s.active.background = gui::Color(0.8f, 0.8f, 0.8f, 1);
        s.normal.border = s.hover.border = s.active.border = gui::Color(1, 1, 1, 0.35f);
        return s;
    }();
    return style;
}

const gui::Style& PropertyEditors::FieldButtonStyle() {
    static const gui::Style style = [] {
        gui::Style s = GUIPanel::guiSkin.textField;
        s.wordWrap = true;
        return s;
    }();
    return style;
}

void PropertyEditors::AlignedLabel(const Property& property) {
    std::string name = property.Label(GUIPanel::StringSet());
    // A nameless property gets neither label nor gap, so that its field can use the row from the
    // start.
    if (name.empty()) return;
    gui::Label(name, AlignedLabelStyle(), {.expandWidth = false});
    gui::Space(kLabelGap);
}

void PropertyEditors::FieldLabel(const Property& property) {
    std::string name = property.Label(GUIPanel::StringSet());
    if (name.empty()) return;
    // A name too long for the column breaks into lines rather than pushing its field aside or
    // widening the panel.
    static const gui::Style wrapped = [] {
        gui::Style s = AlignedLabelStyle();
        s.wordWrap = true;
        return s;
    }();
    // The width is fixed for short names too; sizing the label to its text would start each field
    // at a different place.
    gui::Label(name, wrapped, {.width = kLabelColumn, .expandWidth = false});
    gui::Space(kLabelGap);
}

// Stands in for the normal editor while the merged objects disagree. Pressing the button writes
// the first object's value through the merged setter, which passes it to the others: 1, 2, 2
// becomes 1, 1, 1. The next Draw then finds them equal and shows the usual editor again.
void PropertyEditors::DifferentRow(const Property& property, const PropertyValue& first) {
    gui::Row row;
    AlignedLabel(property);
    gui::FlexibleSpace();
    if (gui::Button(GUIPanel::StringSet().PropertiesDifferent(), GUIPanel::StyleSet().buttonSmall,
                    {.expandWidth = false}))
        if (property.setter) property.setter(first);
}

void PropertyEditors::Draw(const Property& property) {
    // The editor is resolved before the value is read, because a chooser can answer Empty, and
    // such a property takes no row and needs no read.
    PropertyGUI editor = property.gui.Resolve(property);
    if (editor.kind == PropertyGUIKind::Empty) return;
    PropertyValue value = property.Value();
    // This test has to come before the switch: the editors ask for a value of their own type, and
    // a DifferentValues is none of those, so they would show a fallback as if it were the real
    // value.
    if (const auto* different = value.TryGet<DifferentValues>()) {
        DifferentRow(property, different->first);
        return;
    }
    const GUIStringSet& s = GUIPanel::StringSet();
    using K = PropertyGUIKind;
    // There is no default case, and a kind without a case here draws nothing, so a new
    // PropertyGUIKind needs its own line.
    switch (editor.kind) {
        case K::Empty:
        // Choosers were already followed by Resolve above; one that still comes out as a chooser
        // draws nothing.
        case K::Chooser: return;
        case K::Text: Text(property); return;
        case K::Toggle: Toggle(property); return;
        case K::Float:
        case K::Time: Float(property); return;
        case K::Int: Int(property); return;
        case K::Slider: {
            const SliderArgs* a = editor.Args<SliderArgs>();
            // A slider given no arguments runs from 0 to 1.
            Slider(property, a ? a->min : 0, a ? a->max : 1);
            return;
        }
        case K::FloatRange: FloatPair(property, s.RangeSeparator()); return;
        case K::FloatDimensions: FloatPair(property, s.DimensionSeparator()); return;
        case K::DoubleToggle: DoubleToggle(property); return;
        case K::Vector3: Vector3(property); return;
        case K::Enum: Enum(property); return;
        case K::EnumIcons: {
            const EnumIconsArgs* a = editor.Args<EnumIconsArgs>();
            EnumIcons(property, a ? a->icons : std::vector<std::string>{});
            return;
        }
        case K::Color: Color(property); return;
        case K::Tag: Tag(property); return;
        case K::Model: Model(property); return;
        case K::Material:
            // A material row has no fallback for missing arguments, unlike the slider: without
            // them the row is left out.
            if (const MaterialArgs* a = editor.Args<MaterialArgs>()) Material(property, *a);
            return;
        case K::Texture: Texture(property); return;
        case K::PivotProp: PivotProp(property); return;
        case K::BehaviorTarget: BehaviorTarget(property); return;
        case K::BehaviorCondition: BehaviorCondition(property); return;
        case K::ActivatorBehaviorCondition: ActivatorBehaviorCondition(property); return;
        // The flags are, in order, object targets, vertical directions, world directions only, and
        // random. They restrict what the picker offers and play no part in how the present value
        // is shown.
        case K::Target: TargetCustom(property, true, true, false, true); return;
        case K::TargetWorldOnly: TargetCustom(property, true, true, true, true); return;
        case K::Target4Directions: TargetCustom(property, false, false, true, false); return;
        case K::TargetStatic: TargetCustom(property, false, true, false, false); return;
        // The flag decides what a null target means: the camera when true, any target when false.
        case K::TargetFacing: TargetNullable(property, true); return;
        case K::TargetDirectionFilter: TargetNullable(property, false); return;
        case K::EntityReference: EntityReferenceCustom(property, false, s.EntityRefNone()); return;
        case K::EntityReferenceWithNull: EntityReferenceCustom(property, true, s.EntityRefNone()); return;
        case K::EntityReferenceCustom: {
            const EntityReferenceArgs* a = editor.Args<EntityReferenceArgs>();
            // The name is a function of the string set, so it is looked up at each draw. Missing
            // arguments, or arguments without a name function, fall back to the "none" text, and
            // missing arguments also disallow null.
            std::string nullName = a && a->nullName ? a->nullName(s) : std::string(s.EntityRefNone());
            EntityReferenceCustom(property, a && a->allowNull, nullName);
            return;
        }
        case K::Filter: Filter(property); return;
        case K::EmbeddedData:
            if (const EmbeddedDataArgs* a = editor.Args<EmbeddedDataArgs>()) EmbeddedData(property, *a);
            return;
        case K::ThresholdInputs: ThresholdInputs(property); return;
    }
}

}  // namespace zx
