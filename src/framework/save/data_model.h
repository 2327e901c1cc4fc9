#pragma once

#include <initializer_list>

#include "engine/storage/preferences.h"
#include "framework/prelude.h"

namespace SaveSystem {

/// The class's name, and each key word after an underscore.
std::string KeyOf(const std::type_info& record, std::initializer_list<std::string_view> keywords);

/// Copies a value that cannot be loaded, as it is stored, to its key with "_damaged" added, unless an earlier
/// copy is there; logs an error.
void SetAsideDamaged(const std::string& key, std::string_view problem);

/// The base of every save record. `T` lists its fields, gives them their defaults, and then calls
/// `InitializeData` from its constructor.
template <class T>
class DataModel {
public:
    void SaveData() const {
        Service<Preferences>().SetString(GetKey(), ToJson(static_cast<const T&>(*this)));
    }

protected:
    /// Loads the record, or stores its defaults when there is nothing usable to load.
    void InitializeData(std::initializer_list<std::string_view> keywords = {}) {
        _key = KeyOf(typeid(T), keywords);
        if (!HandleLoading()) SaveData();
    }

private:
    const std::string& GetKey() const { return _key; }

    bool HandleLoading() {
        const auto& preferences = Service<Preferences>();
        if (!preferences.HasKey(GetKey())) return false;
        std::string problem;
        if (TryFromJson(preferences.GetString(GetKey()), static_cast<T&>(*this), &problem)) return true;
        SetAsideDamaged(GetKey(), problem);
        return false;
    }

    std::string _key;
};

}  // namespace SaveSystem
