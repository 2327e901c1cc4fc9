#include "game/walking/figure_reach.h"

#include <unordered_map>

#include "engine/animation/reach.h"
#include "engine/assets/model_rig.h"
#include "engine/core/services.h"

namespace Units {
namespace {

const JointId kHead = JointIdOf("head");

/// What has been measured in this world.
struct Reaches {
    std::unordered_map<const Mesh*, float> byFigure;
};

}  // namespace

bool IsFigure(const Mesh& mesh) {
    return mesh.skeleton &&
           std::ranges::find(mesh.skeleton->joints, kHead, &Joint::id) != mesh.skeleton->joints.end();
}

float FigureReach(const Mesh& figure) {
    Reaches& reaches = SystemOf<Reaches>();
    if (const auto known = reaches.byFigure.find(&figure); known != reaches.byFigure.end())
        return known->second;

    const ReachPart parts[] = {{JointIdOf("hips")}, {JointIdOf("chest")}, {kHead, 0.75f}};
    std::vector<const Clip*> clips;
    for (const char* name : {"idle", "walk", "carry_idle", "carry_walk", "hold"})
        clips.push_back(&Service<Assets>().Load<Clip>(std::string("people/clips#") + name));
    return reaches.byFigure[&figure] = MeasureReach(figure, parts, clips);
}

}  // namespace Units
