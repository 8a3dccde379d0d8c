/*
 * Plays speech bubbles and conversations through real frames and checks what a player would see
 * and hear. The fixture builds a scene with scripted input; a test opens a bubble, lets a fixed
 * time pass, raises presses and reads the label, flags and log. A press means different things by
 * state: it waits during the opening movement, completes a paragraph being typed, moves on from a
 * finished one and closes the bubble after the last. Presses and open notices travel through
 * static events, so the fixture clears them at its end.
 */
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/input/input_system.h"
#include "engine/tween/tween.h"
#include "game/dialogue/dialogue_controller.h"
#include "game/dialogue/guide_character.h"
#include "game/dialogue/npc_dialogue.h"
#include "game/foundation/input_manager.h"
#include "game/player/player.h"
#include "game/ui/timeline_controller.h"

#include <gtest/gtest.h>

using engine::GameObject;
using game::NPCDialogue;

namespace {

// With no audio manager in the scene each request for the tick sound leaves this log line, so
// counting it counts the ticks.
constexpr const char* tick = "AudioManager: there is no audio manager to play the effect DialogueContinue";

// A scene of speech bubbles: each has its box, its name and text labels, its talk icon and its continue
// mark. Input comes from a script so that touches can be played.
class Bubbles : public testing::Test {
  protected:
    engine::Engine e;
    engine::LogCapture log;

    explicit Bubbles(const char* script = "") {
        e.addSystem(std::make_unique<engine::TweenSystem>(e));
        auto& input = e.addSystem(std::make_unique<engine::InputSystem>(engine::InputSettings{}));
        auto parsed = engine::InputScript::parse(script, "dialogue.txt");
        EXPECT_TRUE(parsed.ok());
        input.useScript(std::move(parsed.script));
    }
    // These events are static and outlive the test; listeners left on them would hold references
    // to locals that are gone, such as the toggles vectors.
    ~Bubbles() override {
        game::InputManager::Attack.clear();
        NPCDialogue::OnToggleDialogue.clear();
        game::PauseEvents::OnPause.clear();
    }

    // Builds a complete bubble owned by the engine. Tests run a frame before opening it, as the
    // box is shrunk to scale 0 by then; its resting place is 2 above the speaker.
    NPCDialogue& bubble(const std::string& name, std::vector<std::string> paragraphs) {
        GameObject& speaker = e.createObject(name);
        GameObject& box = e.createObject("Box", &speaker);
        box.transform().setLocalPosition({0, 2, 0});
        auto& bubble = speaker.addComponent<NPCDialogue>();
        bubble.mainBoxContainer = &box;
        bubble.dialogueText = &e.createObject("Text", &box).addComponent<engine::Text>();
        bubble.characterNameText = &e.createObject("Name", &box).addComponent<engine::Text>();
        bubble.talkIcon = &e.createObject("TalkIcon", &speaker);
        bubble.continueMark = &e.createObject("More", &box);
        bubble.dialogueStrings = std::move(paragraphs);
        return bubble;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            e.frame(1 / 60.f);
    }
    // Rounds to the nearest frame, so a product that falls just short of a whole number does not
    // lose one: 0.45 s is 27 frames.
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
    // Raises the event outside any frame; the bubble acts on it in a later frame, so tests run
    // frames before checking the result.
    static void press() { game::InputManager::Attack.raise(); }
    static std::string shown(const NPCDialogue& b) { return b.dialogueText->text; }
};

} // namespace

