// The dialogue test scene played by its committed replay: a conversation of three turns over two
// bubbles, a paragraph completed early, a touch that closes the last bubble, and the player free after.
#include "headless_options.h"

#include <gtest/gtest.h>

namespace {

nlohmann::json stateAfter(long frames) {
    return test::replayStateAfter("dialogue_test", frames);
}

} // namespace

TEST(DialogueScene, TheReplayPlaysTheWholeConversationThenFreesThePlayer) {
    const auto typing = stateAfter(200);
    EXPECT_EQ(typing["dialogue"]["bubbles"]["Guide"]["paragraph"], 1);
    EXPECT_EQ(typing["dialogue"]["bubbles"]["Guide"]["paragraphIsComplete"], false);
    EXPECT_EQ(typing["dialogue"]["conversationInProgress"], true);

    // Ten frames after the elder's paragraph was completed by a press, long before typing would end.
    const auto early = stateAfter(330);
    const auto& elder = early["dialogue"]["bubbles"]["Elder"];
    EXPECT_EQ(elder["isOpen"], true);
    EXPECT_EQ(elder["paragraphIsComplete"], true);
    EXPECT_EQ(elder["shown"], "¡Bienvenidos, viajeros!\nLos esperábamos desde la luna llena.");
    const float waited = early["player"]["position"][0].get<float>();

    const auto done = stateAfter(700);
    EXPECT_EQ(done["dialogue"]["conversationInProgress"], false);
    EXPECT_EQ(done["dialogue"]["anyBubbleOpen"], false);
    EXPECT_EQ(done["dialogue"]["bubbles"]["Guide"]["shown"], "Gracias, abuelo. Venimos a ayudar.");
    EXPECT_GT(done["player"]["position"][0].get<float>(), waited + 3); // she walks once it is over
}
