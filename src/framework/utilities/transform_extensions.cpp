/*
 * Helpers that move, clone, prune and reset nodes of the scene tree. The three axis setters share
 * `ChangeAxis`, and the shorter `CloneTransform` passes the original's parent to the longer one.
 */
#include "framework/utilities/transform_extensions.h"

namespace TW::Kessit::Utilities::TransformExtensions {
namespace {

// Reads the whole position, replaces one component (0 is x, 1 is y, 2 is z) and writes it back, so
// the other two stay as they were.
Vec3 ChangeAxis(Node& node, int axis, float value) {
    Vec3 position = node.Position();
    position[axis] = value;
    node.SetPosition(position);
    return position;
}

}  // namespace

Vec3 ChangeX(Node& node, float x) {
    return ChangeAxis(node, 0, x);
}

Vec3 ChangeY(Node& node, float y) {
    return ChangeAxis(node, 1, y);
}

Vec3 ChangeZ(Node& node, float z) {
    return ChangeAxis(node, 2, z);
}

Node& CloneTransform(const Node& node, Vec3 position, std::optional<std::string> name) {
    return CloneTransform(node, node.Parent(), position, std::move(name));
}

Node& CloneTransform(const Node& node, Node* newParent, Vec3 position, std::optional<std::string> name) {
    Node& copy = Scene::Current().Clone(node, newParent);
    // Set after the clone has its parent, so the position holds in the world wherever the new
    // parent stands.
    copy.SetPosition(position);
    copy.SetName(name.value_or(node.Name()));
    return copy;
}

void DestroyChildren(Node& parent, const std::vector<std::string>& namesToKeep) {
    // Looks at direct children only. A kept child keeps its whole subtree, several children of one
    // kept name all stay, and an empty list removes every child.
    for (Node* child = parent.FirstChild(); child; child = child->NextSibling())
        if (std::ranges::find(namesToKeep, child->Name()) == namesToKeep.end()) child->Destroy();
}

void SetAllChildrenLayer(Node& parent, int layer) {
    parent.SetLayer(layer);
    // The recursion reaches every descendant, since each call sets its own node first.
    for (Node* child = parent.FirstChild(); child; child = child->NextSibling())
        SetAllChildrenLayer(*child, layer);
}

void ResetTransformation(Node& node) {
    // The position is the world's but rotation and scale are local, so a turned or scaled parent
    // still shows in the result.
    node.SetPosition(kZero);
    node.SetLocalRotation(kNoRotation);
    node.SetLocalScale(kOne);
}

}  // namespace TW::Kessit::Utilities::TransformExtensions
