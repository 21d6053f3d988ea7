/*
 * Runs the rounds of a video poker table without drawing anything: it keeps the stake settings,
 * deals, holds, draws, settles the pays and plays the double-up. InitGameManager comes first, as
 * the later steps read the paytable and hands it sets up. A round goes DealRound, SetHold or
 * ToggleHold, DrawRound, SettleRound, and after a win perhaps DealDouble, PickDouble and
 * SettleDouble. The flags holding, drawn and doubleOffered and the number doublePick admit each
 * step after the deal only in its turn. Hand 0 is the main hand; the others take over its held
 * cards.
 */
#include "poker/table/round/GameManager.h"

#include "poker/rules/GameDefine.h"
#include "poker/rules/HandDetector.h"
#include "poker/rules/PayoutController.h"
#include "poker/table/round/TableAccount.h"

#include <algorithm>
#include <random>
#include <utility>

#include <spdlog/spdlog.h>

// Each hook may stay empty. Random numbers then come from a generator in Below, and settings go to
// a map that lasts as long as the process.
GameManager::RandomBelow GameManager::randomBelow;
GameManager::SettingReader GameManager::settingReader;
GameManager::SettingWriter GameManager::settingWriter;

namespace {

constexpr int MinCoins = 1;
constexpr int MaxCoins = 5;
constexpr int MinSpeed = 1;
constexpr int MaxSpeed = 5;

// Settings of a run without a store (tests, benchmarks).
std::map<std::string, int, std::less<>>& RunSettings() {
    static std::map<std::string, int, std::less<>> settings;
    return settings;
}

} // namespace

// Gives a number from 0 to bound - 1. A bound of 0 is answered first, since bound - 1 would wrap
// round to the largest 64-bit value. The distribution includes both its ends, hence the - 1.
std::uint64_t GameManager::Below(std::uint64_t bound) {
    if (bound == 0) {
        return 0;
    }
    if (randomBelow) {
        return randomBelow(bound);
    }
    static std::mt19937_64 generator{std::random_device{}()};
    return std::uniform_int_distribution<std::uint64_t>(0, bound - 1)(generator);
}

int GameManager::ReadSetting(std::string_view key, int defaultValue) {
    if (settingReader) {
        return settingReader(key, defaultValue);
    }
    // The map's std::less<> compares a string_view with the stored strings directly, so no
    // temporary string is built.
    const auto found = RunSettings().find(key);
    return found != RunSettings().end() ? found->second : defaultValue;
}

void GameManager::WriteSetting(std::string_view key, int value) {
    if (settingWriter) {
        settingWriter(key, value);
        return;
    }
    RunSettings().insert_or_assign(std::string(key), value);
}

// A value outside its range can only come from a damaged or edited store. Clamping it would
// pick an end of the range, the top stake among them; the default is what a new player bets.
int GameManager::ReadInRange(std::string_view key, int defaultValue, int low, int high) {
    const int stored = ReadSetting(key, defaultValue);
    if (stored >= low && stored <= high) {
        return stored;
    }
    spdlog::warn("The stored {} of {} is outside {} to {}; it is set to its default {}", key, stored, low,
                 high, defaultValue);
    WriteSetting(key, defaultValue);
    return defaultValue;
}

int GameManager::m_BetMulti() {
    return ReadInRange(totalBetMultiKey, MinCoins, MinCoins, MaxCoins);
}

void GameManager::m_BetMulti(int coins) {
    // A value being written is clamped, so a request for 7 coins stores 5. A 7 already in the
    // store is treated differently: the getter replaces it with the default of 1.
    WriteSetting(totalBetMultiKey, std::clamp(coins, MinCoins, MaxCoins));
}

int GameManager::LastSpeedIndex() {
    return ReadInRange(LastSpeedValueKey, DefaultSpeed, MinSpeed, MaxSpeed);
}

void GameManager::LastSpeedIndex(int speed) {
    WriteSetting(LastSpeedValueKey, std::clamp(speed, MinSpeed, MaxSpeed));
}

std::int64_t GameManager::totalBet() {
    // Each hand is staked in full: a base of 25 with 5 coins on 10 hands costs 1250. The coins are
    // read from the settings on each call, so a change shows at once.
    return m_BetBase * m_BetMulti() * HandCount;
}

