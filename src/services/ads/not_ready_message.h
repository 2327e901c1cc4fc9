/*
 * Shows the player a short notice, or nothing without a `MessageSender`.
 */
#pragma once

#include "framework/widgets/message_sender.h"

namespace TWKessit {

inline void SayThatAdIsNotReady() {
    if (MessageSender* messages = MessageSender::Instance()) messages->SpawnMessage("Ad Is Not Ready");
}

}  // namespace TWKessit
