// The introduction: the camera, selecting and pushing and pulling faces, box and wall selection,
// and the editor's buttons.
#include <cmath>

#include "base/Log.h"
#include "editor/VoxelArrayEditor.h"
#include "editor/input/TouchListener.h"
#include "editor/input/TransformAxis.h"
#include "engine/scene/Time.h"
#include "tutorials/PageFactories.h"
#include "tutorials/Tutorials.h"
#include "world/voxels/Voxel.h"

namespace zx::Tutorials {

namespace {

// Null without a touch listener or when its pivot is gone, so callers test the result before use.
SceneObject* Pivot(const TutorialContext& c) {
    return c.touchListener ? c.touchListener->pivot.Get() : nullptr;
}

// A face number from 0 to 5, or -1 when there is no editor to ask.
int SelectedFace(const TutorialContext& c) {
    return c.voxelArray ? c.voxelArray->GetSelectedFaceNormal() : -1;
}

/// The arrow the current touch drags, when the touch is a move.
const MoveAxis* DraggedArrow(const TutorialContext& c) {
    if (!c.touchListener || c.touchListener->currentTouchOperation != TouchListener::TouchOperation::MOVE)
        return nullptr;
    // The cast gives null when the axis being dragged is of another kind than a move arrow.
    return dynamic_cast<const MoveAxis*>(c.touchListener->movingAxis.Get());
}

/// Degrees of the turn that takes one rotation to the other.
float AngleBetween(Quat a, Quat b) {
    // A rotation and its negated quaternion are the same turn, hence the absolute value. The cap
    // at 1 keeps a rounding error from making acos return NaN. A turn of 60 degrees gives a dot of
    // about 0.866, whose acos is 30 degrees, doubled to 60.
    float d = std::min(1.0f, std::abs(glm::dot(a, b)));
    return glm::degrees(2.0f * std::acos(d));
}

/// Whether the arrow of the face's axis has been dragged a whole cell out of the face (or, with
/// `outward` false, into it). An odd face looks along its axis, an even one against it.
bool DraggedAlongFace(const TutorialContext& c, int faceNormal, bool outward) {
    const MoveAxis* arrow = DraggedArrow(c);
    if (!arrow || !TutorialIntroPull::AxisMatchesFace(arrow, faceNormal)) return false;
    // The arrow counts cells along the positive axis. Pulling face 3 outward needs a count of at
    // least 1, pulling face 2 outward needs -1 or less, and pushing face 2 inward needs at least 1
    // again.
    bool positive = (faceNormal % 2 == 1) == outward;
    return positive ? arrow->moveCount >= 1 : arrow->moveCount <= -1;
}

}  // namespace

void TutorialIntroOrbit::Start(const TutorialContext& c) {
    if (SceneObject* pivot = Pivot(c)) startRotation = pivot->Rotation();
    startTime = Time::Current().time;
}

TutorialAction TutorialIntroOrbit::Update(const TutorialContext& c) {
    // Once the view has turned more than 60 degrees from where it began, the flag stays set, so
    // turning back doesn't undo it.
    if (!rotated) {
        SceneObject* pivot = Pivot(c);
        if (!pivot || AngleBetween(pivot->Rotation(), startRotation) <= 60) return TutorialAction::NONE;
        LogMessage("Rotate complete");
        rotated = true;
    }
    // The three seconds run from the start of the page, not from the turn, so a quick turn still
    // leaves the text up that long.
    return Time::Current().time - startTime > 3 ? TutorialAction::NEXT : TutorialAction::NONE;
}

std::string TutorialIntroOrbit::GetText() {
    return std::string(StringSet().TutorialOrbit());
}

void TutorialIntroPan::Start(const TutorialContext& c) {
    if (SceneObject* pivot = Pivot(c)) startPan = pivot->Position();
}

TutorialAction TutorialIntroPan::Update(const TutorialContext& c) {
    SceneObject* pivot = Pivot(c);
    // Measures the straight line from the starting point, not the path travelled, so panning out
    // and back doesn't add up.
    return pivot && glm::distance(pivot->Position(), startPan) > 4 ? TutorialAction::NEXT : TutorialAction::NONE;
}

std::string TutorialIntroPan::GetText() {
    return std::string(StringSet().TutorialPan());
}

void TutorialIntroSelectFace::Start(const TutorialContext& c) {
    // A face left selected from before would complete the page on its first update.
    if (c.voxelArray && c.voxelArray->FacesAreSelected()) ClearSelection(*c.voxelArray);
}

TutorialAction TutorialIntroSelectFace::Update(const TutorialContext& c) {
    return c.voxelArray && c.voxelArray->FacesAreSelected() ? TutorialAction::NEXT : TutorialAction::NONE;
}

std::string TutorialIntroSelectFace::GetText() {
    return std::string(StringSet().TutorialSelectFace());
}

bool TutorialIntroPull::AxisMatchesFace(const TransformAxis* axis, int faceNormal) {
    auto* arrow = dynamic_cast<const MoveAxis*>(axis);
    if (faceNormal < 0 || faceNormal > 5 || !arrow) return false;
    // Integer division maps both faces of an axis to its odd one: 4 and 5 both give 5. Arrows
    // point along the positive axis, so one arrow serves either face.
    return arrow->forwardDirection == Voxel::DirectionForFaceI(faceNormal / 2 * 2 + 1);
}

std::string TutorialIntroPull::AxisNameForFaceNormal(int faceNormal) {
    switch (faceNormal) {
        case 0:
        case 1: return std::string(StringSet().TutorialAxisX());
        case 2:
        case 3: return std::string(StringSet().TutorialAxisY());
        case 4:
        case 5: return std::string(StringSet().TutorialAxisZ());
        default: return {};
    }
}

TutorialAction TutorialIntroPull::Update(const TutorialContext& c) {
    faceNormal = SelectedFace(c);
    // With no face selected there is nothing to pull, so the page asks to go back to the selecting
    // page before it.
    if (faceNormal == -1) return TutorialAction::BACK;
    return DraggedAlongFace(c, faceNormal, true) ? TutorialAction::NEXT : TutorialAction::NONE;
}

std::string TutorialIntroPull::GetText() {
    return StringSet().TutorialPull(AxisNameForFaceNormal(faceNormal));
}

void TutorialIntroPush::Start(const TutorialContext& c) {
    // Remembers the face in use when the page opens, so that Update can insist on a different one.
    if (c.voxelArray) startSelectedFace = c.voxelArray->boxSelectStartBounds;
}

TutorialAction TutorialIntroPush::Update(const TutorialContext& c) {
    if (!c.voxelArray) return TutorialAction::NONE;
    const Bounds& start = c.voxelArray->boxSelectStartBounds;
    bool sameFace = start.min == startSelectedFace.min && start.max == startSelectedFace.max;
    // While the selection still starts at the remembered face, the number stays -1: GetText leaves
    // out the axis hint and a drag doesn't count.
    faceNormal = sameFace ? -1 : SelectedFace(c);
    return faceNormal != -1 && DraggedAlongFace(c, faceNormal, false) ? TutorialAction::NEXT : TutorialAction::NONE;
}

std::string TutorialIntroPush::GetText() {
    std::string text(StringSet().TutorialPush());
    if (faceNormal != -1) {
        text += ' ';
        text += StringSet().TutorialPushHint(TutorialIntroPull::AxisNameForFaceNormal(faceNormal));
    }
    return text;
}

TutorialAction TutorialIntroColumn::Update(const TutorialContext& c) {
    if (!c.voxelArray) return TutorialAction::NONE;
    // Kept after the selection is gone, because the test below wants nothing selected and still
    // needs to know which axis the face had.
    if (int face = SelectedFace(c); face != -1) lastFaceNormal = face;
    const MoveAxis* arrow = DraggedArrow(c);
    bool moving = arrow && TutorialIntroPull::AxisMatchesFace(arrow, lastFaceNormal);
    return moving && !c.voxelArray->SomethingIsSelected() ? TutorialAction::NEXT : TutorialAction::NONE;
}

std::string TutorialIntroColumn::GetText() {
    return std::string(StringSet().TutorialColumn());
}

void TutorialIntroSelectBox::Start(const TutorialContext& c) {
    // A box selected earlier must not count toward the three this page asks for.
    if (c.voxelArray) ClearSelection(*c.voxelArray);
}

TutorialAction TutorialIntroSelectBox::Update(const TutorialContext& c) {
    if (!c.voxelArray) return TutorialAction::NONE;
    VoxelArrayEditor& editor = *c.voxelArray;
    const Bounds& start = editor.boxSelectStartBounds;
    // Alternates between waiting for a box and waiting for that box to go. A box counts once, when
    // first seen; it is released when nothing is selected or the selection starts elsewhere, and a
    // later update can count the next. The third box brings the count to 3 and ends the page.
    if (boxWasSelected) {
        bool sameBox =
            editor.SomethingIsSelected() && start.min == lastStartBounds.min && start.max == lastStartBounds.max;
        if (!sameBox) {
            LogMessage("Deselected box");
            boxWasSelected = false;
        }
    } else {
        Vec3 size = editor.selectionBounds.Size();
        // Compares the squared diagonal: a box of 1 by 1 by 1 gives exactly 3 and is too small,
        // while 2 by 1 by 1 gives 6 and counts.
        if (editor.selectMode == VoxelArrayEditor::SelectMode::BOX && glm::dot(size, size) > 3) {
            LogMessage("Selected box");
            boxWasSelected = true;
            numBoxes++;
            lastStartBounds = start;
        }
    }
    return numBoxes > 2 ? TutorialAction::NEXT : TutorialAction::NONE;
}

std::string TutorialIntroSelectBox::GetText() {
    return std::string(StringSet().TutorialBox());
}

TutorialAction TutorialIntroSelectWall::Update(const TutorialContext& c) {
    return c.voxelArray && c.voxelArray->selectMode == VoxelArrayEditor::SelectMode::FACE_FLOOD_FILL
               ? TutorialAction::NEXT
               : TutorialAction::NONE;
}

std::string TutorialIntroSelectWall::GetText() {
    return std::string(StringSet().TutorialWall());
}

// The order carries meaning: the pull page turns back to the face page before it, and the push
// page takes the face selected on its arrival as the one to avoid.
const Tutorial INTRO_TUTORIAL = {
    Simple<&GUIStringSet::TutorialWelcome>(),
    Simple<&GUIStringSet::TutorialRoom>(),
    Make<TutorialIntroOrbit>(),
    Make<TutorialIntroPan>(),
    Make<TutorialIntroSelectFace>(),
    Make<TutorialIntroPull>(),
    Make<TutorialIntroPush>(),
    Make<TutorialIntroColumn>(),
    Make<TutorialIntroSelectBox>(),
    Make<TutorialIntroSelectWall>(),
    Simple<&GUIStringSet::TutorialSculpt>(),
    [] {
        // The texts are fetched inside the lambda, when the page is made, as the other factories
        // do.
        const GUIStringSet& s = StringSet();
        return std::make_unique<FullScreenTutorialPage>(std::string(s.TutorialButtons()),
                                                        std::string(s.TutorialButtonsResource()), 1536, 798);
    },
    Simple<&GUIStringSet::TutorialHelpMenu>(),
    Simple<&GUIStringSet::TutorialLinks>(),
};

}  // namespace zx::Tutorials
