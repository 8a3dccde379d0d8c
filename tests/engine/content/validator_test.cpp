/*
 * Runs the validator over a temporary content folder and compares the messages it returns. The
 * fixture writes a project that lists scene "a" and a bat template; a test adds the scene with
 * scene(), plus other files where needed, and run() returns the errors as text in the order found.
 * Most tests compare the whole list, so an extra or repeated message fails as surely as a missing
 * one.
 */
#include "content_dir.h"
#include "engine/content/validator.h"
#include "fixture_types.h"

#include <gtest/gtest.h>

using namespace engine;
using test::ContentDir;

namespace {

// The constructor does not write scenes/a.json although the project lists it, so call scene()
// before run(), or the missing file is an error too.
struct Validation : ::testing::Test {
    ContentDir dir;
    TypeRegistry registry;
    Validation() {
        test::registerFixtureTypes(registry);
        dir.write("project.json", R"({"scenes": ["a"]})");
        dir.write("templates/bat.json", R"({"object": {"name": "Bat"}})");
    }
    std::vector<std::string> run() {
        // A new Content for each run means that files rewritten between runs are read afresh, with
        // no state left from the run before.
        Content content(dir.root(), registry);
        std::vector<std::string> out;
        for (const auto& e : validateContent(content).errors)
            out.push_back(e.text());
        return out;
    }
    // Takes the objects as comma-separated JSON without the outer brackets; an empty string gives
    // a scene with no objects. A second call replaces the first scene.
    void scene(const std::string& objects) {
        dir.write("scenes/a.json", R"({"objects": [)" + objects + "]}");
    }
};

} // namespace

TEST_F(Validation, GoodContentPasses) {
    scene(R"({"name": "Door", "components": [{"type": "Door"}]},
             {"name": "G", "components": [{"type": "Guard", "door": {"object": "Door"}, "spawn": "bat"}]})");
    EXPECT_EQ(run(), std::vector<std::string>{});
}

TEST_F(Validation, EachProblemNamesFileAndField) {
    struct Case {
        std::string objects;
        std::string message;
    };
    // A path joins nested objects with '/', then adds component, field and list index, as in
    // G/H.Guard.waypoints[1]. A reference can fail in two ways: its object is absent, or it is
    // there without the needed component. A bad template name is refused as a name, while a
    // well-formed one fails because its file cannot be read.
    const std::vector<Case> cases = {
        {R"({"name": "G", "components": [{"type": "Guard", "target": {"object": "Nobody"}}]})",
         "scenes/a.json: G.Guard.target: no object at path 'Nobody' in this file"},
        {R"({"name": "G", "components": [{"type": "Guard", "speed": "fast"}]})",
         "scenes/a.json: G.Guard.speed: expected a number, got a string"},
        {R"({"name": "G", "components": [{"type": "Gaurd"}]})",
         "scenes/a.json: G.Gaurd: unknown component type 'Gaurd'"},
        {R"({"name": "G", "components": [{"type": "Guard", "sped": 1}]})",
         "scenes/a.json: G.Guard.sped: unknown field of Guard"},
        {R"({"name": "G", "components": [{"type": "Guard", "mood": "Sleepy"}]})",
         "scenes/a.json: G.Guard.mood: expected one of Mood (Calm, Angry), got \"Sleepy\""},
        {R"({"name": "G", "components": [{"type": "Guard", "stats": {"hp": 1.5}}]})",
         "scenes/a.json: G.Guard.stats.hp: expected a whole number, got a number"},
        {R"({"name": "G", "children": [{"name": "H", "components": [{"type": "Guard", "waypoints": [1, "x"]}]}]})",
         "scenes/a.json: G/H.Guard.waypoints[1]: expected a number, got a string"},
        {R"({"name": "D", "components": [{"type": "Door"}]},
            {"name": "G", "components": [{"type": "Guard", "onSpot": [{"object": "D", "component": "Door", "method": "Slam"}]}]})",
         "scenes/a.json: G.Guard.onSpot[0].method: the component Door has no operation 'Slam'"},
        {R"({"name": "D"}, {"name": "G", "components": [{"type": "Guard", "door": {"object": "D"}}]})",
         "scenes/a.json: G.Guard.door: the object 'D' has no Door component"},
        {R"({"name": "G", "components": [{"type": "Guard", "spawn": "../../etc/passwd"}]})",
         "scenes/a.json: G.Guard.spawn: '../../etc/passwd' is not a valid template name"},
        {R"({"name": "G", "components": [{"type": "Guard", "spawn": "ghost"}]})",
         "scenes/a.json: G.Guard.spawn: the template 'ghost' (templates/ghost.json) cannot be read"},
        {R"({"name": "G", "layer": 40})",
         "scenes/a.json: G.layer: expected a layer number 0 to 31 or a layer name, got 40"},
    };
    for (const auto& c : cases) {
        scene(c.objects);
        // Expecting exactly one message also checks that a mistake does not set off follow-up
        // errors elsewhere in the file.
        EXPECT_EQ(run(), std::vector<std::string>{c.message}) << c.objects;
    }
}

