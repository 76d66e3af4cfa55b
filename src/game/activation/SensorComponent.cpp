/*
 * Stages activator changes in two sets and folds them into the committed set at each commit;
 * opposite changes staged in between cancel out.
 */
#include "game/activation/SensorComponent.h"

namespace zx {

void SensorComponentBase::AddActivator(const Activator& a) {
    pending_ = true;
    bool committed = activators_.Contains(a);
    // Adding back a committed activator whose removal is staged just withdraws the removal, so
    // readers see no change.
    bool wasRemoving = removedActivatorsNext_.Erase(a);
    if (!committed && !wasRemoving) newActivatorsNext_.Insert(a);
}

void SensorComponentBase::RemoveActivator(const Activator& a) {
    pending_ = true;
    bool committed = activators_.Contains(a);
    bool wasAdding = newActivatorsNext_.Erase(a);
    if (committed && !wasAdding) removedActivatorsNext_.Insert(a);
}

void SensorComponentBase::ClearActivators() {
    pending_ = true;
    for (const Activator& a : activators_) removedActivatorsNext_.Insert(a);
    for (const Activator& a : newActivatorsNext_) removedActivatorsNext_.Erase(a);
    newActivatorsNext_.Clear();
}

void SensorComponentBase::NewFrame() {
    if (!pending_) return;
    for (const Activator& a : newActivatorsNext_) activators_.Insert(a);
    for (const Activator& a : removedActivatorsNext_) activators_.Erase(a);
    newActivators_.Swap(newActivatorsNext_);
    newActivatorsNext_.Clear();
    removedActivators_.Swap(removedActivatorsNext_);
    removedActivatorsNext_.Clear();
    on_ = !activators_.Empty();
    changed_ = !newActivators_.Empty() || !removedActivators_.Empty();
    // Stays set after a commit with changes, so that the next commit runs and empties the new and
    // removed sets.
    pending_ = changed_;
}

}  // namespace zx
