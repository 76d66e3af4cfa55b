// What the import views read other worlds with: the asset pack's materials and the catalogue of
// stored types. Tests point it at their own.
#pragma once

#include "files/WorldFileContext.h"

namespace zx::ImportReading {

/// The context reads are made with: the one set, else the app's own.
const WorldFileContext& Context();
/// Null goes back to the app's own.
void SetContext(const WorldFileContext* context);

}  // namespace zx::ImportReading
