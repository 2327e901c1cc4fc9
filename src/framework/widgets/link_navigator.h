#pragma once

#include <string>

#include "engine/ui/pointer_listener.h"
#include "framework/prelude.h"

/// Opens a web page when it is tapped.
class LinkNavigator : public Component, public PointerListener {
public:
    void OnPointerClick(const PointerEvent&) override;
    void ListFields(Fields& fields) override { fields.Required("targetURL", targetURL); }

private:
    std::string targetURL;
};
