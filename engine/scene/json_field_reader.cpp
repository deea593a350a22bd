/*
 * Copies values out of a JSON object into the variables of a component as its fields are visited.
 * A stack of scopes follows the nesting: BeginList, BeginElement and BeginRecord push the JSON
 * node they enter, the matching End call pops it, and Lookup searches the top one. A value of the
 * wrong kind goes through Fail and leaves its variable alone, so one bad field does not stop the
 * rest. After the visit, errors() and UnreadFields() tell the caller what did not fit.
 */
#include "engine/scene/json_field_reader.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace engine {

using nlohmann::json;

// Keeps a pointer to 'fields', not a copy, so the JSON must outlive the reader. The bottom scope
// has an empty path, which makes top-level names appear bare in messages.
JsonFieldReader::JsonFieldReader(const json& fields, std::string context, Resolver resolver)
    : context_(std::move(context)), resolver_(std::move(resolver)) {
    scopes_.push_back({&fields, ""});
}

// In the scope "items[2]" the name "count" gives "items[2].count"; the empty name, which stands
// for the element itself, gives "items[2]".
std::string JsonFieldReader::FieldPath(const char* name) const {
    const Scope& s = scopes_.back();
    if (!*name) return s.path;
    return s.path.empty() ? std::string(name) : s.path + "." + name;
}

void JsonFieldReader::Fail(const char* name, const std::string& why) {
    ++errors_;
    Log::Error(context_ + ": field '" + FieldPath(name) + "' " + why);
}

// Call it after the visit, since Lookup fills asked_ as fields are requested. Just the root object
// is compared: an unknown name inside a record or list element is not reported.
std::vector<std::string> JsonFieldReader::UnreadFields() const {
    std::vector<std::string> out;
    const json* root = scopes_.front().node;
    if (!root || !root->is_object()) return out;
    for (auto it = root->begin(); it != root->end(); ++it)
        if (std::find(asked_.begin(), asked_.end(), it.key()) == asked_.end()) out.push_back(it.key());
    return out;
}

const json* JsonFieldReader::Lookup(const char* name) {
    Scope& s = scopes_.back();
    // Noted before the null test, so a field written as null does not show up as unread.
    if (scopes_.size() == 1 && *name) asked_.emplace_back(name);
    if (!*name) return s.node && !s.node->is_null() ? s.node : nullptr;  // a list element itself
    if (!s.node || !s.node->is_object()) return nullptr;
    auto it = s.node->find(name);
    if (it == s.node->end() || it->is_null()) return nullptr;
    return &*it;
}

// 'out' needs room for maxCount floats and may be partly filled when this returns false. The
// callers therefore read into a local array and assign the field only on success.
bool JsonFieldReader::Numbers(const json& j, std::size_t minCount, float* out, std::size_t maxCount,
                              std::size_t* count) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    if (count) *count = j.size();
    return true;
}

void JsonFieldReader::Field(const char* name, bool& value) {
    if (const json* j = Lookup(name)) {
        if (j->is_boolean())
            value = j->get<bool>();
        else if (j->is_number_integer())
            value = j->get<long long>() != 0;
        else
            Fail(name, "must be true or false");
    }
}

void JsonFieldReader::Field(const char* name, int& value) {
    if (const json* j = Lookup(name)) {
        if (j->is_number_integer()) {
            long long v = j->get<long long>();
            // 3000000000, for example, is reported and the field keeps its value, instead of being
            // cut down to 32 bits.
            if (v < INT32_MIN || v > INT32_MAX)
                Fail(name, "is outside the range of an integer");
            else
                value = static_cast<int>(v);
        } else if (j->is_boolean()) {
            value = j->get<bool>() ? 1 : 0;
        } else {
            Fail(name, "must be a whole number");
        }
    }
}

void JsonFieldReader::Field(const char* name, float& value) {
    if (const json* j = Lookup(name)) {
        if (j->is_number())
            value = j->get<float>();
        else
            Fail(name, "must be a number");
    }
}

void JsonFieldReader::Field(const char* name, double& value) {
    if (const json* j = Lookup(name)) {
        if (j->is_number())
            value = j->get<double>();
        else
            Fail(name, "must be a number");
    }
}

