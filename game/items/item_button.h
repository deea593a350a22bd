#pragma once
// An item's HUD button: its count from the item store, and a cool-down after each use that a shade
// over the button shows by its height.

#include <string>

#include "engine/core/core.h"
#include "engine/sprites/dimensioned_sprite.h"
#include "engine/sprites/text_mesh.h"
#include "engine/tween/tween_handle.h"

class ItemButton : public engine::Component {
    ENGINE_COMPONENT(ItemButton)
public:
    std::string itemname;  // "Boost", "Oil" or "Emp"
    engine::Handle<engine::TiledSprite> mask;
    engine::Handle<engine::TextMesh> numbertext;
    engine::Handle<engine::GameObject> unlimitFlag;
    float cdTime = 5;
    bool isInCDWait = false;
    engine::Vector3 maskDimensionVector;  // the shade's full width and height
    int preShowNumber = -1;

    // Not cooling down and an item to spend.
    bool isCanUse() const { return !isInCDWait && HaveEnoughtItemCount(); }
    bool HaveEnoughtItemCount() const;
    void UseItem();
    // Shows the store's count.
    void SetNumber();
    void SetNumber(int number);
    void CDOver() { isInCDWait = false; }

    bool isUnlimitCount_Prefs() const;
    int currentCount_Prefs() const;
    void SetCurrentCount_Prefs(int value);

    void Awake() override;
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void SetMaskHeight(float height);
    // Stops the shade's tween and sets its height.
    void HoldMask(float height);

    engine::Tween maskTween_;
    bool numberShown_ = false;
};
