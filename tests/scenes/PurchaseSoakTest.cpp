#include "app/data/PlayerGlobalData.h"
#include "engine/random/Random.h"
#include "monetisation/MonetisationSession.h"
#include "monetisation/purchase/GoogleInAppPurchManager.h"
#include "monetisation/purchase/IAPGoods.h"
#include "platform/StoreLedger.h"
#include "support/FailingFileSystem.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace monetisation_testing;
using engine::testing::FailingFileSystem;

// Appends one confirmed order, synced, as soon as the store has recorded it.
void NoteConfirmed(const std::filesystem::path& file, const StoreOrder& order) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    const std::string line = order.orderId + " " + order.productId + "\n";
    if (fd >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(fd, line.data(), line.size());
        ::fsync(fd);
        ::close(fd);
    }
}

// A player buying, cancelling, replaying and re-entering the lobby at random, until killed. On
// a failing disk, the commits fail from the first confirmed order on, now and then recovering
// for a while, so the kill finds grants made in memory that never reached the saved game.
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& data, const std::filesystem::path& confirmed,
                                  std::uint64_t seed, bool failingDisk) {
    engine::Random random(seed);
    FailingFileSystem disk;
    MonetisationSession session(data);
    SandboxStore& store = SandboxStore::instance();
    store.SetMode(StandInMode::Scripted);
    std::vector<std::string> replies;
    for (;;) {
        switch (random.Range(0, 6)) {
        case 0:
        case 1: {
            StoreInAppPurchManager::instance().Purch(random.Range(IAPGoods::coins1, IAPGoods::gems5 + 1), {});
            session.player().Frames(1);
            const bool confirm = random.Range(0, 3) != 0;
            store.AnswerPayment(confirm);
            if (confirm && !store.Ledger().Orders().empty()) {
                const StoreOrder& order = store.Ledger().Orders().back();
                NoteConfirmed(confirmed, order);
                replies.push_back(R"({"tag":"googleIap","code":1,"data":")" + order.productId +
                                  R"(","orderId":")" + order.orderId + R"("})");
                disk.SetFailing(failingDisk);
            }
            break;
        }
        case 5:
            if (failingDisk && !replies.empty()) {
                disk.SetFailing(random.Range(0, 4) != 0);
            }
            break;
        case 2:
            if (!replies.empty()) {
                store.Inject(replies[random.Below(replies.size())]);
            }
            break;
        case 3:
            StoreInAppPurchManager::instance().Init();
            break;
        default:
            break;
        }
        session.player().Frames(random.Range(1, 4));
    }
}

std::size_t NoteCount(const std::filesystem::path& file) {
    std::ifstream notes(file);
    std::size_t lines = 0;
    for (std::string line; std::getline(notes, line);) {
        ++lines;
    }
    return lines;
}

// Until the player has confirmed one more order, for at most 20 seconds.
void WaitForANewNote(const std::filesystem::path& file, std::size_t seen) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (NoteCount(file) <= seen && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Six kills by default; the long soak asks for more.
int SoakRounds() {
    const char* asked = std::getenv("ORVANTA_SOAK_ROUNDS");
    const int rounds = asked != nullptr ? std::atoi(asked) : 0;
    return rounds > 0 ? rounds : 6;
}

std::map<std::string, std::string> LedgerOrders(const std::filesystem::path& data) {
    StoreLedger ledger(data / StoreLedger::fileName);
    ledger.Load();
    std::map<std::string, std::string> orders;
    for (const StoreOrder& order : ledger.Orders()) {
        orders.emplace(order.orderId, order.productId);
    }
    return orders;
}

// Every other run plays on a failing disk.
TEST(PurchaseSoak, KillsNeverLoseOrDoubleAConfirmedOrder) {
    TempFolder data;
    const auto confirmed = data.path / "confirmed.txt";
    std::map<std::string, std::string> known; // order id to product, once seen
    engine::Random random(20261226);
    for (int round = 0; round < SoakRounds(); ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PlayUntilKilled(data.path, confirmed, 1000 + static_cast<std::uint64_t>(round), round % 2 == 1);
        }
        // A slow start (a sanitizer build on a busy machine) must not use up the time to buy.
        WaitForANewNote(confirmed, NoteCount(confirmed));
        std::this_thread::sleep_for(std::chrono::milliseconds(random.Range(0, 600)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Confirmed orders are those the player confirmed, and any the store had recorded
        // before the kill cut the note short.
        for (const auto& [id, product] : LedgerOrders(data.path)) {
            known.emplace(id, product);
        }
    }
    std::ifstream notes(confirmed);
    for (std::string id, product; notes >> id >> product;) {
        known.emplace(id, product);
    }
    MonetisationSession last(data.path);
    last.player().Wait(1);
    std::int64_t credits = 5000;
    std::int64_t gems = PrefsKeys::PlayerDiamonCount.defaultValue;
    for (const auto& [id, product] : known) {
        const int goods = GoogleInAppPurchManager::SkuToGameGoodId(product);
        ASSERT_TRUE(StoreInAppPurchManager::dictRewaed.contains(goods)) << product;
        (goods <= IAPGoods::coins5 ? credits : gems) += StoreInAppPurchManager::dictRewaed.at(goods);
    }
    EXPECT_GT(known.size(), 3U) << "the soak bought something";
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), credits);
    EXPECT_EQ(PlayerGlobalData::PlayerDiamonCount(), gems);
    EXPECT_TRUE(SandboxStore::instance().Ledger().Orders().empty());
}

} // namespace
