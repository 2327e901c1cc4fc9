#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/services.h"
#include "engine/scene/node.h"

namespace engine {

class SceneFile;
class Template;

/// A scene on its way in. Its progress stops at 0.9 while activation is not allowed.
struct SceneLoad {
    static constexpr float kReady = 0.9f;

    std::string name;
    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
};

/// Owns all nodes, and takes their components through their lifecycle.
class Scene {
public:
    static Scene& Current() { return SystemOf<Scene>(); }

    Scene();
    ~Scene();

    /// Replaces every node that is not kept across scenes, at once. Not for use from within a frame.
    void Load(std::string_view name);
    /// Reads the scene at the start of the next frame, and activates it at the start of a later one.
    std::shared_ptr<SceneLoad> LoadAsync(std::string name);
    /// The name of the scene that was loaded last.
    const std::string& Name() const { return _name; }

    /// The unseen parent of the top-level nodes.
    Node& Root() const { return *_root; }
    /// What the scene's installers have bound, and behind that the world's services.
    Container& Services() { return _services; }

    Node& CreateNode(std::string name, Node* parent = nullptr);
    /// The template's pose becomes the local one.
    Node& Instantiate(const Template& source, Node* parent = nullptr);
    Node& Instantiate(const Template& source, Vec3 position, Quat rotation, Node* parent = nullptr);
    /// Makes the node anew from its content, and gives the copy the local pose that the original has now.
    /// Of a node that was made in code, only that pose and its children are copied.
    Node& Clone(const Node& original, Node* parent);

    /// These search the whole tree, in file order.
    template <class T>
    T* Find() const {
        return _root->GetInChildren<T>();
    }
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        return _root->GetAllInChildren<T>(includeInactive);
    }
    Node* FindWithTag(std::string_view tag) const;

    /// Calls a phase's hook on every active component that has it.
    void Run(Phase phase);

private:
    friend class Component;
    friend class Node;
    friend class SceneBuilder;
    friend class World;

    /// Components in the order in which they joined; one that leaves leaves a gap until the next run.
    struct PhaseList {
        std::vector<Component*> components;
        bool hasGaps = false;
    };

    void AdvanceLoad();
    void RunFirstFrames();
    void ReportFocus(bool hasFocus);
    void DestroyDoomed();
    void Unload(bool includeKept);

    /// Bring activity and hooks in line with the switches.
    void Refresh(Node& node);
    void Refresh(Component& component);
    void UpdateActivity(Node& node);
    void JoinPhases(Component& component);
    void LeavePhases(Component& component);
    void DestroyNow(Node& node);
    void Free(Node& node);

    Container _services;
    std::string _name;
    std::shared_ptr<SceneLoad> _load;

    std::unique_ptr<Node> _root;
    std::vector<std::unique_ptr<Node>> _nodes;
    std::vector<Handle<Node>> _doomed;

    std::array<PhaseList, Component::kPhaseCount> _phases;
    std::vector<Handle<Component>> _awaitingFirstFrame;
    /// A stack, since hooks may switch further nodes.
    std::vector<Component*> _toRefresh;
};

}  // namespace engine
