/*
 * Keeps objects and behaviours in vectors addressed by slot number; a destroyed one leaves a null
 * slot until Compact closes the gaps. Adding a component files it in the type lists, then the
 * behaviour and callback lists, and wakes it last; destruction runs the callbacks first and undoes
 * the bookkeeping after. Callbacks can add, stop or destroy things during a walk, so the walks
 * rely on liveness handles, counts taken beforehand and indices. StartPass has to precede the
 * update passes, which skip behaviours not yet started, and EndOfFramePass comes last because it
 * destroys and renumbers.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <bit>

#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/editor/edit_mode.h"

namespace engine {

World& World::Instance() {
    static World world;
    return world;
}

GameObject* World::CreateObject(std::string name, int sceneHandle) {
    auto go = std::unique_ptr<GameObject>(new GameObject());
    GameObject* raw = go.get();
    raw->name_ = std::move(name);
    raw->sceneHandle_ = sceneHandle;
    // The slot has to be known before Attach, because the type lists sort by it.
    raw->worldIndex_ = objects_.size();
    objects_.push_back(std::move(go));
    auto t = Transform::StaticType().create();
    raw->transform_ = static_cast<Transform*>(t.get());
    // Marked as awoken and started by hand: a transform gets no Awake or Start and stays out of
    // behaviours_.
    raw->transform_->awoken_ = true;
    raw->transform_->started_ = true;
    Attach(raw, std::move(t));
    return raw;
}

// The order matters: the serial and the owning object form the sort key that AddToTypeLists reads,
// so both are in place before it runs.
void World::Attach(GameObject* go, std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->serial_ = nextSerial_++;
    ++componentsVersion_;
    go->AttachComponent(std::move(c));
    AddToTypeLists(raw);
}

Component* World::AddComponent(GameObject* go, const ComponentType& type) {
    if (!go || !go->LivenessToken()->object) {
        Log::Error("AddComponent: the object is gone");
        return nullptr;
    }
    if (!type.create) {
        Log::Error("AddComponent: " + type.name + " cannot be created (abstract)");
        return nullptr;
    }
    // An object has one transform, so asking for a kind of transform swaps the present one instead
    // of adding a second.
    if (type.IsA(Transform::StaticType())) return ReplaceTransform(go, type);
    auto made = type.create();
    Component* c = made.get();
    Attach(go, std::move(made));
    // ListBehaviour copies this index into the callback lists, so it is set first. Activation
    // comes last, when Awake can already find the component through the lists.
    c->behaviourIndex_ = behaviours_.size();
    behaviours_.push_back(c);
    ListBehaviour(c);
    if (constructionDepth_ > 0)
        awaitingActivation_.emplace_back(c);
    else if (go->activeInHierarchy())
        Activate(c);
    return c;
}

Transform* World::ReplaceTransform(GameObject* go, const ComponentType& type) {
    Transform* old = go->transform_;
    // Asking for the kind already there, or for a base of it, changes nothing.
    if (old->GetType().IsA(type)) return old;
    auto made = type.create();
    auto* t = static_cast<Transform*>(made.get());
    // A kind of transform (a UI rect) takes over the placement and the place in the hierarchy.
    t->localPosition_ = old->localPosition_;
    t->localRotation_ = old->localRotation_;
    t->localScale_ = old->localScale_;
    t->parent_ = old->parent_;
    t->children_ = std::move(old->children_);
    for (Transform* c : t->children_) c->parent_ = t;
    // Replaced in place, so the order among the siblings stays as it was.
    if (t->parent_) std::replace(t->parent_->children_.begin(), t->parent_->children_.end(), old, t);
    t->changeCount_ = old->changeCount_;
    t->awoken_ = t->started_ = true;
    t->gameObject_ = go;
    t->serial_ = old->serial_;  // in the old one's place among the components
    go->transform_ = t;
    // Done while the old transform still has its object and serial, which are needed to find its
    // entries.
    RemoveFromTypeLists(old);
    for (auto& c : go->components_)
        if (c.get() == old) {
            old->MarkDead();
            c = std::move(made);
            break;
        }
    AddToTypeLists(t);
    t->Touch();
    return t;
}

void World::BeginConstruction() { ++constructionDepth_; }

// Calls nest: with two Begins, the first End lowers the depth from 2 to 1 and returns, and the
// second wakes what was gathered. An End without a Begin is ignored.
void World::EndConstruction() {
    if (constructionDepth_ == 0 || --constructionDepth_ > 0) return;
    // Taken out of the member first, since an Awake may open another construction that fills the
    // list again. The depth is already 0 here, so components added by an Awake wake at once.
    auto pending = std::move(awaitingActivation_);
    awaitingActivation_.clear();
    for (auto& h : pending) {
        auto* c = static_cast<Component*>(h.GetObject());
        // One on an inactive object is passed over here; ActivateTree wakes it when the object
        // becomes active.
        if (c && c->gameObject()->activeInHierarchy()) Activate(c);
    }
}

// May be called repeatedly: awoken_ lets Awake run once, and enabledCalled_ lets OnEnable run once
// until Disable clears it. Both flags are set before their callback, so a callback that leads back
// here does not run twice.
void World::Activate(Component* c) {
    if (!EditMode::Runs(c->GetType())) return;  // asleep while its scene is edited
    HandleBase alive(c);
    if (!c->awoken_) {
        c->awoken_ = true;
        Guarded("Awake", c, [c] { c->Awake(); });
    }
    // Asked again after Awake, which may have destroyed the component, disabled it or switched its
    // object off.
    if (alive && c->enabled_ && !c->enabledCalled_ && c->gameObject()->activeInHierarchy()) {
        c->enabledCalled_ = true;
        Guarded("OnEnable", c, [c] { c->OnEnable(); });
    }
}

// Lists a parent before its children. DestroyNow depends on this order when it frees the tree
// backwards.
void World::CollectTree(GameObject* go, std::vector<GameObject*>& out) const {
    out.push_back(go);
    for (Transform* child : go->transform()->Children()) CollectTree(child->gameObject(), out);
}

// Skips a branch whose own switch is off. Handles are gathered before the first callback, because
// an Awake may add or destroy components and children and so change the lists being walked.
void World::ActivateTree(GameObject* go) {
    if (!go->activeSelf()) return;
    std::vector<HandleBase> comps;
    for (auto& c : go->components_) comps.emplace_back(c.get());
    for (auto& h : comps)
        if (auto* c = static_cast<Component*>(h.GetObject()); c && c != go->transform() && go->activeInHierarchy())
            Activate(c);
    std::vector<HandleBase> kids;
    for (Transform* t : go->transform()->Children()) kids.emplace_back(t->gameObject());
    for (auto& k : kids)
        if (auto* child = static_cast<GameObject*>(k.GetObject())) ActivateTree(child);
}

// Pairs OnDisable with an earlier OnEnable: a component whose OnEnable has not run gets no
// OnDisable, and a second call does nothing.
void World::Disable(Component* c) {
    if (!c->enabledCalled_) return;
    c->enabledCalled_ = false;
    Guarded("OnDisable", c, [c] { c->OnDisable(); });
}

// Gathers the whole tree before the first OnDisable, so a callback that rearranges it cannot upset
// the walk. The handles are returned because DestroyNow goes through the same components again for
// OnDestroy.
std::vector<HandleBase> World::DeactivateTree(GameObject* go) {
    std::vector<GameObject*> tree;
    CollectTree(go, tree);
    std::vector<HandleBase> comps;
    for (GameObject* g : tree)
        for (auto& c : g->components_) comps.emplace_back(c.get());
    for (auto& h : comps) {
        auto* c = static_cast<Component*>(h.GetObject());
        if (!c) continue;
        StopRoutine(c, 0);
        Disable(c);
    }
    return comps;
}

// With a parent switched on and a child whose own switch is off, the child works out to false as
// before, so the walk stops there and its subtree stays inactive.
void World::RefreshActive(GameObject* go) {
    const Transform* parent = go->transform()->parent();
    bool now = go->activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
    if (now == go->activeInHierarchy_) return;  // the subtree below already agrees
    go->activeInHierarchy_ = now;
    for (Transform* child : go->transform()->Children()) RefreshActive(child->gameObject());
}

void World::SetActive(GameObject* go, bool active) {
    if (!go || go->activeSelf_ == active) return;
    bool was = go->activeInHierarchy();
    go->activeSelf_ = active;
    RefreshActive(go);
    bool now = go->activeInHierarchy();
    // During a construction only the flags change; EndConstruction reads them to decide which of
    // the waiting components wake.
    if (constructionDepth_ > 0) return;
    if (!was && now) ActivateTree(go);
    if (was && !now) {
        // OnDisable still sees the object as it was; the flag is already set for the callbacks.
        DeactivateTree(go);
    }
}

void World::SetEnabled(Component* c, bool enabled) {
    // A transform cannot be disabled, so the request is dropped.
    if (!c || c->enabled_ == enabled || c == c->gameObject()->transform()) return;
    c->enabled_ = enabled;
    // On an inactive object the flag is merely stored; Activate looks at it when the object comes
    // on.
    if (constructionDepth_ > 0 || !c->gameObject()->activeInHierarchy()) return;
    if (enabled)
        Activate(c);
    else
        Disable(c);
}

void World::Reparent(GameObject* go, GameObject* newParent) {
    Transform* t = go->transform();
    DetachFromParent(t);
    // Still the state under the former parent, since detaching leaves the stored flag alone until
    // RefreshActive.
    bool was = go->activeInHierarchy();
    t->parent_ = newParent ? newParent->transform() : nullptr;
    if (newParent) {
        newParent->transform()->children_.push_back(t);
        std::vector<GameObject*> tree;
        CollectTree(go, tree);
        // A tree shares one scene, so the subtree takes the new parent's. Without a new parent it
        // keeps the scene it had.
        for (GameObject* g : tree) g->sceneHandle_ = newParent->sceneHandle_;
    }
    RefreshActive(go);
    bool now = go->activeInHierarchy();
    if (constructionDepth_ > 0) return;
    if (!was && now) ActivateTree(go);
    if (was && !now) DeactivateTree(go);
}

// Position among the roots of the same scene, in creation order. If the slots hold A, X, B, C and
// X is in another scene, C gets 2. An object with a parent gets -1.
int World::RootIndex(const GameObject* go) const {
    int i = 0;
    for (const auto& o : objects_) {
        if (!o || o->transform()->parent() || o->sceneHandle_ != go->sceneHandle_) continue;
        if (o.get() == go) return i;
        ++i;
    }
    return -1;
}

void World::MoveToScene(GameObject* go, int sceneHandle) {
    if (!go) return;
    // Starts from the root, so moving a child takes its whole tree along and no tree is split
    // between scenes.
    GameObject* root = go->transform()->root()->gameObject();
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    for (GameObject* g : tree) g->sceneHandle_ = sceneHandle;
}

void World::DontDestroyOnLoad(GameObject* go) { MoveToScene(go, kDontDestroyOnLoadScene); }

std::vector<GameObject*> World::RootObjects(int sceneHandle) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (o && !o->transform()->parent() && o->sceneHandle_ == sceneHandle) out.push_back(o.get());
    return out;
}

std::size_t World::ObjectCount() const { return objects_.size() - deadObjects_; }

void World::Destroy(Object* target, float delay) {
    if (!target || !target->LivenessToken()->object) return;
    // Flagged at once, so a component due to go is left out of type searches for the rest of the
    // frame although it still exists.
    if (delay <= 0) target->destroyRequested_ = true;
    // At game time 10 with a delay of 2.5 this is due at 12.5, and goes in the first
    // EndOfFramePass at or after that time. A negative delay counts as none.
    pendingDestroy_.push_back({HandleBase(target), Time::time() + std::max(0.0f, delay)});
}

void World::DestroyImmediate(Object* target) {
    if (!target || !target->LivenessToken()->object) return;
    if (GameObject* go = target->AsGameObject()) {
        DestroyNow(go);
    } else if (Component* c = target->AsComponent()) {
        if (c == c->gameObject()->transform()) {
            Log::Error("Destroy: a Transform goes only with its object ('" + c->name() + "')");
            return;
        }
        DestroyComponentNow(c);
    }
}

// Works in stages: flag the tree, run OnDisable and then OnDestroy throughout, unlist what is left
// and mark it dead, and free it last. Callbacks therefore still find the other objects of the tree
// in memory, unless a callback destroyed them itself.
void World::DestroyNow(GameObject* go) {
    std::vector<GameObject*> tree;
    CollectTree(go, tree);
    for (GameObject* g : tree) g->destroyRequested_ = true;
    std::vector<HandleBase> comps = DeactivateTree(go);
    for (auto& h : comps) {
        auto* c = static_cast<Component*>(h.GetObject());
        // A component that was not woken gets no OnDestroy. Transforms are excluded by name,
        // because their awoken_ is set at creation.
        if (c && c->awoken_ && c != c->gameObject()->transform()) Guarded("OnDestroy", c, [c] { c->OnDestroy(); });
    }
    // Callbacks may have destroyed parts of the tree already; gather again what is left.
    if (!go->LivenessToken()->object) return;
    tree.clear();
    CollectTree(go, tree);
    // Takes the root out of its parent's child list, which would otherwise keep a pointer to freed
    // memory.
    DetachFromParent(go->transform());
    for (GameObject* g : tree) {
        for (auto& c : g->components_) {
            // Comes before the freeing, since finding the list entries needs the component's type,
            // serial and object.
            Unlist(c.get());
            c->MarkDead();
        }
        g->activeInHierarchy_ = false;
        g->MarkDead();
    }
    // Children before parents, so no transform points at a freed parent.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        GameObject* g = *it;
        std::size_t index = g->worldIndex_;
        if (index < objects_.size() && objects_[index].get() == g) {
            // The slot is emptied, not erased, so the worldIndex_ of the other objects stays right
            // and a walk by index can go on.
            objects_[index].reset();
            ++deadObjects_;
        }
    }
}

void World::DetachFromParent(Transform* t) {
    if (!t->parent_) return;
    auto& list = t->parent_->children_;
    list.erase(std::remove(list.begin(), list.end(), t), list.end());
    t->parent_ = nullptr;
}

void World::Unlist(Component* c) {
    RemoveFromTypeLists(c);
    // Transforms were not put into behaviours_, so the slot comparison turns them away here
    // whatever index they carry.
    if (c->behaviourIndex_ >= behaviours_.size() || behaviours_[c->behaviourIndex_] != c) return;
    // The callback lists hold indices and skip the slot once it is empty.
    behaviours_[c->behaviourIndex_] = nullptr;
    ++deadBehaviours_;
}

// Turns a one-bit flag into a list number: the value 4, binary 100, gives 2. The flag must have
// exactly one bit set.
int World::CallbackSlot(Callback callback) { return std::countr_zero(static_cast<std::uint32_t>(callback)); }

// A callback mask of binary 101 puts the index into lists 0 and 2. Compact calls this again after
// renumbering, which is why a started behaviour is not queued for Start a second time.
void World::ListBehaviour(Component* c) {
    const std::uint32_t callbacks = c->GetType().callbacks;
    for (int k = 0; k < kCallbackKinds; ++k)
        if (callbacks & (1u << k)) byCallback_[k].push_back(c->behaviourIndex_);
    if (!c->started_) awaitingStart_.push_back(c->behaviourIndex_);
}

// The first question about a type walks the objects once and builds its list; after that
// AddToTypeLists and RemoveFromTypeLists keep it current. Slots are visited in order and
// components by rising serial, so the entries come out sorted.
World::TypeList& World::TypeListOf(const ComponentType& type) {
    if (type.index < typeListByType_.size() && typeListByType_[type.index]) return *typeListByType_[type.index];
    auto list = std::make_unique<TypeList>();
    list->type = &type;
    for (const auto& o : objects_) {
        if (!o) continue;
        for (const auto& c : o->components_)
            if (c->GetType().IsA(type)) list->entries.push_back({o->worldIndex_, c->serial_, c.get()});
    }
    if (typeListByType_.size() <= type.index) typeListByType_.resize(type.index + 1, nullptr);
    typeListByType_[type.index] = list.get();
    // Lists are held by pointer, so this one stays at its address when a later question makes
    // typeLists_ grow.
    typeLists_.push_back(std::move(list));
    return *typeLists_.back();
}

// Visits all the lists, because a component belongs in that of its own type and in those of its
// base types.
void World::AddToTypeLists(Component* c) {
    const ComponentType& type = c->GetType();
    TypeEntry entry{c->gameObject()->worldIndex_, c->serial_, c};
    for (auto& list : typeLists_) {
        if (!type.IsA(*list->type)) continue;
        auto& entries = list->entries;
        // Nearly always the newest object, so the end.
        if (entries.empty() || entries.back() < entry)
            entries.push_back(entry);
        else
            entries.insert(std::upper_bound(entries.begin(), entries.end(), entry), entry);
    }
}

void World::RemoveFromTypeLists(Component* c) {
    const ComponentType& type = c->GetType();
    TypeEntry key{c->gameObject()->worldIndex_, c->serial_, c};
    for (auto& list : typeLists_) {
        if (!type.IsA(*list->type)) continue;
        auto it = std::lower_bound(list->entries.begin(), list->entries.end(), key);
        if (it == list->entries.end() || it->component != c) continue;
        // The entry keeps its key and place, so the list stays sorted for binary search and a
        // search in progress does not have its entries shifted.
        it->component = nullptr;
        ++list->dead;
    }
}

void World::CompactTypeLists(bool objectsMoved) {
    for (auto& list : typeLists_) {
        // With 65 dead entries, a list of 129 is compacted (130 is over 129) and a list of 130 is
        // not. When objects were renumbered, each list is processed regardless, as its keys are
        // out of date.
        if (!objectsMoved && (list->dead <= 64 || list->dead * 2 <= list->entries.size())) continue;
        // The dead go first, since the renumbering below reads through each entry's component.
        // Objects keep their relative order in Compact, so the new keys need no sorting.
        std::erase_if(list->entries, [](const TypeEntry& e) { return !e.component; });
        if (objectsMoved)
            for (TypeEntry& e : list->entries) e.object = e.component->gameObject()->worldIndex_;
        list->dead = 0;
    }
}

// Follows the order of DestroyNow for one component: its routines, delayed calls and OnDisable,
// then OnDestroy if it was woken, and the bookkeeping after that.
void World::DestroyComponentNow(Component* c) {
    StopRoutine(c, 0);
    CancelInvoke(c, "");
    Disable(c);
    if (c->awoken_) Guarded("OnDestroy", c, [c] { c->OnDestroy(); });
    if (!c->LivenessToken()->object) return;
    // Must come before the erase below, which frees the component.
    Unlist(c);
    ++componentsVersion_;
    GameObject* go = c->gameObject();
    auto& list = go->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == c) {
            list.erase(it);
            break;
        }
}

void World::DestroyScene(int sceneHandle) {
    // RootObjects returns its own vector, so destroying roots does not disturb this loop.
    for (GameObject* root : RootObjects(sceneHandle))
        if (root->LivenessToken()->object) DestroyNow(root);
}

void World::Invoke(Component* target, std::string_view method, float delay, float repeat) {
    if (!target) return;
    // The name is checked when the call is scheduled, so a wrong one is reported here and not when
    // it falls due.
    if (!target->GetType().FindMethod(method)) {
        Log::Error("Trying to Invoke method: " + target->GetType().name + "." + std::string(method) +
                   " couldn't be called.");
        return;
    }
    // At time 5, a delay of 2 and a repeat of 3 give runs due at 7, 10 and 13. A repeat of 0 or
    // less runs once.
    invocations_.push_back({HandleBase(target), std::string(method), Time::time() + std::max(0.0f, delay), repeat,
                            nextInvokeOrder_++});
}

void World::CancelInvoke(const Component* target, std::string_view method) {
    // Cancelling clears the target and leaves the entry in place; UpdatePass erases it later.
    for (auto& inv : invocations_)
        if (inv.target.Refers(target) && (method.empty() || inv.method == method)) inv.target.Reset();
}

// A one-time call is taken off the list before it runs, so its method sees false for itself, while
// a repeating one sees true.
bool World::IsInvoking(const Component* target, std::string_view method) const {
    for (const auto& inv : invocations_)
        if (inv.target.Refers(target) && (method.empty() || inv.method == method)) return true;
    return false;
}

// Returns 0 when nothing was started; real ids begin at 1. An id is also returned for a routine
// that finished during its first run.
RoutineId World::StartRoutine(Component* owner, Routine routine) {
    if (!owner || !routine.Valid()) return 0;
    if (!owner->gameObject()->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" + owner->name() + "' is inactive!");
        return 0;
    }
    RoutineId id = nextRoutineId_++;
    // From here the world owns the coroutine frame and must destroy it.
    routines_.push_back({id, HandleBase(owner), owner, routine.Release()});
    // Runs at once up to its first wait.
    ResumeOne(id, routines_.size() - 1);
    return id;
}

bool World::ResumeOne(RoutineId id, std::size_t hint) {
    // Routines started while one runs are appended and may move the storage, so look again by id
    // afterwards; entries only leave the list between passes, so the hint is nearly always right.
    auto find = [&] {
        if (hint < routines_.size() && routines_[hint].id == id) return routines_.begin() + static_cast<std::ptrdiff_t>(hint);
        return std::find_if(routines_.begin(), routines_.end(), [id](const RunningRoutine& x) { return x.id == id; });
    };
    auto it = find();
    if (it == routines_.end() || !it->handle) return false;
    // Copied out, because the resume may reallocate routines_ and leave the iterator dangling.
    Routine::Handle h = it->handle;
    runningStack_.push_back(id);
    h.resume();
    runningStack_.pop_back();
    it = find();
    // An empty handle here means StopRoutine was called while the routine ran. It is suspended
    // now, so its frame can be destroyed.
    if (h.done() || it == routines_.end() || !it->handle) {
        h.destroy();
        if (it != routines_.end()) it->handle = {};
        return false;
    }
    return true;
}

void World::StopRoutine(const Component* owner, RoutineId id) {
    for (auto& r : routines_) {
        if (r.ownerPtr != owner || !r.handle || (id != 0 && r.id != id)) continue;
        // Destroying a coroutine that is not suspended is undefined behaviour, so one being
        // resumed loses its handle here and ResumeOne frees it.
        if (std::find(runningStack_.begin(), runningStack_.end(), r.id) != runningStack_.end()) {
            r.handle = {};  // still on the stack: freed once it yields back
        } else {
            r.handle.destroy();
            r.handle = {};
        }
    }
}

// Stopped and finished routines stay in the list without a handle until ResumeRoutines sweeps them
// out, so they are not counted.
std::size_t World::RoutineCount() const {
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(), [](auto& r) { return r.handle; }));
}

void World::ResumeRoutines(RoutineWait::Phase phase, std::size_t count) {
    std::size_t n = std::min(count, routines_.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (!routines_[i].handle) continue;
        // The owner is gone, so the routine is freed without being resumed.
        if (!routines_[i].owner) {
            routines_[i].handle.destroy();
            routines_[i].handle = {};
            continue;
        }
        // The wait lives in the coroutine frame, so this reference does not depend on where
        // routines_ stores its entries.
        auto& wait = routines_[i].handle.promise().wait;
        if (wait.phase != phase) continue;
        bool ready = true;
        // A wait without a condition is over as soon as its phase comes round.
        if (wait.ready) Guarded("routine wait", routines_[i].ownerPtr, [&] { ready = wait.ready(); });
        if (ready) ResumeOne(routines_[i].id, i);
    }
    // Erasing shifts the entries, so it is put off while a routine is being resumed.
    if (runningStack_.empty()) std::erase_if(routines_, [](const RunningRoutine& r) { return !r.handle; });
}

// Components without such a method are passed over silently, and inactive objects receive the
// message too. Handles are used because a receiver may destroy the ones after it.
void World::SendMessage(const GameObject* go, std::string_view method, bool toChildren) const {
    if (!go) return;
    std::vector<HandleBase> comps;
    for (auto& c : go->components_) comps.emplace_back(c.get());
    for (auto& h : comps) {
        auto* c = static_cast<Component*>(h.GetObject());
        if (!c) continue;
        if (auto* fn = c->GetType().FindMethod(method)) Guarded(std::string(method).c_str(), c, [&] { (*fn)(*c); });
    }
    if (!toChildren) return;
    std::vector<HandleBase> kids;
    for (Transform* t : go->transform()->Children()) kids.emplace_back(t->gameObject());
    for (auto& k : kids)
        if (auto* child = static_cast<GameObject*>(k.GetObject())) SendMessage(child, method, true);
}

template <typename F>
void World::ForEachBehaviour(Callback callback, const char* what, F&& f) {
    // Those listed while the pass runs wait for the next; the list may grow, so by index.
    const std::vector<std::size_t>& list = byCallback_[CallbackSlot(callback)];
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = behaviours_[list[i]];
        // Tested just before each call, so a behaviour disabled or destroyed by an earlier one in
        // the same pass is skipped. Requiring started_ keeps Update from running ahead of Start.
        if (!c || !c->started_ || !c->enabled_ || !c->gameObject()->activeInHierarchy()) continue;
        Guarded(what, c, [&] { f(c); });
    }
}

void World::StartPass() {
    // Only those listed before the pass: the ones a Start adds wait for the next frame.
    const std::size_t n = awaitingStart_.size();
    if (n == 0) return;
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = behaviours_[awaitingStart_[i]];
        // One that is asleep, disabled or on an inactive object stays in the list and is tried
        // again at the next pass.
        if (!c || c->started_ || !c->awoken_ || !c->enabled_ || !c->gameObject()->activeInHierarchy()) continue;
        c->started_ = true;
        Guarded("Start", c, [c] { c->Start(); });
    }
    std::erase_if(awaitingStart_, [this](std::size_t i) { return !behaviours_[i] || behaviours_[i]->started_; });
}

void World::FixedUpdatePass() {
    ForEachBehaviour(kFixedUpdate, "FixedUpdate", [](Component* c) { c->FixedUpdate(); });
}

void World::UpdatePass() {
    // A routine started in Update has already run to its first wait this frame.
    std::size_t routinesBefore = routines_.size();
    ForEachBehaviour(kUpdate, "Update", [](Component* c) { c->Update(); });
    ResumeRoutines(RoutineWait::Phase::Frame, routinesBefore);
    // Delayed calls that are due, earliest first.
    double now = Time::time();
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < invocations_.size(); ++i)
        if (invocations_[i].target && invocations_[i].due <= now) due.push_back(i);
    std::sort(due.begin(), due.end(), [this](std::size_t a, std::size_t b) {
        const auto& x = invocations_[a];
        const auto& y = invocations_[b];
        // Calls due at the same moment run in the order they were scheduled.
        return x.due != y.due ? x.due < y.due : x.order < y.order;
    });
    // Copied before anything runs, because a called method may schedule or cancel others and
    // change invocations_.
    std::vector<Invocation> toRun;
    for (std::size_t i : due) {
        toRun.push_back(invocations_[i]);
        auto& inv = invocations_[i];
        if (inv.repeat > 0)
            inv.due += inv.repeat;
        else
            inv.target.Reset();
    }
    std::erase_if(invocations_, [](const Invocation& inv) { return !inv.target; });
    for (auto& inv : toRun) {
        auto* c = static_cast<Component*>(inv.target.GetObject());
        // An earlier call in this batch may have destroyed the target.
        if (!c) continue;
        if (auto* fn = c->GetType().FindMethod(inv.method)) Guarded(inv.method.c_str(), c, [&] { (*fn)(*c); });
    }
}

void World::LateUpdatePass() {
    ForEachBehaviour(kLateUpdate, "LateUpdate", [](Component* c) { c->LateUpdate(); });
}

void World::GuiPass() {
    ForEachBehaviour(kOnGUI, "OnGUI", [](Component* c) { c->OnGUI(); });
}

void World::EndOfFramePass() {
    ResumeRoutines(RoutineWait::Phase::EndOfFrame, routines_.size());
    double now = Time::time();
    // Moved to a separate list, because an OnDestroy may call Destroy and add to pendingDestroy_.
    // Such additions wait for a later end of frame.
    std::vector<HandleBase> due;
    for (auto& p : pendingDestroy_)
        if (p.due <= now) {
            due.push_back(p.target);
            p.target.Reset();
        }
    std::erase_if(pendingDestroy_, [](const PendingDestroy& p) { return !p.target; });
    for (auto& h : due) DestroyImmediate(h.GetObject());
    // Comes last, when this pass holds no more slot numbers that renumbering would spoil.
    Compact();
}

// Closes the gaps once more than 64 slots are dead and they are over half of the total, so the
// cost of renumbering is not paid for a few. Objects are renumbered before the type lists, which
// copy the new indices.
void World::Compact() {
    bool objectsMoved = false;
    if (deadObjects_ > 64 && deadObjects_ * 2 > objects_.size()) {
        std::erase_if(objects_, [](const auto& o) { return !o; });
        for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->worldIndex_ = i;
        deadObjects_ = 0;
        objectsMoved = true;
    }
    CompactTypeLists(objectsMoved);
    if (deadBehaviours_ > 64 && deadBehaviours_ * 2 > behaviours_.size()) {
        std::erase(behaviours_, nullptr);
        // These lists hold old slot numbers, so they are rebuilt from scratch. Walking behaviours_
        // in order keeps them ascending.
        for (auto& list : byCallback_) list.clear();
        awaitingStart_.clear();
        for (std::size_t i = 0; i < behaviours_.size(); ++i) {
            behaviours_[i]->behaviourIndex_ = i;
            ListBehaviour(behaviours_[i]);
        }
        deadBehaviours_ = 0;
    }
}

// Like the two below, this goes through ForEachBehaviour, so behaviours that are disabled,
// inactive or not yet started are not told.
void World::ApplicationPause(bool paused) {
    ForEachBehaviour(kOnApplicationPause, "OnApplicationPause", [paused](Component* c) { c->OnApplicationPause(paused); });
}
void World::ApplicationFocus(bool focused) {
    ForEachBehaviour(kOnApplicationFocus, "OnApplicationFocus", [focused](Component* c) { c->OnApplicationFocus(focused); });
}
void World::ApplicationQuit() {
    ForEachBehaviour(kOnApplicationQuit, "OnApplicationQuit", [](Component* c) { c->OnApplicationQuit(); });
}

// Objects go first, with their callbacks, while the lists those callbacks use still exist. The
// counters for serials, routine ids and call order run on, so an old routine id does not match a
// new routine.
void World::Reset() {
    for (auto& o : objects_)
        if (o && !o->transform()->parent()) DestroyNow(o.get());
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
    invocations_.clear();
    pendingDestroy_.clear();
    awaitingActivation_.clear();
    objects_.clear();
    behaviours_.clear();
    for (auto& list : byCallback_) list.clear();
    awaitingStart_.clear();
    typeLists_.clear();
    // Holds plain pointers into typeLists_, so the two are cleared together.
    typeListByType_.clear();
    deadObjects_ = deadBehaviours_ = 0;
    constructionDepth_ = 0;
    activeScene_ = 0;
}

void Destroy(Object* target, float delay) { World::Instance().Destroy(target, delay); }
void DestroyImmediate(Object* target) { World::Instance().DestroyImmediate(target); }
void DontDestroyOnLoad(Object* target) {
    if (!target) return;
    if (GameObject* go = target->AsGameObject())
        World::Instance().DontDestroyOnLoad(go);
    else if (Component* c = target->AsComponent())
        World::Instance().DontDestroyOnLoad(c->gameObject());
}

}  // namespace engine
