/*
 * Checks materials on their own, then how renderers share or copy them, and how they are loaded
 * from files and carried into copied objects. The central rule is that the shared accessors hand
 * out the object others may also use, while material(), materials() and mesh() put a private copy
 * in its place on first use. The later tests write asset files into a temporary folder through the
 * fixture and read the log to see what was reported.
 */
#include "engine/render/material.h"

#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/scene/temp_assets.h"

namespace {
using namespace engine;

TEST(MaterialTest, StartsWhiteUntexturedWithTheShadersQueue) {
    Material m;
    EXPECT_EQ(m.shader(), "Standard");
    EXPECT_EQ(m.color(), Color::White());
    EXPECT_TRUE(m.HasProperty("_Color"));
    EXPECT_TRUE(m.HasProperty("_MainTex"));
    EXPECT_EQ(m.mainTexture(), nullptr);
    EXPECT_EQ(m.mainTextureScale(), Vector2(1, 1));
    // The queue comes from the shader until one is set: 2000 here, 3000 for the sprite shader
    // below, then 3100 once it is given its own.
    EXPECT_EQ(m.renderQueue(), 2000);
    EXPECT_TRUE(m.shaderInfo().lit);

    Material sprite("Sprites/Default");
    EXPECT_EQ(sprite.renderQueue(), 3000);
    EXPECT_EQ(sprite.shaderInfo().blend, Shader::Blend::Alpha);
    EXPECT_FALSE(sprite.shaderInfo().lit);
    sprite.SetRenderQueue(3100);
    EXPECT_EQ(sprite.renderQueue(), 3100);
}

TEST(MaterialTest, NamedPropertiesKeepTheirValuesAndMissingOnesReadAsDefaults) {
    Material m;
    auto tex = Textures::Solid("t", 2, 2, 0xff0000ffu);
    m.SetColor("_EmissionColor", {0.1f, 0.2f, 0.3f, 0.4f});
    m.SetFloat("_Glossiness", 0.7f);
    m.SetInt("_Mode", 3);
    m.SetTexture("_Detail", tex);
    m.SetTextureOffset("_Detail", {0.25f, 0.5f});
    m.SetTextureScale("_BumpMap", {4, 2});  // a slot made by its scale alone
    // The calls without a property name write to "_Color" and "_MainTex", which is read back by
    // name below.
    m.SetColor({0, 1, 0, 1});
    m.SetMainTextureOffset({0.5f, 0});

    EXPECT_EQ(m.GetColor("_EmissionColor"), Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_FLOAT_EQ(m.GetFloat("_Glossiness"), 0.7f);
    EXPECT_EQ(m.GetInt("_Mode"), 3);
    EXPECT_EQ(m.GetTexture("_Detail"), tex);
    EXPECT_EQ(m.GetTextureOffset("_Detail"), Vector2(0.25f, 0.5f));
    // Only the offset of this slot was set, so its scale must still be 1, 1.
    EXPECT_EQ(m.GetTextureScale("_Detail"), Vector2(1, 1));
    EXPECT_EQ(m.GetTextureScale("_BumpMap"), Vector2(4, 2));
    EXPECT_EQ(m.GetTexture("_BumpMap"), nullptr);
    EXPECT_EQ(m.GetColor("_Color"), Color(0, 1, 0, 1));
    EXPECT_EQ(m.GetTextureOffset("_MainTex"), Vector2(0.5f, 0));

    EXPECT_FALSE(m.HasProperty("_Nothing"));
    // The defaults differ by kind: a missing colour reads as clear, not white, and a missing scale
    // as 1, 1, not 0.
    EXPECT_EQ(m.GetColor("_Nothing"), Color::Clear());
    EXPECT_FLOAT_EQ(m.GetFloat("_Nothing"), 0);
    EXPECT_EQ(m.GetTexture("_Nothing"), nullptr);
    EXPECT_EQ(m.GetTextureOffset("_Nothing"), Vector2(0, 0));
    EXPECT_EQ(m.GetTextureScale("_Nothing"), Vector2(1, 1));
    EXPECT_FALSE(m.HasProperty("_Nothing"));  // reading made no slot
}

TEST(MaterialTest, CopiesAreIndependent) {
    auto original = Material::Create("Unlit/Texture");
    original->SetName("Paint");
    original->SetFloat("_F", 1);
    auto copy = original->Clone();
    // Each kind of state is changed on the copy (colour, float, shader), so anything still shared
    // would show up in the original.
    copy->SetColor({1, 0, 0, 1});
    copy->SetFloat("_F", 2);
    copy->SetShader("Diffuse");
    EXPECT_EQ(original->color(), Color::White());
    EXPECT_FLOAT_EQ(original->GetFloat("_F"), 1);
    EXPECT_EQ(original->shader(), "Unlit/Texture");
    EXPECT_EQ(copy->name(), "Paint");

    Material target("Standard");
    target.SetName("Kept");
    // Takes over the shader and the properties but not the name, whereas Clone keeps the name as
    // well.
    target.CopyPropertiesFromMaterial(*copy);
    EXPECT_EQ(target.name(), "Kept");
    EXPECT_EQ(target.shader(), "Diffuse");
    EXPECT_EQ(target.color(), Color(1, 0, 0, 1));
}

TEST(MaterialTest, AnUnknownShaderIsReportedAndDrawnAsStandard) {
    Log::SetEchoToStderr(false);
    LogCapture log;
    Material m("No/Such");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No/Such"));
    // Compared by address: the material falls back to the one Standard entry, not to a copy of it.
    EXPECT_EQ(&m.shaderInfo(), &Shader::Standard());
    Log::SetEchoToStderr(true);
}

class RendererMaterialTest : public TempAssetsFixture {
protected:
    // Builds a cube with one material slot. A null material is allowed and gives a renderer with
    // nothing to copy.
    MeshRenderer* MakeRenderer(const char* name, std::shared_ptr<Material> m) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Cube());
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(std::move(m));
        return r;
    }
};

