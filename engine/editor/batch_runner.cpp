/*
 * Turns command-line arguments into a BatchArgs and plays it on each file in turn. Parsing checks
 * syntax, component types and command names before a file is opened; whether the chosen object
 * carries a component is found out during the run. For each file a BatchFile snapshots the
 * document as JSON, edits the live objects, snapshots again and saves when the two differ. A
 * failure on the way returns before the save, which is how a failed file keeps its old content.
 */
#include "engine/editor/batch_runner.h"

#include <algorithm>
#include <map>
#include <ostream>

#include <nlohmann/json.hpp>

#include "engine/core/core.h"
#include "engine/editor/edit_mode.h"
#include "engine/editor/scene_document.h"
#include "engine/runtime/engine_loop.h"
#include "engine/scene/json_field_reader.h"
#include "engine/scene/json_field_writer.h"

namespace engine {

using nlohmann::json;

namespace {

// Splits at the last dot, so a qualified type name keeps its own dots: "A.B.speed" gives "A.B" and
// "speed". Text with no dot, or with nothing before or after the last one, is refused and the
// outputs stay unset.
bool SplitMember(const std::string& text, std::string* component, std::string* member) {
    std::size_t dot = text.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == text.size()) return false;
    *component = text.substr(0, dot);
    *member = text.substr(dot + 1);
    return true;
}

// A bare "--" counts as a value, and so does "-5". A separate argument such as "--x" is always
// taken for an option.
bool IsOption(const std::string& a) { return a.size() > 2 && a.rfind("--", 0) == 0; }

// Every object of the tree, the object itself first.
void CollectTree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (std::size_t i = 0; i < go->ChildCount(); ++i) CollectTree(go->ChildAt(i), out);
}

// Climbs from each component's own type through its bases, so a base type's name also finds a
// derived component. The first match in component order wins, and components already asked to be
// destroyed are passed over.
Component* FindOn(GameObject* go, const std::string& typeName) {
    for (const auto& c : go->Components())
        if (!c->IsDestroyRequested())
            for (const ComponentType* t = &c->GetType(); t; t = t->base)
                if (t->Matches(typeName)) return c.get();
    return nullptr;
}

// Objects by id without their children, to say what a run changed.
void Flatten(const json& objects, std::map<long long, json>& out) {
    for (const auto& o : objects) {
        json own = o;
        // Without this, a change in a child would also mark each of its ancestors as changed.
        own.erase("children");
        out[o.value("id", 0LL)] = std::move(own);
        if (o.contains("children")) Flatten(o["children"], out);
    }
}

// Compares by id: an id in both snapshots with different JSON is changed, one found only in
// 'after' is added, one found only in 'before' is removed. A renamed object therefore counts as
// one change, listed under its new name.
std::string Summary(const json& before, const json& after) {
    std::map<long long, json> a, b;
    Flatten(before["objects"], a);
    Flatten(after["objects"], b);
    int changed = 0, added = 0, removed = 0;
    std::vector<std::string> names;
    for (const auto& [id, o] : b) {
        auto it = a.find(id);
        if (it == a.end()) {
            ++added;
        } else if (it->second != o) {
            ++changed;
            if (names.size() < 8) names.push_back(o.value("name", std::string("?")));
        }
    }
    for (const auto& [id, o] : a)
        if (!b.count(id)) ++removed;
    std::string s = std::to_string(changed) + " object(s) changed, " + std::to_string(added) + " added, " +
                    std::to_string(removed) + " removed";
    if (!names.empty()) {
        s += " (";
        for (std::size_t i = 0; i < names.size(); ++i) s += (i ? ", " : "") + names[i];
        // The list stops at eight names while the count goes on: ten changed objects give eight
        // names and then ", ...".
        s += changed > static_cast<int>(names.size()) ? ", ...)" : ")";
    }
    return s;
}

// One run over one file. It keeps references to the arguments and the output stream, so both must
// outlive it, and it owns the document for as long as the run lasts.
class BatchFile {
public:
    BatchFile(const BatchArgs& args, const std::string& path, std::ostream& out) : args_(args), path_(path), out_(out) {}

