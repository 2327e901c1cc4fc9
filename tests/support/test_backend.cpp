/*
 * Runs an HTTPS server on threads of its own, which checks the headers and signature of a request,
 * records it and sends the reply set for its path. The test's thread and the handlers share the
 * replies and the recorded requests under one mutex. A reply may carry a fault that stalls the
 * answer, cuts it short or never ends it. Stopping raises a flag that frees stalled handlers
 * before the listening thread is joined.
 */
#include "support/test_backend.h"

#include <atomic>
#include <csignal>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <openssl/hmac.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "support/temp_folder.h"

namespace support {
namespace {

using namespace std::chrono_literals;

// The deleter is a plain function, since OpenSSL frees each type with its own.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Subject and issuer are the same and the key signs its own certificate, so a client can verify it
// with this one certificate as its CA.
Owned<X509> SelfSignedCertificate(EVP_PKEY* key, const std::string& address) {
    Owned<X509> certificate(X509_new(), X509_free);
    X509* x = certificate.get();
    X509_set_version(x, X509_VERSION_3);
    // Valid from an hour ago to a day from now, so a clock that lags a little does no harm.
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 24 * 3600);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Test backend"), -1, -1, 0);
    X509_set_issuer_name(x, X509_get_subject_name(x));
    X509_set_pubkey(x, key);
    // Clients that verify the host look for its IP address here; another `certifiedAddress` makes
    // that check fail.
    const Owned<X509_EXTENSION> name(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str()),
        X509_EXTENSION_free);
    X509_add_ext(x, name.get(), -1);
    // Signing comes last, since the signature covers the fields set above.
    X509_sign(x, key, EVP_sha256());
    return certificate;
}

// The signature is the HMAC-SHA256 of the raw body under the secret, written as 64 lower-case hex
// digits. Upper-case digits do not match.
bool IsAuthentic(const httplib::Request& request) {
    const std::string_view secret = TestBackend::kSecret;
    std::array<unsigned char, 32> digest;
    HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
         reinterpret_cast<const unsigned char*>(request.body.data()), request.body.size(), digest.data(),
         nullptr);
    return request.get_header_value("Content-Type") == "application/json" &&
           request.get_header_value("x-app-id") == TestBackend::kAppId &&
           request.get_header_value("x-authorization") == fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace

class TestBackend::Server {
public:
    explicit Server(const std::string& certifiedAddress)
        : _certificate(SelfSignedCertificate(_key.get(), certifiedAddress)),
          _https(_certificate.get(), _key.get()) {
        const Owned<BIO> file(BIO_new_file(CaFile().c_str(), "w"), BIO_free_all);
        PEM_write_bio_X509(file.get(), _certificate.get());

        // Clients hang up on purpose here.
        std::signal(SIGPIPE, SIG_IGN);
        // Stopping waits for idle connections, so none is kept.
        _https.set_keep_alive_max_count(1);
        _https.set_tcp_nodelay(true);
        _https.Post(".*", [this](const auto& request, auto& response) { Handle(request, response); });
        // The port is bound before the thread starts, so it is known and fixed once the
        // constructor returns.
        port = _https.bind_to_any_port("127.0.0.1");
        if (port < 0) throw std::runtime_error("the test backend cannot listen on loopback");
        // The loop below holds the constructor until the server runs, so that a Stop() right
        // afterwards cannot come before the listening has begun.
        _thread = std::thread([this] { _https.listen_after_bind(); });
        while (!_https.is_running()) std::this_thread::yield();
    }
    ~Server() { Stop(); }

    std::string CaFile() const { return _folder.PathOf("ca.pem"); }

    void Stop() {
        // The destructor may follow an explicit Stop(), and a thread can be joined only once, so
        // the exchange lets just the first call through.
        if (_stopping.exchange(true)) return;
        _https.stop();
        _thread.join();
    }

    int port = 0;
    std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;

private:
    // Runs on the server's threads. It returns a copy, so a later Answer() cannot change a reply
    // that is being sent. An authentic request for a path without a reply gets the default one,
    // 200 with "{}".
    Reply Receive(const httplib::Request& request) {
        const std::scoped_lock lock(mutex);
        requests.push_back({request.path, request.body, IsAuthentic(request)});
        return requests.back().isAuthentic ? replies[request.path] : Reply{401};
    }

    void Handle(const httplib::Request& request, httplib::Response& response) {
        const Reply reply = Receive(request);
        response.status = reply.status;
        if (reply.status / 100 == 3) response.set_header("Location", "/redirected");
        switch (reply.fault) {
            case Fault::None: response.set_content(reply.body, "application/json"); break;
            // Holds the request unanswered until Stop() raises the flag.
            case Fault::Stall:
                while (!_stopping) std::this_thread::sleep_for(5ms);
                break;
            case Fault::CutOff:
                // Promises 100 bytes more than there are: a body of "{}" is announced as 102 bytes
                // and breaks off after 2. The provider runs after Handle() has returned, so it
                // keeps its own copy of the reply.
                response.set_content_provider(reply.body.size() + 100, "application/json",
                                              [reply](size_t, size_t, httplib::DataSink& sink) {
                                                  sink.write(reply.body.data(), reply.body.size());
                                                  return false;
                                              });
                break;
            case Fault::Endless:
                // Sends blocks of 64 KiB for as long as writing to the client succeeds.
                response.set_chunked_content_provider("application/json",
                                                      [](size_t, httplib::DataSink& sink) {
                                                          const std::string blanks(65536, ' ');
                                                          return sink.write(blanks.data(), blanks.size());
                                                      });
                break;
        }
    }

    TempFolder _folder;
    // Members are built in the order of their declaration, so the key must stand before the
    // certificate that it signs, and both before the server that takes them.
    Owned<EVP_PKEY> _key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free};
    Owned<X509> _certificate;
    httplib::SSLServer _https;
    std::atomic<bool> _stopping = false;
    std::thread _thread;
};

TestBackend::TestBackend(const std::string& certifiedAddress)
    : _server(std::make_unique<Server>(certifiedAddress)) {
    const nlohmann::json user = {{"user_id", kUserId}, {"country_code", "NL"}, {"is_first_open", true}};
    Answer("/new/v2/user", {200, user.dump()});
    ServeConfigs({});
}

TestBackend::~TestBackend() = default;

std::string TestBackend::Host() const {
    return fmt::format("127.0.0.1:{}", _server->port);
}

std::string TestBackend::CaFile() const {
    return _server->CaFile();
}

void TestBackend::Answer(const std::string& path, Reply reply) {
    const std::scoped_lock lock(_server->mutex);
    _server->replies[path] = std::move(reply);
}

// Replaces the whole INIT reply, so keys from an earlier call are gone. The pair "speed" and "2"
// becomes {"key": "speed", "value": "2"} in the list.
void TestBackend::ServeConfigs(const std::map<std::string, std::string>& configs) {
    nlohmann::json response = {
        {"configs", nlohmann::json::array()}, {"user_tag", "testers"}, {"ab_test_id", "ab-1"}};
    for (const auto& [key, value] : configs) response["configs"].push_back({{"key", key}, {"value", value}});
    Answer("/new/v2/open/init", {200, response.dump()});
}

void TestBackend::Stop() {
    _server->Stop();
}

std::vector<TestBackend::Request> TestBackend::Requests(std::string_view path) const {
    const std::scoped_lock lock(_server->mutex);
    // A copy taken under the lock, which later arrivals do not change.
    std::vector<Request> requests = _server->requests;
    std::erase_if(requests, [path](const Request& request) { return !path.empty() && request.path != path; });
    return requests;
}

}  // namespace support
