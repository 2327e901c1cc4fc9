#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

/// The scene's light: sunshine along its node's forward axis, and the fill of sky and ground. Where `sun` and
/// `sky` add up to white, a sunlit floor shows its own colour. A scene without one gets the same default
/// daylight.
class Sun : public Component {
public:
    DrawLight Light() const;

    void ListFields(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    DrawLight _light;
};

}  // namespace engine
