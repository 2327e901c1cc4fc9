/*
 * Carries out on the desktop what the Drennic backend asks of its native plug-in. Calls come in
 * through the controller's methods, and results go back to the Drennic instance: the player's
 * choice through the dialog's OnChoice, and the outcome of a post through SuccessResponse or
 * FailedRequest.
 */
#include "desktop/sdks/desktop_drennic_controller.h"

#include "backend/drennic.h"
#include "backend/prompts/consent_dialog.h"
#include "backend/transport/drennic_network.h"
#include "desktop/devices/installation_id.h"
#include "engine/platform/device.h"
#include "engine/storage/preferences.h"

namespace desktop {
namespace {

using namespace DrennicSDK;

/// The plug-in is given a record without its envelope, but the record names its user.
std::string UserIdIn(std::string_view record) {
    UserResponse user;
    TryFromJson(record, user);
    return user.user_id;
}

}  // namespace

std::string DesktopDrennicController::FetchAdId() {
    return InstallationId(Service<Preferences>(), "Installation_AdvertisingId");
}

void DesktopDrennicController::ShowConsentPopUp(const std::string& title, const std::string& message,
                                                const std::string& tos, const std::string& pp,
                                                const std::string& ok) {
    // The dialog is kept for later calls, so the callback is added once per dialog and not once
    // per showing.
    if (!_dialog) {
        Drennic* drennic = Drennic::Instance();
        Node& node = Drennic::DrennicInstantiate(LoadAsset<Template>("ConsentDialog"), &drennic->GetNode());
        _dialog = &node.Require<ConsentDialog>();
        _dialog->OnChoice.Add(drennic, &Drennic::OnConsentPopUpCallBack);
    }
    _dialog->Show(title, message, tos, pp, ok);
}

void DesktopDrennicController::OpenWebPage(const std::string& url) {
    Service<Device>().OpenLink(url);
}

void DesktopDrennicController::DrennicPost(const std::string& url, const std::string& body,
                                           const std::string& gameID, const std::string& auth, int tryCount,
                                           std::int64_t lastTryTS) {
    // The answer comes after this method has returned, so the lambda holds copies of the strings.
    // It uses nothing of the controller itself.
    const auto answer = [=](HttpResponse response) {
        Drennic* drennic = Drennic::Instance();
        // The instance is looked up anew, as it may be gone by the time the answer arrives.
        if (!drennic) return;
        if (response.result == HttpResult::Success) return drennic->SuccessResponse(response.body);

        // Whatever is not a success goes back as a JSON envelope with the url, the body and the
        // try data just as they were passed in; this method neither counts the try nor repeats it.
        DrennicRequest envelope;
        envelope.url = url;
        envelope.data = body;
        envelope.tryCount = tryCount;
        envelope.lastTryTS = lastTryTS;
        envelope.userId = UserIdIn(body);
        envelope.requestType = DrennicRequest::GetTypeWithUrl(url);
        drennic->FailedRequest(ToJson(envelope));
    };
    Service<HttpClient>().Post(DrennicNetwork::SignedPost(url, body, gameID, auth), answer);
}

}  // namespace desktop
