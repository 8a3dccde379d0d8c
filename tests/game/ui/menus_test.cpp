/*
 * Tests the title, character select, credits and video screens through the scenes they load and
 * the effects they ask for. The Menus fixture runs an engine whose scenes are empty objects,
 * counts loads in scenes.loads and captures the log. The fixtures Select, Credits and Video derive
 * from it and build their screen by hand. Tests act by calling the screen's methods or by a key
 * script, then let time pass with frames or seconds, at 60 frames a second, before they check the
 * counts.
 */
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/player/player.h"
#include "game/ui/character_select.h"
#include "game/ui/credits_flow.h"
#include "game/ui/title_screen.h"
#include "game/ui/video_scene.h"
#include "scene_log.h"

#include <gtest/gtest.h>

using engine::GameObject;

namespace {

// With no audio manager, a request for an effect ends as this log line, so counting the line
// counts the requests.
std::string noManager(const char* clip) {
    return std::string("AudioManager: there is no audio manager to play the effect ") + clip;
}

class Menus : public testing::Test {
  protected:
    engine::Engine e;
    engine::LogCapture log;
    menus::SceneLog scenes;

    Menus() {
        // A name outside this list, such as "nowhere" in the tests below, is refused by the
        // engine.
        scenes.attach(e, {"logos", "intro", "title", "credits", "character_select", "StageSelect 1"});
        e.loadSceneNow("title");
        // Drops the count of the title scene loaded just above, so that the tests see only the
        // loads they cause.
        scenes.loads.clear();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            e.frame(1 / 60.f);
    }
    // Adding 0.5 rounds to the nearest frame: 0.95 s is 57 frames, even if the float product falls
    // slightly below 57.
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
};

// ---- title ----

TEST_F(Menus, StartPressedTwiceLoadsOnceAndSoundsOnce) {
    auto& title = e.createObject("Title").addComponent<game::TitleScreen>();
    title.sceneToLoad = "character_select";
    title.creditsScene = "credits";
    frames(1);
    // The first request wins. The second press and the credits that follow it add neither a load
    // nor a sound.
    title.StartGame();
    title.StartGame();
    title.Credits();
    frames(2);
    EXPECT_EQ(scenes.loads, (std::map<std::string, int>{{"character_select", 1}}));
    EXPECT_EQ(log.count(noManager("DialogueAppear")), 1);
    EXPECT_EQ(e.activeSceneName(), "character_select");
}

TEST_F(Menus, CreditsFromTheTitleIsSilent) {
    auto& title = e.createObject("Title").addComponent<game::TitleScreen>();
    title.sceneToLoad = "character_select";
    title.creditsScene = "credits";
    frames(1);
    title.Credits();
    // Comes after the credits were asked for, so it must not start a load or play the start sound
    // either.
    title.StartGame();
    frames(2);
    EXPECT_EQ(scenes.loads, (std::map<std::string, int>{{"credits", 1}}));
    EXPECT_EQ(log.count(noManager("DialogueAppear")), 0);
}

TEST_F(Menus, ARefusedSceneLeavesTheTitleUsable) {
    auto& title = e.createObject("Title").addComponent<game::TitleScreen>();
    title.sceneToLoad = "nowhere";
    title.creditsScene = "credits";
    frames(1);
    title.StartGame();
    // A refused scene must not leave the flag set, or the title would ignore the credits request
    // that follows.
    EXPECT_FALSE(title.loadingScene);
    title.Credits();
    frames(2);
    EXPECT_EQ(scenes.loads, (std::map<std::string, int>{{"credits", 1}}));
}

// ---- character select ----

class Select : public Menus {
  protected:
    game::CharacterSelect* select = nullptr;
    engine::Button* start = nullptr;

