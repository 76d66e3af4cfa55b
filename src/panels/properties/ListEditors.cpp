// The editors of a threshold sensor's inputs and of embedded data.
#include "editor/VoxelArrayEditor.h"
#include "engine/gui/Controls.h"
#include "engine/gui/Scopes.h"
#include "game/sensors/InputThresholdSensor.h"
#include "panels/paint/DataImportGUI.h"
#include "panels/pickers/EntityPickerGUI.h"
#include "panels/properties/EntityReferencePropertyManager.h"
#include "panels/properties/PropertyEditors.h"
#include "ui/GUIPanel.h"
#include "ui/GUIUtils.h"
#include "world/entities/Entity.h"
#include "world/properties/EmbeddedData.h"

namespace zx {

// Works on a local copy of the list for the whole pass: the rows read `inputs`, a change goes to
// `result`, and the property is written once at the end, so no row is drawn from a half-changed
// list. If the value does not hold an `Inputs`, the copy is empty and only the header and the add
// button are drawn.
void PropertyEditors::ThresholdInputs(const Property& property) {
    using Inputs = InputThresholdSensor::Inputs;
    using Registry = EntityReferencePropertyManager;
    const GUIStringSet& s = GUIPanel::StringSet();
    PropertyValue value = property.Value();
    const Inputs* shown = value.TryGet<Inputs>();
    Inputs inputs = shown ? *shown : Inputs{};

    gui::Label(s.InputsHeader());
    if (gui::Button(GUIUtils::PadContent(s.AddInput(), GUIPanel::IconSet().newItem))) {
        if (SceneObject* host = GUIPanel::GUIObject()) {
            auto& picker = host->AddComponent<EntityPickerGUI>();
            picker.voxelArray = VoxelArrayEditor::instance;
            // Runs after this draw is over, so the property and the list are captured by value.
            // The picked entities go after the existing inputs in the order they were picked, and
            // null ones are passed over; two inputs and three picks, one of them null, give a list
            // of four.
            picker.handler = [property, inputs](const std::vector<std::shared_ptr<Entity>>& picked) {
                Inputs added = inputs;
                for (const auto& e : picked)
                    if (e) added.emplace_back(e.get());
                property.SetValue(added);
            };
        }
    }

    // Every change is made to the list as drawn, so the last change of a pass wins.
    std::optional<Inputs> result;
    gui::Gui& g = gui::Gui::Current();
    const gui::Style& small = GUIPanel::StyleSet().buttonSmall;
    for (size_t i = 0; i < inputs.size(); i++) {
        // An input whose entity no longer resolves gets no row. Its removal is stored as this
        // pass's result, and the loop goes on over the unchanged copy, so the index stays valid.
        Entity* entity = inputs[i].entityRef.GetEntity();
        if (!entity) {
            result = InputThresholdSensor::DeleteInput(inputs, i);
            continue;
        }
        // Must come before `GetColor` and `GetName`, which both answer for the entity registered
        // last.
        Registry::Next(entity);
        zx::Color c = Registry::GetColor();
        gui::Color saved = g.color;
        g.color = saved * gui::Color(c.r, c.g, c.b, c.a);
        {
            // The box and the name take the input's colour; the buttons keep theirs, so that the
            // chosen sign stays plain to see.
            gui::Column box(g.skin.box);
            gui::Label(Registry::GetName(s) + " ");
            g.color = saved;
            gui::Row row;
            gui::FlexibleSpace();
            const gui::Content cells[2] = {gui::Content(GUIPanel::IconSet().plusOne),
                                           gui::Content(GUIPanel::IconSet().minusOne)};
            // Cell 0 is plus and cell 1 is minus, so a negative input starts at 1. Only a cell
            // that differs from the start counts as a change; otherwise every draw would write the
            // property.
            int selected = inputs[i].negative ? 1 : 0;
            int picked = gui::SelectionGrid(selected, cells, 2, small, {.expandWidth = false});
            if (picked != selected) {
                Inputs changed = InputThresholdSensor::CloneInputs(inputs);
                changed[i].negative = picked == 1;
                result = changed;
            }
            gui::FlexibleSpace();
            if (gui::Button(gui::Content(GUIPanel::IconSet().del), small, {.expandWidth = false}))
                result = InputThresholdSensor::DeleteInput(inputs, i);
        }
        g.color = saved;
    }
    if (result) property.SetValue(*result);
}

// Draws a button that bears the name of the current data, blank when the property holds none. A
// press opens the import dialog, and the property changes only when that dialog calls
// `dataAction`.
void PropertyEditors::EmbeddedData(const Property& property, const EmbeddedDataArgs& args) {
    const GUIStringSet& s = GUIPanel::StringSet();
    std::string name;
    PropertyValue value = property.Value();
    if (const auto* data = value.TryGet<EmbeddedDataPtr>(); data && *data) name = (*data)->name;
    bool pressed;
    {
        gui::Row row;
        FieldLabel(property);
        pressed = gui::Button(name, FieldButtonStyle(), {.expandWidth = true});
    }
    SceneObject* host = GUIPanel::GUIObject();
    if (!pressed || !host) return;
    auto& dialog = host->AddComponent<DataImportGUI>();
    dialog.title = s.SelectProperty(property.Label(s));
    dialog.type = args.type;
    dialog.playerFactory = args.playerFactory;
    // The type is written with `zx::` because inside this method the plain name `EmbeddedData`
    // finds the method itself.
    dialog.dataAction = [property](const std::shared_ptr<zx::EmbeddedData>& data) { property.SetValue(data); };
}

}  // namespace zx