void JsonFieldReader::Field(const char* name, std::string& value) {
    if (const json* j = Lookup(name)) {
        if (j->is_string())
            value = j->get<std::string>();
        else
            Fail(name, "must be a text");
    }
}

void JsonFieldReader::Field(const char* name, Vector2& value) {
    if (const json* j = Lookup(name)) {
        float v[2];
        if (Numbers(*j, 2, v, 2, nullptr))
            value = {v[0], v[1]};
        else
            Fail(name, "must be [x, y]");
    }
}

void JsonFieldReader::Field(const char* name, Vector3& value) {
    if (const json* j = Lookup(name)) {
        float v[3];
        if (Numbers(*j, 3, v, 3, nullptr))
            value = {v[0], v[1], v[2]};
        else
            Fail(name, "must be [x, y, z]");
    }
}

void JsonFieldReader::Field(const char* name, Quaternion& value) {
    if (const json* j = Lookup(name)) {
        float v[4];
        std::size_t n = 0;
        // The count picks the meaning: [0, 90, 0] is read as Euler angles, while [0, 0, 0, 2] is a
        // quaternion and is normalized to [0, 0, 0, 1].
        if (!Numbers(*j, 3, v, 4, &n))
            Fail(name, "must be Euler angles [x, y, z] or a quaternion [x, y, z, w]");
        else if (n == 3)
            value = Quaternion::Euler(v[0], v[1], v[2]);
        else
            value = Quaternion{v[0], v[1], v[2], v[3]}.Normalized();
    }
}

void JsonFieldReader::Field(const char* name, Color& value) {
    if (const json* j = Lookup(name)) {
        // Alpha is preset to 1, so [1, 0, 0] gives an opaque red.
        float v[4] = {0, 0, 0, 1};
        if (Numbers(*j, 3, v, 4, nullptr))
            value = {v[0], v[1], v[2], v[3]};
        else
            Fail(name, "must be [r, g, b] or [r, g, b, a]");
    }
}

void JsonFieldReader::Field(const char* name, std::shared_ptr<Texture>& value) {
    if (const json* j = Lookup(name)) {
        if (!j->is_string()) {
            Fail(name, "must be a texture name");
            return;
        }
        auto tex = Textures::Load(j->get<std::string>());
        if (tex)
            value = std::move(tex);
        else
            Fail(name, "names a texture that could not be loaded: '" + j->get<std::string>() + "'");
    }
}

void JsonFieldReader::Reference(const char* name, HandleBase& value, const ComponentType* componentType) {
    const json* j = Lookup(name);
    if (!j) return;
    std::string error;
    // Without a resolver, any non-null reference ends as an error. The resolver's own text is
    // preferred in the message when it gave one.
    Object* target = resolver_ ? resolver_(*j, componentType, &error) : nullptr;
    if (!target) {
        Fail(name, error.empty() ? "refers to nothing that exists" : error);
        return;
    }
    value = HandleBase(target);
}

std::size_t JsonFieldReader::BeginList(const char* name, std::size_t) {
    const json* j = Lookup(name);
    if (j && !j->is_array()) {
        Fail(name, "must be a list");
        j = nullptr;
    }
    // No scope is pushed with npos, so EndList belongs only to a call that returned a size. An
    // empty list does push one and returns 0, which tells it apart from a missing list.
    if (!j) return npos;
    scopes_.push_back({j, FieldPath(name)});
    return j ? j->size() : npos;
}

void JsonFieldReader::BeginElement(std::size_t index) {
    const Scope& list = scopes_.back();
    // An index past the end gets a null node: Lookup then finds nothing and the element's fields
    // keep their values, while EndElement still has a scope to pop.
    const json* element = list.node && index < list.node->size() ? &(*list.node)[index] : nullptr;
    scopes_.push_back({element, list.path + "[" + std::to_string(index) + "]"});
}

void JsonFieldReader::EndElement() { scopes_.pop_back(); }

void JsonFieldReader::EndList() { scopes_.pop_back(); }

bool JsonFieldReader::BeginRecord(const char* name) {
    const json* j = Lookup(name);
    if (!j) return false;
    if (!j->is_object()) {
        Fail(name, "must be an object of fields");
        return false;
    }
    scopes_.push_back({j, FieldPath(name)});
    return true;
}

void JsonFieldReader::EndRecord() { scopes_.pop_back(); }

}  // namespace engine