    // True means the file went through, written or unchanged. Every false return has reported its
    // reason through Fail, so the caller has nothing to print.
    bool Run() {
        std::string error;
        doc_ = SceneDocument::Open(path_, &error);
        if (!doc_) return Fail(error);
        if (doc_->readOnly()) {
            for (const auto& p : doc_->problems()) out_ << "  " << p << "\n";
            return Fail("it loaded with " + std::to_string(doc_->problems().size()) +
                        " problem(s) and opens read-only");
        }
        GameObject* target = nullptr;
        if (args_.objectPath.empty()) {
            auto roots = doc_->Roots();
            if (!roots.empty()) target = roots.front();
        } else {
            target = doc_->Find(args_.objectPath);
        }
        if (!target) return Fail(args_.objectPath.empty() ? "it has no objects" : "no object at '" + args_.objectPath + "'");
        // A command may destroy the object, so the later steps ask this handle again and treat
        // null as a missing component.
        target_ = Handle<GameObject>(target);
        // Taken before components are added, so that additions made with --keep show up as a
        // difference.
        json before = doc_->ToJson();

        LogCapture log;
        auto errorsSoFar = [&] { return log.Count(LogLevel::Error); };
        for (const auto& name : args_.add) {
            const ComponentType* type = ComponentRegistry::Find(name);
            Component* c = type ? target->AddComponent(*type) : nullptr;
            if (!c) return Fail("component '" + name + "' could not be added", log);
            // Remembered before Reset runs, so the clean-up below knows of the component whatever
            // Reset does.
            added_.emplace_back(c);
            Guarded("Reset", c, [c] { c->Reset(); });
        }
        for (const auto& s : args_.set)
            if (!Set(s, log)) return false;
        // Catches errors that were logged by Reset or while fields were set, even where Set itself
        // returned true. It stands before the frame so that commands don't run on a
        // half-configured component.
        if (errorsSoFar() > 0) return Fail("setting the fields reported errors", log);
        // Tools that follow the edited scene (layout read-outs) see it once before any command.
        EngineLoop::Frame(1.0 / 60.0);
        for (const auto& r : args_.run) {
            GameObject* go = target_.Get();
            Component* c = go ? FindOn(go, r.component) : nullptr;
            if (!c) return Fail("no " + r.component + " on '" + args_.objectPath + "' to run " + r.name, log);
            const auto* method = c->GetType().FindMethod(r.name);
            if (!method) return Fail(r.component + " has no command " + r.name, log);
            // An error logged by one command doesn't stop the following ones; the count is tested
            // once, after the fields and the log are printed.
            Guarded(r.name.c_str(), c, [&] { (*method)(*c); });
            // Destruction asked for by a command happens before the next one looks.
            World::Instance().EndOfFramePass();
        }
        for (const auto& p : args_.print)
            if (!Print(p)) return Fail("nothing to print as " + p.component + "." + p.name, log);
        PrintLog(log);
        // The log has just been printed, so a fresh capture is passed instead of that one.
        if (errorsSoFar() > 0) return Fail("the commands reported errors", {});

        // Has to come before the second snapshot: a component added just to run a command would
        // otherwise count as a change and be written to the file. What its commands did to the
        // rest of the scene stays. The handle gives null for a component that is already gone.
        if (!args_.keep)
            for (auto& h : added_)
                if (Object* o = h.GetObject()) DestroyImmediate(o);
        std::vector<std::string> cleared;
        json after = doc_->ToJson(&cleared);
        for (const auto& line : cleared) out_ << "  " << line << "\n";
        out_ << path_ << ": " << Summary(before, after) << "\n";
        // Compares the whole documents, not just the objects the summary counts, so a difference
        // outside "objects" is written too.
        if (after == before) {
            out_ << path_ << ": unchanged, not written\n";
            return true;
        }
        if (!doc_->Save(&error)) return Fail(error);
        out_ << path_ << ": written\n";
        return true;
    }

private:
    bool Fail(const std::string& why, const LogCapture& log) {
        PrintLog(log);
        return Fail(why);
    }
    bool Fail(const std::string& why) {
        out_ << path_ << ": FAILED: " << why << "; the file is left as it was\n";
        return false;
    }
    void PrintLog(const LogCapture& log) {
        for (std::size_t i = printed_; i < log.Lines().size(); ++i) {
            const LogLine& l = log.Lines()[i];
            out_ << "  [" << (l.level == LogLevel::Error ? "error" : l.level == LogLevel::Warning ? "warning" : "log")
                 << "] " << l.text << "\n";
        }
        printed_ = log.Lines().size();
    }

