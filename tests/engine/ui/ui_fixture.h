/*
 * Builds rect transforms and canvases with a single call each and compares the resulting
 * rectangles and vectors within a tolerance. A test usually makes a canvas first and passes its
 * transform as the parent of further rects. The returned pointers are to components of objects
 * created in the engine, which the caller doesn't free.
 */
#pragma once
// A fresh engine with helpers to build UI trees in code: an overlay canvas over the 1280x720
// headless screen and rect transforms under it.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/core.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_fixture.h"

namespace ui_testing {

class UiFixture : public testing_support::EngineFixture {
protected:
    static engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, engine::Vector2 anchorMin,
                                           engine::Vector2 anchorMax, engine::Vector2 anchoredPosition,
                                           engine::Vector2 sizeDelta, engine::Vector2 pivot = {0.5f, 0.5f}) {
        engine::GameObject* go = engine::GameObject::Create(name);
        auto* rt = go->AddComponent<engine::RectTransform>();
        // The parent is set before the anchors and the position, which are relative to it. A null
        // parent leaves the object without one.
        if (parent) rt->SetParent(parent, false);
        rt->SetAnchorMin(anchorMin);
        rt->SetAnchorMax(anchorMax);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(sizeDelta);
        rt->SetAnchoredPosition(anchoredPosition);
        return rt;
    }
    // A centred child of fixed size.
    static engine::RectTransform* MakeBox(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                          engine::Vector2 size) {
        // With both anchors on the same point the parent's size adds nothing, so sizeDelta is the
        // whole size: {100, 50} stays 100 by 50 under a parent of any size.
        return MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    }
    static engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->AddComponent<engine::RectTransform>();
        auto* canvas = go->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        // Called here directly, so a test can use the canvas without stepping a frame first.
        canvas->DriveRoot();
        return canvas;
    }
};

// The tolerance is absolute and applies to each of the four values separately; a mismatch is
// reported without ending the test.
inline void ExpectRect(const engine::UIRect& actual, const engine::UIRect& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

inline void ExpectVec(engine::Vector2 actual, engine::Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

}  // namespace ui_testing
