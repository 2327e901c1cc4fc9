#pragma once

#include <vector>

#include "engine/ui/graphic.h"
#include "framework/prelude.h"

/// Fades the graphics below its node by one factor, each from its own opacity.
class AlphaGroup : public Component {
public:
    void SetAlpha(float value);
    void Aplha1Test() { SetAlpha(1); }
    void Aplha0Test() { SetAlpha(0); }

    /// Collects the graphics anew, inactive ones too. The first use does so by itself.
    void Setup();
    /// Takes the opacities as they are now for the full ones.
    void SetCurrentAlphaValue();
    void Add(Graphic& graphic);
    void Remove(Graphic& graphic);

    void ListFields(Fields& fields) override;

private:
    struct Member {
        Handle<Graphic> graphic;
        float fullAlpha;
    };

    std::vector<Member>& Members();

    bool includeSelf = false;
    std::vector<Graphic*> excludeList;
    std::optional<std::vector<Member>> graphics;
};
