/*
 * Polls for changes every frame and repositions the root's active children when something differs.
 * Update asks CheckNeedSortPosition, which compares the settings with their old copies and the
 * active children with activeItemList; a difference leads to SortPosition. That method works out
 * the start corner, stores the new snapshot and then writes local positions. The snapshot is what
 * stops the next frame from laying out again, so a new setting that affects the layout needs an
 * old copy, a comparison and a refresh.
 */
#include "game/props/grid_set_position.h"

ENGINE_REGISTER_COMPONENT(GridSetPosition, "GridSetPosition", engine::Component,
                          ENGINE_METHOD(GridSetPosition, SortPosition), ENGINE_METHOD(GridSetPosition, Reset))

namespace {
// Rounds up for a >= 0 and b > 0: 7 items in 5 columns give (7 + 5 - 1) / 5 = 2 rows, and 0 items
// give 0.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }
}  // namespace

void GridSetPosition::Reset() { targetRoot = transform(); }

void GridSetPosition::Update() {
    if (CheckNeedSortPosition()) SortPosition();
}

std::vector<engine::Transform*> GridSetPosition::ActiveChildren(engine::Transform* root) {
    std::vector<engine::Transform*> active;
    for (engine::Transform* child : root->Children())
        if (child->gameObject()->activeSelf()) active.push_back(child);
    return active;
}

bool GridSetPosition::CheckNeedSortPosition() {
    engine::Transform* root = targetRoot.Get();
    if (!root) return false;
    if (centerPosition != oldCenterPosition || startPosition != oldStartPosition || offset != oldOffset ||
        columnCount != oldcolumnCount || rowCount != oldRowCount)
        return true;
    return CheckActiveChange(root);
}

bool GridSetPosition::CheckActiveChange(engine::Transform* root) {
    if (!root) return false;
    std::vector<engine::Transform*> active = ActiveChildren(root);
    if (active.size() != activeItemList.size()) return true;
    // Compared slot by slot, so the same children in a different order also count as a change.
    for (std::size_t i = 0; i < active.size(); ++i)
        if (activeItemList[i].Get() != active[i]) return true;
    return false;
}

void GridSetPosition::SortPosition() {
    engine::Transform* root = targetRoot.Get();
    if (!root) return;
    const bool negative = columnCount < 0 || rowCount < 0;
    if (negative && !reportedBadCounts_)
        engine::Log::Error("GridSetPosition on \"" + name() + "\": negative column or row count; not laid out");
    // Remembering the state limits the error to once per spell of bad counts; a call with no
    // negative count arms it again.
    reportedBadCounts_ = negative;
    // Zero counts stop here without a message. The check also guards the divisions and remainders
    // below against a zero divisor.
    if (columnCount <= 0 || rowCount <= 0) return;
    std::vector<engine::Transform*> active = ActiveChildren(root);
    const int n = static_cast<int>(active.size());
    activeCount = n;
    const int perLayer = columnCount * rowCount;
    if (centerPosition) {
        if (n == 0) {
            startPosition = engine::Vector3::Zero();
        } else {
            // Centres the cells in use, not the full grid. With 7 children, 5 columns, 5 rows and
            // an offset of 10 in X and Z, 5 columns and 2 rows are used, so the start is x = -20,
            // z = -5.
            const int columnsUsed = std::min(columnCount, n);
            const int rowsUsed = std::min(rowCount, CeilDiv(n, columnCount));
            const int layersUsed = CeilDiv(n, perLayer);
            startPosition = {-offset.x * static_cast<float>(columnsUsed - 1) / 2,
                             -offset.y * static_cast<float>(layersUsed - 1) / 2,
                             -offset.z * static_cast<float>(rowsUsed - 1) / 2};
        }
    }
    oldCenterPosition = centerPosition;
    // Copied after centring has overwritten startPosition; an earlier copy would differ from it on
    // the next check and cause another layout.
    oldStartPosition = startPosition;
    oldOffset = offset;
    oldcolumnCount = columnCount;
    oldRowCount = rowCount;
    activeItemList.assign(active.begin(), active.end());

    for (int k = 0; k < n; ++k) {
        // Fills columns first, then rows, then layers. In a 5 by 5 grid, k = 32 gives layer 1, row
        // 7 / 5 = 1 and column 2.
        const int layer = k / perLayer;
        const int row = (k % perLayer) / columnCount;
        const int column = k % columnCount;
        engine::Transform* item = active[static_cast<std::size_t>(k)];
        // With ignoreHeight the item keeps its own local height, so layers share the same X and Z
        // cells without being separated in Y.
        float y = ignoreHeight ? item->localPosition().y : startPosition.y + offset.y * static_cast<float>(layer);
        item->SetLocalPosition({startPosition.x + offset.x * static_cast<float>(column), y,
                                startPosition.z + offset.z * static_cast<float>(row)});
    }
}

void GridSetPosition::VisitFields(engine::FieldVisitor& v) {
    v.Field("targetRoot", targetRoot);
    v.Field("centerPosition", centerPosition);
    v.Field("startPosition", startPosition);
    v.Field("offset", offset);
    v.Field("columnCount", columnCount);
    v.Field("rowCount", rowCount);
    v.Field("oldCenterPosition", oldCenterPosition);
    v.Field("oldStartPosition", oldStartPosition);
    v.Field("oldOffset", oldOffset);
    v.Field("oldcolumnCount", oldcolumnCount);
    v.Field("oldRowCount", oldRowCount);
    v.Field("ignoreHeight", ignoreHeight);
    v.Field("executeInEditModeFlag", executeInEditModeFlag);
    v.Field("activeCount", activeCount);
    v.Field("activeItemList", activeItemList);
}
