/*
 * Turns short text into cards and prepared hands for tests. Cards splits the text at white space,
 * CardOf reads each word through SuitOf and ValueOf, and Prepared passes the result to
 * PreparedHand::FromCards. Text that cannot be read throws std::invalid_argument, so a typing slip
 * stops the test instead of yielding another hand.
 */
#pragma once

#include "poker/rules/Card.h"
#include "poker/rules/PreparedHand.h"

#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Hands written as text for tests: "Th Jh Qh Kh Ah"; "Jk" is the Joker, "W" and a suit a wild deuce ("Ws").
namespace HandText {

inline Card::Suit SuitOf(char letter) {
    switch (letter) {
    case 's':
        return Card::Suit::Spade;
    case 'h':
        return Card::Suit::Heart;
    case 'd':
        return Card::Suit::Diamond;
    case 'c':
        return Card::Suit::Club;
    default:
        throw std::invalid_argument(std::string("suit ") + letter);
    }
}

inline Card::Value ValueOf(char letter) {
    // The position is cast straight to Card::Value, so this order must match the enum's: '2' gives
    // 0 and 'A' gives 12.
    constexpr std::string_view ranks = "23456789TJQKA";
    if (letter == 'W') {
        return Card::Value::WildTwo;
    }
    const auto position = ranks.find(letter);
    if (position == std::string_view::npos) {
        throw std::invalid_argument(std::string("rank ") + letter);
    }
    return static_cast<Card::Value>(position);
}

inline std::shared_ptr<const Card> CardOf(std::string_view text) {
    if (text == "Jk") {
        return std::make_shared<const Card>(Card::Suit::Club, Card::Value::Joker);
    }
    // A ten is written "Th"; "10h" has three characters and is refused.
    if (text.size() != 2) {
        throw std::invalid_argument(std::string(text));
    }
    return std::make_shared<const Card>(SuitOf(text[1]), ValueOf(text[0]));
}

inline std::vector<std::shared_ptr<const Card>> Cards(std::string_view text) {
    std::vector<std::shared_ptr<const Card>> cards;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        cards.push_back(CardOf(word));
    }
    return cards;
}

inline PreparedHand Prepared(std::string_view text) {
    const auto cards = Cards(text);
    // These pointers borrow from the cards above, which must stay alive while FromCards reads
    // them.
    std::vector<const Card*> pointers;
    for (const auto& card : cards) {
        pointers.push_back(card.get());
    }
    const auto hand = PreparedHand::FromCards(pointers);
    if (!hand) {
        throw std::invalid_argument(std::string(text));
    }
    return *hand;
}

} // namespace HandText
