/*
 * Hides the prompt when its button is clicked, then passes the retry on to the SDK.
 */
#include "backend/prompts/network_offline_prompt.h"

#include "backend/drennic.h"

namespace DrennicSDK {

REGISTER_TYPE(NetworkOfflinePrompt);

void NetworkOfflinePrompt::Retry() {
    // Comes before the action, so that it cannot hide a prompt which the retry shows again.
    GetNode().SetActive(false);
    Drennic::Instance()->UserCallbackAction("RETRY_CONNECTION");
}

}  // namespace DrennicSDK
