// The seven built-in tutorials and their pages. Each tutorial is a list of page factories; a page
// that explains shows the next button, a page that waits watches the editor and moves on by
// itself once the user has done what it asks. Texts are read from the active text set when a
// page is made (or, for pages that compute their text, each time it is shown).
#pragma once

#include <memory>
#include <string>

#include "base/Math.h"
#include "engine/scene/SceneObject.h"
#include "tutorials/TutorialPage.h"
#include "world/voxels/VoxelFace.h"

namespace zx {

class Entity;
class GUIStringSet;
class TransformAxis;

namespace Tutorials {

const GUIStringSet& StringSet();

extern const Tutorial INTRO_TUTORIAL;
extern const Tutorial PAINT_TUTORIAL;
extern const Tutorial BEVEL_TUTORIAL;
extern const Tutorial SUBSTANCE_TUTORIAL;
extern const Tutorial OBJECT_TUTORIAL;
extern const Tutorial ADVANCED_GAME_LOGIC_TUTORIAL_1;
extern const Tutorial ADVANCED_GAME_LOGIC_TUTORIAL_2;

// What the pages read of the editor.

/// "Clear the selection": the current and then the stored selection.
void ClearSelection(VoxelArrayEditor& voxelArray);
/// Whether a panel of that class is open on the GUI object.
template <class Panel>
bool PanelOpen(const TutorialContext& context) {
    return context.guiObject && context.guiObject->GetComponent<Panel>() != nullptr;
}

/// A page of a family (the paint panel, bevel mode, the user's substance or ball) that waits for
/// a condition: the family still swaps in its "do that again" text, there is no next button,
/// and the page moves on once Done holds, whatever the family shows.
template <class Family>
class TutorialConditionPage : public Family {
public:
    using Family::Family;
    TutorialAction Update(const TutorialContext& context) override {
        Family::Update(context);
        return Done(context) ? TutorialAction::NEXT : TutorialAction::NONE;
    }
    bool ShowNextButton() override { return false; }

protected:
    virtual bool Done(const TutorialContext& context) = 0;
};

// The introduction.

class TutorialIntroOrbit final : public TutorialPage {
public:
    void Start(const TutorialContext& context) override;
    TutorialAction Update(const TutorialContext& context) override;
    std::string GetText() override;

    Quat startRotation{1, 0, 0, 0};
    bool rotated = false;
    double startTime = 0;
};

class TutorialIntroPan final : public TutorialPage {
public:
    void Start(const TutorialContext& context) override;
    TutorialAction Update(const TutorialContext& context) override;
    std::string GetText() override;
    std::string GetHighlightID() override { return "pan"; }

    Vec3 startPan{0};
};

class TutorialIntroSelectFace final : public TutorialPage {
public:
    void Start(const TutorialContext& context) override;
    TutorialAction Update(const TutorialContext& context) override;
    std::string GetText() override;
};

class TutorialIntroPull final : public TutorialPage {
public:
    TutorialAction Update(const TutorialContext& context) override;
    std::string GetText() override;

    /// Whether the handle is the move arrow of the face's axis (either side of it).
    static bool AxisMatchesFace(const TransformAxis* axis, int faceNormal);
    /// The colour name of the arrow along the face's axis; empty for no face.
    static std::string AxisNameForFaceNormal(int faceNormal);

    int faceNormal = -1;
};

class TutorialIntroPush final : public TutorialPage {
public:
    void Start(const TutorialContext& context) override;
    TutorialAction Update(const TutorialContext& context) override;
    std::string GetText() override;

    Bounds startSelectedFace{};
    int faceNormal = -1;
};

class TutorialIntroColumn final : public TutorialPage {
public:
    TutorialAction Update(const TutorialContext& context) override;
    std::string GetText() override;

    int lastFaceNormal = -1;
};

class TutorialIntroSelectBox final : public TutorialPage {
public:
    void Start(const TutorialContext& context) override;
    TutorialAction Update(const TutorialContext& context) override;
    std::string GetText() override;

