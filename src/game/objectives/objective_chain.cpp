/*
 * Moves through a chain of objectives, storing the position counted from 1 and a separate flag for
 * completion.
 */
#include "game/objectives/objective_chain.h"

#include "engine/storage/preferences.h"

namespace ObjectiveSystem {

int ObjectiveChain::CurrentObjective() const {
    // A missing entry reads as 1, and a stored 9 in a chain of 5 reads as 5. The inner max keeps
    // the range valid for an empty chain.
    return std::clamp(Service<Preferences>().GetInt(_indexKey, 1), 1, std::max(Length(), 1));
}

bool ObjectiveChain::AllObjectivesDone() const {
    return Service<Preferences>().GetInt(_doneKey) != 0;
}

void ObjectiveChain::Resume() {
    if (AllObjectivesDone() || Length() == 0) return;
    // If index 3 is stored and only 0 and 1 save progress, the chain resumes at 1.
    for (int index = ObjectiveIndex(); index >= 0; --index)
        if (LinkAt(index).SaveProgress) return StartAt(index);
}

void ObjectiveChain::Advance() {
    const int next = ObjectiveIndex() + 1;
    if (next < Length()) return StartAt(next);

    _running = nullptr;
    Service<Preferences>().SetInt(_indexKey, next + 1);
    Service<Preferences>().SetInt(_doneKey, 1);
    OnChainFinished();
}

void ObjectiveChain::StartAt(int index) {
    // Position and running link are set before the start, because an objective may end at once and
    // advance the chain from inside that call.
    Service<Preferences>().SetInt(_indexKey, index + 1);
    _running = &LinkAt(index);
    _running->StartObjective();
}

}  // namespace ObjectiveSystem
