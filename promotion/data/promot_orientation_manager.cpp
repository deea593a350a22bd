/*
 * Applies an orientation setting to the screen and, for free rotation, does so in two stages.
 * SetOrientationConfig first holds the screen in one fixed position chosen from the current
 * screen, the device, the previous orientation and the allowed positions. Update then waits until
 * the device is turned to a different allowed position, and only there passes on the permissions
 * and AutoRotation. A fixed orientation is set at once and cancels any waiting. The single
 * instance is registered by Awake and held in a static record that Forget resets at shutdown.
 */
#include "promotion/data/promot_orientation_manager.h"

#include "engine/runtime/engine_loop.h"
#include "promotion/net/promot_debug.h"

namespace PromotSystem {

namespace R = engine::ScreenRotation;
using O = ScreenOrientation;

namespace {
// firstInit turns false when Instance makes the manager and stays so after the object is
// destroyed. This keeps a late call at the end of a run from making a new one.
struct Single {
    engine::Handle<PromotOrientationManager> instance;
    bool firstInit = true;
};
Single& The() {
    static Single single;
    return single;
}
// Resetting the record at shutdown lets a later run in the same process make its own manager.
[[maybe_unused]] const int kForget = engine::EngineLoop::AddHook(
    engine::EngineLoop::HookPoint::Shutdown, [](const engine::EngineLoop::HookContext&) { PromotOrientationManager::Forget(); });

// The numbers 1 to 4 are the positions that can be turned into a ScreenOrientation; any other
// reading says nothing about which way up the screen should be.
bool IsPosition(int position) { return position >= 1 && position <= 4; }
}  // namespace

ENGINE_REGISTER_COMPONENT(PromotOrientationManager, "PromotSystem.PromotOrientationManager", engine::Component)

PromotOrientationManager* PromotOrientationManager::existing() { return The().instance.Get(); }

PromotOrientationManager* PromotOrientationManager::Instance() {
    Single& single = The();
    if (!single.instance && single.firstInit) {
        // Cleared before the object is made, so a nested call to Instance during creation cannot
        // make a second one.
        single.firstInit = false;
        engine::GameObject* go = engine::GameObject::Create(GetTargetName());
        engine::DontDestroyOnLoad(go);
        auto* manager = go->AddComponent<PromotOrientationManager>();
        manager->target.name = "TargetOrientation";
        // Filled in before the caller gets the manager and can apply another setting. Windows go
        // back to this copy when they close.
        manager->oldInitOrientationConfig = ScreenOrientationConfig::InitOrientationConfig();
    }
    // The handle was filled by Awake while the component was being added, so the new manager and
    // an older one are returned the same way.
    return single.instance.Get();
}

void PromotOrientationManager::Awake() {
    // A second manager, for example one placed in a scene, removes its whole game object and
    // leaves the registered one in place. Nothing may touch members after that call, hence the
    // return.
    if (The().instance && The().instance.Get() != this) {
        engine::DestroyImmediate(gameObject());
        return;
    }
    The().instance = engine::Handle<PromotOrientationManager>(this);
}

void PromotOrientationManager::OnDestroy() {
    // The test keeps a duplicate that is being destroyed from clearing the handle of the real
    // manager.
    if (The().instance.Get() == this) The().instance = {};
}

// Resets only the record: the handle is dropped and firstInit is true again, but the game object
// is not destroyed here.
void PromotOrientationManager::Forget() { The() = Single(); }

O PromotOrientationManager::screenOrientation() { return R::orientation(); }
int PromotOrientationManager::deviceOrientation() { return static_cast<int>(R::deviceOrientation()); }

// Reduces the screen to two forms: LandscapeRight gives LandscapeLeft, while PortraitUpsideDown
// and anything that is not landscape give Portrait.
O PromotOrientationManager::screenDirection() {
    O o = screenOrientation();
    return o == O::LandscapeLeft || o == O::LandscapeRight ? O::LandscapeLeft : O::Portrait;
}

// Falls back to the screen's orientation when the device reports no usable position. Unlike
// screenDirection, the result is not reduced, so LandscapeRight and PortraitUpsideDown can come
// back.
int PromotOrientationManager::deviceDirection() {
    int position = deviceOrientation();
    return IsPosition(position) ? position : static_cast<int>(screenOrientation());
}

bool PromotOrientationManager::GetTargetScreenDirection(int position, O& direction) {
    if (!IsPosition(position)) return false;
    // The cast relies on the device positions 1 to 4 having the same numbers as the matching
    // ScreenOrientation values. On failure direction is left as it was.
    direction = static_cast<O>(position);
    return true;
}

// LandscapeLeft stands for either landscape side here, so it passes even when only LandscapeRight
// is allowed; the other positions need their own permission. Permits is the strict test of one
// position. With a fixed orientation in the config, the autorotate fields are ignored.
bool PromotOrientationManager::CheckIsAvailableOrientation(O orientation, const ScreenOrientationConfig& c) {
    if (c.orientation == O::AutoRotation) {
        switch (orientation) {
            case O::LandscapeRight: return c.autorotateToLandscapeRight;
            case O::Portrait: return c.autorotateToPortrait;
            case O::PortraitUpsideDown: return c.autorotateToPortraitUpsideDown;
            case O::LandscapeLeft: return c.autorotateToLandscapeLeft || c.autorotateToLandscapeRight;
            default: return false;
        }
    }
    switch (orientation) {
        case O::Portrait:
        case O::PortraitUpsideDown:
        case O::LandscapeRight: return c.orientation == orientation;
        case O::LandscapeLeft: return c.orientation == O::LandscapeLeft || c.orientation == O::LandscapeRight;
        default: return false;
    }
}

void PromotOrientationManager::SetScreenOrientationAndCheckUpsideDown(O targetOrientation, bool&) {
    R::SetOrientation(targetOrientation);
}

bool PromotOrientationManager::Permits(const ScreenOrientationConfig& c, O position) {
    switch (position) {
        case O::Portrait: return c.autorotateToPortrait;
        case O::PortraitUpsideDown: return c.autorotateToPortraitUpsideDown;
        case O::LandscapeLeft: return c.autorotateToLandscapeLeft;
        case O::LandscapeRight: return c.autorotateToLandscapeRight;
        default: return false;
    }
}

void PromotOrientationManager::ApplyPermissions(const ScreenOrientationConfig& c) {
    R::SetAutorotateToLandscapeRight(c.autorotateToLandscapeRight);
    R::SetAutorotateToLandscapeLeft(c.autorotateToLandscapeLeft);
    R::SetAutorotateToPortrait(c.autorotateToPortrait);
    R::SetAutorotateToPortraitUpsideDown(c.autorotateToPortraitUpsideDown);
}

void PromotOrientationManager::SetOrientationConfig(const ScreenOrientationConfig& c) {
    SetOrientationConfig(c.orientation, c.autorotateToLandscapeRight, c.autorotateToLandscapeLeft, c.autorotateToPortrait,
                         c.autorotateToPortraitUpsideDown);
}

void PromotOrientationManager::SetOrientationConfig(O orientation, bool lr, bool ll, bool p, bool pud) {
    // The direct way hands everything to the engine at once. target, preOrientation and the
    // waiting flag keep their old values, allowPortraitUpsideDown is not consulted, and Update
    // does nothing while this switch is on.
    if (useOldDefaultSet) {
        ScreenOrientationConfig direct;
        direct.autorotateToLandscapeRight = lr;
        direct.autorotateToLandscapeLeft = ll;
        direct.autorotateToPortrait = p;
        direct.autorotateToPortraitUpsideDown = pud;
        ApplyPermissions(direct);
        R::SetOrientation(orientation);
        return;
    }
    target.orientation = orientation;
    target.autorotateToLandscapeRight = lr;
    target.autorotateToLandscapeLeft = ll;
    target.autorotateToPortrait = p;
    target.autorotateToPortraitUpsideDown = allowPortraitUpsideDown && pud;
    // Both readings are taken before the screen is changed below; afterwards the old orientation
    // could no longer be remembered.
    O b = screenOrientation();
    int c = deviceOrientation();
    // A fixed orientation needs no help from Update, so waiting is switched off. The permissions
    // are stored in target but not passed to the engine.
    if (orientation != O::AutoRotation) {
        preOrientation = b;
        needCheckScreenRotation = false;
        hasSetAutoRotation = false;
        SetScreenOrientationAndCheckUpsideDown(orientation, allowPortraitUpsideDown);
        return;
    }
    // Picks a landscape side with LandscapeRight preferred, and returns LandscapeRight even when
    // neither side is allowed. The portrait counterpart prefers upright in the same way.
    auto landscape = [&] {
        return target.autorotateToLandscapeRight ? O::LandscapeRight
               : target.autorotateToLandscapeLeft ? O::LandscapeLeft
                                                  : O::LandscapeRight;
    };
    auto portrait = [&] {
        return target.autorotateToPortrait ? O::Portrait : target.autorotateToPortraitUpsideDown ? O::PortraitUpsideDown : O::Portrait;
    };
    O d;
    O position = O::Unknown;
    // The candidates are tried in order of least disturbance: where the screen already is, where
    // the device is held, then where the screen was before the last switch. Only when all three
    // fail is a position worked out from the permissions.
    if (CheckIsAvailableOrientation(b, target)) {
        d = b;
    } else if (GetTargetScreenDirection(c, position) && Permits(target, position)) {
        d = position;
    } else if (preOrientation != O::AutoRotation && CheckIsAvailableOrientation(preOrientation, target)) {
        // Typical on closing a window: the game rotates freely in portrait only, the window forced
        // LandscapeLeft, and the device lies flat. The screen's LandscapeLeft is not allowed and
        // the device gives no position, but Portrait was remembered when the window opened, so the
        // screen returns to it. AutoRotation in preOrientation means nothing has been remembered
        // yet.
        d = preOrientation;
    } else {
        const auto& t = target;
        switch (b) {
            case O::Portrait:
                // Staying in the same form is preferred: an upright screen turns upside down if
                // only that portrait position is allowed, and otherwise goes to landscape. With
                // only LandscapeLeft allowed, Portrait ends in LandscapeLeft.
                d = !t.autorotateToPortrait && t.autorotateToPortraitUpsideDown ? O::PortraitUpsideDown : landscape();
                break;
            case O::PortraitUpsideDown:
                d = t.autorotateToPortrait && !t.autorotateToPortraitUpsideDown ? O::Portrait : landscape();
                break;
            case O::LandscapeLeft:
                d = t.autorotateToLandscapeRight && !t.autorotateToLandscapeLeft ? O::LandscapeRight : portrait();
                break;
            case O::LandscapeRight:
                d = t.autorotateToLandscapeLeft && !t.autorotateToLandscapeRight ? O::LandscapeLeft : portrait();
                break;
            default:
                PromotDebug::LogError(
                    "this shouldn't happen. didn't find target orientation. keep oldOrientation " +
                    std::to_string(static_cast<int>(preOrientation)) + " as tempOrientation");
                d = preOrientation;
                break;
        }
    }
    // The screen is now held at d, not yet rotating freely. Update compares the device with
    // tempOrientation, so the position chosen here does not itself end the wait.
    needCheckScreenRotation = true;
    hasSetAutoRotation = false;
    preOrientation = b;
    tempOrientation = d;
    SetScreenOrientationAndCheckUpsideDown(d, allowPortraitUpsideDown);
}

void PromotOrientationManager::Update() {
    if (useOldDefaultSet || !needCheckScreenRotation) return;
    O position = O::Unknown;
    // Keeps waiting while the device gives no usable position, still matches the held one, or is
    // turned to one the target does not allow.
    if (!GetTargetScreenDirection(deviceOrientation(), position) || position == tempOrientation ||
        !CheckIsAvailableOrientation(position, target))
        return;
    // The order matters: the screen first goes to the position the device is in, then the allowed
    // positions are set, and only then is rotation released, so it starts under the target's
    // permissions. If Portrait is held and the device turns to an allowed LandscapeLeft, the
    // screen turns there and rotates freely from then on. Clearing the flag makes this happen once
    // per switch.
    R::SetOrientation(position);
    ApplyPermissions(target);
    R::SetOrientation(target.orientation);
    needCheckScreenRotation = false;
}

// Gives the game's own setting, then the target, then the switching state. While useOldDefaultSet
// is on, the target shown is the last one stored without it.
std::string PromotOrientationManager::GetTargetConfigInfo() const {
    return oldInitOrientationConfig.ToString() + "\n" + target.ToString() + "\npre:" +
           std::to_string(static_cast<int>(preOrientation)) + ", temp:" + std::to_string(static_cast<int>(tempOrientation)) +
           ", needCheck:" + (needCheckScreenRotation ? "True" : "False") + ", hasSetAuto:(" +
           (hasSetAutoRotation ? "True" : "False") + ")";
}

}  // namespace PromotSystem
