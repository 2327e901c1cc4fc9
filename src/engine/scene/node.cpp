/*
 * Keeps the tree of nodes and their poses. The pose setters change only the local pose and mark
 * the world pose of the whole subtree stale; the next read computes it from the ancestors down. A
 * change of parent goes through `Unlink` and `Link`, and like a change of activity it ends in
 * `Scene::Refresh`, which calls the component hooks.
 */
#include "engine/scene/node.h"

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// An axis that is scaled to nothing cannot be undone; it is left as it is.
Vec3 Unscale(Vec3 vector, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(scale[axis]) > 1e-9f) vector[axis] /= scale[axis];
    return vector;
}

}  // namespace

void Node::SetActive(bool isActive) {
    _isActiveSelf = isActive;
    Scene::Current().Refresh(*this);
}

void Node::KeepAcrossScenes() {
    // `Scene::Unload` looks for the flag only on direct children of the root, so the node has to
    // be moved there.
    SetParent(nullptr);
    _isKeptAcrossScenes = true;
}

void Node::Destroy() {
    Scene::Current()._doomed.emplace_back(this);
}

void Node::SetParent(Node* parent, Keep keep) {
    Scene& scene = Scene::Current();
    if (!parent) parent = &scene.Root();
    if (parent == _parent) return;
    // Starts at `parent` itself, so making a node its own parent throws too. A cycle would keep
    // the walks up and down the tree from ending.
    for (const Node* above = parent; above; above = above->_parent)
        if (above == this) throw std::logic_error(Path() + " cannot become its own descendant");

    // Worked out while the old links still stand, because the world pose may have to be computed
    // from the old parent.
    if (keep == Keep::WorldPose) {
        const Pose& pose = WorldPose();
        _localPosition = parent->WorldToLocal(pose.matrix[3]);
        _localRotation = glm::normalize(glm::conjugate(parent->Rotation()) * pose.rotation);
        _localScale = Unscale(pose.scale, parent->WorldScale());
    }
    Unlink();
    Link(*parent, nullptr);
    InvalidateWorldPose();
    scene.Refresh(*this);
}

int Node::SiblingIndex() const {
    int index = 0;
    for (const Node* node = _previousSibling; node; node = node->_previousSibling) ++index;
    return index;
}

void Node::SetSiblingIndex(int index) {
    Node& parent = *_parent;
    // Taken out first, so the index counts only the other siblings: in A, B, C, moving A to 1
    // gives B, A, C. An index past the end makes it the last.
    Unlink();
    Node* before = parent._firstChild;
    for (; before && index > 0; --index) before = before->_nextSibling;
    Link(parent, before);
}

Node* Node::Find(std::string_view path) {
    Node* node = path.starts_with('/') ? &Scene::Current().Root() : this;
    while (node && !path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        // "Store/Gate" loses six characters and leaves "Gate"; `min` covers the last name, which
        // has no slash after it.
        path.remove_prefix(std::min(path.size(), name.size() + 1));
        if (name == "..") {
            node = node->_parent;
        } else if (!name.empty() && name != ".") {
            node = node->_firstChild;
            while (node && node->_name != name) node = node->_nextSibling;
        }
    }
    return node;
}

std::string Node::Path() const {
    return fmt::format("{}/{}", Parent() ? Parent()->Path() : "", _name);
}

void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) InvalidateWorldPose();
}

void Node::SetLocalRotation(Quat rotation) {
    if (std::exchange(_localRotation, rotation) != rotation) InvalidateWorldPose();
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) InvalidateWorldPose();
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(_parent->WorldToLocal(position));
}

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(glm::conjugate(_parent->Rotation()) * rotation);
}

Vec3 Node::WorldToLocal(Vec3 point) const {
    if (!_parent) return point;
    // The ancestors are undone first, then position, rotation and scale: with position 3 and scale
    // 2, a 7 in the parent's space becomes (7 - 3) / 2 = 2.
    return Unscale(glm::conjugate(_localRotation) * (_parent->WorldToLocal(point) - _localPosition),
                   _localScale);
}

void Node::UpdateWorldPose() const {
    _worldPose = {ComposeMatrix(_localPosition, _localRotation, _localScale), _localRotation, _localScale};
    if (const Node* parent = Parent()) {
        const Pose& above = parent->WorldPose();
        _worldPose = {above.matrix * _worldPose.matrix, above.rotation * _localRotation,
                      above.scale * _localScale};
    }
    _isWorldPoseStale = false;
}

void Node::InvalidateWorldPose() {
    // A stale node has only stale descendants, since reading a child's pose refreshes its
    // ancestors too. Repeated moves between two reads therefore stop here, and `OnMoved` is heard
    // once.
    if (std::exchange(_isWorldPoseStale, true)) return;
    for (Node* child = _firstChild; child; child = child->_nextSibling) child->InvalidateWorldPose();
    if (!_hearsMoves) return;
    for (const auto& component : _components)
        if (component->_hearsMoves && component->_isActive) component->OnMoved();
}

void Node::Link(Node& parent, Node* before) {
    _parent = &parent;
    _nextSibling = before;
    // With no `before` the node takes over the parent's `_lastChild`, and so goes to the end.
    _previousSibling = std::exchange(before ? before->_previousSibling : parent._lastChild, this);
    (_previousSibling ? _previousSibling->_nextSibling : parent._firstChild) = this;
}

void Node::Unlink() {
    (_previousSibling ? _previousSibling->_nextSibling : _parent->_firstChild) = _nextSibling;
    (_nextSibling ? _nextSibling->_previousSibling : _parent->_lastChild) = _previousSibling;
}

void Node::Attach(std::unique_ptr<Component> component) {
    component->_node = this;
    _hearsMoves |= component->_hearsMoves;
    _components.push_back(std::move(component));
}

void Node::AttachAndActivate(std::unique_ptr<Component> component) {
    Scene& scene = Scene::Current();
    Component& added = *component;
    // Injected before `Refresh`, which may call `OnCreate` at once.
    Fields::InjectInto(added, scene.Services());
    Attach(std::move(component));
    scene.Refresh(added);
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw ContentError(fmt::format("{} needs a {}", Path(), SimpleTypeName(type)));
}

}  // namespace engine