    // Wraps the value in an object with one key and lets the component's own VisitFields pick it
    // up: "Mover.speed=3" is read from {"speed":3}. A key that is still unread afterwards means
    // the component has no such field.
    bool Set(const BatchArgs::Assignment& s, const LogCapture& log) {
        GameObject* go = target_.Get();
        Component* c = go ? FindOn(go, s.component) : nullptr;
        if (!c) return Fail("no " + s.component + " on the object to set " + s.field, log);
        // Parses without throwing; ParseBatchArgs has already refused text that isn't JSON.
        json value = json::parse(s.json, nullptr, false);
        json fields = {{s.field, value}};
        SceneDocument* doc = doc_.get();
        JsonFieldReader reader(fields, path_ + ": --set " + s.component + "." + s.field,
                               [doc](const json& ref, const ComponentType* type, std::string* error) -> Object* {
                                   if (!ref.is_string()) {
                                       *error = "must name an object by its path, as \"Root/Child\"";
                                       return nullptr;
                                   }
                                   GameObject* found = doc->Find(ref.get<std::string>());
                                   if (!found) {
                                       *error = "names no object: " + ref.dump();
                                       return nullptr;
                                   }
                                   // A reference with no component type means the object itself;
                                   // otherwise the path names the object and the component is
                                   // looked up on it.
                                   if (!type) return found;
                                   if (Component* comp = found->GetComponent(*type)) return comp;
                                   *error = "names '" + ref.get<std::string>() + "', which has no " + type->name;
                                   return nullptr;
                               });
        Guarded("setting a field", c, [&] { c->VisitFields(reader); });
        // Tested before the reader's errors, so a misspelt field is reported as missing and not as
        // a bad value.
        if (!reader.UnreadFields().empty()) return Fail(s.component + " has no field '" + s.field + "'", log);
        if (reader.errors() > 0) return Fail("bad value for " + s.component + "." + s.field + ": " + s.json, log);
        return true;
    }

    // Writes out all the component's fields and picks one by name, so a field can be printed when
    // VisitFields reports it under that name. Returns false after naming what was missing, and Run
    // then fails the file.
    bool Print(const BatchArgs::Member& p) {
        GameObject* go = target_.Get();
        Component* c = go ? FindOn(go, p.component) : nullptr;
        if (!c) {
            out_ << p.component << "." << p.name << ": no such component on the object\n";
            return false;
        }
        // References print as paths. A component is shown by the path of its object, so its type
        // doesn't appear; null and other kinds of object print as null.
        JsonFieldWriter w([](Object* target) -> json {
            if (!target) return nullptr;
            if (auto* g = dynamic_cast<GameObject*>(target)) return SceneDocument::PathOf(g);
            if (auto* comp = dynamic_cast<Component*>(target)) return SceneDocument::PathOf(comp->gameObject());
            return nullptr;
        });
        c->VisitFields(w);
        json all = w.Take();
        if (!all.contains(p.name)) {
            out_ << p.component << "." << p.name << ": no such field\n";
            return false;
        }
        const json& v = all[p.name];
        if (v.is_array()) {
            out_ << p.component << "." << p.name << ": " << v.size() << " entries\n";
            // Strings in a list lose their quotes, other entries stay JSON: ["a",2] prints "2
            // entries", then a and 2. A single string value keeps its quotes.
            for (const auto& e : v) out_ << "  " << (e.is_string() ? e.get<std::string>() : e.dump()) << "\n";
        } else {
            out_ << p.component << "." << p.name << " = " << v.dump() << "\n";
        }
        return true;
    }

    const BatchArgs& args_;
    std::string path_;
    std::ostream& out_;
    std::unique_ptr<SceneDocument> doc_;
    Handle<GameObject> target_;
    std::vector<HandleBase> added_;
    // Count of captured log lines already written to out_.
    std::size_t printed_ = 0;
};

}  // namespace

