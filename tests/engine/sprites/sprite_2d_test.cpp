#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/core.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/object_tree.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/sprites/dimensioned_sprite.h"
#include "engine/sprites/sprite_2d.h"
#include "sprite_test_assets.h"

using namespace engine;

namespace {

struct Box2 {
    Vector2 min, max;
};

Box2 Extent(const Mesh& mesh) {
    Box2 b{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const Vector3& v : mesh.vertices) {
        b.min = {std::min(b.min.x, v.x), std::min(b.min.y, v.y)};
        b.max = {std::max(b.max.x, v.x), std::max(b.max.y, v.y)};
    }
    return b;
}

void ExpectBox(const Mesh& mesh, Vector2 min, Vector2 max) {
    Box2 b = Extent(mesh);
    EXPECT_NEAR(b.min.x, min.x, 1e-5f);
    EXPECT_NEAR(b.min.y, min.y, 1e-5f);
    EXPECT_NEAR(b.max.x, max.x, 1e-5f);
    EXPECT_NEAR(b.max.y, max.y, 1e-5f);
}

// The triangles face the cameras (which look along +z): clockwise as seen from -z.
void ExpectFacingCamera(const Mesh& mesh) {
    ASSERT_TRUE(mesh.IsValid());
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        Vector3 a = mesh.vertices[std::size_t(mesh.triangles[t])], b = mesh.vertices[std::size_t(mesh.triangles[t + 1])],
                c = mesh.vertices[std::size_t(mesh.triangles[t + 2])];
        EXPECT_LT(Vector3::Cross(b - a, c - a).z, 0) << "triangle " << t / 3;
    }
}

class Sprite2DTest : public SpriteAssetsFixture {
protected:
    template <typename T = Sprite2D>
    T* Make(const char* spriteName) {
        auto* sprite = GameObject::Create("sprite")->AddComponent<T>();
        EXPECT_TRUE(sprite->SetCollection("hud"));
        EXPECT_TRUE(sprite->SetSprite(spriteName));
        return sprite;
    }
};

TEST_F(Sprite2DTest, BuildsItsQuadIntoTheObjectsMeshAndMaterial) {
    Sprite2D* sprite = Make("wide");
    const Mesh& mesh = *sprite->mesh();
    ASSERT_EQ(mesh.vertices.size(), 4u);
    ExpectBox(mesh, {-1, -0.5f}, {1, 0.5f});
    ExpectFacingCamera(mesh);
    EXPECT_EQ(mesh.colors, std::vector<Color>(4, Color::White()));

    auto* filter = sprite->GetComponent<MeshFilter>();
    auto* renderer = sprite->GetComponent<MeshRenderer>();
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(filter->sharedMesh(), sprite->mesh());
    EXPECT_EQ(renderer->sharedMaterial(), sprite->CurrentSprite()->material);
    EXPECT_EQ(renderer->bounds().size(), Vector3(2, 1, 0));

    // The texture corners follow the vertices: the top left of the quad shows the region's top left.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(mesh.uv[i].x, mesh.vertices[i].x < 0 ? 0.0f : 0.5f);
        EXPECT_EQ(mesh.uv[i].y, mesh.vertices[i].y < 0 ? 0.5f : 1.0f);
    }

    // Another picture changes the material; a sprite of the same picture keeps it.
    ASSERT_TRUE(sprite->SetSprite("dot"));
    EXPECT_EQ(renderer->sharedMaterial()->mainTexture()->name, "dot");
    ExpectBox(*sprite->mesh(), {-0.125f, -0.125f}, {0.125f, 0.125f});
}

TEST_F(Sprite2DTest, ColourChangesOnlyTheVertexColours) {
    Sprite2D* sprite = Make("corner");
    std::vector<Vector3> before = sprite->mesh()->vertices;
    std::uint64_t version = sprite->mesh()->version();
    sprite->SetColor(Color(0, 0, 0, 0.25f));
    EXPECT_EQ(sprite->color(), Color(0, 0, 0, 0.25f));
    EXPECT_EQ(sprite->mesh()->colors, std::vector<Color>(4, Color(0, 0, 0, 0.25f)));
    EXPECT_EQ(sprite->mesh()->vertices, before);
    EXPECT_GT(sprite->mesh()->version(), version) << "the renderer must see the change";
    // Kept through later rebuilds.
    sprite->SetSprite("wide");
    EXPECT_EQ(sprite->mesh()->colors, std::vector<Color>(4, Color(0, 0, 0, 0.25f)));
}

TEST_F(Sprite2DTest, OwnScaleAndFlipsShapeTheMeshNotTheTransform) {
    Sprite2D* sprite = Make("corner");  // 1 x 1 from its bottom left
    sprite->SetScale({3, 0.5f, 1});
    ExpectBox(*sprite->mesh(), {0, 0}, {3, 0.5f});
    EXPECT_EQ(sprite->transform()->localScale(), Vector3(1, 1, 1));

    // Mirroring keeps the anchor at the origin and swaps the picture's sides.
    sprite->SetFlipX(true);
    ExpectBox(*sprite->mesh(), {-3, 0}, {0, 0.5f});
    ExpectFacingCamera(*sprite->mesh());
    const Mesh& m = *sprite->mesh();
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(m.uv[i].x, m.vertices[i].x < -1 ? 0.75f : 0.5f);

    // A negative scale mirrors as well and still faces the camera.
    sprite->SetFlipX(false);
    sprite->SetScale({-1, -1, 1});
    ExpectBox(*sprite->mesh(), {-1, -1}, {0, 0});
    ExpectFacingCamera(*sprite->mesh());
}

