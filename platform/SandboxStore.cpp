#include "platform/SandboxStore.h"

#include "engine/core/Scene.h"
#include "engine/host/Engine.h"
#include "engine/json/Json.h"
#include "engine/os/OsServices.h"
#include "engine/random/Random.h"
#include "engine/time/Clock.h"
#include "platform/PlatformSettings.h"
#include "platform/StandInPanels.h"
#include "platform/StoreConfirmPanel.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <spdlog/spdlog.h>

namespace {

using engine::Json;

constexpr std::size_t maxProducts = 64;

std::vector<std::string> ReadProductList(std::string_view text) {
    std::vector<std::string> products;
    const Json::Value list = Json::Value::parse(text, nullptr, false);
    if (list.is_discarded() || !list.is_array() || list.size() > maxProducts) {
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

std::int64_t SecondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

StandInMode SandboxStore::Mode() const {
    return mode.value_or(PlatformSettings::Current().mode);
}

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
    payments.emplace_back(productId);
    ShowNextPayment();
}

void SandboxStore::TryQueryPurchasesInApp() {
    calls.push_back("TryQueryPurchasesInApp");
    if (initialised) {
        ReportOwned();
    }
}

void SandboxStore::destory() {
    calls.push_back("destory");
    initialised = false;
}

std::optional<std::string> SandboxStore::PaymentAwaitingAnswer() const {
    return payments.empty() ? std::nullopt : std::optional<std::string>(payments.front());
}

bool SandboxStore::AnswerPayment(bool confirm) {
    if (payments.empty()) {
        return false;
    }
    const std::string productId = std::move(payments.front());
    payments.pop_front();
    if (engine::Object* open = panel.Get()) {
        GetScene().Destroy(open);
    }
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
    ConsumeGrantedOrders();
    const std::uint64_t frame = engine::Time::Frame();
    for (std::string& orderId : replies.DeliverDue()) {
        reported.emplace_back(std::move(orderId), frame);
    }
}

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
    replies.Post(Json::Write(Json::Value{{"tag", replyTag}, {"code", codeQueryDone}, {"data", ""}}));
}

void SandboxStore::ConsumeGrantedOrders() {
    const std::uint64_t frame = engine::Time::Frame();
    const PlatformSettings& settings = PlatformSettings::Current();
    std::erase_if(reported, [&](const std::pair<std::string, std::uint64_t>& entry) {
        // Named, not bound: clang 14 cannot capture a structured binding in the lambda below.
        const std::string& orderId = entry.first;
        const std::uint64_t reportFrame = entry.second;
        if (reportFrame >= frame) {
            return false;
        }
        const auto& orders = Ledger().Orders();
        const auto order = std::find_if(orders.begin(), orders.end(),
                                        [&](const StoreOrder& o) { return o.orderId == orderId; });
        // Not granted: it stays owned, and the next query reports it again.
        if (order != orders.end() && !settings.IsKept(order->productId) && isGrantSaved &&
            isGrantSaved(orderId)) {
            Ledger().Remove(orderId);
        }
        return true;
    });
}

void SandboxStore::ShowNextPayment() {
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

std::string SandboxStore::NewOrderId() {
    char id[40];
    std::snprintf(id, sizeof id, "SBX.%016llx%08x",
                  static_cast<unsigned long long>(engine::Random::CryptoUInt64()),
                  engine::Random::CryptoUInt32());
    return id;
}
