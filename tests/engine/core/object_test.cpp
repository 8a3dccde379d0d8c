/*
 * Checks the object tree through small hierarchies: weak handles, transforms that combine with the
 * parent's, reparenting, lookups and the refusal of cycles. A child's world position is derived
 * from its parent chain, so changes to the parent show up when the child is read, and
 * worldVersion() rises to tell that they happened.
 */
#include "engine/core/engine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// The handle is static and outlives the engine of a test, so it has to notice by itself that its
// object has died.
struct Singleton : Component {
    static inline Ref<Singleton> Instance;
    void onCreate() override { Instance = this; }
};
struct Marker : Component {};
} // namespace

TEST(Objects, WeakHandleToADestroyedSingletonReadsAbsent) {
    Engine e;
    GameObject& o = e.createObject("S");
    o.addComponent<Singleton>();
    ASSERT_TRUE(Singleton::Instance);
    e.destroyNow(o);
    EXPECT_FALSE(Singleton::Instance);
    EXPECT_EQ(Singleton::Instance.get(), nullptr);
}

TEST(Objects, WorldTransformFollowsTheParent) {
    Engine e;
    GameObject& p = e.createObject("P");
    GameObject& c = e.createObject("C", &p);
    p.transform().setLocalPosition({10, 0, 0});
    p.transform().setLocalScale({2, 2, 1});
    p.transform().setLocalRotation(90);
    c.transform().setLocalPosition({1, 0, 0});
    // The parent's scale turns (1, 0, 0) into (2, 0, 0), its 90 degree rotation makes that (0, 2,
    // 0), and its position moves it to (10, 2, 0).
    const Vec3 w = c.transform().position();
    EXPECT_NEAR(w.x, 10, 1e-5);
    EXPECT_NEAR(w.y, 2, 1e-5);
    // Setting a world position has to undo the parent's position, rotation and scale to find the
    // local one; reading it back tests both directions.
    c.transform().setPosition(Vec3{0, 0, 0});
    const Vec3 back = c.transform().position();
    EXPECT_NEAR(back.x, 0, 1e-5);
    EXPECT_NEAR(back.y, 0, 1e-5);
}

TEST(Objects, ReparentingKeepsTheWorldPositionAndBumpsTheVersion) {
    Engine e;
    GameObject& p = e.createObject("P");
    p.transform().setPosition(Vec3{5, 5, 0});
    GameObject& c = e.createObject("C");
    c.transform().setPosition(Vec3{1, 1, 0});
    const auto before = c.transform().worldVersion();
    c.setParent(&p);
    // The world position stays (1, 1, 0), so the local one becomes 1 - 5 = -4 on both axes.
    EXPECT_EQ(c.transform().localPosition(), Vec3(-4, -4, 0));
    EXPECT_GT(c.transform().worldVersion(), before);
    const auto v = c.transform().worldVersion();
    p.transform().translate({1, 0, 0});
    EXPECT_GT(c.transform().worldVersion(), v);
}

TEST(Objects, LookupsOnObjectChildrenAndScene) {
    Engine e;
    GameObject& root = e.createObject("Root");
    GameObject& a = e.createObject("A", &root);
    GameObject& b = e.createObject("B", &a);
    b.addComponent<Marker>();
    GameObject& other = e.createObject("Other");
    other.addComponent<Marker>();
    EXPECT_EQ(root.getComponent<Marker>(), nullptr);
    EXPECT_EQ(root.getComponentInChildren<Marker>(), b.getComponent<Marker>());
    EXPECT_EQ(root.findChild("A/B"), &b);
    EXPECT_EQ(e.findAll<Marker>().size(), 2u);
    // B is not switched off itself, but an inactive parent hides its marker from the lookups
    // unless findAll() is passed true.
    a.setActive(false);
    EXPECT_EQ(root.getComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(e.findAll<Marker>().size(), 1u);
    EXPECT_EQ(e.findAll<Marker>(true).size(), 2u);
}

TEST(Objects, ParentingIntoItsOwnChildIsRefused) {
    Engine e;
    GameObject& p = e.createObject("P");
    GameObject& c = e.createObject("C", &p);
    p.setParent(&c);
    EXPECT_EQ(p.parent(), nullptr);
    EXPECT_EQ(c.parent(), &p);
}
