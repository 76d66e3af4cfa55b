// An edit scene with the editor's world on its root object, and builders for the shapes the
// editing tests start from: floors, walls and blocks whose outside faces are painted.
#pragma once

#include <algorithm>
#include <vector>

#include "editor/VoxelArrayEditor.h"
#include "world/store_world.h"

namespace zx::test {

/// An object one unit across, kept clear of the surface it is placed on.
class Ball : public ObjectEntity {
public:
    EntityPlayComponent* InitEntitySceneObject(VoxelArray&, bool) override { return nullptr; }
    Bounds PlacementBounds() const override { return {Vec3(-0.5f), Vec3(0.5f)}; }
};

/// An editor marker that counts its redraws.
class TestMarker : public ObjectMarkerBase {
public:
    int updates = 0;
    void UpdateMarker() override { updates++; }
};

class EditorScene : public StoreScene<VoxelArrayEditor> {
public:
    EditorScene() {
        editor().initObjectMarker = [](VoxelArrayEditor& e, const std::shared_ptr<ObjectEntity>& obj) {
            SceneObject& o = e.GetScene().CreateObject("Marker");
            o.SetParent(&e.Object());
            o.tag = "ObjectMarker";
            obj->marker = &o.AddComponent<TestMarker>();
        };
    }

    /// A ball with a marker, added to the world at `position`.
    std::shared_ptr<Ball> PutBall(Vec3 position) {
        auto ball = std::make_shared<Ball>();
        ball->position = position;
        editor().initObjectMarker(editor(), ball);
        editor().AddObject(ball);
        return ball;
    }

    VoxelArrayEditor& editor() { return *store; }

    /// World cells from `min` to `max` (included) with only their upward faces painted: a floor
    /// with solid ground under it.
    void Floor(Vec3i min, Vec3i max, MaterialRef material = TestMaterial(0)) {
        for (int x = min.x; x <= max.x; x++)
            for (int y = min.y; y <= max.y; y++)
                for (int z = min.z; z <= max.z; z++) Cells({{x, y, z}}, nullptr, material, 3);
    }

    /// Makes the cells one solid (the world, or `substance`) and paints every side that does not
    /// face a cell of the same solid; with `onlyFace` set, only that side. Faces of other solids
    /// toward the new cells are painted too, so that both keep their faces.
    void Cells(const std::vector<Vec3i>& cells, const std::shared_ptr<Substance>& substance,
               MaterialRef material = TestMaterial(0), int onlyFace = -1) {
        VoxelArrayEditor& e = editor();
        for (Vec3i p : cells) {
            e.VoxelAt(p, true);
            if (substance) e.SetSubstance(p, substance);
        }
        for (Vec3i p : cells) {
            Voxel& v = *e.VoxelAt(p, true);
            for (int f = 0; f < Voxel::NUM_FACES; f++) {
                Vec3i n = p + Voxel::IntDirectionForFaceI(f);
                Voxel* other = e.VoxelAt(n, false);
                bool same = other && other->substance == v.substance;
                v.faces[size_t(f)] = {};
                if (onlyFace == -1 && !same) v.faces[size_t(f)].material = material;
                if (onlyFace == f && !same) v.faces[size_t(f)].material = material;
                if (other && !same && other->faces[size_t(Voxel::OppositeFaceI(f))].IsEmpty()) {
                    other->faces[size_t(Voxel::OppositeFaceI(f))].material = material;
                    e.VoxelModified(n);
                }
                if (other && same) other->faces[size_t(Voxel::OppositeFaceI(f))] = {};
            }
        }
        for (Vec3i p : cells) e.VoxelModified(p);
    }
    void Box(Vec3i min, Vec3i max, const std::shared_ptr<Substance>& substance = nullptr,
             MaterialRef material = TestMaterial(0)) {
        std::vector<Vec3i> cells;
        for (int x = min.x; x <= max.x; x++)
            for (int y = min.y; y <= max.y; y++)
                for (int z = min.z; z <= max.z; z++) cells.push_back({x, y, z});
        Cells(cells, substance, material);
    }

    /// The faces in the add set, then the stored set, as locations.
    std::vector<VoxelFaceLoc> SelectedFaces() {
        std::vector<VoxelFaceLoc> out;
        for (const auto& t : editor().IterateSelected(EditorSelectable::Kind::Face)) out.push_back(t.FaceLoc());
        return out;
    }
    bool Painted(Vec3i p, int f) { return !editor().FaceAt({p, f}).IsEmpty(); }
};

inline constexpr int kWest = 0, kEast = 1, kDown = 2, kUp = 3, kSouth = 4, kNorth = 5;

}  // namespace zx::test
