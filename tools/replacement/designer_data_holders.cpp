/*
 * Hands the painter's fields to the field visitor and registers the five data components under
 * their class names.
 */
#include "tools/replacement/designer_data_holders.h"

using namespace engine;

// Keys repeat the members' spelling, odd forms included; changing one would break the match with
// data saved under the old key.
void BraskPaint::VisitFields(FieldVisitor& v) {
    v.Field("paintting", paintting);
    v.Field("issnap", issnap);
    v.Field("xsnap", xsnap);
    v.Field("zsnap", zsnap);
    v.Field("paint", paint);
    v.Field("paintlay", paintlay);
    v.Field("addSound", addSound);
    v.Field("changeSound", changeSound);
    v.Field("paintview", paintview);
    v.Field("resetScale", resetScale);
    v.Field("resetRotation", resetRotation);
    v.Field("group", group);
    v.Field("groupitems", groupitems);
}

// MultiplePrefabsManager and DemoScript2 declare no fields, so they register a type name alone.
ENGINE_REGISTER_COMPONENT(BraskPaint, "BraskPaint", engine::Component)
ENGINE_REGISTER_COMPONENT(DataFillHelper, "DataFillHelper", engine::Component)
ENGINE_REGISTER_COMPONENT(MultipleSavePrefab, "MultipleSavePrefab", engine::Component)
ENGINE_REGISTER_COMPONENT(MultiplePrefabsManager, "MultiplePrefabsManager", engine::Component)
ENGINE_REGISTER_COMPONENT(DemoScript2, "DemoScript2", engine::Component)
