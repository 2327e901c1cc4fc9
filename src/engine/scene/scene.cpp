/*
 * Owns the nodes and decides when the hooks of their components run. Activity spreads from a node
 * to its subtree, and `Refresh` turns changes into `OnCreate`, `OnEnable` or `OnDisable`; a newly
 * active component waits for `RunFirstFrames` before it joins the phase lists that `Run` walks.
 * Hooks may change these lists during a walk, so they are read by index, and leaving one only
 * blanks an entry. `Node::Destroy` merely queues a node for `DestroyDoomed`.
 */
#include "engine/scene/scene.h"

#include "engine/assets/data_asset.h"
#include "engine/core/guard.h"
#include "engine/physics/trigger.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/template.h"
#include "engine/time/scheduler.h"

namespace engine {

Scene::Scene() : _services(&WorldServices()), _root(new Node) {}

Scene::~Scene() = default;

void Scene::Load(std::string_view name) {
    // Loaded before the old scene goes, so a failure here leaves that one standing.
    const SceneFile& file = LoadAsset<SceneFile>(name);
    Unload(false);
    _name = name;
    SceneBuilder builder(*this, file.File());
    builder.BuildChildren(file.Description(), nullptr);
    builder.Finish();
}

std::shared_ptr<SceneLoad> Scene::LoadAsync(std::string name) {
    return _load = std::make_shared<SceneLoad>(SceneLoad{std::move(name)});
}

Node& Scene::CreateNode(std::string name, Node* parent) {
    Node& node = *_nodes.emplace_back(new Node);
    node._placeInScene = _nodes.size() - 1;
    node._name = std::move(name);
    node.Link(parent ? *parent : *_root, nullptr);
    node._isActive = node._parent->_isActive;
    return node;
}

Node& Scene::Instantiate(const Template& source, Node* parent) {
    SceneBuilder builder(*this, source.File());
    Node& node = builder.Build(source.Description(), parent);
    builder.Finish();
    return node;
}

Node& Scene::Instantiate(const Template& source, Vec3 position, Quat rotation, Node* parent) {
    SceneBuilder builder(*this, source.File());
    Node& node = builder.Build(source.Description(), parent);
    node.SetPosition(position);
    node.SetRotation(rotation);
    builder.Finish();
    return node;
}

Node& Scene::Clone(const Node& original, Node* parent) {
    // Listed before the copy exists: when `parent` is the original itself, the copy becomes one of
    // its children and would be cloned again without end.
    std::vector<const Node*> children;
    for (const Node* child = original.FirstChild(); child; child = child->NextSibling())
        children.push_back(child);

    SceneBuilder builder(*this, original.Name());
    Node& copy =
        original._description ? builder.Build(*original._description, parent) : CreateNode("", parent);
    copy.SetName(original.Name());
    builder.Finish();
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    if (!original._description)
        for (const Node* child : children) Clone(*child, &copy);
    return copy;
}

Node* Scene::FindWithTag(std::string_view tag) const {
    return _root->Search([tag](const Node& node) { return node.Tag() == tag; });
}

void Scene::Run(Phase phase) {
    static constexpr std::array kHooks{&Component::OnFixedStep, &Component::OnFrame, &Component::OnAfterFrame,
                                       &Component::OnOverlay};
    const auto index = static_cast<std::size_t>(phase);
    auto& [components, hasGaps] = _phases[index];
    // Closing gaps moves components, so their places are written anew: in A, null, C the place of
    // C goes from 2 to 1.
    if (std::exchange(hasGaps, false)) {
        std::erase(components, nullptr);
        for (std::size_t i = 0; i < components.size(); ++i)
            components[i]->_placeInPhase[index] = static_cast<int>(i);
    }
    // The count is fixed beforehand: a component that joins during the pass is first called in the
    // next one, and one that leaves reads as null.
    for (std::size_t i = 0, count = components.size(); i < count; ++i)
        if (Component* component = components[i]) Guarded([=] { (component->*kHooks[index])(); });
}

void Scene::AdvanceLoad() {
    if (!_load) return;
    if (_load->progress < SceneLoad::kReady) {
        LoadAsset<SceneFile>(_load->name);
        _load->progress = SceneLoad::kReady;
    } else if (_load->allowActivation) {
        // Moved out first, so that a `LoadAsync` made while the new scene is being set up is kept
        // for a later call.
        const std::shared_ptr<SceneLoad> load = std::move(_load);
        Load(load->name);
        load->progress = 1;
        load->isDone = true;
    }
}

void Scene::RunFirstFrames() {
    // By index: what a first frame activates has its own first frame in the same pass.
    for (std::size_t i = 0; i < _awaitingFirstFrame.size(); ++i) {
        Component* component = _awaitingFirstFrame[i];
        // Switching off and on again before this pass lists a component twice; the flag drops the
        // second entry.
        if (!component || !component->_isActive || std::exchange(component->_hasHadFirstFrame, true))
            continue;
        // Joined before the hook, so that a component which disables itself there has its places
        // to leave.
        JoinPhases(*component);
        Guarded([=] { component->OnFirstFrame(); });
    }
    _awaitingFirstFrame.clear();
}

void Scene::ReportFocus(bool hasFocus) {
    for (Component* component : FindAll<Component>())
        if (component->_isActive) Guarded([=] { component->OnFocus(hasFocus); });
}

void Scene::DestroyDoomed() {
    // Nodes doomed by hooks during a round land in the emptied list and are taken in the next one.
    // Each handle is tested because an ancestor may already have taken the node with it.
    while (!_doomed.empty())
        for (const Handle<Node>& node : std::exchange(_doomed, {}))
            if (node) DestroyNow(*node);
}

void Scene::Unload(bool includeKept) {
    // Everything is switched off before anything is freed, so that OnDisable may still use its references.
    Node& leaving = CreateNode("");
    for (Node* node = _root->_firstChild; node != &leaving;) {
        Node* next = node->_nextSibling;
        if (includeKept || !node->_isKeptAcrossScenes) node->SetParent(&leaving, Keep::LocalPose);
        node = next;
    }
    // Nobody has walked away from anything, and whatever an exit would set going is half gone.
    for (Trigger* trigger : leaving.GetAllInChildren<Trigger>()) trigger->WaiveExits();
    DestroyNow(leaving);
    _services.Clear();
}

void Scene::Refresh(Node& node) {
    // Hooks may call this again, so the list serves as a stack: a nested call that starts at 3
    // appends from there and cuts it back to 3, leaving the outer entries alone.
    const std::size_t first = _toRefresh.size();
    UpdateActivity(node);
    for (std::size_t i = first, end = _toRefresh.size(); i < end; ++i) Refresh(*_toRefresh[i]);
    _toRefresh.resize(first);
}

void Scene::Refresh(Component& component) {
    const Node& node = component.GetNode();
    // Marked before the call, so a nested refresh does not create it twice. A disabled component
    // is created as well.
    if (node._isActive && !std::exchange(component._isCreated, true)) Guarded([&] { component.OnCreate(); });

    const bool isActive = node._isActive && component._isEnabled;
    if (std::exchange(component._isActive, isActive) != isActive) {
        if (!isActive)
            LeavePhases(component);
        else if (component._hasHadFirstFrame)
            JoinPhases(component);
        else
            _awaitingFirstFrame.emplace_back(&component);
        Guarded([&] { isActive ? component.OnEnable() : component.OnDisable(); });
    }
    // Disabling a component alone leaves its routines running.
    if (!node._isActive && component._runningCoroutines > 0) component.StopAllRoutines();
}

void Scene::UpdateActivity(Node& node) {
    const bool isActive = node._isActiveSelf && node._parent->_isActive;
    if (std::exchange(node._isActive, isActive) == isActive) return;
    for (const auto& component : node._components) _toRefresh.push_back(component.get());
    for (Node* child = node._firstChild; child; child = child->_nextSibling) UpdateActivity(*child);
}

void Scene::JoinPhases(Component& component) {
    for (std::size_t phase = 0; phase < _phases.size(); ++phase) {
        if (!component._phases[phase]) continue;
        component._placeInPhase[phase] = static_cast<int>(_phases[phase].components.size());
        _phases[phase].components.push_back(&component);
    }
}

void Scene::LeavePhases(Component& component) {
    for (std::size_t phase = 0; phase < _phases.size(); ++phase) {
        const int place = std::exchange(component._placeInPhase[phase], Component::kUnlisted);
        if (place == Component::kUnlisted) continue;
        // Erasing would shift the places of others and disturb a `Run` in progress.
        _phases[phase].components[place] = nullptr;
        _phases[phase].hasGaps = true;
    }
}

void Scene::DestroyNow(Node& node) {
    // The whole subtree hears `OnDisable`, then `OnDestroy`, before anything is freed. The search
    // has to include inactive nodes, as this call switches them off.
    node.SetActive(false);
    for (Component* component : node.GetAllInChildren<Component>(true))
        if (component->_isCreated) Guarded([=] { component->OnDestroy(); });
    Free(node);
}

void Scene::Free(Node& node) {
    while (node._lastChild) Free(*node._lastChild);
    for (const auto& component : node._components) {
        LeavePhases(*component);
        // Deactivation stops routines only; tasks such as `CallAfter` are stopped here.
        for (const auto kind : {Scheduler::Kind::Routine, Scheduler::Kind::Task})
            SystemOf<Scheduler>().StopOwnedBy(*component, kind);
    }
    node.Unlink();
    // The last node fills the hole: with five nodes, freeing place 1 moves the one at 4 there.
    const std::size_t place = node._placeInScene;
    std::swap(_nodes[place], _nodes.back());
    _nodes[place]->_placeInScene = place;
    _nodes.pop_back();
}

}  // namespace engine
