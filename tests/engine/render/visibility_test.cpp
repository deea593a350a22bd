/*
 * Checks which renderers the cameras see, when the visibility callbacks fire, how world bounds are
 * derived and in what order the draw list is sorted. A test places cameras and boxes, calls Step
 * to run a frame, and then reads isVisible or the counters of a VisibilityCounter on the same
 * object. The counters add up over the whole test, so each expected number includes the frames
 * before it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/core.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_pass.h"
#include "engine/render/visibility_listener.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"

namespace {
using namespace engine;

// `onVisible` runs inside the callback itself, which lets a test change the scene while visibility
// is being worked out.
class VisibilityCounter : public Component, public VisibilityListener {
    ENGINE_COMPONENT(VisibilityCounter)
public:
    int became = 0, left = 0, willRender = 0;
    std::function<void()> onVisible;
    void OnBecameVisible() override {
        ++became;
        if (onVisible) onVisible();
    }
    void OnBecameInvisible() override { ++left; }
    void OnWillRenderObject() override { ++willRender; }
};
ENGINE_REGISTER_COMPONENT(VisibilityCounter, "VisibilityCounter", Component)

class VisibilityTest : public testing_support::EngineFixture {
protected:
    Camera* MakeCamera(Vector3 at = {}, Vector3 euler = {}) {
        GameObject* go = GameObject::Create("Camera");
        go->transform()->SetPosition(at);
        go->transform()->SetEulerAngles(euler);
        return go->AddComponent<Camera>();
    }
    // The mesh is the unit cube, so `scale` is the box's size: scale 12 at z = -5 spans -11 to 1.
    MeshRenderer* MakeBox(Vector3 at, int layer = 0, Vector3 scale = {1, 1, 1}) {
        GameObject* go = GameObject::Create("Box");
        go->SetLayer(layer);
        go->transform()->SetPosition(at);
        go->transform()->SetLocalScale(scale);
        go->AddComponent<MeshFilter>()->SetSharedMesh(Meshes::Load("Cube"));
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(Material::Create());
        return r;
    }
};

// A box counts as seen when part of it reaches into the view, wherever its centre is. The one 40
// wide at x = -25 spans -45 to -5, and that near end is in view. The limit of 50 set for layer 8
// hides its box at 60, while layer 7 keeps its box at the same distance.
TEST_F(VisibilityTest, ACameraSeesWhatIsInItsFrustumMaskAndCullDistance) {
    Camera* camera = MakeCamera();
    camera->cullingMask.value = ~(1u << 9);  // layer 9 hidden
    camera->layerCullDistances[8] = 50;
    struct Case {
        const char* what;
        Vector3 at;
        int layer;
        Vector3 scale;
        bool visible;
    } cases[] = {
        {"in front", {0, 0, 10}, 0, {1, 1, 1}, true},
        {"behind", {0, 0, -10}, 0, {1, 1, 1}, false},
        {"far to the right", {40, 0, 10}, 0, {1, 1, 1}, false},
        {"above the view", {0, 30, 10}, 0, {1, 1, 1}, false},
        {"only its edge in view", {0, 0, -5}, 0, {1, 1, 12}, true},
        {"wide, centred outside the left edge", {-25, 0, 10}, 0, {40, 1, 1}, true},
        {"before the near plane", {0, 0, 0.1f}, 0, {0.1f, 0.1f, 0.1f}, false},
        {"past the far clip", {0, 0, 1100}, 0, {1, 1, 1}, false},
        {"masked layer", {0, 0, 10}, 9, {1, 1, 1}, false},
        {"within its layer's distance", {0, 0, 40}, 8, {1, 1, 1}, true},
        {"past its layer's distance", {0, 0, 60}, 8, {1, 1, 1}, false},
        {"another layer at that distance", {0, 0, 60}, 7, {1, 1, 1}, true},
    };
    std::vector<MeshRenderer*> boxes;
    for (const Case& c : cases) boxes.push_back(MakeBox(c.at, c.layer, c.scale));
    Step();
    // `boxes` was filled in the order of `cases`, so one index serves both.
    for (std::size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(boxes[i]->isVisible(), cases[i].visible) << cases[i].what;
}

// A pitch of 90 turns the view straight down, so the box 10 below is seen and the one level with
// the camera is not.
TEST_F(VisibilityTest, TurnedCamerasAndOrthographicOnesSeeTheirOwnWay) {
    Camera* camera = MakeCamera({0, 10, 0}, {90, 0, 0});  // looking straight down
    MeshRenderer* below = MakeBox({0, 0, 0});
    MeshRenderer* ahead = MakeBox({0, 10, 20});
    Step();
    EXPECT_TRUE(below->isVisible());
    EXPECT_FALSE(ahead->isVisible());

    camera->transform()->SetEulerAngles({0, 0, 0});
    camera->orthographic = true;
    camera->orthographicSize = 2;
    // The box spans x from 4.5 to 5.5, so even its nearer side lies beyond 3.6. `below` drops out
    // of the level view because it lies 10 under the camera.
    MeshRenderer* side = MakeBox({5, 10, 20});  // outside the 2-high, 3.6-wide box
    Step();
    EXPECT_TRUE(ahead->isVisible());
    EXPECT_FALSE(side->isVisible());
    EXPECT_FALSE(below->isVisible());
}

// OnBecameVisible follows a change from seen by no camera to seen by some, whereas
// OnWillRenderObject comes per camera and frame. One frame and then three with one camera give 4,
// and a frame with two cameras adds 2, making 6.
TEST_F(VisibilityTest, CallbacksComeOnChangesAndOncePerCameraThatSees) {
    MakeCamera();
    MeshRenderer* box = MakeBox({0, 0, 10});
    auto* counter = box->gameObject()->AddComponent<VisibilityCounter>();
    Step();
    EXPECT_EQ(counter->became, 1);
    EXPECT_EQ(counter->willRender, 1);
    Step(3);
    EXPECT_EQ(counter->became, 1);
    EXPECT_EQ(counter->willRender, 4);

    Camera* second = MakeCamera({0, 0, 20}, {0, 180, 0});  // facing the first, the box between
    Step();
    EXPECT_EQ(counter->willRender, 6);
    EXPECT_EQ(counter->became, 1);

    box->transform()->SetPosition({0, 0, -50});  // behind the first, behind the second too
    Step();
    // The second camera looks from z = 20 towards -z, so the box at -50 lies 70 ahead of it.
    // Losing one camera is no change while another still sees the box.
    EXPECT_EQ(counter->left, 0) << "the second camera still sees it";
    EXPECT_TRUE(box->isVisible());
    second->SetEnabled(false);
    Step();
    EXPECT_EQ(counter->left, 1);
    EXPECT_FALSE(box->isVisible());
    // Kept to show that unseen frames add nothing to the count.
    int rendered = counter->willRender;
    Step(2);
    EXPECT_EQ(counter->left, 1);
    EXPECT_EQ(counter->willRender, rendered);

    box->transform()->SetPosition({0, 0, 10});
    Step();
    EXPECT_EQ(counter->became, 2);
}

// OnBecameInvisible comes from the SetEnabled call itself, before any further frame. Deactivating
// the whole object does the same and also takes the renderer off the pass's list, leaving it
// empty.
TEST_F(VisibilityTest, DisablingAVisibleRendererMakesItInvisibleAtOnce) {
    MakeCamera();
    MeshRenderer* box = MakeBox({0, 0, 10});
    auto* counter = box->gameObject()->AddComponent<VisibilityCounter>();
    Step();
    ASSERT_TRUE(box->isVisible());
    box->SetEnabled(false);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(counter->left, 1);
    Step();
    EXPECT_EQ(counter->willRender, 1);
    box->SetEnabled(true);
    Step();
    EXPECT_EQ(counter->became, 2);

    box->gameObject()->SetActive(false);
    EXPECT_EQ(counter->left, 2);
    EXPECT_EQ(RenderPass::RendererCount(), 0u);
}

TEST_F(VisibilityTest, NoCameraNoMeshOrAnEmptyMeshIsNeverVisible) {
    MeshRenderer* box = MakeBox({0, 0, 10});
    Step();
    EXPECT_FALSE(box->isVisible());
    MakeCamera();
    GameObject* bare = GameObject::Create("Bare");
    bare->transform()->SetPosition({0, 0, 10});
    auto* noFilter = bare->AddComponent<MeshRenderer>();
    MeshRenderer* emptied = MakeBox({0, 0, 10});
    // Clearing through mesh() empties this filter's mesh alone: `box` loaded the same "Cube" and
    // is still visible below.
    emptied->GetComponent<MeshFilter>()->mesh()->Clear();
    Step();
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(noFilter->isVisible());
    EXPECT_FALSE(emptied->isVisible());
    // Without a mesh the bounds still sit at the object's position.
    testing_support::ExpectNear(noFilter->bounds().center, {0, 0, 10});
}

TEST_F(VisibilityTest, WorldBoundsFollowMovesParentsAndMeshEdits) {
    MeshRenderer* box = MakeBox({1, 2, 3}, 0, {2, 4, 6});
    testing_support::ExpectNear(box->bounds().center, {1, 2, 3});
    testing_support::ExpectNear(box->bounds().size(), {2, 4, 6});
    box->transform()->SetEulerAngles({0, 90, 0});
    // A quarter turn about y swaps the x and z extents, so 2, 4, 6 becomes 6, 4, 2.
    testing_support::ExpectNear(box->bounds().size(), {6, 4, 2});

    GameObject* parent = GameObject::Create("Parent");
    // The parent is still at the origin, so attaching leaves the box in place. Moving the parent
    // by 10 then takes the centre from x = 1 to 11.
    box->transform()->SetParent(parent->transform());
    parent->transform()->SetPosition({10, 0, 0});
    testing_support::ExpectNear(box->bounds().center, {11, 2, 3});

    auto mesh = box->GetComponent<MeshFilter>()->mesh();
    for (Vector3& v : mesh->vertices) v = v + Vector3{0, 1, 0};
    mesh->RecalculateBounds();
    // The vertices rose by 1 in mesh space, which the y scale of 4 turns into 4 world units: 2 + 4
    // = 6. The new bounds come from the RecalculateBounds call after the edit.
    testing_support::ExpectNear(box->bounds().center, {11, 6, 3});
}

// Either callback may come first and the end is the same: `b` is gone, and `a` remains with the
// box its callback added. `a` becomes visible once over the two frames, so one box is added and
// the count is 2. The handle is captured by reference, so a callback that runs later sees that the
// object has gone.
TEST_F(VisibilityTest, CallbacksMayDestroyOrAddRenderers) {
    MakeCamera();
    MeshRenderer* a = MakeBox({0, 0, 10});
    MeshRenderer* b = MakeBox({1, 0, 10});
    auto* ca = a->gameObject()->AddComponent<VisibilityCounter>();
    auto* cb = b->gameObject()->AddComponent<VisibilityCounter>();
    Handle<GameObject> bObject = b->gameObject();
    ca->onVisible = [&] {
        DestroyImmediate(bObject.Get());
        MakeBox({2, 0, 10});
    };
    cb->onVisible = [&] { DestroyImmediate(bObject.Get()); };
    Step(2);
    EXPECT_FALSE(bObject);
    EXPECT_EQ(RenderPass::RendererCount(), 2u);
}

}  // namespace

namespace {
using namespace engine;

class DrawOrderTest : public testing_support::EngineFixture {};

// The wall is drawn first although two glass quads are nearer. The glass at depth 30 comes before
// the one at 5, so the nearer blends over the farther. The sprite at 50 would lead the glass by
// depth, but its sorting order of 1 outranks distance and puts it last.
TEST_F(DrawOrderTest, OpaqueItemsComeFirstAndTransparentOnesBackToFrontBySortingOrder) {
    GameObject::Create("Camera")->AddComponent<Camera>();
    auto glass = Material::Create("Unlit/Transparent");
    auto solid = Material::Create("Standard");
    auto make = [](const char* name, Vector3 at, std::shared_ptr<Material> m, int order) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<MeshFilter>()->SetSharedMesh(Meshes::Load("Quad"));
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(std::move(m));
        r->SetSortingOrder(order);
        return r;
    };
    make("near glass", {0, 0, 5}, glass, 0);
    make("far glass", {0, 0, 30}, glass, 0);
    make("wall", {0, 0, 40}, solid, 0);
    make("front sprite", {0, 0, 50}, glass, 1);  // far away but sorted in front
    Step();
    RenderPass::Run(true);
    const DrawList& frame = RenderPass::Frame();
    ASSERT_EQ(frame.cameras.size(), 1u);
    ASSERT_EQ(frame.items.size(), 4u);
    EXPECT_EQ(frame.items[0].material, solid);
    // The camera is at the origin facing +z, so a quad's view depth equals its z.
    EXPECT_NEAR(frame.items[1].viewDepth, 30, 1e-3f);
    EXPECT_NEAR(frame.items[2].viewDepth, 5, 1e-3f);
    EXPECT_EQ(frame.items[3].sortingOrder, 1);
}

}  // namespace
