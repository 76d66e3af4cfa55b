// A tutorial is a fixed sequence of pages. A page watches the editor (its world and selection,
// its touch listener, the panels open on the GUI object) and decides itself when the user has
// done what it asks. Pages only observe; they are made afresh each time they are entered, so a
// page's own progress always starts from nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Handle.h"
#include "engine/gui/Texture.h"

namespace zx {

class FadeGUI;
class SceneObject;
class TouchListener;
class VoxelArrayEditor;

enum class TutorialAction : int { NONE = 0, NEXT = 1, BACK = 2 };

/// What a page is handed: the edit scene's world and touch listener (none outside the editor)
/// and the object that carries the editor's panels, which a page searches to see what is open.
struct TutorialContext {
    VoxelArrayEditor* voxelArray = nullptr;
    SceneObject* guiObject = nullptr;
    TouchListener* touchListener = nullptr;
};

class TutorialPage {
public:
    virtual ~TutorialPage() = default;
    virtual void Start(const TutorialContext&) {}
    /// Polled at every GUI event of the bar.
    virtual TutorialAction Update(const TutorialContext&) { return TutorialAction::NONE; }
    virtual void End(const TutorialContext&) {}
    /// Rich text: italics are marked "<i>" ... "</i>".
    virtual std::string GetText() = 0;
    virtual bool ShowNextButton() { return false; }
    /// The id of the control this page points at; empty for none.
    virtual std::string GetHighlightID() { return {}; }
};

/// A page of fixed text that explains and waits for the next button.
class SimpleTutorialPage : public TutorialPage {
public:
    SimpleTutorialPage(std::string text, std::string highlight = {})
        : text(std::move(text)), highlight(std::move(highlight)) {}
    std::string GetText() override { return text; }
    std::string GetHighlightID() override { return highlight; }
    bool ShowNextButton() override { return true; }

    const std::string text;
    const std::string highlight;
};

/// A text page that also shows a picture over the whole screen while it is current.
class FullScreenTutorialPage : public SimpleTutorialPage {
public:
    /// Loads the picture resource at once; a missing or unreadable one leaves the backdrop bare.
    FullScreenTutorialPage(std::string text, const std::string& imageResourceName, float width, float height);
    void Start(const TutorialContext& context) override;
    void End(const TutorialContext& context) override;

    gui::TexturePtr image;
    float backgroundWidth, backgroundHeight;  // GUI units

private:
    Handle<FadeGUI> fade_;  // this page's own backdrop, never another's
};

using TutorialPageFactory = std::function<std::unique_ptr<TutorialPage>()>;
/// A tutorial: one factory per page, in page order.
using Tutorial = std::vector<TutorialPageFactory>;

}  // namespace zx
