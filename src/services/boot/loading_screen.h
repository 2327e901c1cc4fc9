#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/prelude.h"

/// The start-up scene's bar and cycling text. The bar measures nothing: it fills in timed stages, and holds
/// before the last until the services are up.
class LoadingScreen : public Component {
public:
    static inline bool LoadingScreenCompleted = false;

    void ListFields(Fields& fields) override;
    void OnCreate() override;

private:
    Routine CycleText();
    Routine FillBar();
    Routine FillTo(float amount, float duration);

    Image* filledImage = nullptr;
    Text* loadingText = nullptr;
};
