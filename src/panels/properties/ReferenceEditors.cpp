// The editors of values that are picked rather than typed: entity references, behavior targets,
// targets, filters, materials, textures, models, pivots and embedded data. Each shows the value
// on a button that opens the matching picker; the picker's answer is written back through the
// property it was opened with. Rows that name an entity register it with the reference registry,
// take its colour and read its name as the registry gives it.
#include "editor/VoxelArrayEditor.h"
#include "engine/gui/Controls.h"
#include "engine/gui/Scopes.h"
#include "engine/render/GlInfo.h"
#include "engine/render/Material.h"
#include "files/ShareMap.h"
#include "game/sensors/ActivatedSensor.h"
#include "panels/paint/DataImportGUI.h"
#include "panels/paint/MaterialSelectorGUI.h"
#include "panels/pickers/EntityPickerGUI.h"
#include "panels/pickers/FilterGUI.h"
#include "panels/pickers/PivotGUI.h"
#include "panels/pickers/TargetGUI.h"
#include "panels/properties/EntityReferencePropertyManager.h"
#include "panels/properties/PropertyEditors.h"
#include "ui/GUIPanel.h"
#include "ui/GUIUtils.h"
#include "world/entities/Entity.h"
#include "world/entities/Target.h"

namespace zx {

namespace {

using Registry = EntityReferencePropertyManager;

const GUIStringSet& Strings() {
    return GUIPanel::StringSet();
}

template <class T>
T ValueOr(const Property& p, const T& fallback) {
    // The value is held in a local because TryGet points into it; this is also why the result is
    // returned as a copy. A value of another type gives the fallback, so an editor can draw its
    // row whatever the getter returns.
    PropertyValue v = p.Value();
    const T* t = v.TryGet<T>();
    return t ? *t : fallback;
}

// May be null. The editors that open a picker on it test it after a press and then ignore the
// press, while the row itself is still drawn.
SceneObject* Host() {
    return GUIPanel::GUIObject();
}

/// A row of the label and a field-styled button showing `text`, tinted in the colour of the
/// entity it names when there is one; true when pressed.
bool ReferenceRow(const Property& property, std::string text, Entity* entity) {
    gui::Gui& g = gui::Gui::Current();
    // The tint is state shared by whatever is drawn next, so it is saved here and put back after
    // the row; otherwise the rows below would take on this entity's colour.
    gui::Color saved = g.color;
    if (entity) {
        // Next makes the entity the registry's current one. GetColor and GetName take no entity
        // and answer for that one, so this call must come first.
        Registry::Next(entity);
        zx::Color c = Registry::GetColor();
        // Multiplying keeps a tint that is already in force: a saved channel of 0.5 and an entity
        // channel of 0.8 give 0.4.
        g.color = saved * gui::Color(c.r, c.g, c.b, c.a);
        // The registry's name replaces the caller's text, which therefore shows just when there is
        // no entity to name.
        text = Registry::GetName(Strings());
    }
    bool pressed;
    {
        gui::Row row;
        PropertyEditors::FieldLabel(property);
        pressed = gui::Button(text, PropertyEditors::FieldButtonStyle(), {.expandWidth = true});
    }
    g.color = saved;
    return pressed;
}

/// A 150-unit square button with a picture drawn into it, inset by 20; true when pressed.
bool PictureSquare(const Property& property, const std::function<void(Rect)>& drawPicture) {
    gui::Row row;
    PropertyEditors::AlignedLabel(property);
    gui::FlexibleSpace();
    static const gui::Style spaced = [] {
        gui::Style st;
        st.margin = gui::Edges::Symmetric(0, 6);
        return st;
    }();
    // The layout reserves the 150 by 150 square first, and the button is then placed on that exact
    // rectangle, so that the picture can be positioned from the same numbers.
    Rect square = gui::GetRect(Vec2(150, 150), spaced, {.width = 150, .height = 150});
    bool pressed = gui::Button(square, "  ", PropertyEditors::TagFieldStyle());
    // Taking 20 off each side leaves 150 - 40 = 110 units for the picture.
    Rect inset{square.x + 20, square.y + 20, square.width - 40, square.height - 40};
    // Drawn after the button so that it lies on top of its face, and just in the painting event;
    // the other events need the button's answer alone. The callback runs before this function
    // returns, so callers may capture their locals by reference.
    if (gui::Gui::Current().Painting()) drawPicture(inset);
    return pressed;
}

/// Whether textures can be drawn now: a graphics context is current.
bool CanDrawTextures() {
    return render::GlInfo::Query().major > 0;
}

void DrawTexturePicture(const std::shared_ptr<render::Texture>& texture, Rect rect) {
    if (!texture || !CanDrawTextures()) return;
    gui::DrawTexture(rect, gui::Texture::External(texture->GlName(), texture->Width(), texture->Height()));
}

void DrawMaterialPicture(const MaterialRef& material, Rect rect) {
    if (!material) return;
    // Only the colour's red, green and blue are used below. Alpha is forced to 1, so a material
    // with an alpha of 0.2 still gets a solid, recognizable picture.
    Color c = material->GetColor();
    gui::Gui& g = gui::Gui::Current();
    // A material without a main texture, or any material while no graphics context is current, is
    // shown as a shape in its flat colour.
    if (auto texture = material->MainTexture(); texture && CanDrawTextures())
        gui::DrawTexture(rect, gui::Texture::External(texture->GlName(), texture->Width(), texture->Height()),
                         gui::ScaleMode::Stretch, gui::Color(c.r, c.g, c.b, 1));
    else
        g.DrawShape(rect, gui::Color(c.r, c.g, c.b, 1), gui::Color::Clear(), 8, 0);
}

}  // namespace

EntityPickerGUI& PropertyEditors::BehaviorTargetPicker(
    SceneObject& host, Handle<VoxelArrayEditor> voxelArray, Entity* self,
    const std::function<void(const EntityBehavior::BehaviorTargetProperty&)>& handler) {
    auto& picker = host.AddComponent<EntityPickerGUI>();
    picker.voxelArray = voxelArray;
    // Two separate empty answers are allowed here: none gives the handler an empty list, and null
    // gives it a list holding a null entity, which is the entry labelled as the activators.
    picker.allowNone = true;
    picker.allowMultiple = false;
    picker.allowNull = true;
    picker.nullName = std::string(Strings().EntityActivators());
    // The pick arrives after this function has returned, so the handler keeps a handle to compare
    // with rather than the plain pointer.
    Handle<Entity> selfHandle(self);
    picker.handler = [selfHandle, handler](const std::vector<std::shared_ptr<Entity>>& picked) {
        // A default target stands for the behavior's own entity, so two cases leave it untouched:
        // an empty list, and a list with `self`. A null first entry sets the activator flag, and
        // any other entity becomes the reference. Entries after the first are not looked at.
        EntityBehavior::BehaviorTargetProperty target;
        if (!picked.empty()) {
            Entity* first = picked.front().get();
            if (!first)
                target.targetEntityIsActivator = true;
            else if (Handle<Entity>(first) != selfHandle)
                target.targetEntity = EntityReference(first);
        }
        if (handler) handler(target);
    };
    return picker;
}

void PropertyEditors::BehaviorTarget(const Property& property) {
    // A value of another type reads as a default target, which draws no row, just like a behavior
    // acting on its own entity.
    auto target = ValueOr<EntityBehavior::BehaviorTargetProperty>(property, {});
    Entity* entity = target.targetEntity.GetEntity();
    if (!entity && !target.targetEntityIsActivator) return;  // acts on its own entity: no row
    std::string text;
    gui::Gui& g = gui::Gui::Current();
    gui::Color saved = g.color;
    if (target.targetEntityIsActivator) {
        text = Strings().EntityActivators();
    } else {
        // The registry's behavior target is cleared while this row reads its own name and colour,
        // then set to the entity, so that rows drawn afterwards find it in force. Setting it
        // before GetName would let this row's name be read against itself.
        Registry::SetBehaviorTarget(nullptr);
        Registry::Next(entity);
        // The qualifier is needed: inside this class, plain Color is the editor function of that
        // name.
        zx::Color c = Registry::GetColor();
        g.color = saved * gui::Color(c.r, c.g, c.b, c.a);
        text = Registry::GetName(Strings());
        Registry::SetBehaviorTarget(entity);
    }
    bool pressed;
    {
        gui::Row row;
        gui::FlexibleSpace();
        gui::Label(gui::Content(GUIPanel::IconSet().target), AlignedLabelStyle(), {.expandWidth = false});
        pressed = gui::Button("<i>" + text + "</i>", g.skin.button, {.expandWidth = false});
        gui::FlexibleSpace();
    }
    // Restored ahead of the early return, so that the tint ends with this row whether or not it
    // was pressed.
    g.color = saved;
    if (!pressed || !Host()) return;
    BehaviorTargetPicker(*Host(), VoxelArrayEditor::instance, Registry::CurrentEntity(),
                         [property](const EntityBehavior::BehaviorTargetProperty& t) { property.SetValue(t); });
}

void PropertyEditors::EntityReferenceCustom(const Property& property, bool allowNull, std::string_view nullName) {
    auto reference = ValueOr<EntityReference>(property, {});
    // ReferenceRow comes first in the condition because it draws the row. With the host test in
    // front, a null host would hide the row instead of just disabling its press.
    if (!ReferenceRow(property, std::string(nullName), reference.GetEntity()) || !Host()) return;
    auto& picker = Host()->AddComponent<EntityPickerGUI>();
    picker.voxelArray = VoxelArrayEditor::instance;
    picker.allowNone = false;
    picker.allowMultiple = false;
    picker.allowNull = allowNull;
    picker.nullName = std::string(nullName);
    picker.handler = [property](const std::vector<std::shared_ptr<Entity>>& picked) {
        // An empty pick and a picked null entity both become a reference to nothing.
        property.SetValue(EntityReference(picked.empty() ? nullptr : picked.front().get()));
    };
}

void PropertyEditors::Filter(const Property& property) {
    using FilterPtr = std::shared_ptr<ActivatedSensor::Filter>;
    FilterPtr filter = ValueOr<FilterPtr>(property, nullptr);
    std::string text = filter ? filter->ToString(Strings()) : std::string(Strings().EntityRefNone());
    Entity* entity = nullptr;
    // The cast of a null filter gives null, so no separate test is needed. An entity filter gets
    // the entity's tint and registry name; other filters keep the text from ToString.
    if (auto* entityFilter = dynamic_cast<ActivatedSensor::EntityFilter*>(filter.get()))
        entity = entityFilter->entityRef.GetEntity();
    if (!ReferenceRow(property, text, entity) || !Host()) return;
    auto& dialog = Host()->AddComponent<FilterGUI>();
    dialog.title = Strings().FilterByTitle();
    dialog.voxelArray = VoxelArrayEditor::instance;
    dialog.current = filter;
    dialog.handler = [property](const FilterPtr& chosen) { property.SetValue(chosen); };
}

void PropertyEditors::TargetCustom(const Property& property, bool allowObjectTarget, bool allowVertical,
                                   bool alwaysWorld, bool allowRandom) {
    auto target = ValueOr<zx::Target>(property, {});
    // The target's own text is seen for directions; a target that refers to an entity shows that
    // entity's registry name instead.
    if (!ReferenceRow(property, target.ToString(Strings()), target.entityRef.GetEntity()) || !Host()) return;
    auto& picker = Host()->AddComponent<TargetGUI>();
    picker.title = property.Label(Strings());
    picker.voxelArray = VoxelArrayEditor::instance;
    picker.allowObjectTarget = allowObjectTarget;
    picker.allowVertical = allowVertical;
    picker.alwaysWorld = alwaysWorld;
    picker.allowRandom = allowRandom;
    // A target edited here cannot be cleared from the picker; TargetNullable is the editor for
    // properties where null has a meaning.
    picker.allowNullTarget = false;
    picker.handler = [property](const zx::Target& t) { property.SetValue(t); };
}

void PropertyEditors::TargetNullable(const Property& property, bool facing) {
    auto target = ValueOr<zx::Target>(property, {});
    const GUIStringSet& s = Strings();
    // Both parts must be unset. A target with a direction but no entity is a real value and shows
    // its own text.
    bool null = !target.entityRef.GetEntity() && target.direction == zx::Target::NO_DIRECTION;
    std::string text = null ? std::string(facing ? s.Camera() : s.TargetAny()) : target.ToString(s);
    bool pressed;
    {
        // The row is built here rather than with ReferenceRow, so the button is neither tinted nor
        // entered in the registry. The picker below offers no objects to match.
        gui::Row row;
        FieldLabel(property);
        pressed = gui::Button(text, FieldButtonStyle(), {.expandWidth = true});
    }
    if (!pressed || !Host()) return;
    auto& picker = Host()->AddComponent<TargetGUI>();
    picker.title = property.Label(s);
    picker.voxelArray = VoxelArrayEditor::instance;
    picker.allowObjectTarget = false;
    picker.allowNullTarget = true;
    picker.allowRandom = false;
    // Facing limits the choice to horizontal directions and presents null as the camera, by name
    // and icon. For a direction filter these picker fields keep their defaults.
    if (facing) {
        picker.allowVertical = false;
        picker.nullTargetName = std::string(s.Camera());
        picker.nullTargetIcon = GUIPanel::IconSet().camera;
    }
    picker.handler = [property](const zx::Target& t) { property.SetValue(t); };
}

void PropertyEditors::Material(const Property& property, const MaterialArgs& args) {
    MaterialRef material = ValueOr<MaterialRef>(property, nullptr);
    // The picture callback may refer to the local material since it runs at once, whereas the
    // selector's handler further down outlives this call and so copies the property.
    if (!PictureSquare(property, [&](Rect r) { DrawMaterialPicture(material, r); }) || !Host()) return;
    auto& selector = Host()->AddComponent<MaterialSelectorGUI>();
    selector.title = Strings().ChangeProperty(property.Label(Strings()));
    selector.voxelArray = VoxelArrayEditor::instance;
    selector.materialType = args.materialType;
    selector.highlightMaterial = material;
    selector.isOverlay = args.isOverlay;
    selector.customTextureBase = args.customTextureBase;
    selector.handler = [property](const MaterialRef& chosen) {
        // The setter is tested because calling an empty std::function is an error. A null choice
        // is passed on to it.
        if (property.setter) property.setter(chosen);
    };
}

void PropertyEditors::Texture(const Property& property) {
    using TexturePtr = std::shared_ptr<render::Texture>;
    TexturePtr texture = ValueOr<TexturePtr>(property, nullptr);
    // No host is needed here, because the import is started by a static call and not by a
    // component added to the panel's object.
    if (!PictureSquare(property, [&](Rect r) { DrawTexturePicture(texture, r); })) return;
    PhotoGalleryWrapper::ImportTexture([property](const TexturePtr& imported) {
        // An import that yields no texture leaves the property as it was.
        if (imported && property.setter) property.setter(imported);
    });
}

void PropertyEditors::Model(const Property& property) {
    std::string text = Strings().SelectProperty(property.Label(Strings()));
    // The caption names the property and not the current model, so there is no label column; the
    // current model is handed to the selector below instead.
    if (!gui::Button(GUIUtils::PadContent(text, GUIPanel::IconSet().model)) || !Host()) return;
    auto& selector = Host()->AddComponent<ModelSelectorGUI>();
    selector.title = text;
    selector.selectedModel = ValueOr<std::string>(property, {});
    selector.handler = [property](const std::string& model) {
        if (property.setter) property.setter(model);
    };
}

std::string PropertyEditors::PivotText(const Pivot& pivot, const GUIStringSet& s) {
    using P = Pivot::Pos;
    if (pivot.x == P::Center && pivot.y == P::Center && pivot.z == P::Center) return std::string(s.Center());
    std::string text;
    // The vertical part comes first, with its own space after it, and the compass part is
    // appended. A pivot centred in y starts with no prefix.
    if (pivot.y == P::Max) text = std::string(s.Top()) + " ";
    if (pivot.y == P::Min) text = std::string(s.Bottom()) + " ";
    // With x centred there is a single compass direction at most, so it is written as a full word:
    // y Min with z Max gives "Bottom North".
    if (pivot.x == P::Center) {
        if (pivot.z == P::Max) text += s.North();
        if (pivot.z == P::Min) text += s.South();
        return text;
    }
    if (pivot.z == P::Max) text += s.NorthLetter();
    if (pivot.z == P::Min) text += s.SouthLetter();
    // Here x is Max or Min, the centre having returned above, so testing for Max is enough. With z
    // centred the word is whole, as in "West"; otherwise two letters are joined, north or south
    // first: z Max with x Min gives "NW".
    if (pivot.z == P::Center)
        text += pivot.x == P::Max ? s.East() : s.West();
    else
        text += pivot.x == P::Max ? s.EastLetter() : s.WestLetter();
    return text;
}

void PropertyEditors::PivotProp(const Property& property) {
    // A value that is not a pivot opens as a default-constructed one, both on the button and in
    // the dialog.
    Pivot pivot = ValueOr<Pivot>(property, {});
    bool pressed;
    {
        gui::Row row;
        FieldLabel(property);
        pressed = gui::Button(PivotText(pivot, Strings()), FieldButtonStyle(), {.expandWidth = true});
    }
    if (!pressed || !Host()) return;
    auto& dialog = Host()->AddComponent<PivotGUI>();
    dialog.title = property.Label(Strings());
    dialog.value = pivot;
    dialog.handler = [property](Pivot chosen) { property.SetValue(chosen); };
}

}  // namespace zx