TEST_F(Sprite2DTest, UnknownSpriteOrCollectionChangesNothing) {
    Sprite2D* sprite = Make("wide");
    LogCapture log;
    EXPECT_FALSE(sprite->SetSprite("mapplayer"));
    EXPECT_FALSE(sprite->SetSprite(99));
    EXPECT_FALSE(sprite->SetCollection("nothere"));
    EXPECT_EQ(sprite->spriteName(), "wide");
    EXPECT_EQ(sprite->mesh()->vertices.size(), 4u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no sprite \"mapplayer\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no sprite id 99"));

    // Without a collection there is nothing to draw, and asking by name says why.
    auto* bare = GameObject::Create("bare")->AddComponent<Sprite2D>();
    EXPECT_TRUE(bare->mesh()->vertices.empty());
    EXPECT_FALSE(bare->SetSprite("wide"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no collection to find \"wide\""));
}

TEST_F(Sprite2DTest, SceneFieldsNameTheCollectionAndSprite) {
    nlohmann::json objects = nlohmann::json::parse(R"([
      {"name": "marker", "components": [
        {"type": "Sprite2D", "fields": {"collection": "hud", "sprite": "corner", "color": [1, 0, 0, 1],
                                        "scale": [2, 2, 1]}}]},
      {"name": "bar", "components": [
        {"type": "TiledSprite", "fields": {"collection": "hud", "sprite": "corner", "dimensions": [48, 16]}}]}
    ])");
    auto roots = ObjectTree::Build(objects, "test", SceneManager::GetActiveScene().handle);
    ASSERT_EQ(roots.size(), 2u);
    auto* marker = roots[0]->GetComponent<Sprite2D>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->spriteName(), "corner");
    ExpectBox(*marker->mesh(), {0, 0}, {2, 2});
    EXPECT_EQ(marker->mesh()->colors.front(), Color(1, 0, 0, 1));

    auto* bar = roots[1]->GetComponent<TiledSprite>();
    ASSERT_NE(bar, nullptr);
    ExpectBox(*bar->mesh(), {0, 0}, {1.5f, 0.5f});

    // A copy makes its own mesh.
    GameObject* copy = Instantiate(roots[0]);
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->GetComponent<Sprite2D>();
    EXPECT_NE(copied->mesh(), marker->mesh());
    EXPECT_EQ(copied->mesh()->vertices, marker->mesh()->vertices);
    copied->SetColor(Color::Black());
    EXPECT_EQ(marker->mesh()->colors.front(), Color(1, 0, 0, 1));
}

TEST_F(Sprite2DTest, TiledSpriteRepeatsThePictureAndCutsTheLastCopies) {
    auto* bar = Make<TiledSprite>("corner");  // 32 x 32 pixels, 1 x 1 unit
    struct Case {
        Vector2 dimensions;
        std::size_t quads;
        Vector2 size;
    } cases[] = {
        {{32, 32}, 1, {1, 1}},
        {{80, 32}, 3, {2.5f, 1}},
        {{32, 8}, 1, {1, 0.25f}},
        {{64, 64}, 4, {2, 2}},
    };
    for (const Case& c : cases) {
        bar->SetDimensions(c.dimensions);
        EXPECT_EQ(bar->dimensions(), c.dimensions);
        EXPECT_EQ(bar->mesh()->vertices.size(), c.quads * 4) << c.dimensions.x << "x" << c.dimensions.y;
        ExpectBox(*bar->mesh(), {0, 0}, c.size);
        ExpectFacingCamera(*bar->mesh());
    }
    // The cut copy shows the left half of the picture: u from 0.5 to 0.625 over half a unit.
    bar->SetDimensions({48, 32});
    const Mesh& m = *bar->mesh();
    ASSERT_EQ(m.vertices.size(), 8u);
    float uMax = 0;
    for (std::size_t i = 4; i < 8; ++i) uMax = std::max(uMax, m.uv[i].x);
    EXPECT_FLOAT_EQ(uMax, 0.625f);

    // An empty area draws nothing; negative sizes count as empty.
    bar->SetDimensions({-5, 32});
    EXPECT_EQ(bar->dimensions(), Vector2(0, 32));
    EXPECT_TRUE(bar->mesh()->triangles.empty());

    // The anchor places the area; the sprite's own scale applies on top.
    bar->SetDimensions({64, 32});
    bar->SetAnchor({0.5f, 1});
    bar->SetScale({1, 2, 1});
    ExpectBox(*bar->mesh(), {-1, -2}, {1, 0});
}

TEST_F(Sprite2DTest, SlicedSpriteKeepsItsBorders) {
    auto* panel = Make<SlicedSprite>("frame");  // 32 x 32 pixels (1 unit), border 8 pixels (0.25)
    panel->SetDimensions({128, 64});
    const Mesh& m = *panel->mesh();
    ASSERT_EQ(m.vertices.size(), 9u * 4);
    ExpectBox(m, {0, 0}, {4, 2});
    ExpectFacingCamera(m);
    // The bottom-left corner piece stays 0.25 units and shows the picture's 8-pixel corner.
    Mesh corner;
    corner.vertices.assign(m.vertices.begin(), m.vertices.begin() + 4);
    ExpectBox(corner, {0, 0}, {0.25f, 0.25f});
    EXPECT_FLOAT_EQ(m.uv[2].x, 0.75f + 8.0f / 128);

    // Smaller than its borders, the borders share what there is.
    panel->SetDimensions({8, 64});
    ExpectBox(*panel->mesh(), {0, 0}, {0.25f, 2});
    EXPECT_EQ(panel->mesh()->vertices.size(), 6u * 4) << "the middle column has no width";
}

}  // namespace
