/*
 * Checks which contact and trigger notifications reach which object, in what order, and what
 * becomes of them when a handler changes the scene during delivery. The tests build a Scene, put a
 * listener on the objects of interest before stepping, run fixed steps and compare what was heard.
 * ContactLog keeps stays as well, so changes() serves for exact sequences of begins and ends, and
 * count() for a single line. The later tests replace the passive log with components that switch
 * off, destroy or create objects from inside onTriggerBegin.
 */
#include "scene.h"

#include <functional>
#include <gtest/gtest.h>

using engine::BoxCollider2D;
using engine::Contact;
using engine::Ref;
using namespace test;

using Lines = std::vector<std::string>;

TEST(Contacts, TriggerReportsBeginAndEndOnceForABodyRestingInsideIt) {
    Scene s;
    s.box("Ground", {0, 0}, {10, 1});
    GameObject& zone = s.box("Zone", {0, 2}, {4, 4}, 0, true);
    ContactLog& zoneLog = listen(zone);
    GameObject& crate = s.body("Crate", {0, 3});
    ContactLog& crateLog = listen(crate);

    // The crate starts at y 3, already within the zone's 0 to 4, and comes to rest near y 1 on the
    // ground's top at 0.5, still inside. The first step therefore gives the begin, and steps 2 to
    // 100 give the 99 stays.
    s.steps(100);
    // x 20 is far past the zone's edge at 2, so the overlap ends in one jump and adds no further
    // stay.
    rb(crate).setPosition({20, 3});
    s.steps(5);

    EXPECT_EQ(zoneLog.changes(), (Lines{"trigger begin Crate", "trigger end Crate"}));
    EXPECT_EQ(zoneLog.count("trigger stay Crate"), 99); // every step but the first, until it left
    // The crate also hears the ground it lands on, so its log is counted line by line and not
    // compared whole.
    EXPECT_EQ(crateLog.count("trigger begin Zone"), 1);
    EXPECT_EQ(crateLog.count("trigger end Zone"), 1);
}

TEST(Contacts, ReachTheColliderObjectAndTheBodyObjectWithTheOtherSide) {
    Scene s;
    GameObject& player = s.body("Player", {0, 0});
    player.tag = "Player";
    // Gravity would pull the player off y 0 and spoil the exact comparison with the point (3, 0)
    // below.
    rb(player).gravityScale = 0;
    // A child with a collider but no body of its own: it moves with the player, and its pairs are
    // reported to the player's object too.
    GameObject& hurtbox = s.box("Hurtbox", {0, 0}, {0.5f, 0.5f}, 0, true, &player);
    hurtbox.tag = "PlayerHurtbox";
    ContactLog& playerLog = listen(player);
    ContactLog& hurtboxLog = listen(hurtbox);
    GameObject& spikes = s.box("Spikes", {3, 0}, {1, 1}, 0, true);
    ContactLog& spikesLog = listen(spikes);
    // The player reaches only to x 0.5 and the spikes start at 2.5, so this step must add nothing
    // to the logs.
    s.steps(1);

    rb(player).setPosition({3, 0});
    s.steps(1);

    // The spikes meet the body's box and the hurt box: two trigger pairs (one of two triggers).
    EXPECT_EQ(spikesLog.changes(), (Lines{"trigger begin Player", "trigger begin Hurtbox"}));
    // contacts holds stays too, so its indexes match those of changes() only because a single step
    // has run since the overlap began.
    EXPECT_EQ(spikesLog.contacts[1].otherObject->tag, "PlayerHurtbox");
    EXPECT_EQ(spikesLog.contacts[1].otherCollider, hurtbox.getComponent<BoxCollider2D>());
    EXPECT_EQ(spikesLog.contacts[1].point, Vec2(3, 0)); // a trigger is told the other collider's centre
    // The hurt box hears its own pair; the body's object hears the pairs of all its colliders.
    EXPECT_EQ(hurtboxLog.changes(), (Lines{"trigger begin Spikes"}));
    EXPECT_EQ(playerLog.changes(), (Lines{"trigger begin Spikes", "trigger begin Spikes"}));
    // The player's two lines read the same; the collider field, which is the listener's own side
    // of the pair, tells which of its boxes was touched.
    EXPECT_EQ(playerLog.contacts[0].collider, player.getComponent<BoxCollider2D>());
    EXPECT_EQ(playerLog.contacts[1].collider, hurtbox.getComponent<BoxCollider2D>());
}

