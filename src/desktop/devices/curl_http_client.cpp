#include "desktop/devices/curl_http_client.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include <curl/curl.h>
#include <fmt/core.h>

namespace desktop {
namespace {

using engine::HttpResult;

/// Counted here, because the time-out of the library does not run while a request waits for a connection.
constexpr std::chrono::seconds kTimeout{5};
constexpr size_t kMaxResponseBytes = 4 << 20;
/// A flushed queue starts all its posts at once, and every further connection costs the frame a handshake.
constexpr long kMaxConnections = 4;

}  // namespace

/// The library's state, and the connections that requests share.
class CurlHttpClient::Session {
public:
    Session() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, kMaxConnections);
    }
    Session(const Session&) = delete;
    ~Session() {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* multi;
};

/// One request, from its start until its completion is called.
class CurlHttpClient::Transfer {
public:
    Transfer(Session& session, const engine::HttpRequest& request, const std::string& extraCaFile,
             Completion done)
        : _multi(session.multi), _done(std::move(done)) {
        for (const auto& [name, value] : request.headers)
            _headers = curl_slist_append(_headers, fmt::format("{}: {}", name, value).c_str());

        curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(_easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
        curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, &_body);
        // Otherwise giving up on a stalled name lookup would wait for the lookup.
        curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
        // The system's certificates are found one by one in its CA folder; parsing its bundle takes frames.
        curl_easy_setopt(_easy, CURLOPT_CAINFO, extraCaFile.empty() ? nullptr : extraCaFile.c_str());

        if (curl_multi_add_handle(_multi, _easy) != CURLM_OK) End(CURLE_FAILED_INIT);
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    static Transfer& Of(CURL* easy) {
        void* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        return *static_cast<Transfer*>(transfer);
    }

    bool HasEnded() const { return _outcome.has_value(); }
    void End(CURLcode outcome) { _outcome = _outcome.value_or(outcome); }
    bool IsOverdue() const { return std::chrono::steady_clock::now() > _deadline; }

    void Complete() {
        if (_outcome != CURLE_OK)
            return _done({_outcome == CURLE_WRITE_ERROR ? HttpResult::DataProcessingError
                                                        : HttpResult::ConnectionError});
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _done({status / 100 == 2 ? HttpResult::Success : HttpResult::ProtocolError, static_cast<int>(status),
               std::move(_body)});
    }

private:
    static size_t Receive(char* bytes, size_t, size_t count, void* destination) {
        auto& body = *static_cast<std::string*>(destination);
        if (body.size() + count > kMaxResponseBytes) return CURL_WRITEFUNC_ERROR;
        body.append(bytes, count);
        return count;
    }

    CURLM* _multi;
    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
    const std::chrono::steady_clock::time_point _deadline = std::chrono::steady_clock::now() + kTimeout;
    Completion _done;
    std::string _body;
    std::optional<CURLcode> _outcome;
};

CurlHttpClient::CurlHttpClient(std::string extraCaFile) : _extraCaFile(std::move(extraCaFile)) {}

CurlHttpClient::~CurlHttpClient() = default;

void CurlHttpClient::Post(engine::HttpRequest request, Completion done) {
    if (!_session) _session = std::make_unique<Session>();
    _transfers.emplace_back(*_session, request, _extraCaFile, std::move(done));
}

void CurlHttpClient::Poll() {
    if (_transfers.empty()) return;
    int count = 0;
    curl_multi_perform(_session->multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_session->multi, &count))
        if (message->msg == CURLMSG_DONE) Transfer::Of(message->easy_handle).End(message->data.result);
    for (Transfer& transfer : _transfers)
        if (transfer.IsOverdue()) transfer.End(CURLE_OPERATION_TIMEDOUT);
    CompleteEnded();
}

void CurlHttpClient::Finish(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (Poll(); !_transfers.empty() && std::chrono::steady_clock::now() < deadline; Poll())
        curl_multi_poll(_session->multi, nullptr, 0, 10, nullptr);
    for (Transfer& transfer : _transfers) transfer.End(CURLE_OPERATION_TIMEDOUT);
    CompleteEnded();
}

void CurlHttpClient::CompleteEnded() {
    // Each leaves the list before its completion runs, which may post again or throw.
    while (true) {
        const auto ended = std::ranges::find_if(_transfers, &Transfer::HasEnded);
        if (ended == _transfers.end()) return;
        std::list<Transfer> taken;
        taken.splice(taken.end(), _transfers, ended);
        taken.front().Complete();
    }
}

}  // namespace desktop
