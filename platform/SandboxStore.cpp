/*
 * Plays an in-app store on the desktop, with orders kept in a ledger file. Pay queues a payment,
 * ShowNextPayment asks the player about the front one, and AnswerPayment records a confirmed order
 * and queues the reply that Update delivers. A delivered order id goes into the reported list, and
 * ConsumeGrantedOrders removes the order from the ledger once the game says its grant is saved.
 * Payments are answered one at a time from the front of the queue.
 */
#include "platform/SandboxStore.h"

#include "engine/core/Scene.h"
#include "engine/host/Engine.h"
#include "engine/json/Json.h"
#include "engine/os/OsServices.h"
#include "engine/random/Random.h"
#include "platform/PlatformSettings.h"
#include "platform/StandInPanels.h"
#include "platform/StoreConfirmPanel.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <spdlog/spdlog.h>

namespace {

using engine::Json;

// A longer list is refused whole, not cut.
constexpr std::size_t maxProducts = 64;

// A list that does not parse, is no array or is too long gives no products; a single bad id is
// skipped and the others stay.
std::vector<std::string> ReadProductList(std::string_view text) {
    std::vector<std::string> products;
    const auto parsed = Json::Parse(text, "Sandbox store: the product list", "no product is listed");
    if (!parsed) {
        return products;
    }
    const Json::Value& list = *parsed;
    if (!list.is_array() || list.size() > maxProducts) {
        spdlog::error("Sandbox store: the product list is not a JSON array of at most {} ids", maxProducts);
        return products;
    }
    for (const Json::Value& id : list) {
        if (auto text = Json::TryAs<std::string>(id);
            text && !text->empty() && text->size() <= StoreLedger::maxProductLength) {
            products.push_back(std::move(*text));
        } else {
            spdlog::warn("Sandbox store: skipped a product id that is not a short text");
        }
    }
    return products;
}

// Its own stream of the seed, so that order numbers neither shift nor mirror the game's draws.
constexpr std::uint64_t seededOrderStream = 0x53627853746f7265ULL;

// One generator shared by the whole process. While it is empty, NewOrderId draws from the
// cryptographic source.
std::optional<engine::Random>& SeededOrders() {
    static std::optional<engine::Random> generator;
    return generator;
}

std::int64_t SecondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

StandInMode SandboxStore::Mode() const {
    return mode.value_or(PlatformSettings::Current().mode);
}

// Created on first use, since it needs the data folder of the running engine. Without a folder the
// ledger gets an empty path and nothing is loaded.
StoreLedger& SandboxStore::Ledger() {
    if (!ledger) {
        auto* os = engine::Engine::CurrentSystem<engine::OsServices>();
        const std::filesystem::path folder = os != nullptr ? os->DataFolderPath() : std::filesystem::path();
        if (folder.empty()) {
            spdlog::error("Sandbox store: no data folder; orders cannot be recorded");
        }
        ledger.emplace(folder.empty() ? std::filesystem::path() : folder / StoreLedger::fileName);
        if (!folder.empty()) {
            ledger->Load();
        }
    }
    return *ledger;
}

void SandboxStore::InitGoogleIAP(std::string_view publicKey, std::string_view productIdList) {
    // The key is a secret of the listing: never logged, only whether one was given.
    calls.push_back("InitGoogleIAP");
    if (publicKey.empty()) {
        spdlog::info("Sandbox store: no store key is configured; the sandbox verifies nothing");
    }
    // Replaces the list of an earlier call, and Sells goes by the new one from here on.
    products = ReadProductList(productIdList);
    initialised = true;
    ReportOwned();
}

void SandboxStore::Pay(std::string_view productId) {
    calls.push_back("Pay " + std::string(productId.substr(0, StoreLedger::maxProductLength)));
    if (!initialised || !Sells(productId)) {
        spdlog::warn("Sandbox store: a payment for a product it does not sell is refused");
        Reply(codeFailure, productId);
        return;
    }
    // Refused before the player confirms: a confirmed order must always find room.
    if (Ledger().Orders().size() + payments.size() >= StoreLedger::maxOrders) {
        spdlog::warn(
            "Sandbox store: {} orders are owned or waiting, the most it holds; the payment is refused",
            StoreLedger::maxOrders);
        Reply(codeFailure, productId);
        return;
    }
    // Counts toward the order limit above from now on, so several waiting payments cannot together
    // exceed it.
    payments.emplace_back(productId);
    ShowNextPayment();
}

void SandboxStore::TryQueryPurchasesInApp() {
    calls.push_back("TryQueryPurchasesInApp");
    if (initialised) {
        ReportOwned();
    }
}

// New payments are refused until the next InitGoogleIAP. Payments already waiting stay in the
// queue and can still be answered.
void SandboxStore::destory() {
    calls.push_back("destory");
    initialised = false;
}

std::optional<std::string> SandboxStore::PaymentAwaitingAnswer() const {
    return payments.empty() ? std::nullopt : std::optional<std::string>(payments.front());
}

// Settles the front payment, from the panel or from a script. Returns false when none is waiting.
bool SandboxStore::AnswerPayment(bool confirm) {
    if (payments.empty()) {
        return false;
    }
    // Taken out of the queue before the reply and before the next panel opens, so that
    // ShowNextPayment sees the following payment at the front.
    const std::string productId = std::move(payments.front());
    payments.pop_front();
    if (engine::Object* open = panel.Get()) {
        GetScene().Destroy(open);
    }
    // ShowNextPayment does nothing while this is set, so it must be emptied before the call at the
    // end.
    panel = {};
    if (!confirm) {
        Reply(codeFailure, productId);
    } else {
        const StoreOrder order{NewOrderId(), productId, SecondsNow()};
        // The order is on disk before it is reported, so a kill in between still owns it.
        if (Ledger().Add(order)) {
            Reply(codeSuccess, productId, order.orderId);
        } else {
            Reply(codeFailure, productId);
        }
    }
    ShowNextPayment();
    return true;
}

void SandboxStore::Update() {
    // Before this frame's replies: an order reported now is granted and saved at the earliest
    // by the end of the frame.
    ConsumeGrantedOrders();
    for (std::string& orderId : replies.DeliverDue()) {
        // Failures and the end-of-query message carry no order id. A repeated query can report the
        // same order again, which must not enter the list twice.
        if (!orderId.empty() && std::find(reported.begin(), reported.end(), orderId) == reported.end()) {
            reported.push_back(std::move(orderId));
        }
    }
}

// The order id travels twice: in the message for the game, and beside it so that DeliverDue can
// hand it back to Update once the message is delivered.
void SandboxStore::Reply(int code, std::string_view productId, std::string_view orderId) {
    Json::Value message{{"tag", replyTag}, {"code", code}, {"data", productId}};
    if (!orderId.empty()) {
        message["orderId"] = orderId;
    }
    replies.Post(Json::Write(message), std::string(orderId));
}

void SandboxStore::ReportOwned() {
    for (const StoreOrder& order : Ledger().Orders()) {
        Reply(codeSuccess, order.productId, order.orderId);
    }
    // Posted after the owned orders, and also when there are none, so the game learns that the
    // query has ended.
    replies.Post(Json::Write(Json::Value{{"tag", replyTag}, {"code", codeQueryDone}, {"data", ""}}));
}

// Goes through the reported orders and returns true for those that need no more watching. Kept
// products leave the list but stay in the ledger.
void SandboxStore::ConsumeGrantedOrders() {
    const PlatformSettings& settings = PlatformSettings::Current();
    std::vector<std::string> consumed;
    std::erase_if(reported, [&](std::string& orderId) {
        const StoreOrder* order = Ledger().Find(orderId);
        if (order == nullptr || settings.IsKept(order->productId)) {
            return true;
        }
        // Without a grantOf callback the answer counts as None. Unsaved keeps the order for the
        // next update; None drops it from the list but leaves it in the ledger, where the next
        // query reports it again.
        switch (grantOf ? grantOf(orderId) : Grant::None) {
        case Grant::Unsaved:
            return false;
        case Grant::Saved:
            consumed.push_back(std::move(orderId));
            return true;
        case Grant::None:
            break;
        }
        return true;
    });
    if (!consumed.empty()) {
        Ledger().Remove(consumed);
    }
}

void SandboxStore::ShowNextPayment() {
    // At most one panel is open, and the other payments wait behind it. Outside interactive mode
    // they wait for AnswerPayment.
    if (Mode() != StandInMode::Interactive || payments.empty() || panel) {
        return;
    }
    engine::Object* opened = StandInPanels::Open(confirmTemplate);
    auto* confirm = opened != nullptr ? opened->GetComponent<StoreConfirmPanel>() : nullptr;
    if (confirm == nullptr) {
        // Without its panel a payment could never be answered, so it fails at once.
        spdlog::error("Sandbox store: the confirmation panel cannot open; the payment fails");
        if (opened != nullptr) {
            GetScene().Destroy(opened);
        }
        // AnswerPayment calls back into this method, so if the panel still cannot open, the
        // waiting payments fail one after another. Each round removes one, which ends the
        // recursion.
        AnswerPayment(false);
        return;
    }
    panel = engine::Ref<engine::Object>(opened);
    const std::string& productId = payments.front();
    confirm->Show(productId, PlatformSettings::Current().PriceOf(productId));
}

bool SandboxStore::Sells(std::string_view productId) const {
    return std::find(products.begin(), products.end(), productId) != products.end();
}

// The same seed gives the same run of order ids, and setting it again starts the run over. No seed
// returns to cryptographic numbers.
void SandboxStore::UseSeed(std::optional<std::uint64_t> seed) {
    if (seed) {
        SeededOrders().emplace(*seed ^ seededOrderStream);
    } else {
        SeededOrders().reset();
    }
}

std::string SandboxStore::NewOrderId() {
    auto& seeded = SeededOrders();
    const auto word = [&seeded] {
        // The bound is 2 to the power of 32, so each draw fills 32 bits and the cast loses
        // nothing.
        return seeded ? static_cast<std::uint32_t>(seeded->Below(std::uint64_t{1} << 32))
                      : engine::Random::CryptoUInt32();
    };
    // One draw a statement: the order of draws within an expression is not fixed.
    const std::uint64_t first = word();
    const std::uint64_t second = word();
    const std::uint32_t third = word();
    char id[40];
    // Joins 96 bits as hexadecimal: words 1, 2 and 3 give "SBX.000000010000000200000003". That is
    // 28 characters and the terminator, well within the buffer.
    std::snprintf(id, sizeof id, "SBX.%016llx%08x", static_cast<unsigned long long>((first << 32) | second),
                  third);
    return id;
}
