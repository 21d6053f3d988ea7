/*
 * Queues messages with the frame they were posted in and hands them over in a later one.
 */
#include "platform/DelayedReplies.h"

#include "engine/time/Clock.h"
#include "platform/NativeEntry.h"

#include <spdlog/spdlog.h>

void DelayedReplies::Post(std::string message, std::string reference) {
    entries.push_back({engine::Time::Frame(), std::move(message), std::move(reference)});
}

std::vector<std::string> DelayedReplies::DeliverDue() {
    std::vector<std::string> delivered;
    const std::uint64_t frame = engine::Time::Frame();
    // A message posted in frame 10 goes out in frame 11 at the earliest. Looking at the front
    // alone is enough, because entries are appended in frame order.
    while (!entries.empty() && entries.front().postedFrame < frame) {
        // Taken off first: the game may post further messages while it handles this one.
        Entry entry = std::move(entries.front());
        entries.pop_front();
        if (NativeEntry::toApp) {
            NativeEntry::toApp(entry.message);
        } else {
            spdlog::warn("A native message was dropped: the game has no bridge entry");
        }
        if (!entry.reference.empty()) {
            delivered.push_back(std::move(entry.reference));
        }
    }
    return delivered;
}