// Files come first, up to the first option, and the options may follow in any order. Repeated
// --add, --set, --run and --print add up, while a second --object replaces the first. Type names
// are looked up in the ComponentRegistry, so component types must be registered before this is
// called.
std::optional<BatchArgs> ParseBatchArgs(const std::vector<std::string>& args, std::string* error) {
    BatchArgs b;
    std::size_t i = 0;
    // The leading "--tool" may be present or already stripped.
    if (i < args.size() && args[i] == "--tool") ++i;
    auto needType = [&](const std::string& name) {
        const ComponentType* t = ComponentRegistry::Find(name);
        if (!t) *error = "unknown component '" + name + "'";
        return t;
    };
    while (i < args.size() && !IsOption(args[i])) b.files.push_back(args[i++]);
    if (b.files.empty()) {
        *error = "--tool needs at least one scene or template file";
        return std::nullopt;
    }
    while (i < args.size()) {
        const std::string a = args[i++];
        // Takes the next argument and moves past it; the end of the list or another option in its
        // place is an error.
        auto value = [&](std::string* out) {
            if (i >= args.size() || IsOption(args[i])) {
                *error = a + " needs a value";
                return false;
            }
            *out = args[i++];
            return true;
        };
        std::string v;
        if (a == "--object") {
            if (!value(&b.objectPath)) return std::nullopt;
        } else if (a == "--add") {
            if (!value(&v)) return std::nullopt;
            const ComponentType* t = needType(v);
            if (!t) return std::nullopt;
            // A type without a create function can be named in --set or --run but not added.
            if (!t->create) {
                *error = "component '" + v + "' cannot be added on its own";
                return std::nullopt;
            }
            b.add.push_back(v);
        } else if (a == "--set") {
            if (!value(&v)) return std::nullopt;
            // The first '=' splits, so the JSON may hold more of them: A.b="x=y" sets A.b to
            // "x=y".
            std::size_t eq = v.find('=');
            BatchArgs::Assignment s;
            if (eq == std::string::npos || !SplitMember(v.substr(0, eq), &s.component, &s.field)) {
                *error = "--set needs COMPONENT.FIELD=JSON, not '" + v + "'";
                return std::nullopt;
            }
            s.json = v.substr(eq + 1);
            if (json::parse(s.json, nullptr, false).is_discarded()) {
                *error = "--set " + s.component + "." + s.field + ": the value is not JSON: " + s.json;
                return std::nullopt;
            }
            if (!needType(s.component)) return std::nullopt;
            b.set.push_back(std::move(s));
        } else if (a == "--run" || a == "--print") {
            bool run = a == "--run";
            if (!value(&v)) return std::nullopt;
            // value() has just proved that at least one member follows; stepping back lets the
            // loop below handle that one like the rest.
            --i;
            while (i < args.size() && !IsOption(args[i])) {
                BatchArgs::Member m;
                if (!SplitMember(args[i], &m.component, &m.name)) {
                    *error = a + " needs COMPONENT." + (run ? "COMMAND" : "FIELD") + ", not '" + args[i] + "'";
                    return std::nullopt;
                }
                const ComponentType* t = needType(m.component);
                if (!t) return std::nullopt;
                if (run && !t->FindMethod(m.name)) {
                    *error = "component '" + m.component + "' has no command '" + m.name + "'";
                    return std::nullopt;
                }
                (run ? b.run : b.print).push_back(std::move(m));
                ++i;
                // --run takes every word up to the next option, --print just one. A second word
                // after --print goes back to the outer loop and is refused as an unknown argument.
                if (!run) break;
            }
        } else if (a == "--keep") {
            b.keep = true;
        } else {
            *error = "unknown argument '" + a + "'";
            return std::nullopt;
        }
    }
    // --object and --keep only modify other options, so alone they give the run nothing to do.
    if (b.add.empty() && b.set.empty() && b.run.empty() && b.print.empty()) {
        *error = "--tool needs something to do: --add, --set, --run or --print";
        return std::nullopt;
    }
    return b;
}

int RunBatch(const BatchArgs& args, std::ostream& out) {
    // Covers all the files, so edit mode isn't left between them.
    EditModeScope edit;
    int failed = 0;
    for (const auto& file : args.files) {
        BatchFile f(args, file, out);
        // A failed file doesn't stop the ones after it. Each BatchFile, with its document, is
        // destroyed before the next one opens.
        if (!f.Run()) ++failed;
    }
    return failed > 0 ? 1 : 0;
}

// The exit code 2 it mentions is up to the caller, since RunBatch returns 0 or 1.
std::string BatchUsage(const std::string& program) {
    return "usage: " + program +
           " --tool FILE... [--object PATH] [--add COMPONENT]... [--set COMPONENT.FIELD=JSON]...\n"
           "       [--run COMPONENT.COMMAND...] [--print COMPONENT.FIELD]... [--keep]\n"
           "  Opens each scene or template file in edit mode, adds the components (running their reset),\n"
           "  sets the fields (a reference as its object's path, \"Root/Child\"), runs the commands in\n"
           "  order, prints the fields, the log and what changed, and writes the file back unless nothing\n"
           "  changed. Components added for the run are taken off again unless --keep. Exit 0, 1 when a\n"
           "  file failed (it is left untouched), 2 for bad arguments.\n";
}

}  // namespace engine
