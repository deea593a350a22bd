/*
 * Builds a JSON tree while fields are visited. Put stores a value in the node on top of the scope
 * stack; a list or record opens a nested node there and makes it the top until its End call. An
 * empty name stands for the current node itself, which is how plain list elements are written.
 */
#include "engine/scene/json_field_writer.h"

#include "engine/render/texture.h"

namespace engine {

using nlohmann::json;

JsonFieldWriter::JsonFieldWriter(Describer describer) : describer_(std::move(describer)) { scopes_.push_back(&root_); }

void JsonFieldWriter::Put(const char* name, json value) {
    json& scope = *scopes_.back();
    if (!*name)
        scope = std::move(value);  // a list element
    else
        scope[name] = std::move(value);
}

void JsonFieldWriter::Field(const char* name, std::shared_ptr<Texture>& value) {
    Put(name, value ? json(value->name) : json(nullptr));
}

void JsonFieldWriter::Reference(const char* name, HandleBase& value, const ComponentType*) {
    Object* target = value.GetObject();
    // A destroyed target is described as null, so a writer that cares can say so.
    if (!target && value.WasDestroyed() && describer_)
        Put(name, describer_(nullptr));
    else
        Put(name, target && describer_ ? describer_(target) : json(nullptr));
}

std::size_t JsonFieldWriter::BeginList(const char* name, std::size_t current) {
    json& scope = *scopes_.back();
    json* list = *name ? &(scope[name] = json::array()) : &(scope = json::array());
    scopes_.push_back(list);
    return current;
}

void JsonFieldWriter::BeginElement(std::size_t) {
    json& list = *scopes_.back();
    // Named fields fill this object, while an unnamed Put replaces it, so a list of numbers comes
    // out as [1, 2]. The pointer pushed next stays valid because the list grows again only after
    // EndElement.
    list.push_back(json::object());
    scopes_.push_back(&list.back());
}

void JsonFieldWriter::EndElement() { scopes_.pop_back(); }
void JsonFieldWriter::EndList() { scopes_.pop_back(); }

bool JsonFieldWriter::BeginRecord(const char* name) {
    json& scope = *scopes_.back();
    json* rec = *name ? &(scope[name] = json::object()) : &(scope = json::object());
    scopes_.push_back(rec);
    return true;
}

void JsonFieldWriter::EndRecord() { scopes_.pop_back(); }

}  // namespace engine
