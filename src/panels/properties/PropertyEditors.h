// The property editors: one function per kind of value, and the one dispatch from a property's
// PropertyGUI to its function. An editor draws one row of the panel being drawn (a few draw a
// header line too), reads through the property's getter and writes through Property::SetValue,
// so that a setter runs only on a real change; the material, texture and model editors call the
// setter itself, so that choosing the same thing again still applies it.
//
// An editor knows nothing of the object it edits: the properties panel hands it a copy of the
// property whose setter also marks the world changed, and the merged views hand it one that
// writes every selected object. Pickers that an editor opens keep that copy in their handler and
// write through it whenever they answer.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Handle.h"
#include "engine/gui/Style.h"
#include "world/entities/EntityBehavior.h"
#include "world/properties/Property.h"
#include "world/store/Substance.h"

namespace zx {

namespace platform {
class Keyboard;
}
class Entity;
class EntityPickerGUI;
class SceneObject;
class VoxelArrayEditor;

class PropertyEditors {
public:
    /// Draws `property` with its editor: a chooser's answer, else the editor it names. A merged
    /// property whose objects disagree draws its label and a "different" button instead.
    static void Draw(const Property& property);

    /// The property's name as a label that does not stretch; nothing for an empty name.
    static void AlignedLabel(const Property& property);
    /// The same in the label column of a row whose field follows it, so that the fields of the
    /// panel line up; a long name wraps within the column.
    static void FieldLabel(const Property& property);
    /// A number typed by the user: leading and trailing blanks, a sign, a decimal point (or a
    /// decimal comma) and an exponent. Infinities and NaN are refused.
    static std::optional<float> ParseFloat(std::string_view text);
    /// How a number field shows a value: with the device's decimal mark.
    static std::string FormatNumber(float value);

    // The styles, built on first use from the panels' skin.
    static const gui::Style& AlignedLabelStyle();
    static const gui::Style& HeaderLabelStyle();
    static const gui::Style& InlineLabelStyle();
    static const gui::Style& TagFieldStyle();
    static const gui::Style& ColorButtonStyle();
    /// The text-field look of a button that shows a value; a long value wraps.
    static const gui::Style& FieldButtonStyle();

    // The number keyboard: at most one is open, owned here, and its text goes to the field that
    // opened it at the first draw of any number field after it closes.
    static platform::Keyboard* numberKeyboard;
    static std::function<void(const std::string&)> keyboardHandler;
    /// Delivers the text of a closed number keyboard; called by every number field.
    static void PollNumberKeyboard();
    /// Closes the number keyboard without applying it and forgets its handler; at scene end.
    static void EndNumberKeyboard();

    // Value editors.
    static void Text(const Property& property);
    static void Toggle(const Property& property);
    static void DoubleToggle(const Property& property);
    static void Enum(const Property& property);
    static void EnumIcons(const Property& property, const std::vector<std::string>& icons);
    static void Float(const Property& property);
    static void Int(const Property& property);
    static void FloatPair(const Property& property, std::string_view separator);
    static void Vector3(const Property& property);
    static void Slider(const Property& property, float minValue, float maxValue);
    static void Color(const Property& property);
    static void Tag(const Property& property);
    static void BehaviorCondition(const Property& property);
    static void ActivatorBehaviorCondition(const Property& property);

    // Reference and picker editors.
    static void BehaviorTarget(const Property& property);
    static void EntityReferenceCustom(const Property& property, bool allowNull, std::string_view nullName);
    static void Filter(const Property& property);
    static void Material(const Property& property, const MaterialArgs& args);
    static void Texture(const Property& property);
    static void Model(const Property& property);
    static void TargetCustom(const Property& property, bool allowObjectTarget, bool allowVertical, bool alwaysWorld,
                             bool allowRandom);
    static void TargetNullable(const Property& property, bool facing);
    static void PivotProp(const Property& property);
    static void EmbeddedData(const Property& property, const EmbeddedDataArgs& args);
    static void ThresholdInputs(const Property& property);

    /// Opens the entity picker for a behavior's target on `host`, and returns it. `self` is the
    /// edited entity or none. The handler gets what the pick stands for: nothing picked, or
    /// `self`, is the behavior's own entity; the "Activators" choice the sensor's activators.
    static EntityPickerGUI& BehaviorTargetPicker(
        SceneObject& host, Handle<VoxelArrayEditor> voxelArray, Entity* self,
        const std::function<void(const EntityBehavior::BehaviorTargetProperty&)>& handler);

    /// The text of an enumeration value's name on its button: "_1SHOT" reads "1shot", "LOOP"
    /// reads "Loop".
    static std::string EnumCaption(std::string_view name);
    /// "Top SE", "Bottom North", "Center".
    static std::string PivotText(const Pivot& pivot, const GUIStringSet& strings);

private:
    static void NumberField(const Property& property);
    static void DifferentRow(const Property& property, const PropertyValue& first);
};

}  // namespace zx
