#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// Messages a stand-in sends back to the game, each on a frame after the one it was posted in,
// as a phone's native layer answers through its message loop and never inside the call.
class DelayedReplies final {
public:
    // `reference` names what the message reports (an order id), for whoever needs to know
    // when it reached the game.
    void Post(std::string message, std::string reference = {});
    // Hands the messages due by this frame to the game's bridge entry, in the order posted;
    // returns the references of those handed over.
    std::vector<std::string> DeliverDue();
    std::size_t Pending() const { return entries.size(); }
    void Clear() { entries.clear(); }

private:
    struct Entry {
        std::uint64_t postedFrame = 0;
        std::string message;
        std::string reference;
    };
    std::deque<Entry> entries;
};
