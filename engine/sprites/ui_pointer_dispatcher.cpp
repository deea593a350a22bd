/*
 * Routes touches and the mouse to UI items. After each Update it matches the current touches
 * against the pointers it tracks, finds items by casting rays through the cameras, and calls the
 * items' press, track, release and hover methods. Items register while enabled, and drags
 * elsewhere read the tracked pointers and may capture one. All of this shares one state, which is
 * emptied at shutdown.
 */
#include "engine/sprites/ui_pointer_dispatcher.h"

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/runtime/engine_loop.h"
#include "engine/sprites/ui_item.h"
#include "engine/ui/event_system.h"

namespace engine {
namespace {
struct DispatchState {
    std::vector<Handle<UIItem>> items;
    std::vector<UIPointer> pointers;
    Handle<UIItem> hovered;
};
// Built on first use, so it is ready however early something registers.
DispatchState& S() {
    static DispatchState s;
    return s;
}

// The array exists for its initialisers, which add the hooks during static initialisation.
[[maybe_unused]] const int hooks[] = {
    EngineLoop::AddHook(EngineLoop::HookPoint::AfterUpdate, [](const EngineLoop::HookContext&) {
        UIPointerDispatcher::Update();
    }),
    EngineLoop::AddHook(EngineLoop::HookPoint::Shutdown, [](const EngineLoop::HookContext&) {
        UIPointerDispatcher::Reset();
    }),
};

// The front-most camera of each layer, worked out once per look-up.
struct LayerCameras {
    std::vector<Camera*> cameras;  // lowest depth first
    Camera* byLayer[Camera::kLayerCount] = {};

