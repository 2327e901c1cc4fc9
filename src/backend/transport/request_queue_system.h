#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "backend/records/drennic_request.h"

namespace DrennicSDK {

/// Where records wait until they have reached the backend. They leave one per frame, come back after a
/// growing delay when a post fails, and spend the time without focus in a file.
class RequestQueueSystem {
public:
    static constexpr std::string_view QUEUE_DATA_FILE = "DRENNIC_REQUEST_QUEUE";
    static constexpr int MAX_FAILED_COUNT = 100;

    struct State {
        std::deque<DataModels::DrennicRequest> requestQueue;
        /// Those that wait for a retry.
        std::vector<DataModels::DrennicRequest> failedRequestQueue;
        bool processQueues = true;
        /// From `SaveQueues` to `RebuildQueue`: what the file should hold, and whether it does.
        std::optional<DataModels::QueueData> saved;
        bool isSavedOnDisk = false;
    };
    static State& Shared() { return SystemOf<State>(); }

    static void AddToQueue(DataModels::DrennicRequest request);
    /// Sends one record, or with `force` all, and queues the retries that are due.
    static void ProcessQueues(bool force);
    static void ForceProcessQueue() { ProcessQueues(true); }
    /// False when too many wait for a retry already, and the record is dropped.
    static bool TryAddFailedRequest(DataModels::DrennicRequest request);

    /// Moves all that is unsent to the file. Until `RebuildQueue`, failed posts join it there.
    static void SaveQueues();
    /// Takes the file's records as retries.
    static void RebuildQueue();
};

}  // namespace DrennicSDK