void GameManager::InitGameManager(std::shared_ptr<PayoutConfig> payout, int handCount) {
    // Ends whatever round was in progress, so no hold, draw or double-up carries over to the new
    // table. The paytable passed in must not be null, as it is used right away.
    holding = drawn = doubleOffered = false;
    doublePick = -1;
    HandCount = handCount;
    currUsedPokerLine = handCount;
    CurrentPayoutMode = std::move(payout);
    CurrentPayoutMode->InitPayoutConfig();
    ParseData();
    multiPokers.clear();
    multiPokers.reserve(static_cast<std::size_t>(currUsedPokerLine));
    for (int i = 0; i < currUsedPokerLine; ++i) {
        multiPokers.emplace_back(CurrentPayoutMode);
    }
    // Comes after the hands are built, because the cards and results are sized by the number of
    // hands.
    ClearHands();
    StandardPayoutMode = PayoutController::instance().GetPayoutConfig(GuidePayoutName);
    if (!StandardPayoutMode) {
        spdlog::error("The standard paytable {} is missing; the double-up deals from the table's deck",
                      GuidePayoutName);
        StandardPayoutMode = CurrentPayoutMode;
    }
}

void GameManager::ParseData() {
    m_LevleName = CurrentPayoutMode->modeName;
    m_DesOfReward.clear();
    // Turns the rows into one list for each number of coins: the pay of row 2 at 5 coins is found
    // at [4][2]. The lists keep the row order of m_DesOfReward, so one index fits both.
    m_DesOfMultiBetLine.assign(PayoutConfigRow::MaxCoins, {});
    for (const PayoutConfigRow& row : CurrentPayoutMode->GetRowPokers()) {
        m_DesOfReward.push_back(row.PM->GetName());
        for (int coins = 1; coins <= PayoutConfigRow::MaxCoins; ++coins) {
            m_DesOfMultiBetLine[static_cast<std::size_t>(coins - 1)].push_back(row.PayFor(coins));
        }
    }
}

std::string GameManager::BetIndexKeyName() const {
    // The paytable's name is part of the key, so each paytable remembers its own bet index.
    std::string name = CurrentPayoutMode ? CurrentPayoutMode->modeName : std::string();
    name += betIndexKey;
    return name;
}

int GameManager::GetDefaultBetStart(int /*times*/) const {
    return ReadInRange(BetIndexKeyName(), DefaultBetIndex, 0,
                       static_cast<int>(GameDefine::BetBaseInfo.size()) - 1);
}

void GameManager::SetLastBetIndex(int currIndex) const {
    WriteSetting(BetIndexKeyName(),
                 std::clamp(currIndex, 0, static_cast<int>(GameDefine::BetBaseInfo.size()) - 1));
}

void GameManager::ReserTotalDeck() {
    for (MultiPoker& hand : multiPokers) {
        hand.DealCard();
    }
    if (!nextDealOrder.empty()) {
        // The exchange empties nextDealOrder, so a prepared order applies to one deal only. It is
        // applied after DealCard and reaches the main hand alone.
        OrderMainMultiPokerDeckFromGuide(std::exchange(nextDealOrder, {}));
    }
}

void GameManager::OrderMainMultiPokerDeckFromGuide(const std::vector<int>& orderIndex) {
    if (MultiPoker* main = Hand(0)) {
        main->FilerOrderDeck(orderIndex);
    }
}

MultiPoker* GameManager::Hand(int idLine) {
    if (idLine < 0 || static_cast<std::size_t>(idLine) >= multiPokers.size()) {
        spdlog::error("There is no hand {} on a table of {} hands", idLine, multiPokers.size());
        return nullptr;
    }
    return &multiPokers[static_cast<std::size_t>(idLine)];
}

const MultiPoker* GameManager::Hand(int idLine) const {
    // The const_cast only shares the range check and its log message; the hand is handed back as
    // const.
    return const_cast<GameManager*>(this)->Hand(idLine);
}

GameManager::CardPtr GameManager::GetCardData(int idLine, int pokerId) {
    MultiPoker* hand = Hand(idLine);
    return hand != nullptr ? hand->GetCard(pokerId) : nullptr;
}

