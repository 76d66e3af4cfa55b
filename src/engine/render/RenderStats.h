// What the renderer did since the counters were last reset: the driver's `shot` reports them,
// and benchmarks read them.
#pragma once

#include <cstdint>

namespace zx::render {

struct RenderStats {
    int drawCalls = 0;
    int64_t triangles = 0;
    int shadowMapRenders = 0;   // how often a shadow map was redrawn
    int batchRebuilds = 0;      // static batches merged again because a member changed
    int64_t bytesUploaded = 0;  // vertex and index data sent to the GPU
};

/// The process-wide counters; only the main thread draws.
RenderStats& Stats();
inline void ResetStats() {
    Stats() = {};
}

}  // namespace zx::render
