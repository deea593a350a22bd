#pragma once
// Each component lists its designer-set fields once, in VisitFields; the same list serves scene
// loading, copying (Instantiate) and the developer tools' inspectors.
//
//   void VisitFields(engine::FieldVisitor& v) override {
//       Base::VisitFields(v);
//       v.Field("speed", speed);
//       v.Field("target", target);            // Handle<GameObject> or Handle<SomeComponent>
//       v.Records("logos", logos);            // std::vector of records with their own VisitFields
//   }

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/component_type.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/quaternion.h"
#include "engine/core/vector.h"

namespace engine {

class GameObject;
class Transform;
struct Texture;

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Field(const char* name, bool& value) = 0;
    virtual void Field(const char* name, int& value) = 0;
    virtual void Field(const char* name, float& value) = 0;
    virtual void Field(const char* name, double& value) = 0;
    virtual void Field(const char* name, std::string& value) = 0;
    virtual void Field(const char* name, Vector2& value) = 0;
    virtual void Field(const char* name, Vector3& value) = 0;
    virtual void Field(const char* name, Quaternion& value) = 0;
    virtual void Field(const char* name, Color& value) = 0;
    virtual void Field(const char* name, std::shared_ptr<Texture>& value) = 0;
    // A scene object (componentType null) or the first component of that type on it.
    virtual void Reference(const char* name, HandleBase& value, const ComponentType* componentType) = 0;

    // Lists: BeginList gives the element count to use (the stored one when reading, 'current'
    // otherwise) or npos when the list is absent and must be left as it is.
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    virtual std::size_t BeginList(const char* name, std::size_t current) = 0;
    virtual void BeginElement(std::size_t index) = 0;
    virtual void EndElement() = 0;
    virtual void EndList() = 0;
    // Nested records: fields inside are named within the record.
    virtual bool BeginRecord(const char* name) = 0;
    virtual void EndRecord() = 0;
    // The next field is shown but not edited by the developer tools' inspectors (results a tool
    // fills, read-outs); loading and copying treat it like any other.
    virtual void MarkReadOnly() {}

    template <typename T>
    void Field(const char* name, Handle<T>& value) {
        Reference(name, value, TypeOf<T>());
    }
    // Stored as a signed number, so that "everything" reads as -1 in the scene files.
    void Field(const char* name, LayerMask& mask) {
        int v = static_cast<int>(mask.value);
        Field(name, v);
        mask.value = static_cast<unsigned int>(v);
    }
    template <typename E>
        requires std::is_enum_v<E>
    void Field(const char* name, E& value) {
        int v = static_cast<int>(value);
        Field(name, v);
        value = static_cast<E>(v);
    }
    template <typename T>
    void Field(const char* name, std::vector<T>& values) {
        static_assert(!std::is_same_v<T, bool>, "use std::vector<char> or int for flag lists");
        std::size_t n = BeginList(name, values.size());
        if (n == npos) return;
        values.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            BeginElement(i);
            ElementValue(values[i]);
            EndElement();
        }
        EndList();
    }
    // A fixed-size array stored as a list; extra stored entries are ignored, missing ones keep theirs.
    template <typename T, std::size_t N>
    void Field(const char* name, T (&values)[N]) {
        std::size_t n = BeginList(name, N);
        if (n == npos) return;
        for (std::size_t i = 0; i < n && i < N; ++i) {
            BeginElement(i);
            ElementValue(values[i]);
            EndElement();
        }
        EndList();
    }
    template <typename R>
    void Record(const char* name, R& record) {
        if (!BeginRecord(name)) return;
        record.VisitFields(*this);
        EndRecord();
    }
    template <typename R>
    void Records(const char* name, std::vector<R>& records) {
        std::size_t n = BeginList(name, records.size());
        if (n == npos) return;
        records.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            BeginElement(i);
            records[i].VisitFields(*this);
            EndElement();
        }
        EndList();
    }

private:
    // Elements are visited as unnamed fields.
    template <typename T>
    void ElementValue(T& v) {
        Field("", v);
    }
};

}  // namespace engine
