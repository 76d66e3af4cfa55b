// The text set: every text the user sees, one virtual member per text. This class is the English
// set; a translation derives from it and overrides the members it translates, inheriting English
// for the rest.
//
// A member without arguments returns a view of a fixed text that lives for the whole run, so
// reading one costs nothing and the view may be kept. The members with arguments build a new
// text on each call. The texts may carry <i>...</i> and <b>...</b>, which the label styles render.
//
// Code that draws reads the active set (ActiveStrings) when it draws. Descriptions built once
// for the whole run (property lists, type descriptors) hold a Localizer instead of a text.
#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "ui/texts/StringSetMembers.h"

namespace zx {

class GUIStringSet {
public:
    GUIStringSet() = default;
    virtual ~GUIStringSet();

    /// The empty text, whatever set it is given: the text of a description that a type does not
    /// supply and the label of a property that is read but never shown.
    static std::string_view Empty(const GUIStringSet&) { return {}; }

#define ZX_DECLARE_TEXT(name) virtual std::string_view name() const;
    ZX_GUI_TEXTS(ZX_DECLARE_TEXT)
#undef ZX_DECLARE_TEXT

    // Texts built from their arguments.

    /// The prompt for a world's new name.
    virtual std::string WorldRenamePrompt(std::string_view oldName) const;
    virtual std::string WorldDeleteConfirm(std::string_view name) const;
    /// The name proposed for a new world: the local date and time, to the second, so that names
    /// do not repeat and sort by age.
    virtual std::string UntitledWorldName(const std::tm& localTime) const;
    /// How many objects the entity picker holds; the same form for every count.
    virtual std::string PickObjectCount(int count) const;
    /// `type` is the name of a kind of embedded data ("Audio").
    virtual std::string NoDataInWorld(std::string_view type) const;
    /// A filter on one tag, by its symbol.
    virtual std::string FilterWithTag(std::string_view tag) const;
    /// A filter on several tags, by their symbols written one after another.
    virtual std::string FilterMultipleTags(std::string_view tags) const;
    /// A direction in the acting object's own axes, from the text of the direction.
    virtual std::string TargetLocalDirection(std::string_view direction) const;
    /// The header of a merged selection of `count` objects.
    virtual std::string ObjectCount(std::string_view title, int count) const;
    virtual std::string SensorName(std::string_view name) const;
    virtual std::string BehaviorName(std::string_view name) const;
    /// The target button of the behavior picker, with the text of what the behavior acts on.
    virtual std::string TargetEntity(std::string_view name) const;
    virtual std::string ChangeProperty(std::string_view name) const;
    virtual std::string SelectProperty(std::string_view name) const;
    /// The world name under which a tutorial world opens; it reaches the world folder.
    virtual std::string TutorialWorldName(std::string_view name) const;
    /// The world name under which a demo world opens; it reaches the world folder.
    virtual std::string DemoWorldName(std::string_view name) const;
    /// The introduction's pull page, with the colour of the arrow to drag (TutorialAxisX...).
    virtual std::string TutorialPull(std::string_view axisName) const;
    /// Follows the push page's text once a face is selected.
    virtual std::string TutorialPushHint(std::string_view axisName) const;
    /// The about box. `donate` is a paragraph placed before the links (the menu passes none),
    /// `credits` and `assetCredits` the lists of what the app is made with, `debugInfo` the
    /// lines that describe the device.
    virtual std::string AboutMessage(std::string_view appVersion, std::string_view engineVersion,
                                     std::string_view donate, std::string_view credits, std::string_view assetCredits,
                                     std::string_view debugInfo) const;
};

/// Picks one text out of whatever set it is given. Descriptions built once for the whole run
/// (property lists, type descriptors) hold these instead of texts, and call them with the active
/// set whenever the text is shown, so a label follows the language. A member of the set converts
/// to one: `Localizer label = &GUIStringSet::PropTag;`. An empty Localizer tests false and gives
/// the empty text.
class Localizer {
public:
    using Member = std::string_view (GUIStringSet::*)() const;

    Localizer() = default;
    Localizer(Member member) : member(member) {}
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Localizer> &&
             std::is_constructible_v<std::string, std::invoke_result_t<F&, const GUIStringSet&>>) Localizer(F function)
        : function([f = std::move(function)](const GUIStringSet& strings) { return std::string(f(strings)); }) {}

    std::string operator()(const GUIStringSet& strings) const {
        if (member) return std::string((strings.*member)());
        if (function) return function(strings);
        return {};
    }
    explicit operator bool() const { return member || function; }

private:
    Member member = nullptr;
    std::function<std::string(const GUIStringSet&)> function;
};

}  // namespace zx
