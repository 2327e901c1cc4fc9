#pragma once

#include "backend/bridge/drennic_controller.h"
#include "engine/core/handle.h"

namespace DrennicSDK {
class ConsentDialog;
}

namespace desktop {

/// The desktop's form of the native plug-in. It posts through the world's HTTP client and asks for consent on
/// the game's canvas; its advertising id is a random one, made once per installation.
class DesktopDrennicController final : public DrennicSDK::DrennicController {
public:
    std::string FetchAdId() override;
    /// Desktop builds are told apart by their version alone.
    std::string getBuildNumber() override { return "1"; }
    void ShowConsentPopUp(const std::string& title, const std::string& message, const std::string& tos,
                          const std::string& pp, const std::string& ok) override;
    void OpenWebPage(const std::string& url) override;
    void DrennicPost(const std::string& url, const std::string& body, const std::string& gameID,
                     const std::string& auth, int tryCount, std::int64_t lastTryTS) override;

private:
    engine::Handle<DrennicSDK::ConsentDialog> _dialog;
};

}  // namespace desktop
