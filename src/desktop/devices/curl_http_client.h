#pragma once

#include <list>
#include <memory>
#include <string>

#include "engine/platform/http_client.h"

namespace desktop {

/// HTTPS through libcurl's multi interface. Certificates and host names are always checked, and redirects are
/// not followed. A request gives up after 5 s or 4 MiB, so that no server can hold the game up.
class CurlHttpClient final : public engine::HttpClient {
public:
    /// The certificates in `extraCaFile`, if one is named, are trusted besides those of the system.
    explicit CurlHttpClient(std::string extraCaFile = {});
    ~CurlHttpClient() override;

    void Post(engine::HttpRequest request, Completion done) override;
    void Poll() override;
    void Finish(double seconds) override;

private:
    class Transfer;
    class Session;

    void CompleteEnded();

    std::string _extraCaFile;
    /// Made by the first request, which a game without a backend never sends.
    std::unique_ptr<Session> _session;
    std::list<Transfer> _transfers;
};

}  // namespace desktop
