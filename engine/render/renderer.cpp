/*
 * Keeps a renderer's material slots and connects the component to the render pass. Two parallel
 * lists hold the slots: one the materials, the other a flag for each slot already replaced by a
 * private copy, so whatever resizes one must resize the other. Enabling adds the renderer to the
 * pass; disabling and destruction remove it. The base class draws nothing and reports no bounds
 * until a subclass overrides both hooks.
 */
#include "engine/render/renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/material_field.h"
#include "engine/render/render_pass.h"
#include "engine/render/visibility_listener.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Renderer, "Renderer", Component)

Renderer::Renderer() = default;
Renderer::~Renderer() { RenderPass::Remove(this); }

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        ownMaterial_.push_back(0);
    } else {
        materials_.front() = std::move(material);
        ownMaterial_.front() = 0;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    ownMaterial_.assign(materials_.size(), 0);
}

void Renderer::OwnMaterial(std::size_t slot) {
    // An empty slot stays null, and a slot already copied is left alone, so repeated calls keep
    // handing out the same copy.
    if (ownMaterial_[slot] || !materials_[slot]) return;
    auto copy = materials_[slot]->Clone();
    copy->SetName(copy->name() + " (Instance)");
    materials_[slot] = std::move(copy);
    ownMaterial_[slot] = 1;
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty()) return nullptr;
    OwnMaterial(0);
    return materials_.front();
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (std::size_t i = 0; i < materials_.size(); ++i) OwnMaterial(i);
    return materials_;
}

Bounds Renderer::bounds() const {
    Bounds b;
    if (ComputeWorldBounds(b)) return b;
    return Bounds(transform() ? transform()->position() : Vector3{}, Vector3{});
}

bool Renderer::isVisible() const {
    if (RenderPass::SkippedInLastPass(*this)) return RenderPass::SeenByLastPass(*this);
    return visible_;
}

bool Renderer::ComputeWorldBounds(Bounds&) const { return false; }
void Renderer::SubmitDraws(DrawList&, const Camera&) const {}

void Renderer::OnEnable() { RenderPass::Add(this); }

void Renderer::OnDisable() {
    RenderPass::Remove(this);
    // Clearing the flag first means a second OnDisable sends no second notice.
    if (visible_) {
        visible_ = false;
        RenderPass::Notify(*this, &VisibilityListener::OnBecameInvisible);
    }
}

void Renderer::VisitFields(FieldVisitor& v) {
    // The visitor edits a copy, so materials_ never changes without its flags.
    std::vector<std::shared_ptr<Material>> materials = materials_;
    // Through the setter: newly named materials are shared again, not this renderer's copies.
    if (VisitMaterialListField(v, "materials", materials)) SetSharedMaterials(std::move(materials));
    v.Field("sortingOrder", sortingOrder_);
}

}  // namespace engine
