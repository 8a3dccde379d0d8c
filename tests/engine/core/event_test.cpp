/*
 * Checks how Event calls its listeners: in subscription order, while the list changes during a
 * raise, and after an owner component has died. The listeners record into locals captured by
 * reference, and the assertions read those right after raise() returns, so they rely on listeners
 * running synchronously inside it.
 */
#include "engine/core/engine.h"
#include "engine/core/event.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Events, ListenersRunInSubscriptionOrderAndTwiceWhenAddedTwice) {
    Event<int> ev;
    std::vector<std::string> calls;
    auto a = [&](int v) { calls.push_back("a" + std::to_string(v)); };
    ev.add(a);
    ev.add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    ev.add(a);
    ev.raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a1"}));
}

TEST(Events, AListenerThatUnsubscribesItselfDuringARaise) {
    Event<> ev;
    std::vector<std::string> calls;
    ListenerId self = 0;
    // The lambda captures self by reference because add() assigns the id after the lambda is
    // built; a copy would still hold 0.
    self = ev.add([&] {
        calls.push_back("self");
        ev.remove(self);
    });
    ev.add([&] { calls.push_back("next"); });
    ev.raise();
    ev.raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "next", "next"}));
}

TEST(Events, ListenerRemovedByAnEarlierOneIsNotCalledAndOneAddedWaitsForTheNextRaise) {
    Event<> ev;
    int removedCalls = 0, addedCalls = 0;
    ListenerId victim = 0;
    ev.add([&] {
        ev.remove(victim);
        ev.add([&] { ++addedCalls; });
    });
    victim = ev.add([&] { ++removedCalls; });
    ev.raise();
    EXPECT_EQ(removedCalls, 0);
    EXPECT_EQ(addedCalls, 0);
    // This raise calls the counter added by the first one. The one added now waits again, so the
    // count is 1, not 2.
    ev.raise();
    EXPECT_EQ(addedCalls, 1);
}

TEST(Events, ADestroyedOwnersListenerIsDropped) {
    Engine e;
    Event<> ev;
    struct C : Component {};
    GameObject& o = e.createObject("L");
    C& c = o.addComponent<C>();
    int calls = 0;
    ev.add([&] { ++calls; }, &c);
    EXPECT_TRUE(ev.hasListeners());
    e.destroyNow(o);
    ev.raise();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(ev.hasListeners());
}