GameManager::CardPtr GameManager::GetFromMainCard(int idLine, int pokerId) const {
    const MultiPoker* hand = Hand(idLine);
    return hand != nullptr ? hand->GetMainHoldCard(pokerId) : nullptr;
}

void GameManager::SetPokerData(int idLine, int pokerId, const CardPtr& setValue) {
    // A line of -1 means all hands but the main one, which is why the loop starts at 1. Another
    // line number picks a single hand.
    if (idLine == -1) {
        for (std::size_t i = 1; i < multiPokers.size(); ++i) {
            multiPokers[i].SetCard(pokerId, setValue);
        }
    } else if (MultiPoker* hand = Hand(idLine)) {
        hand->SetCard(pokerId, setValue);
    }
}

void GameManager::DeletPokerData(int idLine, int pokerId) {
    if (idLine == -1) {
        for (std::size_t i = 1; i < multiPokers.size(); ++i) {
            multiPokers[i].DeletCardData(pokerId);
        }
    } else if (MultiPoker* hand = Hand(idLine)) {
        hand->DeletCardData(pokerId);
    }
}

void GameManager::ShuffleDeck(std::vector<CardPtr>& cards) {
    for (std::size_t last = cards.size(); last > 1; --last) {
        // The last open place may also draw itself, as Below(last) reaches last - 1; without that
        // no card could stay where it is and the orders would not be equally likely. Lists of 0 or
        // 1 cards are left alone.
        const auto chosen = static_cast<std::size_t>(Below(last));
        std::swap(cards[last - 1], cards[chosen]);
    }
}

std::vector<int> GameManager::GetCurrMultiBet() const {
    // Coins run from 1 and lists from 0, so 5 coins read list 4.
    const auto column = static_cast<std::size_t>(m_BetMulti() - 1);
    return column < m_DesOfMultiBetLine.size() ? m_DesOfMultiBetLine[column] : std::vector<int>{};
}

std::vector<int> GameManager::GetCurrRewardCount() const {
    std::vector<int> counts;
    counts.reserve(m_DesOfReward.size());
    for (const std::string& name : m_DesOfReward) {
        const auto found = dict_RewardCount.find(name);
        // A category not hit yet has no entry and counts as 0, which keeps the list in step with
        // the paytable rows.
        counts.push_back(found != dict_RewardCount.end() ? found->second : 0);
    }
    return counts;
}

// The row is read once from the paytable's row table and carried with the result, so the pay
// and the count never look the category up again.
GameReawrd GameManager::Evaluate(std::span<const CardPtr> handCards) const {
    GameReawrd result;
    result.row = HandDetector::FindRowIndex(*CurrentPayoutMode, handCards);
    if (result.row == HandRowTable::NoRow) {
        result.RewardType = PokerUnion::NONE;
        return result;
    }
    const PayoutConfigRow& row = CurrentPayoutMode->GetRowPokers()[static_cast<std::size_t>(result.row)];
    result.RewardType = row.PM->GetName();
    result.rewardNum = TableAccount::Pay(row.PayFor(m_BetMulti()), m_BetBase);
    return result;
}

GameReawrd GameManager::CheckPokerUnion(std::span<const CardPtr> handCards, bool winChash) {
    GameReawrd result = Evaluate(handCards);
    // With winChash false this is a preview: the category is named, but the pay is 0 and no money
    // field changes. With true, a winning hand replaces the round's win instead of adding to it,
    // and no hit is counted.
    if (!winChash) {
        result.rewardNum = 0;
        return result;
    }
    if (result.row == HandRowTable::NoRow) {
        result.RewardType = "GAME OVER";
        return result;
    }
    m_WinDollarRound = result.rewardNum;
    m_WinDollarDoubleCounter = m_WinDollarRound;
    return result;
}

GameReawrd GameManager::Account(std::span<const CardPtr> handCards) {
    GameReawrd result = Evaluate(handCards);
    if (result.row == HandRowTable::NoRow) {
        result.RewardType = "GAME OVER";
        return result;
    }
    // A category that pays nothing still counts a hit.
    ++dict_RewardCount[result.RewardType];
    return result;
}

