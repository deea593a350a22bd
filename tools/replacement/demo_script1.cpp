/*
 * Searches twice with the same type name and inactive setting, once for a single component and
 * once for the whole list, and keeps the results as handles.
 */
#include "tools/replacement/demo_script1.h"

#include "app/extensity_method.h"

using namespace engine;
using ExtensityMethodLibrary::ExtensityMethod;

void DemoScript1::VisitFields(FieldVisitor& v) {
    v.Field("includeInactive", includeInactive);
    v.Field("targetTypeName", targetTypeName);
    v.Field("list", list);
    v.Field("current", current);
}

void DemoScript1::GetComponentList() {
    current = Handle<Component>(ExtensityMethod::GetComponentInChildren(gameObject(), targetTypeName, includeInactive));
    // Emptied first, so a repeated call replaces the earlier results.
    list.clear();
    for (Component* c : ExtensityMethod::GetComponentsInChildren(gameObject(), targetTypeName, includeInactive))
        list.emplace_back(c);
}

ENGINE_REGISTER_COMPONENT(DemoScript1, "DemoScript1", engine::Component)
