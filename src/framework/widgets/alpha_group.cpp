/*
 * Keeps a list of graphics with their full opacities and scales them all by one factor. Every
 * access goes through `Members()`, which collects the list on first use.
 */
#include "framework/widgets/alpha_group.h"

REGISTER_TYPE(AlphaGroup);

void AlphaGroup::SetAlpha(float value) {
    // The stored opacity never takes in the factor, so fades do not add up: 0.8 at 0.5 shows 0.4,
    // and at 1 it shows 0.8 again.
    for (const auto& [graphic, fullAlpha] : Members())
        if (graphic) graphic->SetAlpha(fullAlpha * value);
}

void AlphaGroup::Setup() {
    // Must come before `Add`, which calls `Members()`: with no list there, that would start
    // `Setup` again without end. It also drops the earlier list.
    graphics.emplace();
    for (Graphic* graphic : GetNode().GetAllInChildren<Graphic>(true))
        if (includeSelf || &graphic->GetNode() != &GetNode()) Add(*graphic);
    std::erase_if(*graphics, [this](const Member& member) {
        return std::ranges::find(excludeList, member.graphic.Get()) != excludeList.end();
    });
}

void AlphaGroup::SetCurrentAlphaValue() {
    // Called during a fade, this makes the faded opacities the new full ones.
    for (auto& [graphic, fullAlpha] : Members())
        if (graphic) fullAlpha = graphic->Alpha();
}

void AlphaGroup::Add(Graphic& graphic) {
    Members().push_back({&graphic, graphic.Alpha()});
}

void AlphaGroup::Remove(Graphic& graphic) {
    std::erase_if(Members(), [&graphic](const Member& member) { return member.graphic == &graphic; });
}

void AlphaGroup::ListFields(Fields& fields) {
    fields("includeSelf", includeSelf);
    fields("excludeList", excludeList);
}

std::vector<AlphaGroup::Member>& AlphaGroup::Members() {
    if (!graphics) Setup();
    return *graphics;
}
