#pragma once

#include "framework/pooling/ring_pooler.h"

namespace TW::Kessit::Utilities {

/// The scene's named pools of plain nodes.
class ObjectPooler : public RingPooler<ObjectPooler, Node, RingPool> {
    Node& HandOut(Node& node, std::string_view) override { return node; }
};

}  // namespace TW::Kessit::Utilities
