// What the world keeps so the frame need not work it out again: each object's active-in-hierarchy
// state, the per-type lists behind FindObjectsOfType, the per-callback lists the passes walk, and
// the numbered type tree. After every change the kept answers must equal the ones a walk of the
// hierarchy and a scan of every object give.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "support/engine_fixture.h"

namespace {
using namespace engine;

// Shared by every marker in these tests, so it shows the order of callbacks across objects and not
// just within one.
std::vector<std::string> calls;

class Marker : public Component {
    ENGINE_COMPONENT(Marker)
public:
    // Empty until the test sets it after AddComponent returns, so a marker added to an active
    // object logs its first OnEnable as ":OnEnable".
    std::string label;
    // Lets a test change the world from inside a running Update pass; an empty function means no
    // hook.
    std::function<void()> onUpdate;
    void Update() override {
        calls.push_back(label + ":Update");
        // The hook runs after the entry is written, so "first:Update" comes before whatever the
        // hook itself causes, such as "second:OnDisable".
        if (onUpdate) onUpdate();
    }
    void OnEnable() override { calls.push_back(label + ":OnEnable"); }
    void OnDisable() override { calls.push_back(label + ":OnDisable"); }
};
ENGINE_REGISTER_COMPONENT(Marker, "BookkeepingMarker", engine::Component)

// Overrides nothing itself: its Update is its base's.
class MarkerKind : public Marker {
    ENGINE_COMPONENT(MarkerKind)
};
// Registered with Marker as its base rather than Component; looking up Marker is expected to find
// this type too.
ENGINE_REGISTER_COMPONENT(MarkerKind, "BookkeepingMarkerKind", Marker)

// An Update the registration cannot see from outside.
class HiddenUpdate : public Component {
    ENGINE_COMPONENT(HiddenUpdate)
public:
    int updates = 0;

private:
    // Counts in a member instead of the shared list, so the test reads the number straight from
    // the component.
    void Update() override { ++updates; }
};
ENGINE_REGISTER_COMPONENT(HiddenUpdate, "BookkeepingHiddenUpdate", engine::Component)

struct Listener {
    // The interface has no tie to Component, so finding one means casting from the component
    // across to its other base.
    virtual ~Listener() = default;
    virtual int Heard() = 0;
};
class ListeningMarker : public Marker, public Listener {
    ENGINE_COMPONENT(ListeningMarker)
public:
    int Heard() override { return 7; }
};
ENGINE_REGISTER_COMPONENT(ListeningMarker, "BookkeepingListeningMarker", Marker)

bool WalkedActive(const GameObject* go) {
    // The walk starts at the object itself, so its own flag counts too, and it ends at the root,
    // whose parent is null.
    for (const Transform* t = go->transform(); t; t = t->parent())
        if (!t->gameObject()->activeSelf()) return false;
    return true;
}

// FindObjectsOfType as a scan of every object, walking each one's parents.
std::vector<Marker*> ScannedMarkers() {
    // The order is that of the world's objects, then of the components within each.
    // ExpectAgreement compares whole vectors, so the kept list must match this order and not just
    // hold the same markers.
    std::vector<Marker*> out;
    World::Instance().ForEachObject([&](GameObject* go) {
        if (!WalkedActive(go)) return;
        for (Marker* m : go->GetComponents<Marker>()) out.push_back(m);
    });
    return out;
}

class WorldBookkeepingTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The list is a global that outlives each test, so entries from the test before have to be
        // dropped here.
        calls.clear();
    }
    // The parent is set before the marker is added, so the marker first wakes under its final
    // parent: beneath an inactive parent it would get no OnEnable yet. The label comes last, since
    // AddComponent has to return the marker first.
    GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent->transform(), false);
        go->AddComponent<Marker>()->label = name;
        return go;
    }
    // Every object's kept state against a walk, and the per-type list against a scan.
    static void ExpectAgreement(const std::string& after) {
        // Covers inactive objects as well, since the kept flag has to be right for those that are
        // off too.
        World::Instance().ForEachObject([&](GameObject* go) {
            EXPECT_EQ(go->activeInHierarchy(), WalkedActive(go)) << go->name() << " after " << after;
        });
        EXPECT_EQ(FindObjectsOfType<Marker>(), ScannedMarkers()) << "after " << after;
        std::vector<Marker*> all = ScannedMarkers();
        // The single lookup must give the first entry of the full list, or null when no active
        // marker exists.
        EXPECT_EQ(FindObjectOfType<Marker>(), all.empty() ? nullptr : all.front()) << "after " << after;
    }
};

