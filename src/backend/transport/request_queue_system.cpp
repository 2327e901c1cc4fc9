#include "backend/transport/request_queue_system.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <fmt/core.h>

#include "backend/bridge/drennic_logger.h"
#include "backend/drennic.h"
#include "backend/transport/drennic_network.h"
#include "backend/utilities.h"
#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/regular_file.h"

namespace DrennicSDK {
namespace {

using State = RequestQueueSystem::State;

/// About what the newest records fill; a file that holds no more is read at once.
constexpr std::uintmax_t kReadAtOnceBytes = 1 << 20;
/// What the records and the commas between them may fill of the file.
constexpr std::size_t kRoomForRecords =
    RequestQueueSystem::MAX_SAVED_BYTES - std::string_view(R"({"queue":[]})").size();
/// Brackets nested deeper show a damaged file.
constexpr std::size_t kMaxDepth = 100;

/// The delay doubles with each attempt up to 32 s, and then starts over at 1 s.
bool IsRetryDue(const DrennicRequest& request) {
    const std::int64_t delay = 1000 << (static_cast<unsigned>(request.tryCount) % 6);
    return request.lastTryTS < Utilities::Timestamp() - delay;
}

/// A record without a user could never be sent.
void KeepTheNewestSendable(std::vector<DrennicRequest>& queue) {
    std::erase_if(queue, [](const DrennicRequest& request) { return request.userId.empty(); });
    if (std::ssize(queue) > RequestQueueSystem::MAX_SAVED_COUNT)
        queue.erase(queue.begin(), queue.end() - RequestQueueSystem::MAX_SAVED_COUNT);
}

/// Writes the newest of `records` that fit in the file. Runs beside the game: it touches nothing that the
/// game shares.
FileWrite WriteNewest(DataFolder& folder, std::vector<DrennicRequest> records) {
    std::size_t size = 0;
    auto first = records.end();
    for (; first != records.begin(); --first) {
        const std::size_t more = ToJson(*std::prev(first)).size() + (first == records.end() ? 0 : 1);
        if (size + more > kRoomForRecords) break;
        size += more;
    }
    records.erase(records.begin(), first);
    FileWrite write{.records = records.size()};
    try {
        folder.Write(RequestQueueSystem::QUEUE_DATA_FILE, ToJson(QueueData{std::move(records)}));
    } catch (const std::runtime_error& error) {
        write.failure = error.what();
    }
    return write;
}

/// Tells the game's log, and the SDK's, why a write failed; the game's hears each cause once, until a write
/// works. The records of the last write before the game ends have nowhere else to go.
void TakeWrite(State& state, bool isLast) {
    const FileWrite write = state.writing.get();
    if (write.failure.empty()) {
        state.toldFailure.clear();
        return;
    }
    DrennicLogger::LogWarning(write.failure);
    if (isLast && write.records > 0)
        Log::Warning(
            fmt::format("{} unsent records for the backend are lost: {}", write.records, write.failure));
    else if (std::exchange(state.toldFailure, write.failure) != write.failure)
        Log::Warning(
            fmt::format("The unsent records for the backend are kept in memory alone: {}", write.failure));
}

/// Starts writing the newest version once the file is free, or with `isWaiting` waits until it is.
void WriteWhenFree(State& state, bool isWaiting) {
    if (state.writing.valid()) {
        if (!isWaiting && state.writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        TakeWrite(state, isWaiting && !state.unwritten);
    }
    if (state.unwritten)
        state.writing = std::async(std::launch::async, WriteNewest, std::ref(Service<DataFolder>()),
                                   std::move(*std::exchange(state.unwritten, std::nullopt)));
}

void WriteSaved(State& state) {
    KeepTheNewestSendable(state.saved->queue);
    state.unwritten = state.saved->queue;
    WriteWhenFree(state, false);
}

/// The text of a `QueueData` with the newest records of the file at `path`, which may be far too long to
/// hold: while it is read, only the places where its records start are kept. None when the file cannot be
/// read, or its brackets and quotes do not pair up.
std::optional<std::string> ReadNewest(const std::string& path) {
    const File file = OpenRegularFile(path);
    if (!file) return std::nullopt;
    std::deque<std::streamoff> starts;
    std::streamoff blockStart = 0;
    std::streamoff end = 0;
    std::vector<char> open;
    // The last text in the outer object, which names the value that follows it.
    std::string member;
    bool inString = false;
    bool isEscaped = false;
    bool isInQueue = false;
    bool awaitsRecord = false;
    bool isClosed = false;
    std::array<char, 65536> block;
    for (std::size_t count; (count = std::fread(block.data(), 1, block.size(), file.get())) > 0;
         blockStart += static_cast<std::streamoff>(count)) {
        const char* const blockEnd = block.data() + count;
        for (const char* next = block.data(); next < blockEnd; ++next) {
            if (inString && !isEscaped && open.size() != 1)
                next = std::find_if(next, blockEnd, [](char c) { return c == '"' || c == '\\'; });
            if (next == blockEnd) break;
            const char c = *next;
            const std::streamoff offset = blockStart + (next - block.data());
            if (inString) {
                if (isEscaped)
                    isEscaped = false;
                else if (c == '\\')
                    isEscaped = true;
                else if (c == '"')
                    inString = false;
                else if (member.size() < 8)
                    member += c;
                continue;
            }
            if (std::isspace(static_cast<unsigned char>(c))) continue;
            if (isClosed || (open.empty() && c != '{')) return std::nullopt;
            if (awaitsRecord && c != ']') {
                starts.push_back(offset);
                if (std::ssize(starts) > RequestQueueSystem::MAX_SAVED_COUNT) starts.pop_front();
            }
            awaitsRecord = false;
            switch (c) {
                case '"':
                    inString = true;
                    if (open.size() == 1) member.clear();
                    break;
                case '{':
                case '[':
                    open.push_back(c);
                    if (open.size() > kMaxDepth) return std::nullopt;
                    isInQueue = isInQueue || (c == '[' && open.size() == 2 && member == "queue");
                    awaitsRecord = isInQueue && open.size() == 2;
                    break;
                case '}':
                case ']':
                    if (open.empty() || open.back() != (c == '}' ? '{' : '[')) return std::nullopt;
                    if (isInQueue && open.size() == 2) {
                        isInQueue = false;
                        end = offset;
                    }
                    open.pop_back();
                    isClosed = open.empty();
                    break;
                case ',': awaitsRecord = isInQueue && open.size() == 2; break;
                default: break;
            }
        }
    }
    if (std::ferror(file.get()) || !isClosed) return std::nullopt;
    // More than the file may hold was left by an older version: the oldest go.
    while (!starts.empty() && end - starts.front() > static_cast<std::streamoff>(kRoomForRecords))
        starts.pop_front();

    std::string records;
    if (!starts.empty()) {
        records.resize(static_cast<std::size_t>(end - starts.front()));
        if (fseeko(file.get(), starts.front(), SEEK_SET) != 0 ||
            std::fread(records.data(), 1, records.size(), file.get()) != records.size())
            return std::nullopt;
    }
    return R"({"queue":[)" + records + "]}";
}

/// The file's records are older than any retry since: they go first.
void TakeAsRetries(State& state, std::vector<DrennicRequest> records) {
    for (DrennicRequest& request : records) {
        request.ReCreateUrl();
        request.tryCount = 0;
    }
    std::vector<DrennicRequest>& failed = state.failedRequestQueue;
    failed.insert(failed.begin(), std::make_move_iterator(records.begin()),
                  std::make_move_iterator(records.end()));
}

/// Reads the file beside the game, too: it touches nothing that the game shares.
FileRecords ReadRecords(const std::string& path) {
    FileRecords records{QueueData{}, "cannot read " + std::string(RequestQueueSystem::QUEUE_DATA_FILE)};
    std::optional<std::string> text;
    try {
        text = ReadNewest(path);
    } catch (const UnusableFile& error) {
        records.problem += " (" + error.cause + ")";
    }
    if (!text || !TryFromJson(*text, *records.read, &records.problem)) records.read.reset();
    return records;
}

void TakeFile(State& state, FileRecords records) {
    if (records.read)
        TakeAsRetries(state, std::move(records.read->queue));
    else
        Utilities::ReportJsonConvertError(records.problem);
}

void TakeFileIfRead(State& state, bool isWaiting) {
    if (!state.reading.valid()) return;
    if (isWaiting || state.reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        TakeFile(state, state.reading.get());
}

}  // namespace

void RequestQueueSystem::AddToQueue(DrennicRequest request) {
    DrennicLogger::Log(NameOf(request.requestType));
    Shared().requestQueue.push_back(std::move(request));
}

void RequestQueueSystem::ProcessQueues(bool force) {
    State& state = Shared();
    TakeFileIfRead(state, false);
    WriteWhenFree(state, false);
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
        // Written at once, though beside the game: it may end before the focus returns.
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
    TakeFileIfRead(state, true);
    if (!state.saved) state.saved = QueueData{std::exchange(state.failedRequestQueue, {})};
    std::ranges::move(state.requestQueue, std::back_inserter(state.saved->queue));
    state.requestQueue.clear();
    WriteSaved(state);
}

void RequestQueueSystem::FinishWriting() {
    State& state = Shared();
    WriteWhenFree(state, true);
    if (state.writing.valid()) TakeWrite(state, true);
}

void RequestQueueSystem::RebuildQueue() {
    State& state = Shared();
    // What was saved is in memory still, whether the file has been written yet or not, or cannot be.
    if (std::optional<QueueData> saved = std::exchange(state.saved, std::nullopt)) {
        TakeAsRetries(state, std::move(saved->queue));
        return;
    }
    if (state.isFileTaken || !Utilities::IsFileExists(QUEUE_DATA_FILE)) return;
    state.isFileTaken = true;

    std::string path = Service<DataFolder>().PathOf(QUEUE_DATA_FILE);
    std::error_code error;
    if (const std::uintmax_t size = std::filesystem::file_size(path, error);
        !error && size <= kReadAtOnceBytes)
        TakeFile(state, ReadRecords(path));
    else
        state.reading = std::async(std::launch::async, ReadRecords, std::move(path));
}

}  // namespace DrennicSDK
