// The text set: every text the user sees, one virtual member per text. This is the English set; a
// translation derives from it and overrides the members it translates.
//
// Only the texts that the entity and property model name are declared here. The panels' text set
// grows from this class: it adds its own members, and property lists keep naming members by
// pointer, so that a label follows whichever set is active when it is drawn.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zx {

class GUIStringSet {
public:
    virtual ~GUIStringSet();

    virtual std::string Empty() const { return ""; }

    // Property labels.
    virtual std::string PropTag() const { return "Tag"; }
    virtual std::string PropTarget() const { return "Target"; }
    virtual std::string PropCondition() const { return "Condition"; }
    virtual std::string PropXRay() const { return "X-Ray?"; }
    virtual std::string PropHealth() const { return "Health"; }
    virtual std::string PropPivot() const { return "Pivot"; }

    // Type names and descriptions.
    virtual std::string NoneName() const { return "None"; }
    virtual std::string AnythingName() const { return "Anything"; }
    virtual std::string ObjectName() const { return "Object"; }
    virtual std::string ObjectDesc() const { return "An object not made of blocks"; }
    virtual std::string SubstanceName() const { return "Substance"; }
    virtual std::string SubstanceDesc() const { return "An entity made of blocks"; }
    virtual std::string SubstanceLongDesc() const {
        return "The Pivot point is used as the center of rotation/scaling, and as a target point for other behaviors.";
    }

    // Entity references and targets.
    virtual std::string EntityRefNone() const { return "None"; }
    virtual std::string West() const { return "West"; }
    virtual std::string East() const { return "East"; }
    virtual std::string Down() const { return "Down"; }
    virtual std::string Up() const { return "Up"; }
    virtual std::string South() const { return "South"; }
    virtual std::string North() const { return "North"; }
    virtual std::string TargetRandom() const { return "Random"; }
    /// A direction in the acting object's own axes, from the text of the direction.
    virtual std::string TargetLocalDirection(std::string_view direction) const {
        return "Local " + std::string(direction);
    }
};

/// Picks one text out of whatever set it is given. Descriptions built once for the whole run
/// (property lists, type descriptors) hold these instead of texts. A pointer to a member of the
/// set converts to one: `Localizer label = &GUIStringSet::PropTag;`.
using Localizer = std::function<std::string(const GUIStringSet&)>;

}  // namespace zx
