/*
 * Checks how scenes are loaded, changed and replaced: the order of component hooks, nested
 * templates, error messages, held loads, parenting and focus. A test component writes each hook it
 * receives into a diary, a service shared by all of them, and the tests take the text out after
 * each action. Since taking empties the diary, each check covers just what happened since the last
 * one.
 */
#include "engine/assets/data_asset.h"
#include "engine/assets/fields.h"
#include "engine/scene/template.h"
#include "support/near.h"
#include "support/test_world.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Diary {
    std::string Take() { return std::exchange(text, {}); }
    std::string text;
};

struct Witness : Component {
    void ListFields(Fields& fields) override {
        // Gives the component the diary that the fixture has made as a service. The hooks write
        // through this pointer without a check, so the service must exist before a scene is
        // loaded.
        fields.Inject(diary);
        fields("hides", hides);
        fields("number", number);
        fields.Optional("friend", other);
    }
    void Note(const char* hook) { diary->text += GetNode().Name() + hook + ' '; }
    void OnCreate() override {
        Note(".create");
        if (hides) GetNode().SetActive(false);
    }
    void OnEnable() override { Note(".enable"); }
    void OnFirstFrame() override { Note(".first"); }
    void OnDisable() override { Note(".disable"); }
    void OnDestroy() override { Note(".destroy"); }

    Diary* diary = nullptr;
    Witness* other = nullptr;
    int number = 0;
    bool hides = false;

private:
    void OnFrame() override { Note(".frame"); }
};
REGISTER_TYPE(Witness);

struct Scenes : testing::Test {
    support::TestWorld world;
    Diary& diary = world.Services().Make<Diary>();
};

TEST_F(Scenes, ComponentsGoThroughTheirLifecycleInFileOrder) {
    world.Load(R"([
        {"name": "A", "components": {"Witness": {}}, "children": [
            {"name": "B", "active": false, "components": {"Witness": {}}}]},
        {"name": "Pooled", "components": {"Witness": {"hides": true}}}])");
    // B is inactive in the file and is not even created. Pooled switches itself off while it is
    // being created, so it is not enabled.
    EXPECT_EQ(diary.Take(), "A.create A.enable Pooled.create ");

    world.NodeAt("A/B").SetActive(true);
    world.Step();
    EXPECT_EQ(diary.Take(), "B.create B.enable A.first B.first A.frame B.frame ");

    const Handle<Node> child = &world.NodeAt("A/B");
    world.At<Witness>("A").SetEnabled(false);
    world.NodeAt("A").Destroy();
    // A is already due to go and takes B with it; destroying B as well must not end it twice. Both
    // last until the step, in which B still gets its frame.
    child->Destroy();
    world.Step();
    EXPECT_EQ(diary.Take(), "A.disable B.frame B.disable A.destroy B.destroy ");
    EXPECT_FALSE(child);
}

TEST_F(Scenes, TemplatesNestAndAreOverriddenFieldByField) {
    world.AddFile("templates/pot.json", R"({"components": {"Witness": {"number": 1, "friend": "Leaf"}},
        "children": [{"name": "Leaf", "position": [0, 1, 0], "components": {"Witness": {"number": 2}}}]})");
    world.AddFile("templates/big_pot.json", R"({"template": "pot", "scale": 2})");
    // Number is replaced while friend stays as the inner template has it. The leaf's height of 1
    // is doubled by big_pot's scale, which gives the y of 2 below.
    world.Load(R"([{"name": "Pot", "template": "big_pot", "position": [5, 0, 0],
        "components": {"Witness": {"number": 10}},
        "overrides": {"Leaf": {"components": {"Witness": {"friend": "/Pot"}}}}}])");

    const Witness& pot = world.At<Witness>("Pot");
    EXPECT_EQ(pot.number, 10);
    EXPECT_EQ(pot.other->number, 2);
    EXPECT_EQ(pot.other->other, &pot);
    EXPECT_THAT(pot.other->GetNode().Position(), Near(Vec3(5, 2, 0)));
    // Overrides belong to the one node: the template itself still makes a Witness with number 1.
    EXPECT_EQ(Scene::Current().Instantiate(LoadAsset<Template>("pot")).Require<Witness>().number, 1);
}

