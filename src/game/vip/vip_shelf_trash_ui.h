#pragma once

#include <stop_token>

#include "framework/prelude.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine
namespace Utilities {
class LookAtCamera;
}

namespace ShopSystem {

/// The ring over a VIP shelf's garbage. It pulses while the garbage waits, and fills while the player
/// collects that.
class VipShelfTrashUi : public Component {
public:
    /// Shows or hides the ring, empty.
    void SetTrashUi(bool value);
    bool IsShown() const;
    /// Ends when the ring is full or the filling has been cancelled.
    Task TrashFill(std::stop_token token);
    void CheckCancel(const std::stop_token& token);

    void ListFields(Fields& fields) override;

private:
    void Empty();
    /// Empty, at rest, and pulsing while shown.
    void Rewind();

    Canvas* trashCanvas = nullptr;
    Image* fillImage = nullptr;
    ::Utilities::LookAtCamera* lookAtCamera = nullptr;
};

}  // namespace ShopSystem
