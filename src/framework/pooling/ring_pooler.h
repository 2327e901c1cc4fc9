#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/patterns/singleton.h"

namespace TW::Kessit::Utilities {

/// The description of one named pool.
struct RingPool {
    std::string Tag;
    const Template* Source = nullptr;
    int Size = 0;

    void ListFields(Fields& fields) {
        fields.Required("Tag", Tag);
        fields("Template", Source);
        fields("Size", Size);
    }
};

/// Named pools that hand out their items in a fixed cycle, whether or not an earlier one is still in use.
/// An `Item` is a node, or a component of one. Every `Spawn` gives null for a tag without a pool.
template <class Self, class Item, class Description>
class RingPooler : public Singleton<Self> {
public:
    using Pool = Description;

    /// Leaves a tag that already has a pool as it is.
    void AddToPool(const std::string& poolTag, const Template& source, int count) {
        const auto [entry, isNew] = PoolDictionary.try_emplace(poolTag);
        if (!isNew) return;
        for (int i = 0; i < count; ++i) {
            Node& copy = Scene::Current().Instantiate(source, &this->GetNode());
            copy.SetActive(false);
            entry->second.nodes.emplace_back(&copy);
        }
    }

    Item* SpawnFromPool(std::string_view poolTag) {
        return SpawnAnd(poolTag, [](Node&) {});
    }

    Item* Spawn(std::string_view tag, Vec3 position) {
        return SpawnAnd(tag, [&](Node& node) { node.SetPosition(position); });
    }

    Item* Spawn(std::string_view tag, Vec3 position, Quat rotation) {
        return SpawnAnd(tag, [&](Node& node) { Place(node, position, rotation); });
    }

    Item* Spawn(std::string_view tag, Node& parent) { return Spawn(tag, parent.Position(), parent); }

    Item* Spawn(std::string_view tag, Vec3 position, Node& parent) {
        return Spawn(tag, position, LookRotation(parent.Forward()), parent);
    }

    Item* Spawn(std::string_view tag, Vec3 position, Quat rotation, Node& parent) {
        return SpawnAnd(tag, [&](Node& node) {
            Place(node, position, rotation);
            node.SetParent(&parent);
        });
    }

    void ListFields(Fields& fields) override { fields("Pools", Pools); }
    void OnCreate() override { InitPool(); }

protected:
    /// Called for a node that has been activated and placed.
    virtual Item& HandOut(Node& node, std::string_view tag) = 0;

    std::vector<Pool> Pools;

private:
    struct Ring {
        std::vector<Handle<Node>> nodes;
        std::size_t next = 0;
    };

    void InitPool() {
        for (const Pool& pool : Pools) AddToPool(pool.Tag, *pool.Source, pool.Size);
    }

    template <class Placement>
    Item* SpawnAnd(std::string_view tag, Placement place) {
        const auto entry = PoolDictionary.find(tag);
        if (entry == PoolDictionary.end() || entry->second.nodes.empty()) return nullptr;
        Ring& ring = entry->second;
        Node* node = ring.nodes[ring.next++ % ring.nodes.size()];
        // It may have gone with a parent that it was spawned under.
        if (!node) return nullptr;
        node->SetActive(true);
        place(*node);
        return &HandOut(*node, tag);
    }

    static void Place(Node& node, Vec3 position, Quat rotation) {
        node.SetPosition(position);
        node.SetRotation(rotation);
    }

    std::map<std::string, Ring, std::less<>> PoolDictionary;
};

}  // namespace TW::Kessit::Utilities
