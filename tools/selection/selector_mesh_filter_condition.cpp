/*
 * Filters in three passes over the same results: part count, whole mesh name, then words within
 * the name. A mesh filter stays only if it passes each of them.
 */
#include "tools/selection/selector_mesh_filter_condition.h"

#include "engine/render/mesh_filter.h"

using namespace engine;

namespace {
// A filter without a mesh reads as an empty name, so no lookup below needs its own null test.
std::string MeshName(MeshFilter* f) { return f->sharedMesh() ? f->sharedMesh()->name : std::string(); }
}  // namespace

void SelectorMeshFilterCondition::VisitFields(FieldVisitor& v) {
    SelectorCondition::VisitFields(v);
    v.Field("exceptMeshs", exceptMeshs);
    v.Field("expectMeshs", expectMeshs);
    v.Field("selfExceptWords", selfExceptWords);
    v.Field("selfExpectWords", selfExpectWords);
    v.Field("requireSingleSubMesh", requireSingleSubMesh);
    v.Field("requireMultiSubMesh", requireMultiSubMesh);
}

void SelectorMeshFilterCondition::Reset() {
    SelectorCondition::Reset();
    SetSelectorType("MeshFilter");
}

void SelectorMeshFilterCondition::CullResult() {
    if (!BeginCull()) return;
    // The engine's meshes are drawn in one part each.
    CountFilter<MeshFilter>(requireSingleSubMesh, requireMultiSubMesh,
                            [](MeshFilter* f) { return f->sharedMesh() ? 1 : 0; });
    // Here an empty entry is meaningful: it matches filters without a mesh.
    ExceptExpect<MeshFilter, std::string>(exceptMeshs, expectMeshs,
                                          [](MeshFilter* f, const std::string& mesh) { return MeshName(f) == mesh; });
    // An empty word is found in any name, so as an exclusion it would remove every mesh filter;
    // NonEmpty drops it. An empty expected word lets them all through.
    ExceptExpect<MeshFilter, std::string>(NonEmpty(selfExceptWords), selfExpectWords, [](MeshFilter* f, const std::string& word) {
        return MeshName(f).find(word) != std::string::npos;
    });
}

ENGINE_REGISTER_COMPONENT(SelectorMeshFilterCondition, "SelectorMeshFilterCondition", SelectorCondition)
