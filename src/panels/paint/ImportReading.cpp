/*
 * Hands out the reading context a caller has set, which is only borrowed and must outlive its use,
 * or else a default built on first need and kept afterwards.
 */
#include "panels/paint/ImportReading.h"

#include "files/WorldAssetsOfPack.h"

namespace zx::ImportReading {

namespace {

const WorldFileContext*& Chosen() {
    static const WorldFileContext* chosen = nullptr;
    return chosen;
}

}  // namespace

const WorldFileContext& Context() {
    if (const WorldFileContext* chosen = Chosen()) return *chosen;
    static const WorldTypes types = WorldTypes::FromCatalogue();
    static const WorldFileContext context{WorldAssetsOfPack::Current(), types, {}};
    return context;
}

void SetContext(const WorldFileContext* context) {
    Chosen() = context;
}

}  // namespace zx::ImportReading
