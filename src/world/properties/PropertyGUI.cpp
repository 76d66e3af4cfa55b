/*
 * Pairs each editor kind that takes arguments with its argument struct, and resolves a chooser to
 * the editor to draw. The struct's type picks the variant's alternative, which Args later reads
 * back, so the kind and the struct must agree.
 */
#include "world/properties/PropertyGUI.h"

#include "world/properties/Property.h"

namespace zx {

// A chooser without a function is returned as it is. The answer is not resolved again, so `choose`
// has to name a final editor.
PropertyGUI PropertyGUI::Resolve(const Property& property) const {
    const ChooserArgs* chooser = Args<ChooserArgs>();
    if (kind != PropertyGUIKind::Chooser || !chooser || !chooser->choose) return *this;
    return chooser->choose(property);
}

namespace PropertyGUIs {

PropertyGUI Slider(float min, float max) {
    return {PropertyGUIKind::Slider, SliderArgs{min, max}};
}

PropertyGUI EnumIcons(std::vector<std::string> icons) {
    return {PropertyGUIKind::EnumIcons, EnumIconsArgs{std::move(icons)}};
}

PropertyGUI Material(MaterialType materialType, bool isOverlay, bool customTextureBase) {
    return {PropertyGUIKind::Material, MaterialArgs{materialType, isOverlay, customTextureBase}};
}

PropertyGUI EmbeddedData(EmbeddedDataType type, AudioPlayerFactory playerFactory) {
    return {PropertyGUIKind::EmbeddedData, EmbeddedDataArgs{type, std::move(playerFactory)}};
}

PropertyGUI EntityReferenceCustom(bool allowNull, Localizer nullName) {
    return {PropertyGUIKind::EntityReferenceCustom, EntityReferenceArgs{allowNull, std::move(nullName)}};
}

PropertyGUI Chooser(std::function<PropertyGUI(const Property&)> choose) {
    return {PropertyGUIKind::Chooser, ChooserArgs{std::move(choose)}};
}

}  // namespace PropertyGUIs

}  // namespace zx
