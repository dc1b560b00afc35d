/*
 * Checks signals and receivers with slots that append a letter to a string, so that one comparison
 * shows which slots ran and in what order.
 */
#include "net/Notify.h"

#include <gtest/gtest.h>

namespace {

struct Listener : notify::receiver<> {
    void first() { heard += 'a'; }
    void second() { heard += 'b'; }
    void once() {
        heard += '!';
        disconnect_all();
    }

    std::string heard;
};

} // namespace

TEST(Notify, SlotsRunInOrderAndMayRemoveThemselves) {
    Listener steady, fleeting;
    notify::signal<> signal;
    signal.connect(&steady, &Listener::second);
    signal.connect(&fleeting, &Listener::once);
    signal.connect(&steady, &Listener::first);
    signal.emit();
    signal.emit();
    // Slots run in order of connection, not of declaration, so one emit gives steady "ba".
    EXPECT_EQ(steady.heard, "baba");
    EXPECT_EQ(fleeting.heard, "!");
}

TEST(Notify, CopiesAreConnectedAndEitherSideMayGoFirst) {
    auto listener = std::make_unique<Listener>();
    auto signal = std::make_unique<notify::signal<>>();
    signal->connect(listener.get(), &Listener::first);
    Listener listenerCopy(*listener);
    notify::signal<> signalCopy(*signal);

    listener.reset();
    // The copied listener inherited the connection and outlives the original, so it hears one "a"
    // from each of the two signals.
    signal->emit();
    signal.reset();
    signalCopy.emit();
    EXPECT_EQ(listenerCopy.heard, "aa");
}
