#pragma once

#include <cstdint>
#include <string>

/// The game's side of the bridge to the native plug-in, a `DrennicController`. Before `Init`, and where the
/// platform has no plug-in, every call does nothing and every text is empty.
class DrennicAndroidPlugin {
public:
    static void Init();
    static bool HasController();

    /// These two ask the plug-in only until it has given an answer.
    static const std::string& IDFA();
    static const std::string& BuildNo();

    static std::string FetchAdId();
    static std::string getBuildNumber();
    static void ShowConsentPopUp(const std::string& title, const std::string& message, const std::string& tos,
                                 const std::string& pp, const std::string& ok);
    static void OpenWebPage(const std::string& url);
    static void DrennicPost(const std::string& url, const std::string& body, const std::string& gameID,
                            const std::string& auth, int tryCount, std::int64_t lastTryTS);
};

namespace DrennicSDK {

/// The other mobile platform has no plug-in.
class DrennicIOSPlugin {};

}  // namespace DrennicSDK
