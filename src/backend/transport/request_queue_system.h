#pragma once

#include <deque>
#include <future>
#include <optional>
#include <vector>

#include "backend/records/drennic_request.h"

namespace DrennicSDK {

/// How one version of the queue file fared: how many records it held, and why it could not be written.
struct FileWrite {
    std::size_t records = 0;
    std::string failure;
};

/// The newest records of the queue file, or why they could not be read.
struct FileRecords {
    std::optional<DataModels::QueueData> read;
    std::string problem;
};

/// Where records wait until they have reached the backend. They leave one per frame, come back after a
/// growing delay when a post fails, and spend the time without focus in a file. The file keeps the newest
/// records that can still be sent, as many as fit in `MAX_SAVED_BYTES`, and is written beside the game.
class RequestQueueSystem {
public:
    static constexpr std::string_view QUEUE_DATA_FILE = "DRENNIC_REQUEST_QUEUE";
    static constexpr int MAX_FAILED_COUNT = 100;
    static constexpr int MAX_SAVED_COUNT = 1000;
    static constexpr std::size_t MAX_SAVED_BYTES = 4 << 20;

    struct State {
        std::deque<DataModels::DrennicRequest> requestQueue;
        /// Those that wait for a retry.
        std::vector<DataModels::DrennicRequest> failedRequestQueue;
        bool processQueues = true;
        /// From `SaveQueues` to `RebuildQueue`: what the file should hold.
        std::optional<DataModels::QueueData> saved;
        /// The file is written beside the game, one version at a time; the newest that waits for its turn.
        std::future<FileWrite> writing;
        std::optional<std::vector<DataModels::DrennicRequest>> unwritten;
        /// Why the file could not be written, as the game's log last heard it.
        std::string toldFailure;
        /// Whether this run has taken the file's records yet.
        bool isFileTaken = false;
        /// A long file is read beside the game.
        std::future<FileRecords> reading;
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
    /// Waits until the file holds what was saved last: the game is about to end.
    static void FinishWriting();
    /// Takes the file's records as retries, the newest `MAX_SAVED_COUNT` of them that fit in
    /// `MAX_SAVED_BYTES`. A file larger than those fill, as an older version could leave, is read beside the
    /// game; its records join the retries later.
    static void RebuildQueue();
};

}  // namespace DrennicSDK