    Select() {
        GameObject& root = e.createObject("Select");
        select = &root.addComponent<game::CharacterSelect>();
        select->sceneToLoad = "StageSelect 1";
        select->descriptions = {"Oxmaro", "Ilyanqui"};
        select->characterDescription = &e.createObject("Description", &root).addComponent<engine::Text>();
        start = &e.createObject("Start", &root).addComponent<engine::Button>();
        select->startButton = start;
        // The sex is kept by the Player class and not by this scene, so each test sets it first.
        // Female here makes a choice of character 0, Male, visible as a change.
        game::Player::SetSex(game::Sex::Female);
        frames(1);
    }
    // OnSetSex also belongs to the class and outlives the engine of this test. Clearing it keeps
    // handlers of destroyed objects from being called in a later test.
    ~Select() override { game::Player::OnSetSex.clear(); }
};

TEST_F(Select, TheStartButtonWaitsForAChoice) {
    EXPECT_FALSE(start->interactable);
    // In this mode one tap selects the character and enables the start button, but does not start
    // the load.
    select->tapCharacterTwiceToContinue = true;
    select->SelectCharacter(0);
    // Chosen at once, before any confirmation.
    EXPECT_EQ(game::Player::GetSex(), game::Sex::Male);
    EXPECT_TRUE(start->interactable);
    EXPECT_EQ(select->characterDescription->text, "Oxmaro");
    EXPECT_FALSE(select->loadingScene);
}

// Without the two-tap mode a single tap is enough. The flag is set at once and the scene follows
// about a second later: no load after 57 frames, one load after 63.
TEST_F(Select, ASingleTapProceedsWithoutConfirmation) {
    select->SelectCharacter(1);
    EXPECT_TRUE(select->loadingScene);
    EXPECT_EQ(log.count(noManager("CharacterDialogue")), 1);
    seconds(0.95f);
    EXPECT_EQ(scenes.total(), 0);
    seconds(0.1f);
    EXPECT_EQ(scenes.loads, (std::map<std::string, int>{{"StageSelect 1", 1}}));
}

// Selecting asks for DialogueContinue and proceeding asks for CharacterDialogue, so the two counts
// tell which way a tap was taken. The second tap comes only 0.2 s after the first, so what keeps
// it from proceeding is the other portrait and not the time.
TEST_F(Select, DoubleTapConfirmsOnlyTheSamePortraitWithinHalfASecond) {
    select->tapCharacterTwiceToContinue = true;
    select->SelectCharacter(0);
    seconds(0.2f);
    select->SelectCharacter(1); // another portrait: selects, does not proceed
    EXPECT_EQ(game::Player::GetSex(), game::Sex::Female);
    EXPECT_FALSE(select->loadingScene);
    EXPECT_EQ(log.count(noManager("DialogueContinue")), 2);
    seconds(0.3f);
    select->SelectCharacter(1); // the same one within 0.5 s: proceeds
    EXPECT_TRUE(select->loadingScene);
    EXPECT_EQ(log.count(noManager("CharacterDialogue")), 1);
    seconds(1.05f);
    EXPECT_EQ(scenes.loads, (std::map<std::string, int>{{"StageSelect 1", 1}}));
}

TEST_F(Select, ASecondTapTooLateCountsAsAFirstOne) {
    select->tapCharacterTwiceToContinue = true;
    select->SelectCharacter(0);
    // 33 frames, just over the half second. The count is back at 0 by then, so the next tap makes
    // it 1 and not 2.
    seconds(0.55f);
    EXPECT_EQ(select->tapCount, 0);
    select->SelectCharacter(0);
    EXPECT_FALSE(select->loadingScene);
    EXPECT_EQ(select->tapCount, 1);
    seconds(2);
    EXPECT_EQ(scenes.total(), 0);
}

TEST_F(Select, StartPressedTwiceLoadsOnce) {
    select->tapCharacterTwiceToContinue = true;
    select->SelectCharacter(0);
    select->LoadScene();
    select->LoadScene();
    seconds(1.5f);
    EXPECT_EQ(scenes.loads, (std::map<std::string, int>{{"StageSelect 1", 1}}));
    EXPECT_EQ(log.count(noManager("CharacterDialogue")), 1);
}

TEST_F(Select, ARefusedSceneLetsTheStartButtonTryAgain) {
    select->sceneToLoad = "nowhere";
    select->SelectCharacter(0);
    seconds(1.1f);
    // The name is refused only after the wait. The flag must then be false again, or the LoadScene
    // call below would be ignored as a second press.
    EXPECT_FALSE(select->loadingScene);
    select->sceneToLoad = "StageSelect 1";
    select->LoadScene();
    seconds(1.1f);
    EXPECT_EQ(scenes.loads, (std::map<std::string, int>{{"StageSelect 1", 1}}));
}

TEST_F(Select, ACharacterBeyondTheListsIsRefused) {
    select->SelectCharacter(2);
    EXPECT_TRUE(log.contains("CharacterSelect: there is no character 2"));
    EXPECT_FALSE(start->interactable);
    select->descriptions.pop_back();
    select->SelectCharacter(1); // a short list is reported, the choice still counts
    EXPECT_TRUE(log.contains("CharacterSelect.descriptions has no entry 1"));
    EXPECT_EQ(game::Player::GetSex(), game::Sex::Female);
}

// ---- credits ----

class Credits : public Menus {
  protected:
    game::CreditsFlow* credits = nullptr;
    std::vector<GameObject*> panels;

