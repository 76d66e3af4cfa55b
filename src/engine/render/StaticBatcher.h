// Merges batched renderers by material over cubic regions of space, so that a world of many
// small meshes (one sub-mesh per voxel and material) costs a few draw calls per region. It is
// told which members may have changed (their renderer's setters, their mesh's changes, and the
// scene's list of objects whose transform or layer was set), looks at those alone, and merges
// again only the batches whose members changed; only a change to some material anywhere makes
// it look at every member. Transparent sub-meshes are never merged: they must be sorted.
// A batch holds only the vertices that its sub-meshes use, member after member; a member that
// changes leaves its place and goes in again at the end, so that an edit moves the batch's
// streams along instead of gathering every member's triangles again.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/OrderedSet.h"
#include "engine/render/MeshRenderer.h"

namespace zx {
class Scene;
class SceneObject;
}  // namespace zx

namespace zx::render {

class StaticBatcher {
public:
    explicit StaticBatcher(float regionSize = 64) : regionSize_(regionSize) {}

    struct Batch {
        std::shared_ptr<Material> material;
        Mesh mesh;  // in world space, one sub-mesh
        Bounds bounds;
        int layer = 0;
        ShadowCasting shadows = ShadowCasting::On;
        bool receiveShadows = true;
        bool dirty = true;

        /// No member left in it: nothing of it is drawn.
        bool Empty() const { return members.size() == leaving; }

    private:
        friend class StaticBatcher;
        // Renderer and sub-mesh. A member that leaves stays listed, among the merged ones, until
        // the next merge drops every member that left in one pass: a large edit removes hundreds
        // of chunks from a batch of hundreds, each of which would otherwise search the list.
        std::vector<std::pair<MeshRenderer*, int>> members;
        size_t leaving = 0;  // of the members, those that left since the last merge
        /// What one member put into the merged mesh, in the members' order.
        struct Part {
            const MeshRenderer* renderer;
            uint32_t entries;  // its run of `members`
            uint32_t vertices, indices;
            uint32_t member, vertex, index;  // where its run, its vertices and its indices start
            bool colors, tangents;           // whether its mesh has them
            bool anyUpTo;                    // whether it or a part before it has vertices
            Bounds box;                      // around its vertices in the merged mesh, when it has any
            Bounds upTo;                     // around those of the parts up to it, when any has some
        };
        std::vector<Part> parts;
        std::vector<uint32_t> gone;               // the parts that leave at the next merge
        size_t merged = 0;                        // the members that the parts hold, those that left among them
        size_t colorParts = 0, tangentParts = 0;  // the parts whose meshes have them
        size_t number = 0;                        // its place among the batches
        bool colors = false, tangents = false;    // the streams of the merged mesh
    };

    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    bool Contains(const MeshRenderer& renderer) const { return renderer.batcher_ == this; }

    /// Looks at the members that may have changed and merges the batches that need it.
    void Update();
    /// Moves into `out` the members that may have changed since the last call (some more than
    /// once), for whoever keeps what follows their bounds. A member may have left since.
    void TakeMayHaveChanged(std::vector<Handle<MeshRenderer>>& out);
    /// Batches in the order they were first made; empty ones stay for reuse.
    const std::vector<std::unique_ptr<Batch>>& Batches() const { return batches_; }

private:
    friend class MeshRenderer;
    friend class Mesh;
    /// The member may have changed: it is looked at in the next update, and by visibility.
    void Queue(MeshRenderer& renderer);
    /// Puts the member on its mesh's list of batched renderers, or takes it off, so that a change
    /// to the mesh in place reaches the batcher.
    static void Follow(MeshRenderer& renderer);
    static void Unfollow(MeshRenderer& renderer);
    /// Queues the members on the object and below it, whose world transforms moved with it.
    void QueueObject(const SceneObject& object);
    /// Queues the members on the objects that the scene listed as changed.
    void QueueChangedObjects();
    /// Whether the member differs from what it was placed by.
    static bool Differs(const MeshRenderer& renderer, bool materialsMoved);

    struct Key {
        Vec3i region;
        const Material* material;
        int layer;
        ShadowCasting shadows;
        bool receive;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        MeshRenderer* renderer = nullptr;
        /// A batch that some of its sub-meshes went into, how many, and its part there once merged.
        struct Placed {
            size_t batch;
            uint32_t count, part;
        };
        std::vector<Placed> batches;
    };
    void Detach(Entry& entry);
    void Attach(Entry& entry);
    static uint64_t MaterialList(const MeshRenderer& renderer);
    void Merge(Batch& batch);
    /// The merged mesh's box, from its parts' boxes: those before `from` are as they were.
    static void Bound(Batch& batch, size_t from);
    /// Appends the members from `first` on to the merged streams, and their parts; the streams
    /// start at vertex `base` and index `indexBase` of the merged mesh.
    void Append(Batch& batch, size_t first, Mesh::Streams& out, size_t base, size_t indexBase);
    /// Tells the member's entry where its part in the batch now lies.
    void NotePart(const Batch& batch, uint32_t part);

    /// A run of one member's vertices, [begin, end), and where it starts in the merged mesh.
    struct Span {
        uint32_t begin, end, base;
    };

    float regionSize_;
    std::unordered_map<const MeshRenderer*, Entry> entries_;
    OrderedSet<MeshRenderer*> order_;  // the members in the order they were added
    std::unordered_multimap<const SceneObject*, MeshRenderer*> byObject_;
    std::vector<MeshRenderer*> queued_;                 // the members to look at in the next update
    std::vector<Handle<MeshRenderer>> mayHaveChanged_;  // those queued since the last take
    Scene* scene_ = nullptr;                            // the members' scene, while there are members
    int watcher_ = -1;                                  // and the batcher's number among its watchers of changes
    std::vector<SceneObject*> changedObjects_;          // scratch of QueueChangedObjects
    uint64_t materialChanges_ = 0;                      // Material::Changes() at the last update
    uint64_t epoch_ = 0;                                // ContextEpoch() at the last update
    std::unordered_map<Key, size_t, KeyHash> index_;
    std::vector<std::unique_ptr<Batch>> batches_;
    // Scratch of Merge, kept so that it does not allocate: the runs, and each member's first
    // and last run.
    std::vector<Span> spans_;
    std::vector<std::pair<size_t, size_t>> runs_;
};

}  // namespace zx::render
