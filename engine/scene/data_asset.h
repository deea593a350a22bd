#pragma once
// Designer-made records kept as assets/resources/NAME.json, read through their field list:
//   {"type": "WidgetDatabase", "fields": {...}}
// Each asset is read once and shared; its OnEnable step runs when it has been read.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/field_visitor.h"

namespace engine {

class DataAsset {
public:
    virtual ~DataAsset() = default;
    // The name the file is stored under in the JSON's "type"; a file of another type is refused.
    virtual std::string_view TypeName() const = 0;
    virtual void VisitFields(FieldVisitor&) {}
    virtual void OnEnable() {}

    const std::string& name() const { return name_; }

private:
    friend struct DataAssetLoader;
    std::string name_;
};

struct DataAssetLoader {
    // The shared asset of that name, read into 'fresh' when it is not loaded yet. Null, with a
    // logged error naming the file, when it is missing, damaged or of another type.
    static std::shared_ptr<DataAsset> Load(const std::string& name, std::unique_ptr<DataAsset> fresh);
};

namespace DataAssets {

template <typename T>
std::shared_ptr<T> Load(const std::string& name) {
    return std::dynamic_pointer_cast<T>(DataAssetLoader::Load(name, std::make_unique<T>()));
}
void ClearCache();

}  // namespace DataAssets

}  // namespace engine
