#include "backend/transport/request_queue_system.h"

#include "backend/bridge/drennic_logger.h"
#include "backend/drennic.h"
#include "backend/transport/drennic_network.h"
#include "backend/utilities.h"

namespace DrennicSDK {
namespace {

/// The delay doubles with each attempt up to 32 s, and then starts over at 1 s.
bool IsRetryDue(const DrennicRequest& request) {
    const std::int64_t delay = 1000 << (static_cast<unsigned>(request.tryCount) % 6);
    return request.lastTryTS < Utilities::Timestamp() - delay;
}

void WriteSaved(RequestQueueSystem::State& state) {
    state.isSavedOnDisk = Utilities::SaveToFile(RequestQueueSystem::QUEUE_DATA_FILE, ToJson(*state.saved));
}

}  // namespace

void RequestQueueSystem::AddToQueue(DrennicRequest request) {
    DrennicLogger::Log(NameOf(request.requestType));
    Shared().requestQueue.push_back(std::move(request));
}

void RequestQueueSystem::ProcessQueues(bool force) {
    State& state = Shared();
    if (!Drennic::IsInit() || !DrennicNetwork::Shared().isOpenRequestSuccess) return;
    if (!force && !state.processQueues) return;

    while (!state.requestQueue.empty()) {
        DrennicRequest request = std::move(state.requestQueue.front());
        state.requestQueue.pop_front();
        Drennic::Instance()->SendProcessQueue(std::move(request));
        if (!force) break;
    }

    std::vector<DrennicRequest>& failed = state.failedRequestQueue;
    for (auto i = std::ssize(failed) - 1; i >= 0; --i) {
        if (!IsRetryDue(failed[i])) continue;
        state.requestQueue.push_back(std::move(failed[i]));
        failed.erase(failed.begin() + i);
    }
}

bool RequestQueueSystem::TryAddFailedRequest(DrennicRequest request) {
    State& state = Shared();
    if (state.saved) {
        // Written at once: the game may end before the focus returns.
        state.saved->queue.push_back(std::move(request));
        WriteSaved(state);
        return true;
    }
    if (std::ssize(state.failedRequestQueue) >= MAX_FAILED_COUNT) return false;
    state.failedRequestQueue.push_back(std::move(request));
    return true;
}

void RequestQueueSystem::SaveQueues() {
    State& state = Shared();
    if (!state.saved) state.saved = QueueData{std::exchange(state.failedRequestQueue, {})};
    std::ranges::move(state.requestQueue, std::back_inserter(state.saved->queue));
    state.requestQueue.clear();
    WriteSaved(state);
}

void RequestQueueSystem::RebuildQueue() {
    State& state = Shared();
    std::optional<QueueData> saved = std::exchange(state.saved, std::nullopt);
    // After a failed write the file is out of date, and memory has the only copy.
    const bool isFileCurrent = !saved || state.isSavedOnDisk;
    if (isFileCurrent && !Utilities::TryJsonConvertByFileName(QUEUE_DATA_FILE, saved.emplace())) return;

    state.failedRequestQueue = std::move(saved->queue);
    for (DrennicRequest& request : state.failedRequestQueue) {
        request.ReCreateUrl();
        request.tryCount = 0;
    }
}

}  // namespace DrennicSDK