TEST_F(Scenes, FaultyContentNamesTheFileTheNodeAndTheField) {
    world.AddFile("templates/loop.json", R"({"template": "loop"})");
    // Each pair holds what is wrong with the node and a part of the message it must cause. Unknown
    // names, wrong types, numbers out of range and links that lead nowhere are all refused, not
    // skipped.
    const std::pair<std::string, const char*> cases[] = {
        {R"("components": {"Witnes": {}})", "unknown type \"Witnes\""},
        {R"("components": {"Witness": {"numbr": 1}})", "Witness: numbr: no such field"},
        {R"("components": {"Witness": {"number": "one"}})", "Witness: number: expected a whole number"},
        {R"("components": {"Witness": {"number": 3000000000}})", "number: 3000000000 is outside"},
        {R"("components": {"Witness": {"friend": "Gone"}})", "friend: there is no node at \"Gone\""},
        {R"("components": {"Witness": {"friend": ".."}})", "friend: there is no node at \"..\""},
        {R"("components": {"NavFloor": {"size": [4e9, 1, 40]}})", "NavFloor: size: too large"},
        {R"("components": {"Witness": 3})", "Witness: expected an object"},
        {R"("position": [1, 2])", "position: expected 3 numbers"},
        {R"("template": "none")", "templates/none.json is missing"},
        {R"("template": "loop")", "refers to itself"},
        {R"("overrides": {"Gone": {}})", "no node \"Gone\" to override"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { world.Load(R"([{"name": "Pot", )" + c.first + "}]"); },
                    ThrowsMessage<ContentError>(
                        AllOf(HasSubstr("scenes/test_"), HasSubstr("Pot"), HasSubstr(c.second))));
    }

    world.AddFile("scenes/slip.json", R"({"childs": []})");
    EXPECT_THAT([&] { world.LoadScene("slip"); },
                ThrowsMessage<ContentError>(HasSubstr("slip.json: childs")));
}

TEST_F(Scenes, AHeldLoadWaitsAndThenReplacesAllButKeptNodes) {
    world.AddFile("scenes/next.json", R"({"children": [{"name": "New"}]})");
    world.Load(R"([{"name": "Old", "children": [{"name": "Kept"}]}])");
    const Handle<Node> old = &world.NodeAt("Old");
    world.NodeAt("Old/Kept").KeepAcrossScenes();

    const auto load = Scene::Current().LoadAsync("next");
    load->allowActivation = false;
    world.Run(1);
    // Progress stops at 0.9 while activation is held back, and the old scene lives on until it is
    // allowed.
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(old);

    load->allowActivation = true;
    world.Step();
    EXPECT_TRUE(load->isDone);
    EXPECT_FALSE(old);
    // Kept has outlived its parent and now stands among the roots, before the new scene's node.
    EXPECT_EQ(world.NodeAt("Kept").NextSibling(), &world.NodeAt("New"));
}

TEST_F(Scenes, ChangingParentsKeepsTheWorldOrTheLocalPose) {
    world.Load(R"([{"name": "Shelf", "position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2},
                   {"name": "Pot", "position": [3, 0, 0]}])");
    Node& pot = world.NodeAt("Pot");
    pot.SetParent(&world.NodeAt("Shelf"));
    EXPECT_THAT(pot.Position(), Near(Vec3(3, 0, 0)));
    EXPECT_THAT(pot.Forward(), Near(kForward));
    EXPECT_THAT(pot.LocalScale(), Near(Vec3(0.5f)));

    // In the shelf's space the pot's offset of 2 along X is turned back by 90° and halved by the
    // scale, giving (0, 0, 1). Keeping those local numbers without the shelf moves the pot in the
    // world.
    pot.SetParent(nullptr, Keep::LocalPose);
    EXPECT_THAT(pot.Position(), Near(Vec3(0, 0, 1)));
}

TEST_F(Scenes, FocusIsGainedOnceAtTheStartAndThenAlternates) {
    struct Watcher : Component {
        void OnFocus(bool hasFocus) override { heard.push_back(hasFocus); }
        std::vector<bool> heard;
    };
    const auto& watcher = Scene::Current().CreateNode("Watcher").Add<Watcher>();
    for (const bool hasFocus : {true, false, false, true}) world.SetFocus(hasFocus);
    world.Step();
    // The second false in a row is no change and is not reported.
    EXPECT_THAT(watcher.heard, ElementsAre(true, false, true));
}

}  // namespace
}  // namespace engine
