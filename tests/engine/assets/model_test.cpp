/*
 * Loads a small binary glTF file, built in memory, and checks the mesh, clip and dyes that come
 * out of it, then spoils the file in many ways and expects a `ContentError`. `ArmFile` keeps the
 * JSON document and the numbers apart and open to change; `Bytes` packs them as they are at that
 * moment, so a test edits first and packs afterwards. `AssetsWith` then puts the bytes where the
 * name "arm" finds them. glTF is right-handed and the engine left-handed, so expected x values
 * have the opposite sign to those in the file.
 */
#include "engine/assets/model.h"

#include <nlohmann/json.hpp>

#include "engine/animation/pose.h"
#include "support/near.h"

namespace engine {
namespace {

using nlohmann::json;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

/// A small .glb to bend and break: one red triangle on the tip of a two-joint arm that lies along glTF's +X,
/// with a blend shape, and a clip that raises the arm by a quarter turn. `kAlphas` are the places of the
/// colours' alphas among the numbers.
class ArmFile {
public:
    // Positions and normals take 9 numbers each, so the colours start at 18 and the first alpha is
    // at 18 + 3 = 21; the next ones follow 4 apart. Numbers added before the colours would shift
    // these.
    static constexpr size_t kAlphas[] = {21, 25, 29};

    ArmFile() {
        const float half = std::sqrt(0.5f);
        // Braced lists are evaluated from left to right, which fixes the accessor numbers that the
        // broken-file cases rely on: positions 0, normals 1, colours 2, joints 3, weights 4, then
        // indices 5.
        const json attributes = {{"POSITION", Add("VEC3", 3, {2, 0, 0, 3, 0, 0, 2, 1, 0})},
                                 {"NORMAL", Add("VEC3", 3, {1, 0, 0, 1, 0, 0, 1, 0, 0})},
                                 {"COLOR_0", Add("VEC4", 3, {0.5f, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1})},
                                 {"JOINTS_0", Add("VEC4", 3, {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0})},
                                 {"WEIGHTS_0", Add("VEC4", 3, {2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0})}};
        const json primitive = {{"attributes", attributes},
                                {"indices", Add("SCALAR", 3, {0, 1, 2})},
                                {"material", 0},
                                {"targets", {{{"POSITION", Add("VEC3", 3, {0, 0, 0, 4, 0, 0, 0, 0, 0})}}}}};
        // glTF stores matrices by columns, so the -1 is a move along x that undoes the hand's
        // place at x = 1. The shoulder stands at the origin and has the identity.
        const int binds = Add("MAT4", 2, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, 0, 0, 1,  //
                                          1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0,  0, 0, 1});
        // Over two seconds the rotation goes from none to (0, 0, half, half), a quarter turn about
        // z.
        const json sampler = {{"input", Add("SCALAR", 2, {0, 2})},
                              {"output", Add("VEC4", 2, {0, 0, 0, 1, 0, 0, half, half})}};
        // `update` replaces whole top-level members, so the parts filled in below must come after
        // it. The accessors and buffer views that `Add` has made are not in this text and
        // therefore stay.
        document.update(json::parse(R"({
            "asset": {"version": "2.0"},
            "nodes": [{"name": "hand", "translation": [1, 0, 0]}, {"name": "shoulder", "children": [0]},
                      {"name": "arm", "mesh": 0, "skin": 0}],
            "skins": [{"joints": [0, 1]}],
            "materials": [{"name": "red", "pbrMetallicRoughness": {"baseColorFactor": [0.5, 0, 0, 1]}}],
            "meshes": [{"extras": {"targetNames": ["stretch"]}}],
            "animations": [{"name": "raise", "channels": [{"sampler": 0, "target": {"node": 1, "path": "rotation"}}]}]
        })"));
        // The same primitive twice gives a joined mesh of six vertices, in which vertex 4 is the
        // second one's vertex 1.
        document["meshes"][0]["primitives"] = json::array({primitive, primitive});
        document["skins"][0]["inverseBindMatrices"] = binds;
        document["animations"][0]["samplers"] = json::array({sampler});
        document["buffers"] = {{{"byteLength", numbers.size() * 4}}};
    }

    // Packs a header of 12 bytes, a JSON chunk and a binary chunk, each chunk led by its length
    // and type. The total in the header counts the header too.
    std::string Bytes() const {
        // Copies the number in the host's byte order; glTF wants the little-endian one.
        const auto word = [](size_t value) {
            const auto narrow = static_cast<uint32_t>(value);
            return std::string(reinterpret_cast<const char*>(&narrow), 4);
        };
        std::string text = document.dump();
        // Chunks must end on a multiple of 4 bytes, and JSON is padded with spaces: 5 bytes become
        // (5 + 3) / 4 * 4 = 8, while 8 stay 8. The floats need no padding.
        text.resize((text.size() + 3) / 4 * 4, ' ');
        const std::string data(reinterpret_cast<const char*>(numbers.data()), numbers.size() * 4);
        // The zero that ends the type "BIN" is added as a character of its own, since a literal
        // would be read only up to its first zero.
        const std::string chunks =
            word(text.size()) + "JSON" + text + word(data.size()) + "BIN" + '\0' + data;
        return "glTF" + word(2) + word(chunks.size() + 12) + chunks;
    }

