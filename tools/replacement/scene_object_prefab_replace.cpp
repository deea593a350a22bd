/*
 * Puts a fresh copy of a template in the place of each selected object. Replace takes the results
 * of the SceneObjectSelector beside it, picks a template for each, and lets CopyTransformInfo move
 * the copy into the old object's place in the hierarchy. The selection is used up by the run.
 */
#include "tools/replacement/scene_object_prefab_replace.h"

#include "app/extensity_method.h"
#include "engine/scene/template_field.h"
#include "tools/selection/scene_object_selector.h"

using namespace engine;

void SceneObjectPrefabReplace::VisitFields(FieldVisitor& v) {
    VisitTemplateField(v, "targetPrefab", targetPrefab);
    v.Field("prefabList", prefabList);
    v.Field("usePrefabName", usePrefabName);
    v.Field("ignoreLocalScale", ignoreLocalScale);
}

void SceneObjectPrefabReplace::CopyTransformInfo(Transform* source, Transform* target, bool usePrefabName,
                                                 bool ignoreLocalScale) {
    if (!source || !target) return;
    if (!usePrefabName) target->gameObject()->SetName(source->gameObject()->name());
    // Read before SetParent, so that reparenting cannot alter the scale put back when
    // ignoreLocalScale is set.
    Vector3 scale = target->localScale();
    target->SetParent(source->parent(), true);
    target->SetSiblingIndex(source->GetSiblingIndex());
    // The local values are set after the parent, since they only mean the same place under the
    // same parent.
    target->SetLocalPosition(source->localPosition());
    target->SetLocalRotation(source->localRotation());
    target->SetLocalScale(ignoreLocalScale ? scale : source->localScale());
}

void SceneObjectPrefabReplace::Replace() {
    auto* selector = GetComponent<SceneObjectSelector>();
    if (!selector) {
        Log::Error(name() + ": Replace needs a SceneObjectSelector on the same object");
        return;
    }
    int replaced = 0;
    for (auto& h : selector->results) {
        Component* result = h.Get();
        if (!result) continue;
        GameObject* old = result->gameObject();
        std::shared_ptr<const Template> prefab = targetPrefab;
        if (!prefab && prefabList) prefab = prefabList->GetPrefab(old->name());
        if (!prefab) {
            Log::Warning(name() + ": no template to replace '" + old->name() + "' with; it stays");
            continue;
        }
        GameObject* copy = Instantiate(*prefab);
        if (!copy) continue;
        // This name lasts only with usePrefabName; otherwise CopyTransformInfo overwrites it with
        // the old object's name.
        copy->SetName(prefab->name);
        CopyTransformInfo(old->transform(), copy->transform(), usePrefabName, ignoreLocalScale);
        // The old object goes last, because its name, parent and sibling index are read just
        // before.
        ExtensityMethodLibrary::ExtensityMethod::DestroyObject(old);
        ++replaced;
    }
    // Skipped objects leave the selection too and must be selected again before another run.
    selector->results.clear();
    Log::Info(name() + ": " + std::to_string(replaced) + " object(s) replaced");
}

ENGINE_REGISTER_COMPONENT(SceneObjectPrefabReplace, "SceneObjectPrefabReplace", engine::Component,
                          ENGINE_METHOD(SceneObjectPrefabReplace, Replace))
