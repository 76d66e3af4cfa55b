#include "game/behaviors/ScoreCounter.h"

#include <limits>

#include "engine/scene/Scene.h"

namespace zx {

void ScoreCounter::Add(int32_t amount) {
    int64_t sum = int64_t(score) + amount;
    sum = std::min<int64_t>(sum, std::numeric_limits<int32_t>::max());
    sum = std::max<int64_t>(sum, std::numeric_limits<int32_t>::min());
    score = int32_t(sum);
}

ScoreCounter* ScoreCounter::Find(const Scene& scene) {
    return scene.FindComponent<ScoreCounter>();
}

}  // namespace zx
