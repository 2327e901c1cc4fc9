#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/prelude.h"

namespace TW::Kessit::Utilities::TransformExtensions {

/// These set one component of the world position, and give the new position.
Vec3 ChangeX(Node& node, float x);
Vec3 ChangeY(Node& node, float y);
Vec3 ChangeZ(Node& node, float z);

/// A copy beside the original in the tree, at a world position, and of the same name unless given another.
Node& CloneTransform(const Node& node, Vec3 position = kZero, std::optional<std::string> name = {});
Node& CloneTransform(const Node& node, Node* newParent, Vec3 position = kZero,
                     std::optional<std::string> name = {});

void DestroyChildren(Node& parent, const std::vector<std::string>& namesToKeep = {});
/// Sets the parent's own layer too.
void SetAllChildrenLayer(Node& parent, int layer);
/// Puts it at the world's origin, with no local rotation and a local scale of 1.
void ResetTransformation(Node& node);

}  // namespace TW::Kessit::Utilities::TransformExtensions
