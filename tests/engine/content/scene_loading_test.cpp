/*
 * Loads a small project from a temporary folder into a running engine and inspects the objects
 * that result. The tests share one path: Content reads the settings, the engine gets a scene list
 * and a builder that calls content.scene, and loadSceneNow builds the objects and links their
 * references. Further tests cover failed loads, which file names are accepted, and how the
 * registry refuses duplicates. Problems are observed through LogCapture, which must exist before
 * the load it watches.
 */
#include "content_dir.h"
#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "fixture_types.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace engine;
using test::ContentDir;

namespace {

// Layer 8 is named "Ground", which lets the scene below use the name instead of the number.
constexpr const char* project = R"({"scenes": ["room"], "layers": {"8": "Ground"}})";

// Bat2 places the bat template and overrides one field through "set"; its other values come from
// the template.
constexpr const char* room = R"({"objects": [
  {"name": "Door", "components": [{"type": "Door"}]},
  {"name": "Guard", "layer": "Ground", "position": [1, 2],
   "components": [{"type": "Guard", "speed": 2.5, "count": 4, "alert": true, "mood": "Angry",
                   "home": [3, 4], "tint": "#ff000080", "waypoints": [1, 2, 3],
                   "stats": {"hp": 7, "names": ["a", "b"]},
                   "target": {"object": "Door"}, "door": {"object": "Door"},
                   "onSpot": [{"object": "Door", "component": "Door", "method": "Open"},
                              {"object": "Door", "component": "Door", "method": "SetLabel", "arg": "spotted"}],
                   "spawn": "bat", "preset": "boss"}],
   "children": [{"name": "Eyes", "id": "eyes", "active": false}]},
  {"template": "bat", "name": "Bat2", "position": [9, 0], "set": {"Guard": {"speed": 8}}}
]})";

// The path "Bat/Wing" is written from the template's own root, so each copy must find its own Wing
// whatever its root is renamed to.
constexpr const char* bat = R"({"object": {"name": "Bat", "tag": "Enemy",
  "components": [{"type": "Guard", "speed": 1, "target": {"object": "Bat/Wing"}}],
  "children": [{"name": "Wing"}]}})";

constexpr const char* boss = R"({"type": "Stats", "hp": 99, "speed": 0.5})";

// GoogleTest builds a new fixture for each test, so a test may overwrite these files without
// affecting the others.
struct Loading : ::testing::Test {
    ContentDir dir;
    TypeRegistry registry;
    Loading() {
        test::registerFixtureTypes(registry);
        dir.write("project.json", project);
        dir.write("scenes/room.json", room);
        dir.write("templates/bat.json", bat);
        dir.write("records/boss.json", boss);
    }
};

} // namespace

