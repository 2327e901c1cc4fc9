#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string url;
    /// Names and values, sent in this order.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

enum class HttpResult {
    Success,              ///< A whole response with a status of 2xx.
    ConnectionError,      ///< No whole response: unreachable, untrusted, silent or cut off.
    ProtocolError,        ///< A response with any other status.
    DataProcessingError,  ///< A response too large to keep.
};

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    int status = 0;
    std::string body;
};

/// Posts requests without ever blocking a frame.
class HttpClient {
public:
    using Completion = std::function<void(HttpResponse)>;

    virtual ~HttpClient() = default;

    /// Starts the request. `done` is called exactly once, from a later Poll and never from this call.
    virtual void Post(HttpRequest request, Completion done) = 0;
    /// Moves the transfers on and completes those that have ended; the world calls it every frame.
    virtual void Poll() = 0;
    /// For the end of the program: waits up to `seconds` for the posts in flight and fails the rest, so that
    /// their senders can keep what did not arrive.
    virtual void Finish(double seconds) = 0;
};

}  // namespace engine