    json document;
    std::vector<float> numbers;

private:
    // Appends the values and gives them a buffer view and an accessor with the same index, which
    // it returns. `count` is in elements, so it must be the number of values divided by the size
    // of `type`: 9 values are 3 of VEC3. Component type 5126 is glTF's float, used even for joints
    // and indices.
    int Add(const char* type, int count, std::initializer_list<float> values) {
        // On the first call the member is still null, which has size 0, so numbering starts there.
        const auto index = static_cast<int>(document["accessors"].size());
        document["bufferViews"].push_back(
            {{"buffer", 0}, {"byteOffset", numbers.size() * 4}, {"byteLength", values.size() * 4}});
        document["accessors"].push_back(
            {{"bufferView", index}, {"componentType", 5126}, {"count", count}, {"type", type}});
        numbers.insert(numbers.end(), values);
        return index;
    }
};

Assets AssetsWith(std::string bytes) {
    Assets assets({});
    assets.AddFile("models/arm.glb", std::move(bytes));
    return assets;
}

TEST(Model, JoinsPrimitivesIntoOneLeftHandedMesh) {
    Assets assets = AssetsWith(ArmFile().Bytes());
    const Mesh& mesh = assets.Load<Mesh>("arm");

    EXPECT_EQ(&mesh, &assets.Load<Mesh>("arm#arm"));
    EXPECT_THAT(mesh.indices, testing::ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_THAT(mesh.vertices[0].position, Near(Vec3(-2, 0, 0)));
    EXPECT_THAT(mesh.vertices[0].normal, Near(Vec3(-1, 0, 0)));
    // The vertex's red of 0.5 times the material's 0.5.
    EXPECT_THAT(mesh.vertices[0].color, Near(Vec4(0.25f, 0, 0, 1)));
    // The file gives this vertex a weight of 2, which has to be scaled to a sum of 1.
    EXPECT_THAT(mesh.skin[0].weights, Near(Vec4(1, 0, 0, 0)));
    EXPECT_EQ(mesh.blendShapes.at(0).name, "stretch");
    EXPECT_THAT(mesh.blendShapes[0].positions.at(4), Near(Vec3(-4, 0, 0)));
    // The bounds take in the blend shape: vertex 1 lies at 3 and is stretched by 4, so it reaches
    // 7, mirrored to -7.
    EXPECT_THAT(mesh.bounds.min, Near(Vec3(-7, 0, 0)));
    EXPECT_THAT([&] { assets.Load<Mesh>("arm#leg"); },
                ThrowsMessage<ContentError>(HasSubstr("no mesh \"leg\"")));
}

TEST(Model, AClipPosesTheSkinAsItDidBeforeTheMirroring) {
    Assets assets = AssetsWith(ArmFile().Bytes());
    const Mesh& mesh = assets.Load<Mesh>("arm");
    const Clip& clip = assets.Load<Clip>("arm#raise");
    EXPECT_EQ(clip.duration, 2.f);

    const struct {
        float time;
        // The tip is 2 from the shoulder, so halfway, at 45 degrees, both parts are 2 * 0.7071 =
        // 1.4142. Time 9 is past the clip's end and keeps the last pose.
        Vec3 tip;
    } cases[] = {{0, {-2, 0, 0}}, {1, {-1.4142f, 1.4142f, 0}}, {2, {0, 2, 0}}, {9, {0, 2, 0}}};
    for (const auto& c : cases) {
        Pose pose(*mesh.skeleton);
        pose.Add(clip, c.time, 1.f);
        Mat4 matrices[2];
        pose.ComputeSkinMatrices(matrices);
        // The matrix is looked up through the vertex's own joint index, so the check doesn't
        // depend on the order of the joints, which the file lists child first.
        EXPECT_THAT(Vec3(matrices[mesh.skin[0].joints[0]] * Vec4(mesh.vertices[0].position, 1)), Near(c.tip))
            << c.time;
    }
}

TEST(Model, AVertexTakesTheDyeOfItsAlphaAndTheMeshNamesTheDyesColours) {
    ArmFile file;
    // The dye is the alpha's distance below 1 in eighths: 0.875 gives 1, 0.5 gives 4, and a full
    // alpha gives 0, no dye.
    file.numbers[ArmFile::kAlphas[1]] = 0.875f;
    file.numbers[ArmFile::kAlphas[2]] = 0.5f;
    // Three numbers for each of dyes 1 to 4, where -1 stands for no colour. `dyeColors` counts
    // from 0, so dye 1 is at index 0.
    file.document["meshes"][0]["extras"]["dyes"] = {0.2, 0.4, 0.6, -1, -1, -1, -1, -1, -1, 1, 2, 0.5};
    Assets assets = AssetsWith(file.Bytes());
    const Mesh& mesh = assets.Load<Mesh>("arm");

    std::vector<int> dyes;
    for (const Vertex& vertex : mesh.vertices) dyes.push_back(vertex.dye);
    EXPECT_THAT(dyes, testing::ElementsAre(0, 1, 4, 0, 1, 4));
    EXPECT_THAT(mesh.dyeColors[0].value_or(Vec3(-1)), Near(Vec3(0.2f, 0.4f, 0.6f)));
    EXPECT_FALSE(mesh.dyeColors[1] || mesh.dyeColors[2]);
    EXPECT_THAT(mesh.dyeColors[3].value_or(Vec3(-1)), Near(Vec3(1, 1, 0.5f))) << "clamped";

    const struct {
        float alpha;
        json dyes;
        const char* complaint;
    } broken[] = {
        {0.875f, json(), "dye 1 has no colour"},
        {0.875f, json::array({-1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0}), "dye 1 has no colour"},
        {0.25f, json::array({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), "alpha"},
        {-0.5f, json(), "alpha"},
    };
    for (const auto& c : broken) {
        ArmFile damaged;
        damaged.numbers[ArmFile::kAlphas[0]] = c.alpha;
        // A null leaves the file without any list of dyes. Alpha 0.25 would be dye 6, which is
        // refused even though all four colours are given.
        if (!c.dyes.is_null()) damaged.document["meshes"][0]["extras"]["dyes"] = c.dyes;
        EXPECT_THAT([&] { AssetsWith(damaged.Bytes()).Load<Model>("arm"); },
                    ThrowsMessage<ContentError>(HasSubstr(c.complaint)))
            << c.alpha;
    }
}

TEST(Model, ABrokenFileIsReportedInOneLineThatNamesIt) {
    const struct {
        const char* place;
        json value;
        const char* complaint;
    } cases[] = {
        {"/accessors/0/count", 4, "past the end"},
        {"/accessors/0/count", 1ull << 62, "elements"},
        {"/accessors/0/byteOffset", 1ull << 63, "past the end"},
        {"/accessors/0/type", "VEC2", "numbers to an element"},
        {"/accessors/1/count", 2, "NORMAL"},
        {"/accessors/5/count", 2, "not made of triangles"},
        {"/bufferViews/0/byteOffset", 100000, "past the end"},
        {"/bufferViews/0/buffer", 3, "buffer 3"},
        {"/bufferViews/5/byteOffset", 4, "index is out of range"},
        {"/meshes/0/primitives/0/indices", 99, "accessor"},
        {"/meshes/0/primitives/0/material", 5, "material 5"},
        {"/meshes/0/primitives/1/targets", json::array(), "blend shapes"},
        {"/meshes/0/extras/dyes", json::array({1, 0, 0}), "dyes"},
        {"/nodes/0/children", json::array({1}), "circle"},
        {"/skins/0/joints", json::array({0}), "joint"},
        {"/animations/0/channels/0/target/node", 8, "node 8"},
        {"/buffers/0/uri", "../../secret.bin", "not a valid"},
    };
    // The huge count is chosen to overflow: 2^62 elements of 12 bytes wrap round to 0 in 64 bits,
    // so a check of the product alone would pass. View 5 moved by 4 bytes reads the indices as 0,
    // 0, 3, and there are only three vertices.
    for (const auto& c : cases) {
        ArmFile file;
        // Through a pointer, `[]` creates a member that is absent, as `byteOffset`, `dyes` and
        // `uri` are here.
        file.document[json::json_pointer(c.place)] = c.value;
        EXPECT_THAT([&] { AssetsWith(file.Bytes()).Load<Model>("arm"); },
                    ThrowsMessage<ContentError>(
                        AllOf(HasSubstr("models/arm.glb"), HasSubstr(c.complaint), Not(HasSubstr("\n")))))
            << c.place;
    }
}

TEST(Model, NoCutOrDamagedByteDoesWorseThanAContentError) {
    const std::string whole = ArmFile().Bytes();
    // A cut at any place must be refused, whereas a changed byte may still leave a loadable file;
    // there, only an exception other than `ContentError` fails the test.
    for (size_t at = 0; at < whole.size(); ++at) {
        EXPECT_THROW(AssetsWith(whole.substr(0, at)).Load<Model>("arm"), ContentError) << at;
        std::string damaged = whole;
        // Digits become 9 so that the JSON still parses and wrong numbers get as far as the code
        // that uses them. XOR with a value other than 0 changes each other byte.
        damaged[at] =
            std::isdigit(static_cast<unsigned char>(whole[at])) ? '9' : static_cast<char>(whole[at] ^ 0x44);
        try {
            AssetsWith(damaged).Load<Model>("arm");
        } catch (const ContentError&) {
        }
    }
}

}  // namespace
}  // namespace engine