TEST_F(Bubbles, OpensWithAMovementThenTypesOneCharacterEveryTwentiethOfASecond) {
    NPCDialogue& b = bubble("Npc", {"Hola joven"});
    frames(1);
    EXPECT_EQ(b.mainBoxContainer->transform().localScale().x, 0); // hidden before the first frame
    std::vector<bool> toggles;
    NPCDialogue::OnToggleDialogue.add([&](bool open) { toggles.push_back(open); });

    b.Open();
    EXPECT_TRUE(NPCDialogue::IsOpen());
    EXPECT_TRUE(b.isToggling);
    // The movement takes 0.5 s, or 30 frames, so 27 frames leave it unfinished.
    seconds(0.45f);
    EXPECT_EQ(shown(b), ""); // still moving into place
    seconds(0.05f);
    EXPECT_FALSE(b.isToggling);
    EXPECT_FLOAT_EQ(b.mainBoxContainer->transform().localPosition().y, 2);
    EXPECT_FLOAT_EQ(b.mainBoxContainer->transform().localScale().x, 1);

    // Ten characters at 0.05 s each: half a second.
    seconds(0.25f);
    EXPECT_GT(shown(b).size(), 3u);
    EXPECT_LT(shown(b).size(), 8u);
    EXPECT_FALSE(b.paragraphIsComplete);
    EXPECT_FALSE(b.continueMark->activeSelf());
    seconds(0.3f);
    EXPECT_EQ(shown(b), "Hola joven");
    EXPECT_TRUE(b.paragraphIsComplete);
    EXPECT_TRUE(b.continueMark->activeSelf());
    // One tick when opening and one per typed character but the space.
    EXPECT_EQ(log.count(tick), 1 + 9);
    EXPECT_EQ(toggles, std::vector<bool>{true});
}

TEST_F(Bubbles, PressesCompleteTheParagraphThenAdvanceThenClose) {
    NPCDialogue& b = bubble("Npc", {"Primero un parrafo largo", "Segundo"});
    frames(1);
    std::vector<bool> toggles;
    NPCDialogue::OnToggleDialogue.add([&](bool open) { toggles.push_back(open); });
    b.Open();
    // Half a second of movement leaves 0.1 s of typing, so the press finds about two of 24
    // characters shown and completes the paragraph.
    seconds(0.6f);
    press();
    frames(1);
    EXPECT_EQ(shown(b), "Primero un parrafo largo");
    EXPECT_TRUE(log.contains("Continuing dialogue"));

    press();
    frames(1);
    EXPECT_EQ(b.currentTextIndex, 1);
    EXPECT_FALSE(b.paragraphIsComplete);
    seconds(0.5f);
    EXPECT_EQ(shown(b), "Segundo");

    // Seven characters need 0.35 s, so the last paragraph is complete and this press closes the
    // bubble.
    press();
    frames(1);
    EXPECT_FALSE(b.isOpen);
    EXPECT_FALSE(NPCDialogue::IsOpen());
    EXPECT_FALSE(b.dialogueText->enabled());
    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
    seconds(0.6f);
    EXPECT_EQ(b.mainBoxContainer->transform().localScale().x, 0);
}

TEST_F(Bubbles, APressDuringTheOpeningMovementWaitsForItToEnd) {
    NPCDialogue& b = bubble("Npc", {"Uno", "Dos"});
    frames(1);
    b.Open();
    frames(3);
    press();
    // Three frames and 18 more make 21, still inside the 30 of the movement; the next 15 pass its
    // end.
    seconds(0.3f);
    EXPECT_TRUE(b.buttonPressed); // kept, not acted on
    EXPECT_EQ(b.currentTextIndex, 0);
    seconds(0.25f);
    EXPECT_FALSE(b.buttonPressed);
    EXPECT_EQ(shown(b), "Uno"); // the kept press completed the paragraph at once
}

TEST_F(Bubbles, PressesArePointlessWhileTheGameIsPaused) {
    NPCDialogue& b = bubble("Npc", {"Pausa"});
    frames(1);
    b.Open();
    seconds(0.6f);
    game::PauseEvents::OnPause.raise(true);
    press();
    frames(2);
    // A press made in a pause is not kept for later, unlike one made during the opening movement.
    EXPECT_FALSE(b.buttonPressed);
    EXPECT_TRUE(b.isOpen);
    game::PauseEvents::OnPause.raise(false);
    frames(1);
    EXPECT_TRUE(b.isOpen);
}

TEST_F(Bubbles, TypesWholeCharactersOfAccentedText) {
    NPCDialogue& b = bubble("Npc", {"¡Sí, señor!"});
    frames(1);
    b.Open();
    seconds(0.5f); // the first character lands as the movement ends
    // Three characters later the label holds "¡Sí", never half a character.
    frames(7);
    // Seven frames add two characters to the first. In UTF-8 these three take five bytes, so
    // typing by bytes would show a broken or shorter text here.
    EXPECT_EQ(shown(b), "¡Sí");
    seconds(0.5f);
    EXPECT_EQ(shown(b), "¡Sí, señor!");
}

