/*
 * Gives round tests a GameManager whose random draws repeat from a seed, by setting its static
 * hooks in the constructor and clearing randomBelow in the destructor, since statics outlive a
 * test.
 */
#pragma once

#include "poker/rules/PayoutController.h"
#include "poker/table/round/GameManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string_view>

// A round engine over a registered paytable, with a seeded generator and run-only settings.
class RoundFixture : public ::testing::Test {
protected:
    RoundFixture() {
        GameManager::settingReader = nullptr;
        GameManager::settingWriter = nullptr;
        Seed(20260101);
    }
    ~RoundFixture() override { GameManager::randomBelow = nullptr; }

    void Seed(std::uint64_t seed) {
        generator = std::make_shared<std::mt19937_64>(seed);
        // The hook shares ownership of its generator. The bound must be at least 1, since 0 - 1
        // wraps to the largest value.
        GameManager::randomBelow = [g = generator](std::uint64_t bound) {
            return std::uniform_int_distribution<std::uint64_t>(0, bound - 1)(*g);
        };
    }

    static std::shared_ptr<PayoutConfig> Paytable(std::string_view key) {
        return PayoutController::instance().GetPayoutConfig(key);
    }

    // Replaces the manager, so a reference from an earlier call dangles.
    GameManager& Table(std::string_view key, int hands) {
        manager = std::make_unique<GameManager>();
        manager->InitGameManager(Paytable(key), hands);
        return *manager;
    }

    std::unique_ptr<GameManager> manager;
    std::shared_ptr<std::mt19937_64> generator;
};