    // Called by each test, as the number of panels differs. The panels start hidden, so a visible
    // one was shown by the flow, and logos gets them in the order of their index.
    void make(int count) {
        GameObject& root = e.createObject("Credits");
        for (int i = 0; i < count; ++i) {
            panels.push_back(&e.createObject("Panel" + std::to_string(i), &root));
            panels.back()->setActive(false);
        }
        credits = &root.addComponent<game::CreditsFlow>();
        for (GameObject* p : panels)
            credits->logos.emplace_back(p);
        credits->sceneToLoad = "title";
    }
    // Index of the first visible panel, or -1 if none is. A result of 1 therefore also says that
    // panel 0 is hidden.
    int shown() const {
        for (std::size_t i = 0; i < panels.size(); ++i)
            if (panels[i]->activeSelf()) return int(i);
        return -1;
    }
};

TEST_F(Credits, ThreeUntouchedPanelsLastFiveSecondsEach) {
    make(3);
    frames(1);
    const float checks[][2] = {{4.9f, 0}, {5.2f, 1}, {9.9f, 1}, {10.2f, 2}, {14.9f, 2}};
    float at = 0;
    // Each pair is a time and the panel expected then. The loop advances only by the difference to
    // the time before: from 4.9 to 5.2 it runs 18 frames.
    for (const auto& check : checks) {
        seconds(check[0] - at);
        at = check[0];
        EXPECT_EQ(shown(), int(check[1])) << at << " s";
    }
    EXPECT_EQ(scenes.total(), 0);
    // Brings the time to 15.2 s, just past three panels of five seconds.
    seconds(0.3f);
    EXPECT_EQ(scenes.loads, (std::map<std::string, int>{{"title", 1}}));
    EXPECT_TRUE(log.contains("siguiente logo"));
}

TEST_F(Credits, ATouchEndsThePanelAndTheNextOneLastsFiveSeconds) {
    make(2);
    frames(1);
    seconds(1);
    credits->pointerDown();
    frames(2);
    EXPECT_EQ(shown(), 1);
    EXPECT_TRUE(log.contains("se toco la pantalla."));
    // With the two frames above, the second panel has had a little over 4.8 s here and is still
    // shown. The touch gave it a full five seconds of its own, and 0.4 s more ends it.
    seconds(4.8f);
    EXPECT_EQ(shown(), 1);
    seconds(0.4f);
    EXPECT_EQ(scenes.loads, (std::map<std::string, int>{{"title", 1}}));
}

TEST_F(Credits, SubmitOnAKeyOrPadSkipsLikeATouch) {
    auto& input = e.addSystem(std::make_unique<engine::InputSystem>(engine::InputSettings{}));
    auto parsed = engine::InputScript::parse("30 key down Return\n32 key up Return\n", "skip.txt");
    ASSERT_TRUE(parsed.ok());
    input.useScript(std::move(parsed.script));
    make(2);
    // Stops short of the key press scripted for frame 30. The four frames after it run past both
    // press and release.
    frames(29);
    EXPECT_EQ(shown(), 0);
    frames(4);
    EXPECT_EQ(shown(), 1);
}

TEST_F(Credits, NoPanelsChangesSceneAtOnce) {
    make(0);
    frames(2);
    EXPECT_EQ(scenes.loads, (std::map<std::string, int>{{"title", 1}}));
}

// ---- video ----

class Video : public Menus {
  protected:
    game::VideoScene* video = nullptr;
    engine::RectTransform* clipRect = nullptr;
    engine::Image* cover = nullptr;

    Video() {
        GameObject& root = e.createObject("Video");
        // The screen is 4:3 here, so a 16:9 clip of full height has to be wider than its parent:
        // 1080 * 16 / 9 = 1920.
        root.addComponent<engine::RectTransform>().setSizeDelta({1440, 1080});
        cover = &root.addComponent<engine::Image>();
        // The cover starts transparent, so the alpha of 1 in the touch test can only come from the
        // touch.
        cover->color = {0, 0, 0, 0};
        video = &root.addComponent<game::VideoScene>();
        GameObject& clip = e.createObject("Clip", &root);
        clipRect = &clip.addComponent<engine::RectTransform>();
        video->videoObject = &clip;
        video->video = &clip.addComponent<engine::VideoPlayer>();
        video->video->frames.resize(3);
        video->sceneToLoad = "title";
        frames(1);
    }
};

TEST_F(Video, FillsTheScreenHeightAtSixteenNinths) {
    EXPECT_FLOAT_EQ(video->sizeY, 1080);
    EXPECT_FLOAT_EQ(video->sizeX, 1920);
    EXPECT_FLOAT_EQ(clipRect->sizeDelta().x, 1920);
    EXPECT_TRUE(video->video->isPlaying());
}

// Playback has ended by 5.1 s, but the scene must still be there. The change comes within the next
// two seconds.
TEST_F(Video, PlaysHoldsThenChangesScene) {
    seconds(5.1f);
    EXPECT_FALSE(video->video->isPlaying());
    EXPECT_EQ(scenes.total(), 0);
    seconds(2);
    EXPECT_EQ(scenes.loads, (std::map<std::string, int>{{"title", 1}}));
}

TEST_F(Video, ATouchCoversTheScreenInBlackAndSkips) {
    seconds(1);
    video->pointerDown();
    EXPECT_FLOAT_EQ(cover->color.a, 1);
    // One frame is enough for the change, so the touch skips the hold after the clip too.
    frames(1);
    EXPECT_EQ(scenes.loads, (std::map<std::string, int>{{"title", 1}}));
}

} // namespace