TEST_F(Bubbles, TheTalkIconShowsOnlyWhileTheBubbleIsClosedAndStill) {
    NPCDialogue& b = bubble("Npc", {"Hola"});
    frames(1);
    EXPECT_FALSE(b.talkIcon->activeSelf());
    b.ToggleTalkIcon(true);
    EXPECT_TRUE(b.talkIcon->activeSelf());
    b.Open();
    EXPECT_FALSE(b.talkIcon->activeSelf());
    b.ToggleTalkIcon(true);
    EXPECT_FALSE(b.talkIcon->activeSelf());
}

TEST_F(Bubbles, AConversationOpensItsTurnsInOrderAndSaysWhenItIsOver) {
    NPCDialogue& a = bubble("Guide", {"a"});
    NPCDialogue& b = bubble("Elder", {"b"});
    auto& talk = e.createObject("Talk").addComponent<game::DialogueController>();
    frames(1);
    std::vector<std::string> opened;
    // Tells the speakers apart by isOpen, so this needs the flag set before the event is raised;
    // closings are ignored.
    NPCDialogue::OnToggleDialogue.add([&](bool open) {
        if (open) opened.push_back(a.isOpen ? "Guide" : "Elder");
    });
    talk.StartDialogue({{&a.gameObject(), {"Uno"}}, {&b.gameObject(), {"Dos"}}, {&a.gameObject(), {"Tres"}}});
    EXPECT_TRUE(talk.ConversationIsInProgress());
    for (int turn = 0; turn < 3; ++turn) {
        // The movement takes 0.5 s and the longest turn, four characters, 0.2 s, so at 0.8 s one
        // press closes the bubble and the next frames open the following turn.
        seconds(0.8f);
        press();
        frames(2);
        EXPECT_EQ(talk.ConversationIsInProgress(), turn < 2) << "after turn " << turn;
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"Guide", "Elder", "Guide"}));
    EXPECT_EQ(a.dialogueStrings, std::vector<std::string>{"Tres"});
}

TEST_F(Bubbles, AConversationSkipsATurnWithoutABubble) {
    NPCDialogue& a = bubble("Guide", {"a"});
    GameObject& mute = e.createObject("Mute");
    auto& talk = e.createObject("Talk").addComponent<game::DialogueController>();
    frames(1);
    talk.StartDialogue({{&mute, {"..."}}, {&a.gameObject(), {"Hola"}}});
    // No frame has run since the call: the turn is skipped inside StartDialogue itself.
    EXPECT_TRUE(a.isOpen);
    EXPECT_TRUE(log.contains("Talk: DialogueController: turn 0 has no speech bubble; skipping it"));
}

class TouchBubbles : public Bubbles {
  protected:
    TouchBubbles() : Bubbles("40 touch down 0 0.5 0.5\n45 touch up 0\n") {}
};

TEST_F(TouchBubbles, ATouchAdvancesOnTheFrameItBegins) {
    NPCDialogue& b = bubble("Npc", {"Un texto bastante largo para tocar"});
    frames(1);
    b.Open();
    // Together with the frame above, frames 0 to 39 have run. The text has 34 characters and needs
    // 1.7 s, so only the touch can complete it this early.
    frames(39); // the touch lands on frame 40
    EXPECT_FALSE(b.paragraphIsComplete);
    frames(1);
    EXPECT_TRUE(b.paragraphIsComplete);
    frames(5); // holding the finger does not close it
    EXPECT_TRUE(b.isOpen);
}

struct Guide : Bubbles {
    // The chosen sex and its event are static, so they are put back for the tests that follow.
    ~Guide() override {
        game::Player::OnSetSex.clear();
        game::Player::sex = game::Sex::Female;
    }
};

