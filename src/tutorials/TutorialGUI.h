// The tutorial bar along the bottom of the editor: exit, back, the page's text and, on pages that
// explain rather than wait, next. It drives the current page at every GUI event, flashes green
// when a page is satisfied, and publishes the page's highlight id for the panels.
//
// The tutorial and its page index outlive the scene: leaving the editor ends the bar and its
// page without the page's End, and the next edit scene's bar makes that page afresh.
#pragma once

#include <memory>
#include <optional>

#include "base/Handle.h"
#include "tutorials/TutorialPage.h"
#include "ui/GUIPanel.h"
#include "ui/TutorialHighlight.h"

namespace zx {

class TouchListener;
class VoxelArrayEditor;

class TutorialGUI final : public GUIPanel {
public:
    Handle<VoxelArrayEditor> voxelArray;
    Handle<TouchListener> touchListener;
    std::unique_ptr<TutorialPage> currentPage;
    /// Game time of the last success.
    double successTime = 0;
    /// The bar's height, GUI units, from the last GetRect.
    float height = 0;

    // State of the running tutorial, kept across scenes.
    static inline std::optional<Tutorial> currentTutorial;
    static inline int pageI = 0;
    static inline bool resetPageFlag = false;

    /// Starts a tutorial at its first page: at once on the given GUI object when an editor is
    /// running, else when the edit scene next opens.
    static void StartTutorial(const Tutorial& tutorial, SceneObject* guiObject, VoxelArrayEditor* voxelArray,
                              TouchListener* touchListener);

protected:
    void OnEnable() override;
    void Start() override;
    Rect GetRect(Rect safeRect, Rect screenRect) override;
    const gui::Style& GetStyle() override;
    void WindowGUI() override;

private:
    void SetPage(int i);
    TutorialContext Context();
};

}  // namespace zx