TEST(Contacts, CarryTheFirstPointAndANormalFacingTheOtherSide) {
    Scene s;
    GameObject& ground = s.box("Ground", {0, 0}, {10, 1});
    ContactLog& groundLog = listen(ground);
    GameObject& crate = s.body("Crate", {0, 2});
    ContactLog& crateLog = listen(crate);

    // The crate has to fall 1 unit, from y 2 to y 1, before it touches; 60 steps of 0.02 s give it
    // 1.2 s.
    s.steps(60);

    // Stops here when nothing touched, since front() on an empty vector is undefined.
    ASSERT_FALSE(crateLog.contacts.empty());
    const Contact& mine = crateLog.contacts.front();
    EXPECT_NEAR(mine.normal.x, 0.0f, 1e-4f);
    EXPECT_NEAR(mine.normal.y, -1.0f, 1e-4f); // from the crate towards the ground
    EXPECT_NEAR(mine.point.y, 0.5f, 0.03f);
    // A flat landing touches at both lower corners, x -0.5 and 0.5, and either may come first,
    // hence the absolute value.
    EXPECT_NEAR(std::abs(mine.point.x), 0.5f, 0.03f);
    // The same touch seen from the ground: the normal is turned round for the other listener.
    EXPECT_NEAR(groundLog.contacts.front().normal.y, 1.0f, 1e-4f);
}

TEST(Contacts, ColliderResetReportsItsContactsAgainWithoutAnEnd) {
    Scene s;
    GameObject& ground = s.box("Ground", {0, 0}, {10, 1});
    ContactLog& groundLog = listen(ground);
    GameObject& zone = s.box("Spikes", {0, 1}, {4, 2}, 0, true);
    ContactLog& zoneLog = listen(zone);
    GameObject& player = s.body("Player", {0, 1});
    s.steps(50);
    const float restingY = at(player).y;

    auto* box = player.getComponent<BoxCollider2D>();
    // Both calls fall between two steps, so no step runs without the collider and the player
    // cannot sink. The pairs are still made afresh, which gives both logs a second begin with no
    // end before it.
    box->setEnabled(false);
    box->setEnabled(true);
    s.steps(5);

    EXPECT_EQ(zoneLog.changes(), (Lines{"trigger begin Player", "trigger begin Player"}));
    EXPECT_EQ(groundLog.changes(), (Lines{"contact begin Player", "contact begin Player"}));
    EXPECT_NEAR(at(player).y, restingY, 1e-3f); // it never left the floor
}

TEST(Contacts, SwitchingAColliderOffReportsNoEnd) {
    Scene s;
    GameObject& zone = s.box("Zone", {0, 0}, {4, 4}, 0, true);
    ContactLog& zoneLog = listen(zone);
    GameObject& player = s.body("Player", {0, 0});
    rb(player).gravityScale = 0;
    ContactLog& playerLog = listen(player);
    s.steps(3);

    player.getComponent<BoxCollider2D>()->setEnabled(false);
    s.steps(3);
    // Swaps which of the two colliders is on. After the first three steps they are never both on
    // during a step, so a second begin cannot arise either.
    zone.getComponent<BoxCollider2D>()->setEnabled(false);
    player.getComponent<BoxCollider2D>()->setEnabled(true);
    s.steps(3);

    EXPECT_EQ(zoneLog.changes(), (Lines{"trigger begin Player"}));
    EXPECT_EQ(playerLog.changes(), (Lines{"trigger begin Zone"}));
}

// A zone that acts once: it hides an object and switches its own collider off; leaving would show
// the object again.
class UseOnce : public engine::Component {
  public:
    // Must be set before the first step that can bring a begin, as the handlers use it unchecked.
    GameObject* target = nullptr;
    int entries = 0;
    void onTriggerBegin(const Contact&) override {
        // Counted before anything is switched off, so a second begin slipping through would show
        // in the test.
        ++entries;
        target->setActive(false);
        // Runs while the step's notifications are still being delivered. It has to hold back the
        // begin of a second body that entered in the same step.
        gameObject().getComponent<BoxCollider2D>()->setEnabled(false);
    }
    // Would undo the hiding, so the door stays hidden only if switching the collider off reports
    // no end.
    void onTriggerEnd(const Contact&) override { target->setActive(true); }
};

TEST(Contacts, TriggerUsedOnceActsOnceEvenWhenTwoEnterTogether) {
    Scene s;
    GameObject& door = s.engine.createObject("Door");
    GameObject& zone = s.box("Zone", {0, 0}, {4, 4}, 0, true);
    UseOnce& once = zone.addComponent<UseOnce>();
    once.target = &door;
    // A and B both lie within the zone's -2 to 2 from the start and do not touch each other, so
    // their begins fall in the same step.
    s.body("A", {-1, 0});
    s.body("B", {1, 0});

    s.steps(30);

    EXPECT_EQ(once.entries, 1);
    EXPECT_FALSE(door.activeSelf());
}

// Does something to the objects of the first pair it hears, from inside the handler.
class Meddler : public engine::Component {
  public:
    std::function<void(Scene&, GameObject& self, GameObject& other)> act;
    Scene* scene = nullptr;
    void onTriggerBegin(const Contact& c) override {
        if (!act) return;
        // The callable is moved to a local first because it may destroy this component's object,
        // and act with it. Clearing act makes the test above reliable for later begins, as a
        // moved-from std::function is left in an unspecified state.
        auto once = std::move(act);
        act = nullptr;
        // Has to stay the last statement: after the call this component may be gone, so no member
        // may be used.
        once(*scene, gameObject(), *c.otherObject);
    }
};

