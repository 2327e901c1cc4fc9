#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "framework/prelude.h"

namespace DrennicSDK::DataModels {

/// The envelope in which a record waits: in the queue, in the queue file and in the native plug-in.
struct DrennicRequest {
    /// Stored as integers, so the order is fixed.
    enum class RequestType {
        USER,
        INIT,
        SESSION,
        OPEN,
        PROGRESSION,
        EVENT,
        MONITORING,
        REVENUE,
        TEST,
        TRANSACTION,
        MMP
    };

    std::string url;
    /// The record's JSON: the body of the request.
    std::string data;
    int tryCount = 0;
    std::int64_t lastTryTS = 0;
    std::string userId;
    RequestType requestType = RequestType::USER;

    DrennicRequest() = default;
    /// Later changes to the record are not sent.
    template <class Record>
    DrennicRequest(RequestType type, const Record& record)
        : url(GetRequestUrl(type)), data(ToJson(record)), userId(record.user_id), requestType(type) {}

    /// Empty for a kind that is never sent.
    static std::string GetRequestUrl(RequestType type);
    /// Letter case does not matter; a name that is no kind of request gives `OPEN`.
    static RequestType GetTypeWithName(std::string_view name);
    /// The kind whose address this is; `TEST` when there is none.
    static RequestType GetTypeWithUrl(std::string_view url);

    void ReCreateUrl() { url = GetRequestUrl(requestType); }
    void ListFields(Fields& fields);
};

constexpr auto EnumNames(DrennicRequest::RequestType) {
    return std::array{"USER",       "INIT",    "SESSION", "OPEN",        "PROGRESSION", "EVENT",
                      "MONITORING", "REVENUE", "TEST",    "TRANSACTION", "MMP"};
}

/// The content of the queue file.
struct QueueData {
    std::vector<DrennicRequest> queue;

    void ListFields(Fields& fields) { fields.Optional("queue", queue); }
};

}  // namespace DrennicSDK::DataModels
