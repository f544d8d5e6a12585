/*
 * Exercises the object tree: searching it by path, name, tag and component type, changing its
 * shape, cloning a subtree, and holding references into it. Each test builds a small tree under a
 * fresh harness and mostly checks results at once, without running a frame, because searches and
 * Refs must reflect a change or a Destroy immediately. Marker is the component the tests attach,
 * both to label objects with numbers and to carry references and an event through Instantiate.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/scene/Objects.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneVersion.h"
#include "tests/support/GameHarness.h"

namespace {

using lp::GameObject;

// Has one field of each kind that cloning must handle: a plain value, a reference to an object, a
// reference to a component, and an event with listeners.
struct Marker : lp::Component {
    int value = 0;
    lp::Ref<GameObject> link;
    lp::Ref<Marker> peer;
    lp::Event<> changed;
};

class Objects : public ::testing::Test {
 protected:
    lp::GameHarness game{lp::GameHarness::Options{{1080, 1920}, 0.02, false}};
};

TEST_F(Objects, FindsChildrenByPathAndActiveObjectsByNameAndTag) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", root);
    GameObject* b = GameObject::Create("B", a);
    GameObject* hidden = GameObject::Create("Hidden", root);
    hidden->SetTag("Enemy");
    b->SetTag("Enemy");
    hidden->SetActive(false);

    EXPECT_EQ(root->Find("A/B"), b);
    EXPECT_EQ(root->Find("Hidden"), hidden);  // child paths see inactive children
    EXPECT_EQ(root->Find("A/C"), nullptr);
    EXPECT_EQ(lp::FindObject("B"), b);
    EXPECT_EQ(lp::FindObject("Hidden"), nullptr);  // global finds see active objects only
    EXPECT_EQ(lp::FindWithTag("Enemy"), b);
    // Two objects carry the tag, but hidden is inactive, so the result holds b alone.
    EXPECT_EQ(lp::FindObjectsWithTag("Enemy").size(), 1u);

    b->SetName("Renamed");
    EXPECT_EQ(root->Find("A/Renamed"), b);
    lp::Destroy(a);
    EXPECT_EQ(root->Find("A"), nullptr);
    // Renamed sits below A and disappears with it, before any frame has run. Root is then left
    // with one child, Hidden.
    EXPECT_EQ(lp::FindObject("Renamed"), nullptr);
    EXPECT_EQ(root->childCount(), 1);
}

// The tree's count moves with every change a search by name or tag could see, and only with those.
TEST_F(Objects, TheTreeCountMovesWithWhatASearchCouldFind) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", root);
    GameObject* b = GameObject::Create("B", root);
    game.RunFrames(1);
    struct Row {
        const char* change;
        std::function<void()> make;
        bool moves;
    };
    // The rows run in order and build on each other. C is made under a first, so when b moves
    // there it lands behind C, and setting its index to 0 is a real change. Hiding and showing
    // leave the count alone even though global finds skip inactive objects.
    const std::vector<Row> rows = {
        {"made", [&] { GameObject::Create("C", a); }, true}, {"renamed", [&] { b->SetName("B2"); }, true},
        {"retagged", [&] { b->SetTag("Enemy"); }, true},     {"moved", [&] { b->SetParent(a); }, true},
        {"reordered", [&] { b->SetSiblingIndex(0); }, true}, {"destroyed", [&] { lp::Destroy(b); }, true},
        {"hidden", [&] { a->SetActive(false); }, false},     {"shown", [&] { a->SetActive(true); }, false},
        {"a frame", [&] { game.RunFrames(1); }, false},
    };
    for (const Row& row : rows) {
        const std::uint64_t before = lp::SceneVersion::tree();
        row.make();
        EXPECT_EQ(lp::SceneVersion::tree() != before, row.moves) << row.change;
    }
}

TEST_F(Objects, ComponentsInChildrenComeInTreeOrderSelfFirst) {
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<Marker>()->value = 1;
    GameObject* a = GameObject::Create("A", root);
    GameObject::Create("A1", a)->AddComponent<Marker>()->value = 2;
    GameObject* b = GameObject::Create("B", root);
    b->AddComponent<Marker>()->value = 3;
    b->SetActive(false);
    GameObject::Create("C", root)->AddComponent<Marker>()->value = 4;

    std::vector<int> active, all;
    for (Marker* m : root->GetComponentsInChildren<Marker>(false)) active.push_back(m->value);
    for (Marker* m : root->GetComponentsInChildren<Marker>(true)) all.push_back(m->value);
    // B is inactive, so its 3 is missing here and appears, in its tree position, in the list that
    // includes inactive objects.
    EXPECT_EQ(active, (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(all, (std::vector<int>{1, 2, 3, 4}));
    // A has no Marker, so the search goes down to A1. The upward search from A1 also gives 2, not
    // Root's 1, because it starts with the object itself.
    EXPECT_EQ(a->GetComponentInChildren<Marker>()->value, 2);
    EXPECT_EQ(a->Find("A1")->GetComponentInParent<Marker>()->value, 2);
}

TEST_F(Objects, InstantiateCopiesTheSubtreeAndRetargetsInnerRefs) {
    GameObject* outside = GameObject::Create("Outside");
    GameObject* templ = GameObject::Create("Card");
    templ->SetTag("Card");
    GameObject* label = GameObject::Create("Label", templ);
    auto* marker = templ->AddComponent<Marker>();
    auto* labelMarker = label->AddComponent<Marker>();
    marker->value = 5;
    marker->link = label;
    marker->peer = labelMarker;
    labelMarker->link = outside;
    int calls = 0;
    marker->changed.AddListener([&calls] { ++calls; });
    templ->SetActive(false);

    GameObject* list = GameObject::Create("List");
    GameObject* copy = lp::Instantiate(templ, list);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Card");
    EXPECT_EQ(copy->tag(), "Card");
    EXPECT_EQ(copy->parent(), list);
    EXPECT_FALSE(copy->activeSelf());
    auto* copied = copy->GetComponent<Marker>();
    ASSERT_NE(copied, marker);
    EXPECT_EQ(copied->value, 5);
    // A reference to something inside the cloned subtree must point at the clone's counterpart;
    // otherwise the copy would still drive the template's label.
    EXPECT_EQ(copied->link.get(), copy->Find("Label"));
    EXPECT_EQ(copied->peer.get(), copy->Find("Label")->GetComponent<Marker>());
    EXPECT_EQ(copy->Find("Label")->GetComponent<Marker>()->link.get(), outside);  // outside links stay
    copied->changed.Invoke();
    // The listener came along with the copied event and still captures the same calls variable, so
    // one Invoke makes it 1.
    EXPECT_EQ(calls, 1);

    // The copy is its own object: destroying the template leaves it whole.
    lp::Destroy(templ);
    game.RunFrames(1);
    // The link would read empty here if it still pointed at the template's label, which is now
    // destroyed.
    EXPECT_TRUE(copied->link);
    copy->SetActive(true);
    EXPECT_TRUE(copy->Find("Label")->activeInHierarchy());
}

TEST_F(Objects, ReparentingKeepsWorldPositionAndSiblingOrderFollowsCalls) {
    GameObject* a = GameObject::Create("A");
    a->transform().SetLocalPosition({100, 50});
    GameObject* b = GameObject::Create("B");
    b->transform().SetLocalPosition({30, 30});
    b->SetParent(a);
    EXPECT_EQ(b->transform().position(), (lp::Vector3{30, 30}));
    // The local position makes up for the new parent: 30 - 100 = -70 and 30 - 50 = -20.
    EXPECT_EQ(b->transform().localPosition(), (lp::Vector3{-70, -20}));

    GameObject* c = GameObject::Create("C", a);
    // The order under a goes from b, c to c, b after SetAsLastSibling, and back to b, c once b
    // takes index 0.
    EXPECT_EQ(b->siblingIndex(), 0);
    b->SetAsLastSibling();
    EXPECT_EQ(a->child(0), c);
    b->SetSiblingIndex(0);
    EXPECT_EQ(a->child(0), b);
    EXPECT_EQ(a->children(), (std::vector<GameObject*>{b, c}));
}

TEST_F(Objects, RefsReadEmptyOnceDestroyed) {
    GameObject* a = GameObject::Create("A");
    lp::Ref<Marker> ref = a->AddComponent<Marker>();
    lp::Ref<lp::Component> base = ref;
    EXPECT_TRUE(ref);
    EXPECT_TRUE(base);
    lp::Destroy(a);
    // Both references, the Marker one and the base-class one made from it, turn empty with the
    // Destroy call, not at the end of the frame.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(base);
    EXPECT_EQ(ref.get(), nullptr);
    game.RunFrames(1);
    EXPECT_FALSE(ref);
}

}  // namespace
