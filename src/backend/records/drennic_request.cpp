/*
 * Translates between kinds of request, their names and their addresses, by way of one table of
 * endpoints. Addresses are put together from the current host on each call, so a stored one can
 * differ from what GetRequestUrl gives now; ReCreateUrl brings it up to date.
 */
#include "backend/records/drennic_request.h"

#include <algorithm>

#include <fmt/core.h>

#include "backend/drennic_base.h"
#include "backend/text_conversion.h"
#include "backend/transport/drennic_network.h"
#include "backend/utilities.h"

namespace DrennicSDK::DataModels {
namespace {

using enum DrennicRequest::RequestType;

struct Endpoint {
    DrennicRequest::RequestType type;
    std::string_view path;
};

// TEST has no row, which is why it has no address. A new kind needs a row here before it can be
// sent or found by name.
constexpr Endpoint kEndpoints[] = {
    {USER, DrennicNetwork::USER_EP},
    {INIT, DrennicNetwork::INIT_EP},
    {SESSION, DrennicNetwork::SESSION_EP},
    {OPEN, DrennicNetwork::OPEN_EP},
    {PROGRESSION, DrennicNetwork::PROGRESSION_EP},
    {EVENT, DrennicNetwork::EVENT_EP},
    {MONITORING, DrennicNetwork::MONITORING_EP},
    {REVENUE, DrennicNetwork::REVENUE_EP},
    {TRANSACTION, DrennicNetwork::TRANSACTION_EP},
    {MMP, DrennicNetwork::MMP_EP},
};

}  // namespace

std::string DrennicRequest::GetRequestUrl(RequestType type) {
    const auto endpoint = std::ranges::find(kEndpoints, type, &Endpoint::type);
    if (endpoint == std::end(kEndpoints)) return {};
    // BASE_URL is a format that takes the host; the endpoint's path goes after it.
    return fmt::format(DrennicNetwork::BASE_URL, DrennicBase::Host()).append(endpoint->path);
}

// Only kinds in the table can be found, so "Event" gives EVENT, but "test" gives OPEN like any
// unknown name.
DrennicRequest::RequestType DrennicRequest::GetTypeWithName(std::string_view name) {
    for (const Endpoint& endpoint : kEndpoints)
        if (Utilities::ToLowerString(endpoint.type) == ToLowerCase(name)) return endpoint.type;
    return OPEN;
}

// Compares whole addresses, host included, so one that was made for another host gives TEST.
DrennicRequest::RequestType DrennicRequest::GetTypeWithUrl(std::string_view url) {
    for (const Endpoint& endpoint : kEndpoints)
        if (GetRequestUrl(endpoint.type) == url) return endpoint.type;
    return TEST;
}

void DrennicRequest::ListFields(Fields& fields) {
    fields("url", url);
    fields("data", data);
    fields("tryCount", tryCount);
    fields("lastTryTS", lastTryTS);
    fields("userId", userId);
    fields("requestType", requestType);
}

}  // namespace DrennicSDK::DataModels
