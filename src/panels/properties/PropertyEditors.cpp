// The dispatch from a property's editor to its function, the shared label styles and the
// "different" row of merged properties.
#include "panels/properties/PropertyEditors.h"

#include <algorithm>

#include "engine/gui/Controls.h"
#include "engine/gui/Scopes.h"
#include "panels/properties/StoredPropertiesObject.h"
#include "ui/GUIPanel.h"

namespace zx {

namespace {

// The label column: at least this wide, and widened for longer names up to the point where the
// fields beside it would grow too narrow; a longer name pushes its own field aside.
constexpr float kLabelColumnMin = 180, kLabelColumnMax = 240;
constexpr float kLabelGap = 8;
float labelColumn = kLabelColumnMin;

/// Whether the editor of `kind` puts the name in the column before a field.
bool LabelBeforeField(PropertyGUIKind kind) {
    using K = PropertyGUIKind;
    switch (kind) {
        case K::Float:
        case K::Int:
        case K::Time:
        case K::Target:
        case K::TargetWorldOnly:
        case K::Target4Directions:
        case K::TargetStatic:
        case K::TargetFacing:
        case K::TargetDirectionFilter:
        case K::EntityReference:
        case K::EntityReferenceWithNull:
        case K::EntityReferenceCustom:
        case K::Filter:
        case K::PivotProp:
        case K::EmbeddedData: return true;
        default: return false;
    }
}

}  // namespace

const gui::Style& PropertyEditors::AlignedLabelStyle() {
    static const gui::Style style = [] {
        gui::Style s = GUIPanel::guiSkin.label;
        s.alignment = gui::Anchor::MiddleLeft;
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
        gui::Style s = AlignedLabelStyle();
        s.padding.left = 0;
        return s;
    }();
    return style;
}

const gui::Style& PropertyEditors::TagFieldStyle() {
    static const gui::Style style = [] {
        gui::Style s = GUIPanel::guiSkin.textField;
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
        s.hover.background = gui::Color(0.92f, 0.92f, 0.92f, 1);
        s.active.background = gui::Color(0.8f, 0.8f, 0.8f, 1);
        s.normal.border = s.hover.border = s.active.border = gui::Color(1, 1, 1, 0.35f);
        return s;
    }();
    return style;
}

void PropertyEditors::AlignedLabel(const Property& property) {
    std::string name = property.Label(GUIPanel::StringSet());
    if (name.empty()) return;
    // A common minimum width lines the fields of a section up in one column; a name longer than
    // that still keeps clear of its field.
    gui::Label(name, AlignedLabelStyle(), {.minWidth = labelColumn, .expandWidth = false});
    gui::Space(kLabelGap);
}

void PropertyEditors::AlignLabels(const PropertyList& properties) {
    gui::Gui& g = gui::Gui::Current();
    const GUIStringSet& s = GUIPanel::StringSet();
    labelColumn = kLabelColumnMin;
    for (const Property& p : properties) {
        if (!LabelBeforeField(p.gui.Resolve(p).kind)) continue;
        float width = g.ContentSize(gui::Content(p.Label(s)), AlignedLabelStyle()).x;
        labelColumn = std::clamp(width, labelColumn, kLabelColumnMax);
    }
}

void PropertyEditors::DifferentRow(const Property& property, const PropertyValue& first) {
    gui::Row row;
    AlignedLabel(property);
    gui::FlexibleSpace();
    if (gui::Button(GUIPanel::StringSet().PropertiesDifferent(), GUIPanel::StyleSet().buttonSmall,
                    {.expandWidth = false}))
        if (property.setter) property.setter(first);
}

void PropertyEditors::Draw(const Property& property) {
    PropertyGUI editor = property.gui.Resolve(property);
    if (editor.kind == PropertyGUIKind::Empty) return;
    PropertyValue value = property.Value();
    if (const auto* different = value.TryGet<DifferentValues>()) {
        DifferentRow(property, different->first);
        return;
    }
    const GUIStringSet& s = GUIPanel::StringSet();
    using K = PropertyGUIKind;
    switch (editor.kind) {
        case K::Empty:
        case K::Chooser: return;
        case K::Toggle: Toggle(property); return;
        case K::Float:
        case K::Time: Float(property); return;
        case K::Int: Int(property); return;
        case K::Slider: {
            const SliderArgs* a = editor.Args<SliderArgs>();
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
            if (const MaterialArgs* a = editor.Args<MaterialArgs>()) Material(property, *a);
            return;
        case K::Texture: Texture(property); return;
        case K::PivotProp: PivotProp(property); return;
        case K::BehaviorTarget: BehaviorTarget(property); return;
        case K::BehaviorCondition: BehaviorCondition(property); return;
        case K::ActivatorBehaviorCondition: ActivatorBehaviorCondition(property); return;
        case K::Target: TargetCustom(property, true, true, false, true); return;
        case K::TargetWorldOnly: TargetCustom(property, true, true, true, true); return;
        case K::Target4Directions: TargetCustom(property, false, false, true, false); return;
        case K::TargetStatic: TargetCustom(property, false, true, false, false); return;
        case K::TargetFacing: TargetNullable(property, true); return;
        case K::TargetDirectionFilter: TargetNullable(property, false); return;
        case K::EntityReference: EntityReferenceCustom(property, false, s.EntityRefNone()); return;
        case K::EntityReferenceWithNull: EntityReferenceCustom(property, true, s.EntityRefNone()); return;
        case K::EntityReferenceCustom: {
            const EntityReferenceArgs* a = editor.Args<EntityReferenceArgs>();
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
