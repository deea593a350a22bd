#pragma once
// A scene for the widget stack built in code: a canvas tagged "Parent", a WidgetManager, and a
// database whose templates are written by the test into a throw-away assets folder. Each panel
// scales in and out with a 0.5 s main tween on real time.
// Header-only: the test program compiles only *_test.cpp files under this folder.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/core.h"
#include "engine/scene/resources.h"
#include "engine/scene/temp_assets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_fixture.h"
#include "ui/widget_manager.h"
#include "ui/widget_pop_and_cache_button.h"

namespace widget_testing {

using Lumisk::Widget::Widget;
using Lumisk::Widget::WidgetManager;
using Lumisk::Widget::WidgetName;
using nlohmann::json;

struct PanelLook {
    bool canvasGroup = true;
    bool mainTween = true;
    bool ownCanvas = false;
    std::string widgetType = "Lumisk.Widget.Widget";
    json extraFields = json::object();   // more fields of the widget component
    json children = json::array();       // child objects, ids from 10 up
};

// A panel template: a rect with a canvas group, a scale tween (0 to 1 in 0.5 s, real time) and a
// Widget that names the tween as its main one.
inline json PanelTemplate(const std::string& name, const PanelLook& look = {}) {
    json components = json::array({{{"type", "RectTransform"}, {"fields", {{"sizeDelta", {200, 100}}}}}});
    if (look.ownCanvas) {
        components.push_back({{"type", "Canvas"}, {"fields", {{"renderMode", 0}}}});
        components.push_back({{"type", "CanvasScaler"}, {"fields", json::object()}});
    }
    if (look.canvasGroup) components.push_back({{"type", "CanvasGroup"}, {"fields", json::object()}});
    json widget = look.extraFields;
    if (look.mainTween) {
        components.push_back({{"type", "Lumisk.Widget.UITween"},
                              {"fields",
                               {{"tweenType", 1},
                                {"showTime", 0.5},
                                {"hideTime", 0.5},
                                {"showStartScale", {0, 0, 0}},
                                {"showTargetScale", {1, 1, 1}},
                                {"hideScale", {0, 0, 0}}}}});
        widget["m_tween"] = {{"object", 1}};
    }
    components.push_back({{"type", look.widgetType}, {"fields", widget}});
    json panel = {{"id", 1}, {"name", name}, {"components", components}};
    if (!look.children.empty()) panel["children"] = look.children;
    return panel;
}

struct Row {
    WidgetName id;
    std::string path;
    bool pool;
    bool dialog;
};

class WidgetFixture : public testing_support::EngineFixture {
protected:
    // TopBar pooled, ShopPanle made anew each time, DailyPanel a pooled dialog, LevelSelectPanel a
    // dialog made anew, SettingPanel pooled with a canvas of its own.
    static std::vector<Row> DefaultRows() {
        return {{WidgetName::TopBar, "Widgets/TopBar", true, false},
                {WidgetName::ShopPanle, "Widgets/Shop", false, false},
                {WidgetName::DailyPanel, "Widgets/Daily", true, true},
                {WidgetName::LevelSelectPanel, "Widgets/LevelSelect", false, true},
                {WidgetName::SettingPanel, "Widgets/Setting", true, false}};
    }

    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        Lumisk::Widget::WidgetPopAndCacheButton::cacheWidgets.clear();
        assets = std::make_unique<TempAssets>();
        engine::Resources::ClearCache();
        WriteTemplate("Widgets/TopBar", PanelTemplate("TopBar"));
        WriteTemplate("Widgets/Shop", PanelTemplate("Shop"));
        WriteTemplate("Widgets/Daily", PanelTemplate("Daily"));
        WriteTemplate("Widgets/LevelSelect", PanelTemplate("LevelSelect"));
        PanelLook canvas;
        canvas.ownCanvas = true;
        WriteTemplate("Widgets/Setting", PanelTemplate("Setting", canvas));
        WriteDatabase(DefaultRows());
    }
    void TearDown() override {
        Lumisk::Widget::WidgetPopAndCacheButton::cacheWidgets.clear();
        EngineFixture::TearDown();
        assets.reset();
        engine::Resources::ClearCache();
        engine::Log::SetEchoToStderr(true);
    }

    // A fresh engine on the same templates.
    void Restart() {
        EngineFixture::TearDown();
        EngineFixture::SetUp();
        engine::Paths::SetAssetsDir(assets->Path());
    }

    void WriteTemplate(const std::string& path, const json& tree) {
        assets->Template(path, tree.dump(2));
        engine::Resources::ClearCache();
    }
    void WriteDatabase(const std::vector<Row>& rows) {
        json list = json::array();
        for (const Row& r : rows)
            list.push_back({{"Id", static_cast<int>(r.id)},
                            {"perfabPath", r.path},
                            {"PoolOnLoad", r.pool},
                            {"dialogWidget", r.dialog}});
        assets->Template("WidgetDatabase", json{{"type", "WidgetDatabase"}, {"fields", {{"database", list}}}}.dump(2));
        engine::Resources::ClearCache();
    }

    // The canvas tagged "Parent" and the manager, as a scene holds them.
    WidgetManager* MakeScene() {
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->SetTag("Parent");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        parent = canvas->transform();
        engine::GameObject* go = engine::GameObject::Create("WidgetManager");
        manager = go->AddComponent<WidgetManager>();
        return manager.Get();
    }

    WidgetManager* M() const { return manager.Get(); }

    // The ids on the stack, top first.
    std::vector<WidgetName> Ids() const {
        std::vector<WidgetName> out;
        for (std::size_t i = 0; M() && i < M()->nowStackSize(); ++i)
            if (Widget* w = M()->GetWidget(i)) out.push_back(w->Id());
        return out;
    }
    static bool Shown(const Widget* w) { return w && w->gameObject()->activeInHierarchy() && w->IsActive(); }
    static bool Interactable(Widget* w) {
        auto* g = w ? w->GetComponent<engine::CanvasGroup>() : nullptr;
        return g && g->interactable();
    }
    static float Scale(const Widget* w) { return w ? w->transform()->localScale().x : -1; }
    // Past every 0.5 s tween.
    void Settle() { StepSeconds(0.7); }

    std::unique_ptr<TempAssets> assets;
    engine::Handle<engine::Transform> parent;
    engine::Handle<WidgetManager> manager;
};

}  // namespace widget_testing