TEST_F(Loading, EveryKindOfFieldIsRead) {
    Content content(dir.root(), registry);
    ASSERT_TRUE(content.loadSettings());
    Engine e;
    e.setSceneList(content.settings().scenes);
    // The builder holds a reference to content. As content is declared before the engine, it is
    // destroyed after it, and the reference stays valid for the engine's whole life.
    e.setSceneBuilder([&](const std::string& n) { return content.scene(n); });
    LogCapture captured;
    ASSERT_TRUE(e.loadSceneNow("room"));
    // The text after << is evaluated only if a line was logged, so front() is not called on an
    // empty list.
    EXPECT_TRUE(captured.lines().empty()) << captured.lines().front().text;

    GameObject* guardObj = e.findObject("Guard");
    ASSERT_NE(guardObj, nullptr);
    auto* g = guardObj->getComponent<test::Guard>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(guardObj->layer(), 8);
    EXPECT_EQ(guardObj->transform().position(), Vec3(1, 2, 0));
    EXPECT_FLOAT_EQ(g->speed, 2.5f);
    EXPECT_EQ(g->count, 4);
    EXPECT_TRUE(g->alert);
    EXPECT_EQ(g->mood, test::Mood::Angry);
    EXPECT_EQ(g->home, Vec2(3, 4));
    EXPECT_FLOAT_EQ(g->tint.r, 1);
    // The last two hex digits are alpha: 80 is 128, and 128/255 is about 0.502.
    EXPECT_NEAR(g->tint.a, 128 / 255.f, 1e-6);
    EXPECT_EQ(g->waypoints, (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(g->stats.hp, 7);
    EXPECT_EQ(g->stats.names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(g->target.get(), e.findObject("Door"));
    EXPECT_EQ(g->door.get(), e.findObject("Door")->getComponent<test::Door>());
    ASSERT_TRUE(g->preset);
    EXPECT_EQ(g->preset->hp, 99);
    // An inactive child is still created and can be found by name.
    EXPECT_FALSE(guardObj->findChild("Eyes")->activeSelf());

    g->onSpot.invoke();
    auto* door = e.findObject("Door")->getComponent<test::Door>();
    // One invoke runs both listed calls: Open exactly once, then SetLabel with the argument from
    // the file.
    EXPECT_EQ(door->opened, 1);
    EXPECT_EQ(door->label, "spotted");

    // A template placed in the scene, with its own references and an override.
    GameObject* bat2 = e.findObject("Bat2");
    ASSERT_NE(bat2, nullptr);
    EXPECT_EQ(bat2->tag, "Enemy");
    // The scene's "set" value of 8 replaces the template's 1.
    EXPECT_FLOAT_EQ(bat2->getComponent<test::Guard>()->speed, 8);
    // The root is now called Bat2, yet the reference written as "Bat/Wing" leads to the Wing
    // beneath it.
    EXPECT_EQ(bat2->getComponent<test::Guard>()->target.get(), bat2->findChild("Wing"));

    // And instantiated at run time from a field.
    ASSERT_TRUE(g->spawn);
    GameObject* bat = e.instantiate(*g->spawn.get(), Vec3(5, 5, 0));
    ASSERT_NE(bat, nullptr);
    EXPECT_EQ(bat->transform().position(), Vec3(5, 5, 0));
    // Two bats exist by now, so this also shows that the new one points at its own Wing and not at
    // Bat2's.
    EXPECT_EQ(bat->getComponent<test::Guard>()->target.get(), bat->findChild("Wing"));
}

TEST_F(Loading, AnEventCallToADestroyedTargetIsSkipped) {
    Content content(dir.root(), registry);
    content.loadSettings();
    Engine e;
    e.setSceneList(content.settings().scenes);
    e.setSceneBuilder([&](const std::string& n) { return content.scene(n); });
    ASSERT_TRUE(e.loadSceneNow("room"));
    auto* g = e.findObject("Guard")->getComponent<test::Guard>();
    e.destroyNow(*e.findObject("Door"));
    // Both calls in onSpot aim at the destroyed Door. Invoking them must do nothing, and the
    // Guard's reference to the object must turn false.
    g->onSpot.invoke();
    EXPECT_FALSE(g->target);
}

TEST_F(Loading, ABrokenSceneFileKeepsTheRunningScene) {
    Content content(dir.root(), registry);
    content.loadSettings();
    Engine e;
    // The list is given by hand because project.json names just "room".
    e.setSceneList({"room", "broken"});
    e.setSceneBuilder([&](const std::string& n) { return content.scene(n); });
    ASSERT_TRUE(e.loadSceneNow("room"));
    dir.write("scenes/broken.json", "{\"objects\": [ {\"name\": ");
    // Capturing starts after the good load, so the single line expected below belongs to the
    // failed one.
    LogCapture captured;
    EXPECT_FALSE(e.loadSceneNow("broken"));
    EXPECT_EQ(e.activeSceneName(), "room");
    EXPECT_NE(e.findObject("Guard"), nullptr);
    ASSERT_EQ(captured.lines().size(), 1u);
    // rfind with position 0 matches at the start only, which makes this a prefix test; the
    // parser's own details follow and are not compared.
    EXPECT_EQ(captured.lines()[0].text.rfind("scenes/broken.json: (top): the file is not valid JSON", 0), 0u);
}

TEST(Names, OnlyPlainRelativeNamesBecomeFiles) {
    struct Case {
        const char* name;
        bool ok;
    };
    // Spaces and inner slashes are allowed. Absolute paths, "." and ".." parts, empty parts,
    // control characters, backslashes and the empty name are refused, so an accepted name stays
    // below its content folder.
    for (auto [name, ok] : {Case{"StageSelect 1", true}, Case{"enemies/bat", true}, Case{"../secret", false},
                            Case{"/etc/passwd", false}, Case{"a//b", false}, Case{"a/./b", false},
                            Case{"", false}, Case{"nivel\n1", false}, Case{"x\\y", false}})
        EXPECT_EQ(Content::safeName(name), ok) << name;
}

TEST(Registration, ANameOrATypeRegisteredTwiceIsRefused) {
    TypeRegistry registry;
    test::registerFixtureTypes(registry);
    struct Other : Component {};
    // Returns the exception's message, or "accepted" when nothing was thrown, so a registration
    // that wrongly succeeds fails the comparison with a readable value.
    const auto refusal = [&](auto registerAgain) -> std::string {
        try {
            registerAgain();
        } catch (const std::logic_error& e) {
            return e.what();
        }
        return "accepted";
    };
    // Three clashes: a used name for a new type, a new name for a registered type, and the same
    // pair again.
    EXPECT_EQ(refusal([&] { registry.component<Other>("Door"); }),
              "the type name 'Door' is registered twice");
    EXPECT_EQ(refusal([&] { registry.component<test::Door>("Portal"); }),
              "'Portal' names a type already registered as 'Door'");
    EXPECT_EQ(refusal([&] { registry.record<test::Stats>("Stats"); }),
              "the type name 'Stats' is registered twice");
    // The first registrations stand, each found both ways.
    EXPECT_EQ(registry.find("Door"), registry.find(typeid(test::Door)));
    // A refused registration leaves nothing behind, so Other can still be registered under a free
    // name afterwards.
    EXPECT_EQ(registry.find(typeid(Other)), nullptr);
    EXPECT_EQ(registry.find("Portal"), nullptr);
    registry.component<Other>("Other");
    EXPECT_EQ(registry.find("Other")->type, std::type_index(typeid(Other)));
}

TEST_F(Loading, FieldsNamedLikeTheFilesOwnKeysGoInsideFields) {
    dir.write("scenes/room.json", R"({"objects": [{"name": "Door", "components": [
        {"type": "Door", "fields": {"open": true}}]}]})");
    Content content(dir.root(), registry);
    content.loadSettings();
    Engine e;
    e.setSceneList(content.settings().scenes);
    e.setSceneBuilder([&](const std::string& n) { return content.scene(n); });
    ASSERT_TRUE(e.loadSceneNow("room"));
    EXPECT_TRUE(e.findObject("Door")->getComponent<test::Door>()->open);

    // The file is replaced while the engine runs, and the second load must report the new field,
    // so the scene is read from disk again. The path in the message includes "fields", just as the
    // file nests it.
    dir.write("scenes/room.json", R"({"objects": [{"name": "Door", "components": [
        {"type": "Door", "fields": {"shut": true}}]}]})");
    LogCapture captured;
    e.loadSceneNow("room");
    ASSERT_FALSE(captured.lines().empty());
    EXPECT_EQ(captured.lines()[0].text, "scenes/room.json: Door.Door.fields.shut: unknown field of Door");
}