TEST_F(Validation, TheUiFontMustBeAFile) {
    dir.write("project.json", R"({"scenes": ["a"], "font": "/nowhere/pixel.ttf"})");
    // An empty scene has nothing to complain about, leaving the font as the one error.
    scene("");
    EXPECT_EQ(run(), std::vector<std::string>{"project.json: font: no font file /nowhere/pixel.ttf"});
}

TEST_F(Validation, SceneListAndRecordsAreChecked) {
    dir.write("project.json", R"({"scenes": ["a", "missing"]})");
    scene("");
    dir.write("records/bad.json", R"({"type": "Stats", "hp": "lots"})");
    dir.write("records/odd.json", R"({"type": "Nope"})");
    // The project does not list "broken" and nothing refers to the two records, so this shows that
    // files are checked even when unused.
    dir.write("scenes/broken.json", "[1, 2");
    const auto errors = run();
    // One error from each of the four problems; they are then looked up singly, so their order
    // does not matter here.
    EXPECT_EQ(errors.size(), 4u);
    auto has = [&](const std::string& m) {
        return std::find(errors.begin(), errors.end(), m) != errors.end();
    };
    EXPECT_TRUE(has("project.json: scenes[1]: no file scenes/missing.json"));
    EXPECT_TRUE(has("records/bad.json: hp: expected a whole number, got a string"));
    EXPECT_TRUE(has("records/odd.json: type: unknown record type 'Nope'"));
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& m) {
        return m.rfind("scenes/broken.json: (top): the file is not valid JSON", 0) == 0;
    }));
}

// A number a field's type cannot hold would become infinity or wrap around in the game.
TEST_F(Validation, NumbersMustFitTheirFieldsType) {
    struct Case {
        std::string objects;
        std::string message;
    };
    // A float reaches about 3.4028e38, so 3.4e38 passes and 1e39 does not. 4294967297 is 2^32 + 1
    // and would wrap to 1 in 32 bits, a plausible count and even a valid layer, so it must be
    // caught before conversion. The last case sits on the limits and must pass; 2147483647.0
    // counts as whole despite its decimal point.
    const std::vector<Case> cases = {
        {R"({"name": "G", "components": [{"type": "Guard", "speed": 1e39}]})",
         "scenes/a.json: G.Guard.speed: 1e+39 is out of range: this field holds numbers up to ±3.4e+38"},
        {R"({"name": "G", "components": [{"type": "Guard", "speed": -1e308}]})",
         "scenes/a.json: G.Guard.speed: -1e+308 is out of range: this field holds numbers up to ±3.4e+38"},
        {R"({"name": "G", "components": [{"type": "Guard", "count": 4294967297}]})",
         "scenes/a.json: G.Guard.count: 4294967297 is out of range: this field holds whole numbers from "
         "-2.15e+09 to 2.15e+09"},
        {R"({"name": "G", "components": [{"type": "Guard", "count": -3e9}]})",
         "scenes/a.json: G.Guard.count: -3000000000.0 is out of range: this field holds whole numbers from "
         "-2.15e+09 to 2.15e+09"},
        {R"({"name": "G", "components": [{"type": "Guard", "count": 1e300}]})",
         "scenes/a.json: G.Guard.count: 1e+300 is out of range: this field holds whole numbers from "
         "-2.15e+09 to 2.15e+09"},
        {R"({"name": "G", "components": [{"type": "Guard", "home": [0, 1e39]}]})",
         "scenes/a.json: G.Guard.home[1]: 1e+39 is out of range: this field holds numbers up to ±3.4e+38"},
        {R"({"name": "G", "position": [1e39, 0]})",
         "scenes/a.json: G.position[0]: 1e+39 is out of range: this field holds numbers up to ±3.4e+38"},
        {R"({"name": "G", "layer": 4294967297})",
         "scenes/a.json: G.layer: expected a layer number 0 to 31 or a layer name, got 4294967297"},
        {R"({"name": "D", "components": [{"type": "Door"}]},
            {"name": "G", "components": [{"type": "Guard", "onSpot": [{"object": "D", "component": "Door", "method": "Open"}],
             "waypoints": [3.4e38, -3.4e38], "count": -2147483648, "stats": {"hp": 2147483647.0}}]})",
         ""},
    };
    for (const auto& c : cases) {
        scene(c.objects);
        // An empty message stands for no errors, not for an error with empty text.
        EXPECT_EQ(run(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message})
            << c.objects;
    }
}

