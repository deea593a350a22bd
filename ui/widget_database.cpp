/*
 * Edits, reads by index and sorts the rows from which the widget manager takes a panel's template
 * and flags.
 */
#include "ui/widget_database.h"

#include <algorithm>

#include "app/extensity_method.h"

namespace Lumisk::Widget {

void WidgetData::VisitFields(engine::FieldVisitor& v) {
    v.Field("Id", Id);
    v.Field("perfabPath", perfabPath);
    v.Field("PoolOnLoad", PoolOnLoad);
    v.Field("dialogWidget", dialogWidget);
}

void WidgetDatabase::Remove(const WidgetData& data) {
    auto it = std::find_if(database.begin(), database.end(), [&](const WidgetData& row) {
        // Rows may share an id, so all four fields must match; erasing an id's first row lets its
        // next one take effect.
        return row.Id == data.Id && row.perfabPath == data.perfabPath && row.PoolOnLoad == data.PoolOnLoad &&
               row.dialogWidget == data.dialogWidget;
    });
    if (it != database.end()) database.erase(it);
}

void WidgetDatabase::RemoveAt(std::size_t index) {
    if (index < database.size()) database.erase(database.begin() + static_cast<std::ptrdiff_t>(index));
}

const WidgetData* WidgetDatabase::GameUI(std::size_t index) const {
    // The pointer holds only until the list is next changed.
    return index < database.size() ? &database[index] : nullptr;
}

void WidgetDatabase::SortAlphabeticallyAtoZ() {
    // Stability matters: the manager uses an id's first row, and sorting must not put another
    // before it.
    std::stable_sort(database.begin(), database.end(), [](const WidgetData& a, const WidgetData& b) {
        return ExtensityMethodLibrary::ExtensityMethod::CompareNames(ToString(a.Id), ToString(b.Id)) < 0;
    });
}

}  // namespace Lumisk::Widget