TEST_F(WorldBookkeepingTest, ActivationUnderAToggledParentAgreesWithAWalkAfterEveryStep) {
    GameObject* root = Make("root");
    GameObject* parent = Make("parent", root);
    GameObject* child = Make("child", parent);
    GameObject* grandchild = Make("grandchild", child);
    struct Step {
        GameObject* target;
        bool active;
        bool childActiveAfter;
    };
    // Each row switches one object and gives the state expected of child afterwards. In the first
    // four, child goes off, parent goes off, child goes on but stays inactive because parent is
    // still off, and parent going on brings child back. The next four do the same through root,
    // two levels up. The last four show that switching grandchild, below child, does not affect
    // it.
    const Step steps[] = {
        {child, false, false},  {parent, false, false}, {child, true, false},  {parent, true, true},
        {root, false, false},   {child, false, false},  {root, true, false},   {child, true, true},
        {grandchild, false, true}, {parent, false, false}, {parent, true, true}, {grandchild, true, true},
    };
    int i = 0;
    for (const Step& s : steps) {
        std::string what = "step " + std::to_string(i++) + ": " + s.target->name() + (s.active ? " on" : " off");
        s.target->SetActive(s.active);
        EXPECT_EQ(child->activeInHierarchy(), s.childActiveAfter) << what;
        ExpectAgreement(what);
    }
    // The callbacks follow the kept state: each switch-off was followed by a switch-on (the first
    // OnEnable, at creation, ran before the label was set).
    auto count = [](const std::string& call) { return std::count(calls.begin(), calls.end(), call); };
    // Counting from 0, child goes off at steps 0, 4 and 9 and comes back at 3, 7 and 10. Steps
    // that leave its effective state alone, such as 1 and 2, must add no call.
    EXPECT_EQ(count("child:OnDisable"), 3);
    EXPECT_EQ(count("child:OnEnable"), 3);
}

TEST_F(WorldBookkeepingTest, ReparentingBetweenActiveAndInactiveParentsAgreesWithAWalk) {
    GameObject* on = Make("on");
    GameObject* off = Make("off");
    off->SetActive(false);
    GameObject* mover = Make("mover", on);
    GameObject* below = Make("below", mover);
    // Drops the entries from creation and from switching "off" off, so the comparisons below see
    // the moves alone.
    calls.clear();

    mover->transform()->SetParent(off->transform());
    EXPECT_FALSE(below->activeInHierarchy());
    ExpectAgreement("into the inactive parent");
    // The moved object is told before the one beneath it, and neither of the two parents gets a
    // call.
    EXPECT_EQ(calls, (std::vector<std::string>{"mover:OnDisable", "below:OnDisable"}));

    calls.clear();
    mover->transform()->SetParent(nullptr);
    EXPECT_TRUE(below->activeInHierarchy());
    ExpectAgreement("out to the root");
    EXPECT_EQ(calls, (std::vector<std::string>{"mover:OnEnable", "below:OnEnable"}));

    mover->SetActive(false);
    mover->transform()->SetParent(on->transform());
    EXPECT_FALSE(below->activeInHierarchy()) << "its own flag still holds it off";
    ExpectAgreement("an inactive object under an active parent");

    off->SetActive(true);
    // Until now below was held off by mover's own flag; moving out from under it is enough to make
    // below active.
    below->transform()->SetParent(off->transform());
    EXPECT_TRUE(below->activeInHierarchy());
    ExpectAgreement("the lowest object to a parent switched on");
}

TEST_F(WorldBookkeepingTest, DestructionInsideAPassSkipsTheGoneAndTheListsForgetThem) {
    GameObject* first = Make("first");
    GameObject* second = Make("second");
    GameObject* third = Make("third");
    // One ordinary frame first, so all three markers have started and the next frame logs nothing
    // but their updates and what the hook causes.
    Step();
    calls.clear();
    first->GetComponent<Marker>()->onUpdate = [&] {
        // second comes after first in the same pass, so the pass meets an entry whose component
        // has just gone. It has to step over it and still reach third.
        DestroyImmediate(second);
        ExpectAgreement("destroyed in Update");
    };
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first:Update", "second:OnDisable", "third:Update"}));

    // Destroy at the end of the frame: still listed while the frame lasts, gone after it.
    first->GetComponent<Marker>()->onUpdate = [&] {
        Destroy(third);
        // first and third: a destroy that is only asked for does not take the object off the list
        // yet.
        EXPECT_EQ(FindObjectsOfType<Marker>().size(), 2u);
        ExpectAgreement("destroy asked for in Update");
    };
    Step();
    // The hook passes third to Destroy, and third is gone by now, so the hook must not run again.
    first->GetComponent<Marker>()->onUpdate = nullptr;
    ExpectAgreement("destroyed at the end of the frame");
    EXPECT_EQ(FindObjectsOfType<Marker>().size(), 1u);
}

