/*
 * Turns the names of the game's assets into a queue of small chores, one per file or letter, and
 * works the queue off from the front in slices of time. The constructor lists names and loads
 * nothing; loading starts with WorkUntil, where models and pictures go on from Assets to the
 * renderer.
 */
#include "desktop/gl/preloader.h"

#include "desktop/gl/renderer.h"
#include "engine/assets/model.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/ui/font.h"

namespace desktop {

using namespace engine;

// The chores keep references to both arguments, so these must outlive the queue, while each name
// is copied.
Preloader::Preloader(Assets& assets, Renderer& renderer) {
    for (const std::string& name : assets.NamesIn("models", ".glb"))
        _chores.emplace_back([&assets, &renderer, name] {
            for (const auto& mesh : assets.Load<Model>(name).meshes) renderer.Prepare(*mesh);
        });
    for (const std::string& name : assets.NamesIn("templates", ".json"))
        _chores.emplace_back([&assets, name] { assets.Load<Template>(name); });
    for (const std::string& name : assets.NamesIn("scenes", ".json"))
        _chores.emplace_back([&assets, name] { assets.Load<SceneFile>(name); });
    for (const std::string& name : assets.NamesIn("ui", ".png"))
        _chores.emplace_back(
            [&assets, &renderer, name] { renderer.Prepare(*assets.Load<Sprite>(name).texture); });
    for (char32_t letter = U'!'; letter <= U'~'; ++letter)
        _chores.emplace_back([&renderer, letter] {
            if (const auto& texture = Font::Default().Picture(letter).texture) renderer.Prepare(*texture);
        });
}

void Preloader::WorkUntil(Clock::time_point deadline) {
    // The clock is read between chores, so one long chore can overrun the deadline. A chore leaves
    // the queue after it has returned; one that throws stays at the front.
    for (; !_chores.empty() && Clock::now() < deadline; _chores.pop_front()) _chores.front()();
}

}  // namespace desktop
