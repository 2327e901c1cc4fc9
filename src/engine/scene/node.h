#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {

/// What stays as it is when a node gets another parent.
enum class Keep { WorldPose, LocalPose };

/// An object of the scene: a name, a pose relative to its parent, children and components.
class Node final : public Object {
public:
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    /// Whether it and all its ancestors are switched on.
    bool IsActive() const { return _isActive; }
    bool IsActiveSelf() const { return _isActiveSelf; }
    void SetActive(bool isActive);

    /// Moves it to the top level, where it stays when another scene is loaded.
    void KeepAcrossScenes();
    /// Takes effect, for its descendants too, at the end of the frame.
    void Destroy();

    // The tree

    /// Null at the top level.
    Node* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    /// Makes it the last child of `parent`, or a top-level node for null.
    void SetParent(Node* parent, Keep keep = Keep::WorldPose);
    Node* FirstChild() const { return _firstChild; }
    Node* LastChild() const { return _lastChild; }
    Node* NextSibling() const { return _nextSibling; }
    Node* PreviousSibling() const { return _previousSibling; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// Follows "Child/Grandchild", "../Sibling", "." or, from the top level, "/Store/Gate".
    Node* Find(std::string_view path);
    std::string Path() const;

    /// Visits it and its descendants, parents first, until `visit` returns true, and gives that node.
    /// The tree must not change meanwhile.
    template <class Visit>
    Node* Search(Visit&& visit, bool includeInactive = false);

    // Components. `T` may be a base class or an interface.

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }
    /// On an active node it is created and enabled at once.
    template <class T, class... Args>
    T& Add(Args&&... args);
    template <class T>
    T* Get() const;
    /// Like `Get`, but its absence is a `ContentError`.
    template <class T>
    T& Require() const;
    /// These three look at the node itself first.
    template <class T>
    T* GetInParents() const;
    template <class T>
    T* GetInChildren(bool includeInactive = false);
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false);

    // The pose

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalEuler() const { return ToEuler(_localRotation); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the local scales, which ignores rotations between them.
    Vec3 WorldScale() const { return WorldPose().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }

    const Mat4& WorldMatrix() const { return WorldPose().matrix; }
    Vec3 LocalToWorld(Vec3 point) const { return WorldMatrix() * Vec4(point, 1); }
    Vec3 WorldToLocal(Vec3 point) const;

    // Tweens, with the node as their target. Rotations take the shortest way.

    Tween TweenPosition(Vec3 to, float duration);
    Tween TweenLocalPosition(Vec3 to, float duration);
    Tween TweenY(float to, float duration);
    Tween TweenLocalY(float to, float duration);
    /// One arc that rises `height` above the straight way.
    Tween TweenJump(Vec3 to, float height, float duration);
    Tween TweenLocalJump(Vec3 to, float height, float duration);
    Tween TweenRotation(Quat to, float duration);
    Tween TweenRotation(Vec3 euler, float duration) { return TweenRotation(FromEuler(euler), duration); }
    Tween TweenLocalRotation(Quat to, float duration);
    Tween TweenLocalRotation(Vec3 euler, float duration) {
        return TweenLocalRotation(FromEuler(euler), duration);
    }
    Tween TweenScale(Vec3 to, float duration);
    Tween TweenScale(float to, float duration) { return TweenScale(Vec3(to), duration); }
    /// Swings the scale out by `punch` and back to rest, `vibrato` times a second; `elasticity` is how far it
    /// swings to the other side.
    Tween PunchScale(Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

private:
    friend class Scene;
    friend class SceneBuilder;

    struct Pose {
        Mat4 matrix{1};
        Quat rotation = kNoRotation;
        Vec3 scale = kOne;
    };

    Node() = default;

    const Pose& WorldPose() const {
        if (_isWorldPoseStale) UpdateWorldPose();
        return _worldPose;
    }
    void UpdateWorldPose() const;
    void InvalidateWorldPose();

    void Link(Node& parent, Node* before);
    void Unlink();
    void Attach(std::unique_ptr<Component> component);
    void AttachAndActivate(std::unique_ptr<Component> component);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    Vec3 _localPosition = kZero;
    Quat _localRotation = kNoRotation;
    Vec3 _localScale = kOne;
    mutable Pose _worldPose;
    /// When set, it is set for all descendants as well.
    mutable bool _isWorldPoseStale = true;
    bool _hearsMoves = false;
    bool _isActiveSelf = true;
    bool _isActive = true;
    bool _isKeptAcrossScenes = false;

    // Linked through the nodes themselves, so that changing parents neither searches nor allocates.
    Node* _parent = nullptr;
    Node* _firstChild = nullptr;
    Node* _lastChild = nullptr;
    Node* _previousSibling = nullptr;
    Node* _nextSibling = nullptr;

    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
    std::string _tag;
    int _layer = 0;
    std::size_t _placeInScene = 0;
    /// The content that it was made from, if any.
    const nlohmann::ordered_json* _description = nullptr;
};

template <class Visit>
Node* Node::Search(Visit&& visit, bool includeInactive) {
    if (!_isActive && !includeInactive) return nullptr;
    if (visit(*this)) return this;
    for (Node* child = _firstChild; child; child = child->_nextSibling)
        if (Node* found = child->Search(visit, includeInactive)) return found;
    return nullptr;
}

template <class T, class... Args>
T& Node::Add(Args&&... args) {
    std::unique_ptr<T> component = Component::Make<T>(std::forward<Args>(args)...);
    T& added = *component;
    AttachAndActivate(std::move(component));
    return added;
}

template <class T>
T* Node::Get() const {
    for (const auto& component : _components)
        if (T* match = dynamic_cast<T*>(component.get())) return match;
    return nullptr;
}

template <class T>
T& Node::Require() const {
    if (T* component = Get<T>()) return *component;
    ThrowMissing(typeid(T));
}

template <class T>
T* Node::GetInParents() const {
    for (const Node* node = this; node; node = node->_parent)
        if (T* component = node->Get<T>()) return component;
    return nullptr;
}

template <class T>
T* Node::GetInChildren(bool includeInactive) {
    const Node* found = Search([](Node& node) { return node.Get<T>() != nullptr; }, includeInactive);
    return found ? found->Get<T>() : nullptr;
}

template <class T>
std::vector<T*> Node::GetAllInChildren(bool includeInactive) {
    std::vector<T*> all;
    const auto collect = [&all](Node& node) {
        for (const auto& component : node._components)
            if (T* match = dynamic_cast<T*>(component.get())) all.push_back(match);
        return false;
    };
    Search(collect, includeInactive);
    return all;
}

}  // namespace engine
