#pragma once
// The widget database, the asset "WidgetDatabase": for each widget id the template to load and
// whether the panel is pooled or a dialog. Only the first row of an id is looked at.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/data_asset.h"
#include "ui/widget_name.h"

namespace Lumisk::Widget {

struct WidgetData {
    WidgetName Id = WidgetName::TopBar;
    std::string perfabPath;  // under the resources, without ".json"
    bool PoolOnLoad = false;
    bool dialogWidget = false;

    void VisitFields(engine::FieldVisitor& v);
};

class WidgetDatabase : public engine::DataAsset {
public:
    std::vector<WidgetData> database;

    std::string_view TypeName() const override { return "WidgetDatabase"; }
    void VisitFields(engine::FieldVisitor& v) override { v.Records("database", database); }

    void Add(const WidgetData& data) { database.push_back(data); }
    // The first row equal to 'data' in every field.
    void Remove(const WidgetData& data);
    void RemoveAt(std::size_t index);
    std::size_t COUNT() const { return database.size(); }
    // Null past the end.
    const WidgetData* GameUI(std::size_t index) const;
    // By the names of the ids, letters compared without case first; rows of one id keep their order.
    void SortAlphabeticallyAtoZ();
    std::vector<WidgetData>& GetDatabase() { return database; }
};

}  // namespace Lumisk::Widget
