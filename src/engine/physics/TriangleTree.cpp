#include "engine/physics/TriangleTree.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

namespace zx::phys {

namespace {

/// A quantized box, as the tree's nodes hold it.
struct QuantizedBox {
    unsigned short low[3], high[3];
};

/// A triangle as the build sorts it: the centre of its leaf's box turned back into a point, as
/// Bullet finds it at every level, and the triangle's number.
struct Leaf {
    float centre[3];
    int triangle;
};

/// Scratch arrays for the builds, kept from one to the next: the leaves in their order, and by
/// triangle each leaf's node and its box as it enters its parent's, quantized once more.
struct Scratch {
    std::vector<Leaf> leaves;
    std::vector<btQuantizedBvhNode> nodes;
    std::vector<QuantizedBox> merged;
};

/// Bullet's tree, with its nodes and itself in memory of the standard allocator: Bullet's own
/// allocator clears what it hands out, and the build would pay for that on every edit.
class TriangleTree final : public btOptimizedBvh {
public:
    static void* operator new(size_t size) { return ::operator new(size, std::align_val_t(alignof(TriangleTree))); }
    static void operator delete(void* p) { ::operator delete(p, std::align_val_t(alignof(TriangleTree))); }
    ~TriangleTree() override { m_quantizedContiguousNodes.initializeFromBuffer(nullptr, 0, 0); }

    void Build(const btIndexedMesh& mesh, const btVector3& low, const btVector3& high);

private:
    QuantizedBox BuildRange(int start, int end);
    QuantizedBox BuildLeaf(int at);