// Nesting is refused at the limit whatever the file is, and far past it without running out of stack.
TEST_F(Validation, FilesNestedTooDeeplyAreRefusedWhereTheyGoTooDeep) {
    // nested(3) gives "[[[]]]": lists inside one another, with an empty one in the middle.
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // 62 steps of "[0]". Both places it is used start at level 3, so it ends at level 65, one past
    // the limit of 64.
    const std::string deep =
        "[0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0]"
        "[0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0]"
        "[0][0][0][0][0][0]";
    // The first waypoints list is level 6, after the file's object, the objects list, the Guard's
    // owner, the components list and the component. With 59 lists the deepest is level 64, just
    // within the limit, so the error is the ordinary one about the type.
    scene(R"({"name": "G", "components": [{"type": "Guard", "waypoints": )" + nested(59) + "}]}");
    dir.write("templates/deep.json", R"({"object": {"name": "D", "x": )" + nested(200000) + "}}");
    // The hp list is level 2. Its first item adds 62 levels and reaches 64, which is allowed; the
    // second adds 63 and is refused, so the path must name hp[1].
    dir.write("records/deep.json", R"({"type": "Stats", "hp": [)" + nested(62) + ", " + nested(63) + "]}");
    const auto errors = run();
    // The two files that are too deep report nothing else, neither the unknown field x nor the
    // list given for hp: they are refused before their fields are looked at. The order is scenes,
    // templates, records.
    EXPECT_EQ(errors,
              (std::vector<std::string>{"scenes/a.json: G.Guard.waypoints[0]: expected a number, got a list",
                                        "templates/deep.json: object.x" + deep + ": too deeply nested",
                                        "records/deep.json: hp[1]" + deep + ": too deeply nested"}));
}

// The parser refuses a number beyond a double's range with an exception of its own kind.
TEST_F(Validation, ANumberTooLargeForADoubleIsAFileThatDoesNotParse) {
    // A double ends near 1.8e308, so 1e400 fails while parsing, and the error is placed at the top
    // of the file. The 1e39 used for speed above does parse and fails later, at its field.
    scene(R"({"name": "G", "components": [{"type": "Guard", "speed": 1e400}]})");
    const auto errors = run();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("scenes/a.json: (top): the file is not valid JSON: ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find("number overflow parsing '1e400'"), std::string::npos) << errors[0];
}

TEST_F(Validation, AReferenceResolutionOutsideAnyScreenIsRefused) {
    scene("");
    // A width below 16, a height above 16384, and a number far too large for an int, which must be
    // refused by the same range message.
    for (const char* size : {"[8, 720]", "[1280, 20000]", "[1e30, 720]"}) {
        // Starting with a std::string makes each + a string concatenation; two character pointers
        // could not be added.
        dir.write("project.json", std::string(R"({"scenes": ["a"], "referenceResolution": )") + size + "}");
        EXPECT_EQ(run(),
                  std::vector<std::string>{"project.json: referenceResolution: the reference resolution must "
                                           "be from 16 × 16 to 16384 × 16384"})
            << size;
    }
}
