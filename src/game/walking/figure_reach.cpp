#include "game/walking/figure_reach.h"

#include <set>

#include "engine/animation/reach.h"
#include "engine/assets/model_rig.h"
#include "engine/core/services.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/player/player.h"
#include "game/staff/employee_npc.h"

namespace Units {
namespace {

const JointId kHead = JointIdOf("head");

/// What has been measured in this world.
struct Reaches {
    struct Measured {
        const Mesh* figure;
        std::vector<LinearMixer::Mix> gaits;
        float reach;
    };
    std::vector<Measured> measured;
};

bool IsSame(const LinearMixer::Mix& one, const LinearMixer::Mix& other) {
    return one.lower == other.lower && one.upper == other.upper && one.upperWeight == other.upperWeight;
}

/// The fastest that the person goes in play: its agent's pace, or the top of the upgrades that speed it up.
float FastestPace(const Node& figure) {
    const NavAgent* agent = figure.Get<NavAgent>();
    float pace = agent ? agent->Speed() : 0;
    if (const auto* player = figure.Get<Players::Player>()) pace = std::max(pace, player->FastestSpeed());
    if (const auto* employee = figure.Get<EmployeeNpcs::EmployeeNpc>())
        pace = std::max(pace, employee->FastestSpeed());
    return pace;
}

/// Each clip up to the pace, and between the last of them and the next the blend at that pace.
void AddGaits(const LinearMixer& mixer, float pace, std::vector<LinearMixer::Mix>& gaits) {
    for (const LinearMixer::Entry& entry : mixer.clips)
        if (entry.threshold <= pace) gaits.push_back({entry.clip, entry.clip, 0, 0});
    const LinearMixer::Mix blend = mixer.MixAt(pace);
    if (blend.upperWeight > 0) gaits.push_back(blend);
}

/// Whether a mixer has the clip for a pace beyond this one: a gait that is never reached, played on its own
/// as well.
bool IsBeyond(const Clip& clip, float pace, std::span<const LinearMixer* const> mixers) {
    return std::ranges::any_of(mixers, [&](const LinearMixer* mixer) {
        return std::ranges::any_of(mixer->clips, [&](const LinearMixer::Entry& entry) {
            return entry.clip == &clip && entry.threshold > pace;
        });
    });
}

}  // namespace

bool IsFigure(const Mesh& mesh) {
    return mesh.skeleton &&
           std::ranges::find(mesh.skeleton->joints, kHead, &Joint::id) != mesh.skeleton->joints.end();
}

std::vector<LinearMixer::Mix> PlayedGaits(const Node& figure) {
    std::vector<const Clip*> clips;
    std::vector<const LinearMixer*> mixers;
    std::set<const Asset*> seen;
    const std::function<void(const Asset&)> visit = [&](const Asset& asset) {
        if (!seen.insert(&asset).second) return;
        if (const auto* clip = dynamic_cast<const Clip*>(&asset))
            clips.push_back(clip);
        else if (const auto* mixer = dynamic_cast<const LinearMixer*>(&asset))
            mixers.push_back(mixer);
        else if (const auto* data = dynamic_cast<const DataAsset*>(&asset))
            Fields::VisitAssets(const_cast<DataAsset&>(*data), visit);
    };
    for (const auto& component : figure.Components()) Fields::VisitAssets(*component, visit);

    const float pace = FastestPace(figure);
    std::vector<LinearMixer::Mix> gaits;
    for (const Clip* clip : clips)
        if (!IsBeyond(*clip, pace, mixers)) gaits.push_back({clip, clip, 0, 0});
    for (const LinearMixer* mixer : mixers) AddGaits(*mixer, pace, gaits);
    return gaits;
}

float FigureReach(const Node& figure) {
    const Mesh& mesh = *figure.Require<SkinnedMeshRenderer>().GetMesh();
    std::vector<LinearMixer::Mix> gaits = PlayedGaits(figure);
    Reaches& reaches = SystemOf<Reaches>();
    for (const Reaches::Measured& known : reaches.measured)
        if (known.figure == &mesh && std::ranges::equal(known.gaits, gaits, IsSame)) return known.reach;

    const ReachPart parts[] = {{JointIdOf("hips")}, {JointIdOf("chest")}, {kHead, 0.75f}};
    const float reach = MeasureReach(mesh, parts, gaits);
    reaches.measured.push_back({&mesh, std::move(gaits), reach});
    return reach;
}

}  // namespace Units