TEST_F(Guide, ShowsTheProtagonistNotChosen) {
    NPCDialogue& b = bubble("Guide", {"Hola"});
    auto& guide = b.gameObject().addComponent<game::GuideCharacter>();
    guide.npcDialogue = &b;
    guide.maleProfile.name = "profiles/oxmaro";
    guide.maleProfile.value =
        std::make_shared<game::CharacterDialogueProfile>(game::CharacterDialogueProfile{"Oxmaro"});
    guide.femaleProfile.name = "profiles/ilyanqui";
    guide.femaleProfile.value =
        std::make_shared<game::CharacterDialogueProfile>(game::CharacterDialogueProfile{"Ilyanqui"});
    game::Player::sex = game::Sex::Male;
    frames(1);
    EXPECT_TRUE(log.contains("Setting guide character's profile to profiles/ilyanqui"));
    EXPECT_EQ(b.characterDialogueProfile->GetCharacterName(), "Ilyanqui");

    // The change reaches the bubble at once, with no frame in between.
    game::Player::SetSex(game::Sex::Female);
    EXPECT_EQ(b.characterDialogueProfile->GetCharacterName(), "Oxmaro");
    b.Open();
    EXPECT_EQ(b.characterNameText->text, "Oxmaro");
}

TEST(CharacterDialogueProfile, ExpressionControllersClampPastTheEnd) {
    game::CharacterDialogueProfile p;
    EXPECT_EQ(p.GetExpressionAnimatorController(0), nullptr);
    for (int i = 0; i < 3; ++i) {
        engine::RecordRef<engine::AnimatorController> ref;
        ref.value = std::make_shared<engine::AnimatorController>();
        p.expressionAnimatorControllers.push_back(ref);
    }
    // Past the end, 7 falls back to the last index, 2; a negative index gives null and is not
    // clamped to 0.
    const struct {
        int index;
        int expected; // -1: none
    } cases[] = {{-1, -1}, {0, 0}, {2, 2}, {7, 2}};
    for (const auto& c : cases) {
        const auto got = p.GetExpressionAnimatorController(c.index);
        const auto want =
            c.expected < 0 ? nullptr : p.expressionAnimatorControllers[std::size_t(c.expected)].value;
        EXPECT_EQ(got, want) << "index " << c.index;
    }
}

TEST_F(Bubbles, AnEmptyBubbleSaysNothingAndTheConversationGoesOn) {
    NPCDialogue& mute = bubble("Mute", {});
    NPCDialogue& b = bubble("Elder", {"b"});
    auto& talk = e.createObject("Talk").addComponent<game::DialogueController>();
    frames(1);
    mute.Open();
    EXPECT_FALSE(mute.isOpen);
    EXPECT_TRUE(log.contains("Mute: NPCDialogue: no paragraphs to say"));
    // The turn's own list is empty as well, so Mute stays silent and the second turn opens within
    // two frames.
    talk.StartDialogue({{&mute.gameObject(), {}}, {&b.gameObject(), {"Hola"}}});
    frames(2);
    EXPECT_TRUE(b.isOpen);
}

TEST_F(Bubbles, ABubbleDestroyedWhileOpenHearsNoMorePresses) {
    NPCDialogue& b = bubble("Npc", {"Hola"});
    frames(1);
    const std::size_t before = game::InputManager::Attack.listenerCount();
    b.Open();
    EXPECT_EQ(game::InputManager::Attack.listenerCount(), before + 1);
    e.destroy(b.gameObject());
    // By the end of this frame the bubble is gone and must have taken its listener off the static
    // event.
    frames(1);
    EXPECT_EQ(game::InputManager::Attack.listenerCount(), before);
    press(); // nothing left to call
    frames(1);
}

TEST_F(Bubbles, ClosingTheBubbleLetsItsCutsceneRunOn) {
    NPCDialogue& b = bubble("Npc", {"Espera aqui"});
    auto& cut = e.createObject("Cut").addComponent<game::TimelineController>();
    b.timeline = &cut;
    frames(1);
    b.Open();
    // The movement's 0.5 s plus eleven characters at 0.05 s make 1.05 s, so the paragraph is
    // complete and one press closes the bubble.
    seconds(1.2f);
    EXPECT_TRUE(cut.isLooping);
    press();
    frames(1);
    EXPECT_FALSE(b.isOpen);
    EXPECT_FALSE(cut.isLooping);
}