GameReawrd GameManager::CheckPokerUnion(std::span<const CardPtr> handCards) {
    GameReawrd result = Account(handCards);
    // Adds to the round's win, so calling it for hand after hand builds up the total. SettleRound
    // uses Account instead and keeps its own sum.
    m_WinDollarRound = TableAccount::Credited(m_WinDollarRound, result.rewardNum);
    m_WinDollarDoubleCounter = m_WinDollarRound;
    return result;
}

void GameManager::ClearHands() {
    hands.assign(multiPokers.size(), HandCards{});
    results.assign(multiPokers.size(), GameReawrd{});
    held = {};
}

bool GameManager::DealRound(TableWallet& wallet) {
    const std::int64_t balance = wallet.Balance();
    const std::int64_t stake = totalBet();
    // Checked before anything changes, so a refused deal leaves the balance and the last cards as
    // they were.
    if (!TableAccount::CanCover(balance, stake)) {
        return false;
    }
    wallet.SetBalance(balance - stake);
    doubleOffered = false;
    ReserTotalDeck();
    ClearHands();
    for (int position = 0; position < 5; ++position) {
        // Only the main hand gets cards now; the other hands stay empty except where a card is
        // held.
        hands[0][static_cast<std::size_t>(position)] = GetCardData(0, position);
    }
    holding = true;
    drawn = false;
    return true;
}

bool GameManager::ToggleHold(int position) {
    // False means either that the card was released or that the hold was refused; IsHeld tells the
    // current state.
    return SetHold(position, !IsHeld(position));
}

bool GameManager::SetHold(int position, bool hold) {
    if (!holding || position < 0 || position >= 5) {
        return false;
    }
    const auto at = static_cast<std::size_t>(position);
    held[at] = hold;
    // The display hands show the held card now; their decks lose it at the draw.
    if (hold) {
        SetPokerData(-1, position, hands[0][at]);
    } else {
        DeletPokerData(-1, position);
    }
    for (std::size_t hand = 1; hand < hands.size(); ++hand) {
        // Keeps the cards that will be judged in step with the display hands: a hold copies the
        // main card to each of them, a release empties the place again.
        hands[hand][at] = hold ? hands[0][at] : nullptr;
    }
    return hold;
}

bool GameManager::IsHeld(int position) const {
    return position >= 0 && position < 5 && held[static_cast<std::size_t>(position)];
}

int GameManager::NotHeldCount() const {
    return static_cast<int>(std::ranges::count(held, false));
}

void GameManager::DrawRound() {
    if (!holding) {
        return;
    }
    holding = false;
    drawn = true;
    for (std::size_t hand = 0; hand < hands.size(); ++hand) {
        for (int position = 0; position < 5; ++position) {
            // A held place already has its card in each hand, put there by SetHold, so only the
            // open places are filled. With two cards held on 10 hands, 30 cards are drawn.
            if (!held[static_cast<std::size_t>(position)]) {
                hands[hand][static_cast<std::size_t>(position)] =
                    GetCardData(static_cast<int>(hand), position);
            }
        }
    }
}

GameManager::RoundWin GameManager::SettleRound(TableWallet& wallet, bool vip) {
    RoundWin settled;
    if (!drawn) {
        return settled;
    }
    // Cleared before the pay, so a second call returns an empty result and credits nothing.
    drawn = false;
    ClearDictRewardCountInfo();
    for (std::size_t hand = 0; hand < hands.size(); ++hand) {
        results[hand] = Account(hands[hand]);
        settled.win = TableAccount::Credited(settled.win, results[hand].rewardNum);
    }
    settled.paid = TableAccount::PaidWin(settled.win, vip);
    if (settled.paid > 0) {
        wallet.SetBalance(TableAccount::Credited(wallet.Balance(), settled.paid));
    }
    m_WinDollarRound = settled.paid;
    // The double-up's stake is the win before the VIP rule, while m_WinDollarRound keeps what was
    // really paid. SettleDouble needs both.
    m_WinDollarDoubleCounter = settled.win;
    doubleOffered = settled.win > 0;
    return settled;
}

