// Undrawn frames test only the renderers someone listens to; the others answer isVisible() when
// asked, from the cameras of the last pass, and start being tested when a listener arrives.

#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/visibility_listener.h"
#include "support/engine_fixture.h"

namespace {
using namespace engine;

// Counts the callbacks. Box never adds it, so a renderer stays unlistened until a test attaches
// one.
class LateListener : public Component, public VisibilityListener {
    ENGINE_COMPONENT(LateListener)
public:
    int became = 0, left = 0, willRender = 0;
    void OnBecameVisible() override { ++became; }
    void OnBecameInvisible() override { ++left; }
    void OnWillRenderObject() override { ++willRender; }
};
ENGINE_REGISTER_COMPONENT(LateListener, "UnlistenedVisibilityLateListener", Component)

class UnlistenedVisibilityTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject::Create("Camera")->AddComponent<Camera>();
    }
    // Needs both a mesh and a material set, but deliberately carries no listener, since that is
    // the state under test.
    static MeshRenderer* Box(Vector3 at) {
        GameObject* go = GameObject::Create("Box");
        go->transform()->SetPosition(at);
        go->AddComponent<MeshFilter>()->SetSharedMesh(Meshes::Load("Cube"));
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(Material::Create());
        return r;
    }
};

TEST_F(UnlistenedVisibilityTest, AnUnlistenedRendererAnswersFromTheLastPassAndNotBeforeIt) {
    MeshRenderer* ahead = Box({0, 0, 10});
    MeshRenderer* behind = Box({0, 0, -10});
    EXPECT_FALSE(ahead->isVisible()) << "no pass has run since it was enabled";
    // Runs the pass whose cameras the next two answers come from. `ahead` and `behind` differ only
    // in the sign of z, with the camera at the origin facing +z.
    Step();
    EXPECT_TRUE(ahead->isVisible());
    EXPECT_FALSE(behind->isVisible());

    MeshRenderer* late = Box({0, 0, 12});
    EXPECT_FALSE(late->isVisible()) << "enabled after the pass: not seen by it";
    Step();
    EXPECT_TRUE(late->isVisible());

    ahead->SetEnabled(false);
    // Takes effect without another Step, although the last pass did have this box in view.
    EXPECT_FALSE(ahead->isVisible()) << "a disabled renderer is seen by nobody";
    behind->transform()->SetPosition({0, 0, 8});
    Step();
    EXPECT_TRUE(behind->isVisible()) << "moved into view";
}

// The box has been in view for three frames before the listener arrives, yet the listener still
// hears one OnBecameVisible on the next frame. Whoever attaches late therefore need not ask for
// the current state first.
TEST_F(UnlistenedVisibilityTest, AListenerAddedLaterHearsItsRendererComeIntoView) {
    MeshRenderer* box = Box({0, 0, 10});
    Step(3);
    auto* listener = box->gameObject()->AddComponent<LateListener>();
    Step();
    EXPECT_EQ(listener->became, 1);
    EXPECT_EQ(listener->willRender, 1);
    box->transform()->SetPosition({0, 0, -10});
    Step();
    EXPECT_EQ(listener->left, 1);
    EXPECT_FALSE(box->isVisible());

    // Removes the listener while the box is out of view, so the renderer goes back to answering on
    // demand. The Step after the move supplies a new pass to answer from.
    DestroyImmediate(listener);
    box->transform()->SetPosition({0, 0, 10});
    Step();
    EXPECT_TRUE(box->isVisible()) << "without its listener it still answers";
}

}  // namespace
