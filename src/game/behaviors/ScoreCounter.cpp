#include "game/behaviors/ScoreCounter.h"

#include <limits>

#include "base/Handle.h"
#include "engine/scene/Scene.h"

namespace zx {

void ScoreCounter::Add(int32_t amount) {
    int64_t sum = int64_t(score) + amount;
    sum = std::min<int64_t>(sum, std::numeric_limits<int32_t>::max());
    sum = std::max<int64_t>(sum, std::numeric_limits<int32_t>::min());
    score = int32_t(sum);
}

// The last counter made; sensors ask for it every frame, so it is not searched for.
static Handle<ScoreCounter>& Latest() {
    static Handle<ScoreCounter> latest;
    return latest;
}

void ScoreCounter::Awake() {
    Latest() = Handle<ScoreCounter>(this);
}

ScoreCounter* ScoreCounter::Find(const Scene& scene) {
    ScoreCounter* c = Latest().Get();
    if (c && !c->Destroyed() && &c->GetScene() == &scene) return c;
    c = scene.FindComponent<ScoreCounter>();
    Latest() = Handle<ScoreCounter>(c);
    return c;
}

}  // namespace zx