    bool boxWasSelected = false;
    int numBoxes = 0;
    Bounds lastStartBounds{};
};

class TutorialIntroSelectWall final : public TutorialPage {
public:
    TutorialAction Update(const TutorialContext& context) override;
    std::string GetText() override;
};

// Painting and bevels.

class TutorialPaintStart final : public TutorialPage {
public:
    TutorialAction Update(const TutorialContext& context) override;
    std::string GetText() override;
    std::string GetHighlightID() override { return "paint"; }
};

/// A page about the paint panel; while the panel is closed it asks for it to be opened again.
class TutorialPaintPage : public SimpleTutorialPage {
public:
    using SimpleTutorialPage::SimpleTutorialPage;
    TutorialAction Update(const TutorialContext& context) override;
    std::string GetText() override;
    std::string GetHighlightID() override;
    bool ShowNextButton() override { return panelOpen; }

    bool panelOpen = false;
};

class TutorialPaintSky final : public TutorialPaintPage {
public:
    using TutorialPaintPage::TutorialPaintPage;
    void Start(const TutorialContext& context) override;
};

class TutorialBevelStart final : public TutorialPage {
public:
    TutorialAction Update(const TutorialContext& context) override;
    std::string GetText() override;
    std::string GetHighlightID() override { return "bevel"; }
};

/// A page about bevel mode; while it is closed it asks for it to be opened again.
class TutorialBevelPage : public SimpleTutorialPage {
public:
    using SimpleTutorialPage::SimpleTutorialPage;
    TutorialAction Update(const TutorialContext& context) override;
    std::string GetText() override;
    std::string GetHighlightID() override;
    bool ShowNextButton() override { return panelOpen; }

    bool panelOpen = false;
};

class TutorialBevelSelect final : public TutorialConditionPage<TutorialBevelPage> {
public:
    using TutorialConditionPage::TutorialConditionPage;
    void Start(const TutorialContext& context) override;

private:
    bool Done(const TutorialContext& context) override;
};

class TutorialBevelFillSelect final : public TutorialConditionPage<TutorialBevelPage> {
public:
    using TutorialConditionPage::TutorialConditionPage;
    void Start(const TutorialContext& context) override;

private:
    bool Done(const TutorialContext& context) override;
};

// Substances and objects.

/// Asks for the create button; moves on once the type picker is open.
class TutorialSubstanceObjectCreatePanel final : public TutorialPage {
public:
    explicit TutorialSubstanceObjectCreatePanel(std::string text) : text(std::move(text)) {}
    TutorialAction Update(const TutorialContext& context) override;
    std::string GetText() override { return text; }
    std::string GetHighlightID() override { return "create object"; }

    std::string text;
};

class TutorialSubstanceCreate1 final : public TutorialPage {
public:
    TutorialAction Update(const TutorialContext& context) override;
    std::string GetText() override;
};

class TutorialSubstanceCreate2 final : public TutorialPage {
public:
    void Start(const TutorialContext& context) override;
    TutorialAction Update(const TutorialContext& context) override;
    std::string GetText() override;

    static bool SubstanceSelected(const VoxelArrayEditor& voxelArray);
};

/// A page about the user's substance; while none is selected it asks for it again.
class TutorialSubstancePage : public SimpleTutorialPage {
public:
    using SimpleTutorialPage::SimpleTutorialPage;
    TutorialAction Update(const TutorialContext& context) override;
    std::string GetText() override;
    bool ShowNextButton() override { return substanceSelected; }

    bool substanceSelected = false;
};

/// A page of the substance family that waits for a condition on the selected substances.
using TutorialSubstanceCondition = TutorialConditionPage<TutorialSubstancePage>;

class TutorialSubstanceAddBehavior final : public TutorialSubstanceCondition {
    using TutorialSubstanceCondition::TutorialConditionPage;
    bool Done(const TutorialContext& context) override;
};
class TutorialSubstanceEditDirection final : public TutorialSubstanceCondition {
    using TutorialSubstanceCondition::TutorialConditionPage;
    bool Done(const TutorialContext& context) override;
};
class TutorialSubstanceSetDirection final : public TutorialSubstancePage {
public:
    using TutorialSubstancePage::TutorialSubstancePage;
    void Start(const TutorialContext& context) override;
    TutorialAction Update(const TutorialContext& context) override;
    bool ShowNextButton() override { return false; }

