#pragma once

#include "engine/core/Ref.h"
#include "engine/host/SingleObject.h"
#include "platform/DelayedReplies.h"
#include "platform/StandInMode.h"
#include "platform/StoreLedger.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The desktop's store billing: it takes the calls a phone's billing class takes and answers as
// the store would, on a later frame, with {"tag": "googleIap", "code", "data": product id,
// "orderId"} through the native entry. A payment asks the player to confirm on a panel of its
// own; a confirmed order is written to the ledger before it is reported, and consumed (unless
// the listing keeps it) only once the game's grant of it has reached the game's saved file, so
// a kill at any moment leaves the order either granted or still owned. In scripted mode no
// panel opens: a test answers the payment, and every call is recorded.
class SandboxStore final : public engine::SingleObject<SandboxStore> {
public:
    static constexpr std::string_view replyTag = "googleIap";
    static constexpr int codeFailure = 0;
    static constexpr int codeSuccess = 1;
    // Closes the answer to a query: every owned order has been reported.
    static constexpr int codeQueryDone = 2;
    static constexpr std::string_view confirmTemplate = "Prefabs/Platform/StoreConfirm";

    // What the game has done with an order reported to it.
    enum class Grant {
        None,    // not granted: the order stays owned, and the next query reports it again
        Unsaved, // granted, but not yet in the game's saved file: the order waits
        Saved,   // granted and saved: the order may be consumed
    };
    // Set where the game is set up.
    static inline std::function<Grant(std::string_view orderId)> grantOf;
    // A run started with --seed numbers its orders from a generator of that seed, so that it
    // leaves the same ledger and saved game; an empty seed restores the cryptographic numbers.
    static void UseSeed(std::optional<std::uint64_t> seed);

    // The billing class's calls.
    void InitGoogleIAP(std::string_view publicKey, std::string_view productIdList);
    void Pay(std::string_view productId);
    void TryQueryPurchasesInApp();
    void destory();

    StandInMode Mode() const;
    void SetMode(StandInMode value) { mode = value; }
    const std::vector<std::string>& Calls() const { return calls; }
    // The product of the payment waiting for the player's answer.
    std::optional<std::string> PaymentAwaitingAnswer() const;
    // Confirm records the order and reports it; cancel reports a failure. False when no
    // payment waits.
    bool AnswerPayment(bool confirm);
    // Sends any text as a message of the native layer on the next frame, for tests of what
    // the game does with replies it did not ask for.
    void Inject(std::string message) { replies.Post(std::move(message)); }
    StoreLedger& Ledger();

protected:
    void Update() override;

private:
    void Reply(int code, std::string_view productId, std::string_view orderId = {});
    void ReportOwned();
    void ConsumeGrantedOrders();
    void ShowNextPayment();
    bool Sells(std::string_view productId) const;
    static std::string NewOrderId();

    std::optional<StandInMode> mode;
    std::optional<StoreLedger> ledger;
    std::vector<std::string> products;
    bool initialised = false;
    std::vector<std::string> calls;
    std::deque<std::string> payments;
    engine::Ref<engine::Object> panel;
    DelayedReplies replies;
    // Orders reported to the game whose grant is still to be learnt.
    std::vector<std::string> reported;
};
