#pragma once

#include <cstdint>
#include <string>

namespace DrennicSDK {

/// The native plug-in's side of the bridge, handed to the world as a service. It answers by calling the
/// `Drennic` component, on the main thread and never from inside one of these calls.
class DrennicController {
public:
    virtual ~DrennicController() = default;

    /// Empty while there is none yet.
    virtual std::string FetchAdId() = 0;
    virtual std::string getBuildNumber() = 0;

    /// Answers `OnConsentPopUpCallBack` with "tos", "pp" or "ok"; the last three texts label those choices.
    virtual void ShowConsentPopUp(const std::string& title, const std::string& message,
                                  const std::string& tos, const std::string& pp, const std::string& ok) = 0;
    virtual void OpenWebPage(const std::string& url) = 0;

    /// Answers `SuccessResponse` with the response's text, or `FailedRequest` with a whole envelope for the
    /// record.
    virtual void DrennicPost(const std::string& url, const std::string& body, const std::string& gameID,
                             const std::string& auth, int tryCount, std::int64_t lastTryTS) = 0;
};

}  // namespace DrennicSDK
