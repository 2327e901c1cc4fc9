#pragma once

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "framework/save/data_model.h"

namespace ShopSystem::Office {

/// The base of a record with one level for each enumerator of `Track`. Every change is saved at once.
/// `Tables` is whatever tells a track's `MaxLevel`.
template <class Record, class Track>
class UpgradeLevels : public SaveSystem::DataModel<Record> {
public:
    static bool IsTrack(Track track) { return !NameOf(track).empty(); }

    int Level(Track track) const { return _levels.at(static_cast<std::size_t>(track)); }
    void SetLevel(Track track, int level) {
        Slot(track) = level;
        this->SaveData();
    }

    /// The level as an index into the track's table, whatever has been stored.
    template <class Tables>
    int LevelIn(const Tables& tables, Track track) const {
        return std::clamp(Level(track), 0, tables.MaxLevel(track));
    }

    template <class Tables>
    void ClampTo(const Tables& tables) {
        for (std::size_t i = 0; i < _levels.size(); ++i) {
            const auto track = static_cast<Track>(i);
            const int level = LevelIn(tables, track);
            if (level == Level(track)) continue;
            Log::Warning(
                fmt::format("The saved {} holds level {} of {}, which its table has not: it is {} now",
                            SimpleTypeName(typeid(Record)), Level(track), NameOf(track), level));
            SetLevel(track, level);
        }
    }

    /// False at the last level.
    template <class Tables>
    bool TryRaise(const Tables& tables, Track track) {
        if (Level(track) >= tables.MaxLevel(track)) return false;
        AddLevels(track, 1);
        return true;
    }

    /// False at level 0.
    bool TryLower(Track track) {
        if (!IsTrack(track) || Level(track) <= 0) return false;
        AddLevels(track, -1);
        return true;
    }

protected:
    void AddLevels(Track track, int count) { SetLevel(track, Level(track) + count); }
    int& Slot(Track track) { return _levels.at(static_cast<std::size_t>(track)); }

private:
    std::array<int, EnumNames(Track{}).size()> _levels{};
};

}  // namespace ShopSystem::Office