    LayerCameras() : cameras(Camera::allCameras()) {
        // Cameras come lowest depth first, so a later one overwrites an earlier: if depths 0 and 5
        // both show layer 3, the entry ends as the camera at depth 5.
        for (Camera* c : cameras)
            for (int layer = 0; layer < Camera::kLayerCount; ++layer)
                if (c->cullingMask.Contains(layer)) byLayer[layer] = c;
    }
    Camera* For(int layer) const { return layer >= 0 && layer < Camera::kLayerCount ? byLayer[layer] : nullptr; }
};

// Goes through the cameras from the front, testing against each one only the items whose layer it
// is front-most for. The first camera with a hit decides, even if an item behind another camera is
// nearer to its own. At equal distance the item registered earlier wins.
UIItem* ItemUnder(const LayerCameras& layers, Vector2 screen) {
    for (auto c = layers.cameras.rbegin(); c != layers.cameras.rend(); ++c) {
        Camera* camera = *c;
        Ray ray = camera->ScreenPointToRay(screen);
        UIItem* best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        for (const Handle<UIItem>& h : S().items) {
            UIItem* item = h.Get();
            if (!item || !item->isActiveAndEnabled() || layers.For(item->gameObject()->layer()) != camera) continue;
            float distance = 0;
            if (item->HitTest(ray, &distance) && distance < bestDistance) {
                best = item;
                bestDistance = distance;
            }
        }
        if (best) return best;
    }
    return nullptr;
}
}  // namespace

void UIPointerDispatcher::Update() {
    DispatchState& s = S();
    std::erase_if(s.items, [](const Handle<UIItem>& h) { return !h; });
    // Scenes without UI items pay nothing.
    if (s.items.empty() && s.pointers.empty() && !s.hovered) return;
    const LayerCameras layers;
    // Skips a pointer whose item is gone, whose drag was captured, or whose item no longer carries
    // its id because the press was cancelled or another finger took the item over. Whether it
    // counts as a click depends on the item under the release point.
    auto release = [&layers](const UIPointer& p, Vector2 at) {
        UIItem* item = p.item.Get();
        if (!item || p.captured || item->pointerId() != p.id) return;
        item->Release(at, ItemUnder(layers, at) == item);
    };

    std::vector<int> seen;
    for (int i = 0, n = Input::touchCount(); i < n; ++i) {
        Touch touch = Input::GetTouch(i);
        seen.push_back(touch.fingerId);
        bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        auto it = std::find_if(s.pointers.begin(), s.pointers.end(),
                               [&](const UIPointer& p) { return p.id == touch.fingerId; });
        if (it == s.pointers.end()) {
            UIPointer p;
            p.id = touch.fingerId;
            p.position = p.pressPosition = touch.position;
            // A press on a UI canvas graphic (a dialog in front) is the canvas's alone.
            const bool onCanvas = EventSystem::current() && !EventSystem::RaycastAll(touch.position).empty();
            UIItem* item = onCanvas ? nullptr : ItemUnder(layers, touch.position);
            p.item = item;
            if (ended) {
                // Down and up within one frame: a whole click.
                if (item) {
                    item->Press(p.id, touch.position);
                    release(p, touch.position);
                }
                continue;
            }
            // A pointer that hit nothing is tracked too, so sliding onto an item later does not
            // press it. It is stored before Press, so onDown handlers can already find or capture
            // it.
            s.pointers.push_back(p);
            if (item) item->Press(p.id, touch.position);
            continue;
        }
        if (ended) {
            // Copied and removed first, so the handlers run by the release no longer find the
            // pointer among those held.
            UIPointer p = *it;
            s.pointers.erase(it);
            release(p, touch.position);
            continue;
        }
        it->position = touch.position;
        UIItem* item = it->item.Get();
        // The item must still be the front-most one under the pointer; another item covering it
        // counts as leaving.
        if (item && !it->captured && item->pointerId() == it->id)
            item->Track(touch.position, ItemUnder(layers, touch.position) == item);
    }
    // A pointer whose touch went away without an end is released where it was last.
    for (std::size_t i = 0; i < s.pointers.size();) {
        // The index advances only past pointers that stay, since erasing moves the next one into
        // the same slot.
        if (std::find(seen.begin(), seen.end(), s.pointers[i].id) != seen.end()) {
            ++i;
            continue;
        }
        UIPointer p = s.pointers[i];
        s.pointers.erase(s.pointers.begin() + static_cast<std::ptrdiff_t>(i));
        release(p, p.position);
    }

    Vector2 mouse = Input::mousePosition();
    UIItem* over = ItemUnder(layers, mouse);
    UIItem* before = s.hovered.Get();
    if (over != before) {
        // Stored before the events, so handlers that ask see the new state. A destroyed item reads
        // as null here and gets no hover-out.
        s.hovered = over;
        if (before) before->SetHover(false, mouse);
        if (over) over->SetHover(true, mouse);
    }
}

// Gathers the cameras afresh on each call, unlike Update, which reuses one look-up for the whole
// frame.
UIItem* UIPointerDispatcher::ItemAt(Vector2 screen) { return ItemUnder(LayerCameras(), screen); }

Camera* UIPointerDispatcher::CameraForLayer(int layer) { return LayerCameras().For(layer); }

const std::vector<UIPointer>& UIPointerDispatcher::pointers() { return S().pointers; }

const UIPointer* UIPointerDispatcher::FindPointer(int id) {
    for (const UIPointer& p : S().pointers)
        if (p.id == id) return &p;
    return nullptr;
}

// The flag is set before the press is cancelled, and from then on Update only moves the pointer
// and drops it at its end. It stays listed, so the drag can go on reading its position.
void UIPointerDispatcher::Capture(int id) {
    for (UIPointer& p : S().pointers) {
        if (p.id != id || p.captured) continue;
        p.captured = true;
        if (UIItem* item = p.item.Get(); item && item->pointerId() == id) item->CancelPress();
    }
}

// Registering twice keeps one entry, so an item is not tested twice.
void UIPointerDispatcher::Register(UIItem* item) {
    auto& items = S().items;
    if (std::none_of(items.begin(), items.end(), [&](const Handle<UIItem>& h) { return h.Refers(item); }))
        items.emplace_back(item);
}

void UIPointerDispatcher::Unregister(UIItem* item) {
    std::erase_if(S().items, [&](const Handle<UIItem>& h) { return !h || h.Refers(item); });
}

void UIPointerDispatcher::Reset() { S() = DispatchState{}; }

}  // namespace engine
