// The Portuguese text set. It translates most texts and leaves the rest to English: the
// addresses of the sites and the gallery's messages, a few labels, the prop and rope types, the
// pages of the two advanced tutorials (whose titles say that they are in English), the about box
// and the update notes. Multi-line texts break lines with "\n" alone.
#pragma once

#include "ui/texts/GUIStringSet.h"

namespace zx {

class PortugueseStrings : public GUIStringSet {
public:
#define ZX_OVERRIDE_TEXT(name) std::string_view name() const override;
    ZX_TRANSLATED_TEXTS(ZX_OVERRIDE_TEXT)
#undef ZX_OVERRIDE_TEXT

    std::string WorldRenamePrompt(std::string_view oldName) const override;
    std::string WorldDeleteConfirm(std::string_view name) const override;
    std::string PickObjectCount(int count) const override;
    std::string NoDataInWorld(std::string_view type) const override;
    std::string FilterWithTag(std::string_view tag) const override;
    std::string FilterMultipleTags(std::string_view tags) const override;
    /// The direction comes first: "Norte local".
    std::string TargetLocalDirection(std::string_view direction) const override;
    std::string SensorName(std::string_view name) const override;
    /// The name alone.
    std::string BehaviorName(std::string_view name) const override;
    std::string TargetEntity(std::string_view name) const override;
    std::string ChangeProperty(std::string_view name) const override;
    std::string SelectProperty(std::string_view name) const override;
    std::string TutorialWorldName(std::string_view name) const override;
    std::string DemoWorldName(std::string_view name) const override;
    std::string TutorialPull(std::string_view axisName) const override;
    std::string TutorialPushHint(std::string_view axisName) const override;
};

}  // namespace zx
