#pragma once
// Fades, disables or lets clicks through a whole UI subtree. Alphas multiply down the hierarchy
// until a group that ignores its parents' groups.

#include "engine/core/component.h"

namespace engine {

class CanvasGroup : public Component {
    ENGINE_COMPONENT(CanvasGroup)
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

    // What the groups over 'go' (its own included) make of it.
    static float GroupAlpha(const GameObject* go);
    static bool GroupsAllowInteraction(const GameObject* go);
    static bool GroupsBlockRaycasts(const GameObject* go);

    void VisitFields(FieldVisitor& v) override;

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