    bool panelWasOpen = false;
};
class TutorialSubstanceAddOppositeBehavior final : public TutorialSubstanceCondition {
public:
    using TutorialSubstanceCondition::TutorialConditionPage;
    /// A Move behavior's direction code; -1 when it moves towards an entity.
    static int GetMoveBehaviorDirection(const Entity& entity, size_t behaviorIndex);

private:
    bool Done(const TutorialContext& context) override;
};
class TutorialSubstanceBehaviorConditions final : public TutorialSubstanceCondition {
    using TutorialSubstanceCondition::TutorialConditionPage;
    bool Done(const TutorialContext& context) override;
};
class TutorialSubstanceAddSensor final : public TutorialSubstanceCondition {
    using TutorialSubstanceCondition::TutorialConditionPage;
    bool Done(const TutorialContext& context) override;
};
class TutorialSubstancePulseTime final : public TutorialSubstanceCondition {
    using TutorialSubstanceCondition::TutorialConditionPage;
    bool Done(const TutorialContext& context) override;
};

class TutorialObjectCreate final : public TutorialPage {
public:
    void Start(const TutorialContext& context) override;
    TutorialAction Update(const TutorialContext& context) override;
    std::string GetText() override;

    static bool ObjectSelected(const VoxelArrayEditor& voxelArray);
};

/// A page about the user's ball; while none is selected it asks for it again.
class TutorialObjectPage : public SimpleTutorialPage {
public:
    using SimpleTutorialPage::SimpleTutorialPage;
    TutorialAction Update(const TutorialContext& context) override;
    std::string GetText() override;
    bool ShowNextButton() override { return objectSelected; }

    bool objectSelected = false;
};

/// A page of the object family that waits for a condition on the selected balls.
using TutorialObjectCondition = TutorialConditionPage<TutorialObjectPage>;

class TutorialObjectPaint final : public TutorialObjectCondition {
public:
    using TutorialObjectCondition::TutorialConditionPage;
    MaterialRef prevMat;

private:
    bool Done(const TutorialContext& context) override;
};
class TutorialObjectAddBehavior final : public TutorialObjectCondition {
    using TutorialObjectCondition::TutorialConditionPage;
    bool Done(const TutorialContext& context) override;
};
class TutorialObjectFollowPlayer final : public TutorialObjectCondition {
    using TutorialObjectCondition::TutorialConditionPage;
    bool Done(const TutorialContext& context) override;
};
class TutorialObjectAddSensor final : public TutorialObjectCondition {
    using TutorialObjectCondition::TutorialConditionPage;
    bool Done(const TutorialContext& context) override;
};
class TutorialObjectTouchPlayer final : public TutorialObjectCondition {
    using TutorialObjectCondition::TutorialConditionPage;
    bool Done(const TutorialContext& context) override;
};
class TutorialObjectAddTargetedBehavior final : public TutorialObjectCondition {
public:
    using TutorialObjectCondition::TutorialConditionPage;
    std::string GetText() override;
    bool incorrectTarget = false;

private:
    bool Done(const TutorialContext& context) override;
};
class TutorialObjectBehaviorCondition final : public TutorialObjectCondition {
    using TutorialObjectCondition::TutorialConditionPage;
    bool Done(const TutorialContext& context) override;
};
class TutorialObjectHurtRate final : public TutorialObjectCondition {
    using TutorialObjectCondition::TutorialConditionPage;
    bool Done(const TutorialContext& context) override;
};
class TutorialObjectAddPhysicsBehavior final : public TutorialObjectCondition {
    using TutorialObjectCondition::TutorialConditionPage;
    bool Done(const TutorialContext& context) override;
};

}  // namespace Tutorials
}  // namespace zx
