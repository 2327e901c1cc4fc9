#pragma once

#include <cctype>
#include <map>

#include "engine/core/type_name.h"
#include "framework/save/data_model.h"

namespace TW::Kessit {

/// The base of records that are registered, and stored, under an id. `TEntity` lists its fields.
template <class TEntity>
class DataEntity {
public:
    static TEntity* Get(const std::string& id) { return Entities.contains(id) ? Entities[id] : nullptr; }

    static std::vector<std::string> Ids() {
        std::vector<std::string> ids;
        for (const auto& entry : Entities) ids.push_back(entry.first);
        return ids;
    }

    /// Empty while unregistered.
    const std::string& Id() const { return _id; }

    /// An id is 4 to 32 letters or digits, and belongs to one entity.
    bool Register(const std::string& id) {
        const bool isWellFormed =
            id.size() >= 4 && id.size() <= 32 &&
            std::ranges::all_of(id, [](unsigned char c) { return std::isalnum(c) != 0; });
        if (!_id.empty() || !isWellFormed || !Entities.emplace(id, &Derived()).second) return false;
        _id = id;
        return true;
    }

    void UnRegister() { Entities.erase(std::exchange(_id, {})); }

    void Save() {
        if (!_id.empty()) Service<Preferences>().SetString(Key(), ToJson(Derived()));
    }

    void Load() {
        if (_id.empty()) return;
        const std::string_view text = Service<Preferences>().GetString(Key());
        std::string problem;
        if (!text.empty() && !TryFromJson(text, Derived(), &problem))
            SaveSystem::SetAsideDamaged(Key(), problem);
    }

private:
    // Only `TEntity` can derive from this class: any other is a mismatch that does not compile.
    friend TEntity;

    DataEntity() = default;
    /// A registration stays with the object: copies take the fields alone.
    DataEntity(const DataEntity&) {}
    DataEntity& operator=(const DataEntity&) { return *this; }
    ~DataEntity() { UnRegister(); }

    TEntity& Derived() { return static_cast<TEntity&>(*this); }
    std::string Key() const { return "__ENTITY(" + SimpleTypeName(typeid(TEntity)) + ")#" + _id; }

    static inline std::map<std::string, TEntity*> Entities;
    std::string _id;
};

class StageData : public DataEntity<StageData> {
public:
    void ListFields(Fields&) {}
};

}  // namespace TW::Kessit