TEST_F(RendererMaterialTest, InstanceCopiesLeaveTheSharedMaterialAndOtherRenderersAlone) {
    auto shared = Material::Create();
    shared->SetName("Body");
    auto* a = MakeRenderer("A", shared);
    auto* b = MakeRenderer("B", shared);

    // The first call makes the copy and puts it in the renderer's slot, so a no longer follows the
    // shared material from here on.
    auto own = a->material();
    ASSERT_TRUE(own);
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name(), "Body (Instance)");
    EXPECT_EQ(a->material(), own);  // made once
    EXPECT_EQ(a->sharedMaterial(), own);  // it takes the shared one's place
    own->SetColor({1, 0, 0, 1});
    EXPECT_EQ(shared->color(), Color::White());
    EXPECT_EQ(b->sharedMaterial(), shared);

    // Changing the shared one reaches every renderer still sharing it, not the copy.
    shared->SetColor({0, 0, 1, 1});
    EXPECT_EQ(b->sharedMaterial()->color(), Color(0, 0, 1, 1));
    EXPECT_EQ(a->material()->color(), Color(1, 0, 0, 1));

    // A new shared material ends the copy.
    auto other = Material::Create();
    a->SetSharedMaterial(other);
    // Asking for material() again makes a fresh copy, now of the new material. The red set on the
    // old copy is gone with it and must not reach the new one.
    EXPECT_NE(a->material(), other);
    EXPECT_EQ(other->color(), Color::White());

    // With no material there is nothing to copy, so the result is null; a mesh filter without a
    // mesh makes an empty one instead.
    auto* none = MakeRenderer("None", nullptr);
    EXPECT_EQ(none->material(), nullptr);
}

TEST_F(RendererMaterialTest, MaterialsCopiesEverySlot) {
    auto m1 = Material::Create(), m2 = Material::Create();
    auto* r = MakeRenderer("R", nullptr);
    r->SetSharedMaterials({m1, m2});
    const auto& own = r->materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], m1);
    EXPECT_NE(own[1], m2);
    // Written to the second copy, so a slot that still pointed at m2 would give m2 the property.
    own[1]->SetFloat("_X", 5);
    EXPECT_FALSE(m2->HasProperty("_X"));
}

TEST_F(RendererMaterialTest, MeshInstanceCopiesLeaveTheSharedMesh) {
    auto shared = Mesh::Cube();
    GameObject* go = GameObject::Create("M");
    auto* filter = go->AddComponent<MeshFilter>();
    filter->SetSharedMesh(shared);
    // Works like material() on a renderer: the first call copies the mesh, and later calls return
    // that same copy.
    auto own = filter->mesh();
    EXPECT_NE(own, shared);
    own->vertices[0] = {5, 5, 5};
    EXPECT_NE(shared->vertices[0], own->vertices[0]);
    EXPECT_EQ(filter->mesh(), own);

    auto* empty = GameObject::Create("E")->AddComponent<MeshFilter>();
    ASSERT_TRUE(empty->mesh());  // ready to be filled
    EXPECT_TRUE(empty->mesh()->vertices.empty());
}

