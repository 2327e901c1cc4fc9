#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// The maker's backend in small: a real HTTPS server on loopback, with a certificate made for the run. It
/// answers 401 to a request whose application id or signature is wrong, and notes all that it receives.
class TestBackend {
public:
    static constexpr const char* kAppId = "test-app";
    static constexpr const char* kSecret = "test-secret";
    static constexpr const char* kUserId = "user-7";

    struct Request {
        /// Such as "/new/v2/user".
        std::string path;
        std::string body;
        /// It came as "application/json", with the application id and the body's signature.
        bool isAuthentic = false;
    };

    enum class Fault { None, Stall, CutOff, Endless };
    struct Reply {
        int status = 200;
        std::string body = "{}";
        Fault fault = Fault::None;
    };

    /// The certificate is made out to `certifiedAddress`; the server always listens on 127.0.0.1.
    explicit TestBackend(const std::string& certifiedAddress = "127.0.0.1");
    ~TestBackend();

    /// "127.0.0.1:PORT"
    std::string Host() const;
    std::string CaFile() const;

    /// From now on `path` is answered so. At first all is accepted, without a consent text or configuration.
    void Answer(const std::string& path, Reply reply);
    /// Makes the INIT response carry these keys and values.
    void ServeConfigs(const std::map<std::string, std::string>& configs);
    /// Connections are refused from now on.
    void Stop();

    /// In the order of arrival: all, or those for one path.
    std::vector<Request> Requests(std::string_view path = {}) const;

private:
    class Server;

    std::unique_ptr<Server> _server;
};

}  // namespace support