    std::vector<btQuantizedBvhNode> nodes_;  // what the tree's array of nodes reads
    Scratch* scratch_ = nullptr;
    QuantizedBox empty_{};  // where Bullet starts each inner node's box before merging into it
};

void TriangleTree::Build(const btIndexedMesh& mesh, const btVector3& low, const btVector3& high) {
    setQuantizationValues(low, high);
    int count = mesh.m_numTriangles;
    thread_local Scratch scratch;
    scratch.leaves.resize(size_t(count));
    scratch.nodes.resize(size_t(count));
    scratch.merged.resize(size_t(count));

    // Each triangle's box as Bullet's build finds it: from its first corner, growing where a later
    // one lies strictly further out, and widened to at least a margin on any side that is too thin.
    const float kThinnest = 0.002f, kHalfThinnest = 0.001f;
    const unsigned char* indices = mesh.m_triangleIndexBase;
    const unsigned char* vertices = mesh.m_vertexBase;
    for (int t = 0; t < count; t++) {
        const auto* triangle =
            reinterpret_cast<const unsigned int*>(indices + ptrdiff_t(t) * mesh.m_triangleIndexStride);
        float lowest[3] = {BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT};
        float highest[3] = {-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT};
        auto corner = [&](int k) {
            const auto* p = reinterpret_cast<const float*>(vertices + ptrdiff_t(triangle[k]) * mesh.m_vertexStride);
            lowest[0] = p[0] < lowest[0] ? p[0] : lowest[0];
            lowest[1] = p[1] < lowest[1] ? p[1] : lowest[1];
            lowest[2] = p[2] < lowest[2] ? p[2] : lowest[2];
            highest[0] = highest[0] < p[0] ? p[0] : highest[0];
            highest[1] = highest[1] < p[1] ? p[1] : highest[1];
            highest[2] = highest[2] < p[2] ? p[2] : highest[2];
        };
        corner(0), corner(1), corner(2);
        auto widen = [&](int axis) {
            if (highest[axis] - lowest[axis] < kThinnest) {
                highest[axis] += kHalfThinnest;
                lowest[axis] -= kHalfThinnest;
            }
        };
        widen(0), widen(1), widen(2);
        btQuantizedBvhNode& node = scratch.nodes[size_t(t)];
        quantize(node.m_quantizedAabbMin, btVector3(lowest[0], lowest[1], lowest[2]), 0);
        quantize(node.m_quantizedAabbMax, btVector3(highest[0], highest[1], highest[2]), 1);
        node.m_escapeIndexOrTriangleIndex = t;  // of part 0

        btVector3 from = unQuantize(node.m_quantizedAabbMin), to = unQuantize(node.m_quantizedAabbMax);
        btVector3 centre = btScalar(0.5) * (to + from);
        scratch.leaves[size_t(t)] = {{centre.x(), centre.y(), centre.z()}, t};
        quantize(scratch.merged[size_t(t)].low, from, 0);
        quantize(scratch.merged[size_t(t)].high, to, 1);
    }

    quantize(empty_.low, m_bvhAabbMax, 0);
    quantize(empty_.high, m_bvhAabbMin, 1);
    scratch_ = &scratch;
    nodes_.resize(2 * size_t(count));  // the last stays clear, as in Bullet's build
    m_quantizedContiguousNodes.initializeFromBuffer(nodes_.data(), 2 * count, 2 * count);
    m_SubtreeHeaders.reserve(count / 32 + 1);
    m_curNodeIndex = 0;
    if (count == 1)
        BuildLeaf(0);
    else
        BuildRange(0, count);
    scratch_ = nullptr;

    // A tree too small for any subtree of its own is one subtree.
    if (m_SubtreeHeaders.size() == 0) {
        btBvhSubtreeInfo& subtree = m_SubtreeHeaders.expand();
        const btQuantizedBvhNode& root = m_quantizedContiguousNodes[0];
        subtree.setAabbFromQuantizeNode(root);
        subtree.m_rootNodeIndex = 0;
        subtree.m_subtreeSize = root.isLeafNode() ? 1 : root.getEscapeIndex();
    }
    m_subtreeHeaderCount = m_SubtreeHeaders.size();
}

/// Puts the leaf at `at` in the next node, and gives the box it adds to its parent's.
QuantizedBox TriangleTree::BuildLeaf(int at) {
    int triangle = scratch_->leaves[size_t(at)].triangle;
    m_quantizedContiguousNodes[m_curNodeIndex++] = scratch_->nodes[size_t(triangle)];
    return scratch_->merged[size_t(triangle)];
}

/// Builds the subtree of two or more leaves from `start` to `end` at the next node, as Bullet's
/// build does (the axis of the largest variance of the centres, split at their mean unless that
/// leaves a side with a third or less, then in the middle), and gives the box it adds to its
/// parent's.
QuantizedBox TriangleTree::BuildRange(int start, int end) {
    Leaf* leaves = scratch_->leaves.data();
    int first = m_curNodeIndex;
    int count = end - start;
    // The sums run in the leaves' order, as Bullet's do, so that they round as Bullet's.
    float mx = 0, my = 0, mz = 0;
    for (int i = start; i < end; i++) {
        const float* c = leaves[i].centre;
        mx += c[0], my += c[1], mz += c[2];
    }
    float share = 1.0f / float(count);
    float means[3] = {mx * share, my * share, mz * share};
    float vx = 0, vy = 0, vz = 0;
    for (int i = start; i < end; i++) {
        const float* c = leaves[i].centre;
        float dx = c[0] - means[0], dy = c[1] - means[1], dz = c[2] - means[2];
        vx += dx * dx, vy += dy * dy, vz += dz * dz;
    }
    float spread = 1.0f / (float(count) - 1);
    vx *= spread, vy *= spread, vz *= spread;
    int axis = vx < vy ? (vy < vz ? 2 : 1) : (vx < vz ? 2 : 0);

    float splitValue = means[axis];
    int split = start;
    for (int i = start; i < end; i++)
        if (leaves[i].centre[axis] > splitValue) std::swap(leaves[i], leaves[split++]);
    int balanced = count / 3;
    if (split <= start + balanced || split >= end - 1 - balanced) split = start + (count >> 1);

    m_curNodeIndex++;
    int left = m_curNodeIndex;
    QuantizedBox box = split - start == 1 ? BuildLeaf(start) : BuildRange(start, split);
    int right = m_curNodeIndex;
    QuantizedBox rightBox = end - split == 1 ? BuildLeaf(split) : BuildRange(split, end);
    btQuantizedBvhNode& node = m_quantizedContiguousNodes[first];
    for (int k = 0; k < 3; k++) {
        box.low[k] = std::min({box.low[k], rightBox.low[k], empty_.low[k]});
        box.high[k] = std::max({box.high[k], rightBox.high[k], empty_.high[k]});
        node.m_quantizedAabbMin[k] = box.low[k];
        node.m_quantizedAabbMax[k] = box.high[k];
    }
    int escape = m_curNodeIndex - first;
    if (escape * int(sizeof(btQuantizedBvhNode)) > MAX_SUBTREE_SIZE_IN_BYTES) updateSubtreeHeaders(left, right);
    node.m_escapeIndexOrTriangleIndex = -escape;
    return box;
}

}  // namespace

std::unique_ptr<btOptimizedBvh> BuildTriangleTree(const btIndexedMesh& mesh, const btVector3& low,
                                                  const btVector3& high) {
    if (mesh.m_indexType != PHY_INTEGER || mesh.m_vertexType != PHY_FLOAT || mesh.m_numTriangles <= 0 ||
        mesh.m_numTriangles >= (1 << (31 - MAX_NUM_PARTS_IN_BITS)))
        return nullptr;
    auto tree = std::make_unique<TriangleTree>();
    tree->Build(mesh, low, high);
    return tree;
}

}  // namespace zx::phys