TEST_F(RendererMaterialTest, LoadsMaterialFilesAndReportsBrokenOnes) {
    auto red = Textures::Solid("red", 1, 1, 0xff0000ffu);
    assets->Write("textures/stripes.png", "");  // not a picture: logged, the slot stays empty
    assets->Write("materials/Road.json", R"({"shader": "Diffuse", "renderQueue": 1990,
        "colors": {"_Color": [0.2, 0.2, 0.25]}, "floats": {"_Glossiness": 0.1},
        "textures": {"_MainTex": {"offset": [0.5, 0], "scale": [4, 8]}, "_Detail": {"texture": "stripes"}}})");
    Log::SetEchoToStderr(false);
    LogCapture log;
    // A texture that cannot be read is logged but does not stop the load, unlike the malformed
    // files further down, which give no material at all.
    auto road = Materials::Load("Road");
    ASSERT_TRUE(road);
    EXPECT_EQ(road->name(), "Road");
    EXPECT_EQ(road->shader(), "Diffuse");
    EXPECT_EQ(road->renderQueue(), 1990);
    // The file gives three numbers, so alpha is filled in as 1.
    EXPECT_EQ(road->color(), Color(0.2f, 0.2f, 0.25f, 1));
    EXPECT_FLOAT_EQ(road->GetFloat("_Glossiness"), 0.1f);
    EXPECT_EQ(road->mainTextureScale(), Vector2(4, 8));
    EXPECT_EQ(road->mainTextureOffset(), Vector2(0.5f, 0));
    // The slot exists although its picture failed to load.
    EXPECT_TRUE(road->HasProperty("_Detail"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "stripes"));
    // A second load returns the same object, so a change to it is seen by everyone who loaded it
    // by that name.
    EXPECT_EQ(Materials::Load("Road"), road);
    EXPECT_TRUE(Materials::IsLoaded(road.get()));

    // Each file has one defect, and the message must name the key or value at fault. "[]" is valid
    // JSON but not an object, [1, 0] has too few numbers for a colour, and 1.5 is not a whole
    // queue number.
    struct Case {
        const char* file;
        const char* text;
        const char* message;
    } cases[] = {
        {"NotJson", "{", "not valid JSON"},
        {"List", "[]", "must be an object"},
        {"Shader", R"({"shader": "Nope"})", "unknown shader \"Nope\""},
        {"Colour", R"({"colors": {"_Color": [1, 0]}})", "colour \"_Color\""},
        {"Float", R"({"floats": {"_F": "x"}})", "float \"_F\""},
        {"Scale", R"({"textures": {"_MainTex": {"scale": 2}}})", "\"scale\""},
        {"Queue", R"({"renderQueue": 1.5})", "renderQueue"},
    };
    for (const Case& c : cases) {
        assets->Write(std::string("materials/") + c.file + ".json", c.text);
        // Cleared for each case, so a message left by an earlier file cannot satisfy the checks.
        log.Clear();
        EXPECT_FALSE(Materials::Load(c.file)) << c.file;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.message)) << c.file;
        EXPECT_TRUE(log.Contains(std::string(c.file) + ".json")) << c.file;
    }
    log.Clear();
    EXPECT_FALSE(Materials::Load("Missing"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing.json"));
    Log::SetEchoToStderr(true);
    (void)red;
}

TEST_F(RendererMaterialTest, SceneDataNamesLoadedMaterialsAndCopiesShareCodeMadeOnes) {
    assets->Write("materials/Paint.json", R"({"colors": {"_Color": [1, 0, 0, 1]}})");
    auto paint = Materials::Load("Paint");
    auto made = Material::Create("Unlit/Color");
    auto* r = MakeRenderer("Car", paint);
    // One material comes from a file and can be found again by name; the other exists only in
    // memory. The copied object must end up with the same two pointers, in the same order.
    r->SetSharedMaterials({paint, made});
    r->SetSortingOrder(4);
    auto* filter = r->GetComponent<MeshFilter>();
    filter->SetSharedMesh(Meshes::Load("Cube"));

    // The test keeps to the shared accessors before and after this call, because material() or
    // mesh() would replace the entries with private copies and the pointers would no longer match.
    GameObject* copy = Instantiate(r->gameObject());
    ASSERT_TRUE(copy);
    auto* r2 = copy->GetComponent<MeshRenderer>();
    ASSERT_TRUE(r2);
    ASSERT_EQ(r2->sharedMaterials().size(), 2u);
    EXPECT_EQ(r2->sharedMaterials()[0], paint);
    EXPECT_EQ(r2->sharedMaterials()[1], made);
    EXPECT_EQ(r2->sortingOrder(), 4);
    // Loading "Cube" again gives the same mesh object, so comparing pointers is enough.
    EXPECT_EQ(copy->GetComponent<MeshFilter>()->sharedMesh(), Meshes::Load("Cube"));

    // A mesh made in code is shared by the copy too.
    auto ownMesh = Mesh::Sphere();
    // Replaced on the source object, so a second copy has to be made to pick it up; this mesh was
    // never loaded by name.
    filter->SetSharedMesh(ownMesh);
    GameObject* copy2 = Instantiate(r->gameObject());
    EXPECT_EQ(copy2->GetComponent<MeshFilter>()->sharedMesh(), ownMesh);
}

}  // namespace
