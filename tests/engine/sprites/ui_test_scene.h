#pragma once
// A HUD for pointer tests: an orthographic camera at z -10 looking along +z (5 units up from the
// centre of a 1280 x 720 screen) and flat items made of unit quads.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/sprites/ui_item.h"
#include "support/engine_fixture.h"

// Runs a test's input code in Update, as the platform or the timeline feeds input before it.
class InputFeeder : public engine::Component {
    ENGINE_COMPONENT(InputFeeder)
public:
    std::function<void()> feed;
    void Update() override {
        if (feed) feed();
    }
};

class UITestScene : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        camera = MakeCamera("HUDCamera", 0, engine::LayerMask::Everything());
    }

    engine::Camera* MakeCamera(const std::string& name, float depth, engine::LayerMask mask) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition({0, 0, -10});
        auto* c = go->AddComponent<engine::Camera>();
        c->orthographic = true;
        c->orthographicSize = 5;
        c->depth = depth;
        c->cullingMask = mask;
        return c;
    }

    // A size.x by size.y quad item centred at 'at'.
    engine::UIItem* MakeItem(const std::string& name, engine::Vector3 at, engine::Vector2 size = {2, 2}) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->transform()->SetLocalScale({size.x, size.y, 1});
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Quad());
        go->AddComponent<engine::MeshRenderer>();
        return go->AddComponent<engine::UIItem>();
    }

    // Every event of the item, in order, into 'events' as "name:event".
    void Record(engine::UIItem* item) {
        std::string n = item->gameObject()->name();
        item->onDown.Add([this, n] { events.push_back(n + ":down"); });
        item->onUp.Add([this, n] { events.push_back(n + ":up"); });
        item->onClick.Add([this, n] { events.push_back(n + ":click"); });
        item->onRelease.Add([this, n] { events.push_back(n + ":release"); });
    }

    engine::Vector2 Screen(engine::Vector3 world) const {
        engine::Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void PressAt(engine::Vector3 world) {
        engine::Input::SetMousePosition(Screen(world));
        engine::Input::SetMouseButton(0, true);
        Step();
    }
    void MoveTo(engine::Vector3 world) {
        engine::Input::SetMousePosition(Screen(world));
        Step();
    }
    void Release() {
        engine::Input::SetMouseButton(0, false);
        Step();
    }

    engine::Camera* camera = nullptr;
    std::vector<std::string> events;
};