struct MeddleCase {
    std::string name;
    std::function<void(Scene&, GameObject& self, GameObject& other)> act;
    Lines zoneHears;   // by the zone's log, after the meddler
    Lines firstHears;  // by body A's log, when A is still there
    Lines secondHears; // by body B's log
    // When false, the zone's log has died with the zone and zoneHears is not compared.
    bool zoneSurvives = true;
};

class Meddling : public testing::TestWithParam<MeddleCase> {};

TEST_P(Meddling, HandlersMayDestroyDeactivateAndCreateObjects) {
    Scene s;
    GameObject& zone = s.box("Zone", {0, 0}, {4, 4}, 0, true);
    // Added before the log, so the meddler hears a begin first and the log shows what is left of
    // the delivery afterwards.
    Meddler& meddler = zone.addComponent<Meddler>();
    meddler.scene = &s;
    meddler.act = GetParam().act;
    ContactLog& zoneLog = listen(zone);
    GameObject& a = s.body("A", {-1, 0});
    ContactLog& aLog = listen(a);
    GameObject& b = s.body("B", {1, 0});
    ContactLog& bLog = listen(b);
    // The plain references dangle once their objects are destroyed; these turn false instead and
    // tell whether the logs on those objects may still be read.
    const Ref<GameObject> zoneRef(&zone), aRef(&a);
    rb(a).gravityScale = rb(b).gravityScale = 0;

    s.steps(10);

    EXPECT_EQ(static_cast<bool>(zoneRef), GetParam().zoneSurvives);
    if (zoneRef) {
        EXPECT_EQ(zoneLog.changes(), GetParam().zoneHears);
    }
    if (aRef) {
        EXPECT_EQ(aLog.changes(), GetParam().firstHears);
    }
    // Needs no such check: the meddler acts on the first pair it hears, which is A's, so B
    // outlives these cases.
    EXPECT_EQ(bLog.changes(), GetParam().secondHears);
    // Only the case that makes a zone in the handler has this object.
    if (GameObject* extra = s.engine.findObject("Extra")) {
        EXPECT_EQ(extra->getComponent<ContactLog>()->changes(),
                  (Lines{"trigger begin A", "trigger begin B"}));
    }
}

// Destroying A at once or deactivating it cuts off its begin: the zone's log, next in line, and
// A's own log never hear it, and only B's follows. The delayed destroy lets both begins through.
// Removing the zone itself silences B's pair as well.
INSTANTIATE_TEST_SUITE_P(
    Handlers, Meddling,
    testing::Values(
        MeddleCase{"DestroyOtherAtOnce", [](Scene& s, GameObject&, GameObject& o) { s.engine.destroyNow(o); },
                   Lines{"trigger begin B"}, Lines{}, Lines{"trigger begin Zone"}},
        MeddleCase{"DestroyOtherLater", [](Scene& s, GameObject&, GameObject& o) { s.engine.destroy(o); },
                   Lines{"trigger begin A", "trigger begin B"}, Lines{"trigger begin Zone"},
                   Lines{"trigger begin Zone"}},
        MeddleCase{"DeactivateOther", [](Scene&, GameObject&, GameObject& o) { o.setActive(false); },
                   Lines{"trigger begin B"}, Lines{}, Lines{"trigger begin Zone"}},
        MeddleCase{"DeactivateSelf", [](Scene&, GameObject& self, GameObject&) { self.setActive(false); },
                   Lines{}, Lines{}, Lines{}},
        MeddleCase{"DestroySelfAtOnce",
                   [](Scene& s, GameObject& self, GameObject&) { s.engine.destroyNow(self); }, Lines{},
                   Lines{}, Lines{}, false},
        MeddleCase{"ResetOthersCollider",
                   [](Scene&, GameObject&, GameObject& o) {
                       auto* box = o.getComponent<BoxCollider2D>();
                       // Drops A's pair before the zone's log has heard of it. The pair begins
                       // again in a later step, which is why the zone lists B before A.
                       box->setEnabled(false);
                       box->setEnabled(true);
                   },
                   Lines{"trigger begin B", "trigger begin A"}, Lines{"trigger begin Zone"},
                   Lines{"trigger begin Zone"}},
        MeddleCase{"CreateAZone",
                   [](Scene& s, GameObject&, GameObject&) {
                       // The new zone overlaps the old one too, yet neither log names the other:
                       // two triggers without a body form no pair.
                       listen(s.box("Extra", {0, 0}, {4, 4}, 0, true));
                   },
                   Lines{"trigger begin A", "trigger begin B"},
                   Lines{"trigger begin Zone", "trigger begin Extra"},
                   Lines{"trigger begin Zone", "trigger begin Extra"}}),
    [](const auto& p) { return p.param.name; });