const GameManager::HandCards& GameManager::Cards(int idLine) const {
    // A line outside the table gets this shared empty hand, so the returned reference is valid for
    // any number.
    static const HandCards none{};
    return idLine >= 0 && static_cast<std::size_t>(idLine) < hands.size()
               ? hands[static_cast<std::size_t>(idLine)]
               : none;
}

const GameReawrd& GameManager::Result(int idLine) const {
    static const GameReawrd none{std::string(PokerUnion::NONE)};
    return idLine >= 0 && static_cast<std::size_t>(idLine) < results.size()
               ? results[static_cast<std::size_t>(idLine)]
               : none;
}

bool GameManager::DealDouble() {
    if (!doubleOffered || m_WinDollarDoubleCounter <= 0) {
        return false;
    }
    doubleOffered = false;
    doubleHand = GetDoublePoker();
    // doublePick is -1 with no double-up open, 0 while the cards wait for a choice and 1 to 4 once
    // one is chosen. Place 0 of the hand is the dealer's card and cannot be picked.
    doublePick = 0;
    return true;
}

bool GameManager::PickDouble(int position) {
    if (doublePick != 0 || position < 1 || position > 4) {
        return false;
    }
    doublePick = position;
    return true;
}

std::optional<GameManager::DoubleOutcome> GameManager::SettleDouble(TableWallet& wallet) {
    if (doublePick < 1) {
        return std::nullopt;
    }
    const Card& head = *doubleHand[0];
    const Card& pick = *doubleHand[static_cast<std::size_t>(doublePick)];
    // Reset before the money moves, so a second call finds no pick and returns nothing. The two
    // card references stay good, as doubleHand is not touched.
    doublePick = -1;
    const bool win = CheckDoubleResult(head, pick);
    const auto settled = TableAccount::SettleDouble(win, m_WinDollarRound, m_WinDollarDoubleCounter);
    wallet.SetBalance(TableAccount::Credited(wallet.Balance(), settled.balanceChange));
    m_WinDollarDoubleCounter = settled.stake;
    return DoubleOutcome{win, settled.stake};
}

const std::vector<int>& GameManager::GetWildJokerInfo() {
    // The optional tells a list not built yet from one that is empty because the deck has no wild
    // cards.
    if (!currWildJokerPoker) {
        std::vector<int> wild;
        for (const CardPtr& card : CurrentPayoutMode->deck->cards) {
            if (card->IsWild()) {
                wild.push_back(Card::CardToPokerNum(*card));
            }
        }
        currWildJokerPoker = std::move(wild);
    }
    return *currWildJokerPoker;
}

std::array<GameManager::CardPtr, 5> GameManager::GetDoublePoker() {
    std::vector<CardPtr> pool = StandardPayoutMode->deck->cards;
    std::vector<CardPtr> picked;
    for (int i = 0; i < 5 && !pool.empty(); ++i) {
        const CardPtr card = pool[static_cast<std::size_t>(Below(pool.size()))];
        // Removes all cards of the drawn value, so the five values differ and no pick can tie with
        // the dealer's card in value. The deck must therefore hold at least five different values.
        std::erase_if(pool, [&card](const CardPtr& other) { return other->value == card->value; });
        picked.push_back(card);
    }
    std::ranges::sort(picked, [](const CardPtr& a, const CardPtr& b) { return a->value < b->value; });
    // With the cards sorted upwards, the dealer's place sets how many of the other four are
    // higher: three at place 1 (20% of rolls), two at place 2 (50%), one at place 3 (30%). Over
    // many rounds a pick is higher in 0.2 x 0.75 + 0.5 x 0.5 + 0.3 x 0.25 = 47.5% of cases.
    const auto roll = static_cast<int>(Below(100));
    std::size_t dealerAt = 2;
    if (roll < 20) {
        dealerAt = 1;
    } else if (roll < 50) {
        dealerAt = 3;
    }
    spdlog::debug("Double-up roll {}: the dealer takes the card at {} of 5", roll, dealerAt);
    std::array<CardPtr, 5> hand{};
    hand[0] = picked[dealerAt];
    picked.erase(picked.begin() + static_cast<std::ptrdiff_t>(dealerAt));
    // Without this the four picks would lie in rising order and their places would give the
    // highest card away.
    ShuffleDeck(picked);
    std::ranges::copy(picked, hand.begin() + 1);
    return hand;
}
