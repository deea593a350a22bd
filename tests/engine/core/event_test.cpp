/*
 * Exercises an int event's handler list: the order of calls, a handler that throws, a handler tied
 * to a game object, and changes made while a call is running. The handlers append to one shared
 * list of strings, so a single comparison shows both who ran and in which order. The fixture
 * supplies the world in which an owner can be destroyed.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "support/engine_fixture.h"

namespace {
using namespace engine;

class EventTest : public testing_support::EngineFixture {
protected:
    Event<int> event;
    std::vector<std::string> heard;
};

TEST_F(EventTest, HandlersRunInTheOrderAddedAndAThrowingOneIsLogged) {
    event.Add([&](int v) { heard.push_back("first " + std::to_string(v)); });
    event.Add([&](int) { throw std::runtime_error("handler broke"); });
    event.Add([&](int v) { heard.push_back("third " + std::to_string(v)); });
    LogCapture log;
    Log::SetEchoToStderr(false);
    event.Invoke(7);
    event.Invoke(8);
    Log::SetEchoToStderr(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 7", "third 7", "first 8", "third 8"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);  // kept: it throws again on the next call
    EXPECT_TRUE(log.Contains("Callback Excute Error: handler broke"));
}

TEST_F(EventTest, AHandlerBoundToAnOwnerGoesWithTheOwner) {
    GameObject* owner = GameObject::Create("Listener");
    event.Add(owner, [&](int) { heard.push_back("bound"); });
    event.Add([&](int) { heard.push_back("free"); });
    event.Invoke(1);
    EXPECT_EQ(event.Count(), 2u);
    Destroy(owner);
    // Destroy is deferred to the end of a frame, so a step has to run before the count can fall
    // from 2 to 1.
    Step();
    EXPECT_EQ(event.Count(), 1u);
    event.Invoke(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"bound", "free", "free"}));
}

TEST_F(EventTest, ChangesDuringACallTakeEffectAfterIt) {
    // Declared ahead of the first handler, which captures it by reference: the real id is known
    // only once the second handler has been added.
    Event<int>::Id second = 0;
    event.Add([&](int v) {
        heard.push_back("a" + std::to_string(v));
        if (v == 1) {
            event.Add([&](int w) { heard.push_back("added" + std::to_string(w)); });
            event.Remove(second);  // removed before its turn: not called
        }
    });
    second = event.Add([&](int v) { heard.push_back("b" + std::to_string(v)); });
    event.Invoke(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1"}));
    event.Invoke(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "a2", "added2"}));
}

TEST_F(EventTest, AHandlerMayCallTheEventAgainOrClearIt) {
    event.Add([&](int v) {
        heard.push_back("h" + std::to_string(v));
        // The argument counts down to end the recursion: 2 calls 1, 1 calls 0, and 0 calls
        // nothing.
        if (v > 0) event.Invoke(v - 1);
    });
    event.Invoke(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"h2", "h1", "h0"}));
    event.Add([&](int) { event.Clear(); });
    event.Invoke(0);
    // The call before this one added "h0" as the fourth entry and then cleared the list. This one
    // finds no handler, so the size stays 4.
    event.Invoke(0);
    EXPECT_EQ(event.Count(), 0u);
    EXPECT_EQ(heard.size(), 4u);
}

}  // namespace