TEST_F(WorldBookkeepingTest, AComponentAddedOrRemovedInAPassWaitsForTheNextAndIsListedAtOnce) {
    GameObject* early = Make("early");
    GameObject* late = Make("late");
    Step();
    calls.clear();
    Marker* added = nullptr;
    late->GetComponent<Marker>()->onUpdate = [&] {
        // late is last in the pass, so the new component is appended just behind the one being
        // called. It must still wait for the next frame.
        added = early->AddComponent<Marker>();
        added->label = "added";
        // Listed with its object, before the later object's component.
        std::vector<Marker*> found = FindObjectsOfType<Marker>();
        // Inside the lambda a failed ASSERT returns from the lambda alone; it keeps found[1] below
        // from reading past the end.
        ASSERT_EQ(found.size(), 3u);
        EXPECT_EQ(found[1], added);
        ExpectAgreement("added in Update");
    };
    Step();
    // OnEnable runs inside AddComponent, before the label is set.
    EXPECT_EQ(calls, (std::vector<std::string>{"early:Update", "late:Update", ":OnEnable"}));

    late->GetComponent<Marker>()->onUpdate = nullptr;
    calls.clear();
    Step();
    // The two orders differ: FindObjectsOfType gives early, added, late, by object, while the pass
    // gives early, late, added, by time of adding.
    EXPECT_EQ(calls, (std::vector<std::string>{"early:Update", "late:Update", "added:Update"}))
        << "it started, and the pass keeps the order the components were added in";

    calls.clear();
    early->GetComponent<Marker>()->onUpdate = [&] {
        // This time the target is still ahead in the pass, so it gets OnDisable at once and no
        // Update in this frame.
        DestroyImmediate(added);
        ExpectAgreement("removed in Update");
    };
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"early:Update", "added:OnDisable", "late:Update"}));
}

TEST_F(WorldBookkeepingTest, ManyDestroyedObjectsLeaveTheListsInOrder) {
    std::vector<GameObject*> objects;
    for (int i = 0; i < 300; ++i) objects.push_back(Make("o" + std::to_string(i)));
    ExpectAgreement("made");
    for (int i = 0; i < 300; ++i)
        if (i % 3 != 0) Destroy(objects[static_cast<std::size_t>(i)]);
    Step();  // the end of the frame destroys them and packs the world's lists
    ExpectAgreement("most destroyed");
    // Of the indices 0 to 299, the multiples of 3 remain: 0, 3 and so on up to 297, which makes
    // 100.
    ASSERT_EQ(FindObjectsOfType<Marker>().size(), 100u);
    // Removals after the packing still find their entries.
    DestroyImmediate(objects[3]);
    // Objects 3 and 6 both survived the packing. The first leaves the world and the second merely
    // turns inactive, but both drop out of the search: 100 - 2 = 98.
    objects[6]->SetActive(false);
    ExpectAgreement("one more destroyed and one switched off");
    EXPECT_EQ(FindObjectsOfType<Marker>().size(), 98u);
}

TEST_F(WorldBookkeepingTest, KindsOfATypeAndInterfacesAreFoundAndCalled) {
    GameObject* go = GameObject::Create("kinds");
    auto* kind = go->AddComponent<MarkerKind>();
    kind->label = "kind";
    auto* hidden = go->AddComponent<HiddenUpdate>();
    auto* listening = go->AddComponent<ListeningMarker>();
    listening->label = "listening";

    EXPECT_EQ(go->GetComponent<Marker>(), kind) << "a kind of Marker is a Marker";
    // Both kinds are returned in the order they were added; HiddenUpdate sits between them on the
    // object but is no Marker, so it is left out.
    EXPECT_EQ(go->GetComponents<Marker>(), (std::vector<Marker*>{kind, listening}));
    EXPECT_EQ(go->GetComponent<MarkerKind>(), kind);
    EXPECT_EQ(go->GetComponent<ListeningMarker>(), listening);
    Listener* heard = go->GetComponent<Listener>();
    ASSERT_NE(heard, nullptr);
    EXPECT_EQ(heard->Heard(), 7);
    // A cast to a type the component does not have gives null, as does casting a null pointer, so
    // callers can test the result alone.
    EXPECT_EQ(ComponentCast<Listener>(static_cast<Component*>(kind)), nullptr);
    EXPECT_EQ(ComponentCast<Marker>(static_cast<Component*>(nullptr)), nullptr);
    EXPECT_EQ(FindObjectsOfType<Listener>(), (std::vector<Listener*>{heard}));

    Step();
    Step();
    // One call for each of the two frames; the label was set before the first, so both entries
    // carry it.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "kind:Update"), 2) << "an inherited Update is called";
    EXPECT_EQ(hidden->updates, 2) << "a private Update is called";
}

}  // namespace
