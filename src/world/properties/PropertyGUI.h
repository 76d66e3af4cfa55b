// The editor of a property, as a small value: which editor, with what arguments. Property lists
// name one; the properties panel draws it. An owner that picks its editor only when it is drawn
// (from the state of the object at that moment) names a chooser instead.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "ui/texts/GUIStringSet.h"
#include "world/properties/AudioPlayer.h"

namespace zx {

struct Property;
struct PropertyGUI;

// The asset pack's kinds of material and the kinds of embedded data, declared where they live.
enum class MaterialType : int;
enum class EmbeddedDataType : int;

enum class PropertyGUIKind : uint8_t {
    Empty,
    Text,
    Toggle,
    Float,
    Int,
    Time,
    Slider,
    FloatRange,
    FloatDimensions,
    DoubleToggle,
    Vector3,
    Enum,
    EnumIcons,
    Color,
    Tag,
    Model,
    Material,
    Texture,
    PivotProp,
    BehaviorTarget,
    BehaviorCondition,
    ActivatorBehaviorCondition,
    Target,
    TargetWorldOnly,
    Target4Directions,
    TargetStatic,
    TargetFacing,
    TargetDirectionFilter,
    EntityReference,
    EntityReferenceWithNull,
    EntityReferenceCustom,
    Filter,
    EmbeddedData,
    ThresholdInputs,
    Chooser,
};

/// Arguments of the editors that take them.
struct SliderArgs {
    float min = 0, max = 1;
};
struct EnumIconsArgs {
    std::vector<std::string> icons;  // one per value, in value order
};
struct MaterialArgs {
    MaterialType materialType;
    bool isOverlay = false;
    bool customTextureBase = false;
};
struct EmbeddedDataArgs {
    EmbeddedDataType type;
    AudioPlayerFactory playerFactory;  // may be empty: no preview
};
struct EntityReferenceArgs {
    bool allowNull = false;
    Localizer nullName;  // shown for an empty reference, and names the none choice
};
struct ChooserArgs {
    /// Called each time the property is drawn; may adjust the value before it answers.
    std::function<PropertyGUI(const Property&)> choose;
};

struct PropertyGUI {
    PropertyGUIKind kind = PropertyGUIKind::Empty;
    std::variant<std::monostate, SliderArgs, EnumIconsArgs, MaterialArgs, EmbeddedDataArgs, EntityReferenceArgs,
                 ChooserArgs>
        args;

    PropertyGUI() = default;
    PropertyGUI(PropertyGUIKind kind) : kind(kind) {}  // NOLINT: the plain editors name just a kind
    template <class A>
    PropertyGUI(PropertyGUIKind kind, A args) : kind(kind), args(std::move(args)) {}

    template <class A>
    const A* Args() const {
        return std::get_if<A>(&args);
    }
    /// The editor to draw for `property` now: a chooser's answer, else this one.
    PropertyGUI Resolve(const Property& property) const;
};

/// The editors that property lists name.
namespace PropertyGUIs {

inline constexpr PropertyGUIKind Empty = PropertyGUIKind::Empty;
/// A one-line text field, written as it is typed.
inline constexpr PropertyGUIKind Text = PropertyGUIKind::Text;
inline constexpr PropertyGUIKind Toggle = PropertyGUIKind::Toggle;
inline constexpr PropertyGUIKind Float = PropertyGUIKind::Float;
inline constexpr PropertyGUIKind Int = PropertyGUIKind::Int;
inline constexpr PropertyGUIKind Time = PropertyGUIKind::Time;
inline constexpr PropertyGUIKind FloatRange = PropertyGUIKind::FloatRange;
inline constexpr PropertyGUIKind FloatDimensions = PropertyGUIKind::FloatDimensions;
inline constexpr PropertyGUIKind DoubleToggle = PropertyGUIKind::DoubleToggle;
inline constexpr PropertyGUIKind Vector3 = PropertyGUIKind::Vector3;
inline constexpr PropertyGUIKind Enum = PropertyGUIKind::Enum;
inline constexpr PropertyGUIKind Color = PropertyGUIKind::Color;
inline constexpr PropertyGUIKind Tag = PropertyGUIKind::Tag;
inline constexpr PropertyGUIKind Model = PropertyGUIKind::Model;
inline constexpr PropertyGUIKind Texture = PropertyGUIKind::Texture;
inline constexpr PropertyGUIKind PivotProp = PropertyGUIKind::PivotProp;
inline constexpr PropertyGUIKind BehaviorTarget = PropertyGUIKind::BehaviorTarget;
inline constexpr PropertyGUIKind BehaviorCondition = PropertyGUIKind::BehaviorCondition;
inline constexpr PropertyGUIKind ActivatorBehaviorCondition = PropertyGUIKind::ActivatorBehaviorCondition;
inline constexpr PropertyGUIKind Target = PropertyGUIKind::Target;
inline constexpr PropertyGUIKind TargetWorldOnly = PropertyGUIKind::TargetWorldOnly;
inline constexpr PropertyGUIKind Target4Directions = PropertyGUIKind::Target4Directions;
inline constexpr PropertyGUIKind TargetStatic = PropertyGUIKind::TargetStatic;
inline constexpr PropertyGUIKind TargetFacing = PropertyGUIKind::TargetFacing;
inline constexpr PropertyGUIKind TargetDirectionFilter = PropertyGUIKind::TargetDirectionFilter;
inline constexpr PropertyGUIKind EntityReference = PropertyGUIKind::EntityReference;
inline constexpr PropertyGUIKind EntityReferenceWithNull = PropertyGUIKind::EntityReferenceWithNull;
inline constexpr PropertyGUIKind Filter = PropertyGUIKind::Filter;
/// The list of a threshold sensor's inputs, each counting up or down.
inline constexpr PropertyGUIKind ThresholdInputs = PropertyGUIKind::ThresholdInputs;

/// A horizontal slider from `min` to `max`.
PropertyGUI Slider(float min, float max);
/// One icon tab per enumeration value, in value order.
PropertyGUI EnumIcons(std::vector<std::string> icons);
PropertyGUI Material(MaterialType materialType, bool isOverlay, bool customTextureBase);
PropertyGUI EmbeddedData(EmbeddedDataType type, AudioPlayerFactory playerFactory);
/// The general reference editor: `nullName` names an empty reference and, when `allowNull`, the
/// picker's none choice.
PropertyGUI EntityReferenceCustom(bool allowNull, Localizer nullName);
/// An editor picked by `choose` each time the property is drawn.
PropertyGUI Chooser(std::function<PropertyGUI(const Property&)> choose);

}  // namespace PropertyGUIs

}  // namespace zx
