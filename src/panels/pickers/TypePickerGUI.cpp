/*
 * Lists type descriptors in tabs, unfolds long descriptions on request, and passes the clicked
 * type to the handler before closing. The entries are raw pointers, so the descriptors must
 * outlive the picker. WindowGUI notes a click while drawing and acts on it after the scroll view
 * has closed. It can run as a panel of its own or be called by NewBehaviorGUI, which draws it
 * inside another window. TypeInfoGUI shows a single descriptor with the same icon style.
 */
#include "panels/pickers/TypePickerGUI.h"

#include "engine/gui/Controls.h"
#include "engine/gui/Scopes.h"
#include "panels/pickers/PanelPlacement.h"
#include "ui/GUIUtils.h"

namespace zx {

namespace {

/// The type's picture, large enough to tell the entries apart at a glance.
const gui::Style& TypeIconStyle() {
    // Made on the first call and then reused, so the skin must be ready by that time.
    static const gui::Style style = [] {
        gui::Style s = GUIPanel::guiSkin.label;
        s.iconSize = 72;
        s.padding = gui::Edges{4, 20, 4, 4};
        s.alignment = gui::Anchor::MiddleCenter;
        return s;
    }();
    return style;
}

gui::Image TypeIcon(const PropertiesObjectType& type) {
    return GUIPanel::IconSet().TypeIcon(type.iconName);
}

// The tags are markup for the label that shows the text; the text itself is inserted as it is,
// without escaping.
std::string Italic(std::string_view text) {
    return "<i>" + std::string(text) + "</i>";
}

}  // namespace

const gui::Style& TypePickerGUI::DescriptionStyle() {
    static const gui::Style style = [] {
        gui::Style s = guiSkin.label;
        s.wordWrap = true;
        s.padding = gui::Edges{};
        s.margin = gui::Edges{};
        return s;
    }();
    return style;
}

const gui::Style& TypePickerGUI::HelpIconStyle() {
    static const gui::Style style = [] {
        gui::Style s = guiSkin.label;
        s.padding = gui::Edges{};
        s.iconSize = 48;
        return s;
    }();
    return style;
}

// Centred in the safe area, unlike the pickers beside the docked bars. NewBehaviorGUI takes its
// own rectangle from here as well.
Rect TypePickerGUI::GetRect(Rect safeRect, Rect) {
    Vec2 c = safeRect.Center();
    return GUIUtils::CenterRect(c.x, c.y, 960, safeRect.height * 0.8f, -1, 1360);
}

void TypePickerGUI::WindowGUI() {
    const GUIStringSet& strings = StringSet();
    const GUIStyleSet& styles = StyleSet();
    // A single category needs no tab row; selectedCategory then keeps the value it was given.
    if (categoryNames.size() > 1) {
        std::vector<gui::Content> tabs(categoryNames.begin(), categoryNames.end());
        int tab = gui::SelectionGrid(selectedCategory, tabs, int(tabs.size()), styles.buttonTab);
        if (tab != selectedCategory) {
            selectedCategory = tab;
            // The new tab's list starts at its top, and any scrolling still under way stops with
            // the old one.
            scroll = scrollVelocity = Vec2(0);
        }
        gui::Space(8);
    }
    // Acted on after the loop, because the handler may close the picker or change `categories`,
    // which the loop is walking through.
    const PropertiesObjectType* picked = nullptr;
    {
        gui::ScrollView view(scroll);
        // Also covers a picker whose categories have not been filled: the tabs may show, but the
        // list stays empty.
        if (selectedCategory < 0 || selectedCategory >= int(categories.size())) return;
        for (const PropertiesObjectType* type : categories[size_t(selectedCategory)]) {
            const std::string longDescription = type->LongDescription(strings);
            bool helpPressed = false;
            // The help button lies inside the entry's own button, so the two results are kept
            // apart and sorted out below.
            bool pressed = GUIUtils::ButtonVertical(
                [&] {
                    {
                        gui::Row row;
                        gui::Label(TypeIcon(*type), TypeIconStyle(), {.expandWidth = false});
                        gui::Column column;
                        {
                            gui::Row title;
                            gui::Label(type->DisplayName(strings), styles.labelTitle);
                            if (!longDescription.empty() &&
                                gui::Button(IconSet().helpCircle, HelpIconStyle(), {.expandWidth = false}))
                                helpPressed = true;
                        }
                        // In line with the name above it.
                        gui::Row line;
                        gui::Space(styles.labelTitle.padding.left);
                        gui::Label(Italic(type->Description(strings)), DescriptionStyle());
                    }
                    // One pointer holds the unfolded entry, so at most one type is open at a time.
                    if (showHelp == type) {
                        gui::Space(16);
                        gui::Label(longDescription, DescriptionStyle());
                    }
                },
                gui::CurrentSkin().button);
            // Help wins over the entry, so asking for a description does not pick the type. If A
            // is unfolded, help on B switches to B, and help on B again sets null and folds it.
            if (helpPressed)
                showHelp = showHelp == type ? nullptr : type;
            else if (pressed)
                picked = type;
        }
    }
    if (!picked) return;
    // Copied: the handler may close pickers, this one among them.
    auto chosen = handler;
    // Inside NewBehaviorGUI the handler closes the outer panel, whose OnDestroy destroys this
    // picker too; the handle then comes back empty and the second Destroy is skipped.
    Handle<TypePickerGUI> self(this);
    if (chosen) chosen(*picked);
    if (TypePickerGUI* picker = self.Get()) picker->Destroy();
}

Rect TypeInfoGUI::GetRect(Rect safeRect, Rect) {
    Vec2 corner = BesideDockedBars(safeRect);
    return {corner.x, corner.y, 960, 0};
}

void TypeInfoGUI::WindowGUI() {
    // Without a type the panel stays blank.
    if (!type) return;
    const GUIStringSet& strings = StringSet();
    {
        gui::Row row;
        gui::Label(TypeIcon(*type), TypeIconStyle(), {.expandWidth = false});
        gui::Column column;
        {
            gui::Row title;
            gui::Label(type->DisplayName(strings), StyleSet().labelTitle);
            if (gui::Button(strings.Done(), gui::CurrentSkin().button, {.expandWidth = false})) Destroy();
        }
        gui::Label(Italic(type->Description(strings)), GUIUtils::LabelWordWrapped());
    }
    const std::string longDescription = type->LongDescription(strings);
    // The box is left out when there is no long description, so no empty frame appears.
    if (!longDescription.empty()) {
        gui::Column box(gui::CurrentSkin().box);
        gui::Label(longDescription, GUIUtils::LabelWordWrapped());
    }
}

}  // namespace zx
