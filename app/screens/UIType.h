/*
 * Declares the constant descriptors that calling code passes to UIManager to name the screen it
 * wants opened or closed. They are static members, so the struct serves as a scope for the names
 * and needs no instance. Only declarations stand here: each entry takes its value from one
 * definition in a source file.
 */
#pragma once

#include "app/screens/GameAsset.h"

#include <optional>

// The table of the game's screens and popups. Entries the game keeps but never opens stay in
// the table; the four without a template are empty.
struct UIType final {
    // Unless its definition is constant-initialised, an entry may not be ready yet when a static
    // initialiser in another source file runs, so read the table from ordinary code.
    static const GameAsset VideoPukerWinTip;
    static const GameAsset VideoPukerMoreGames;
    static const GameAsset RestAdsUICtrl;
    static const GameAsset EarnChipsPopup;
    static const GameAsset PlayerHeadPicUI;
    static const GameAsset VdioBingoMainGame;
    static const GameAsset VdioBingoSetUI;
    static const GameAsset GameRateUI2;
    static const GameAsset LoadingUI;
    static const GameAsset ShowRewardCoinUI;
    static const GameAsset MessageBoxUI;
    static const GameAsset MapRewardUI;
    static const GameAsset DoubleGameUI;
    static const GameAsset BounsGame;
    static const GameAsset PayTableUI;
    static const GameAsset VideoPukerSetUI;
    static const GameAsset ShopPanel;
    static const GameAsset VPMainPage;
    static const GameAsset GameMultiVPPanel;
    static const GameAsset VideoPukerInputNameUI;
    static const GameAsset BingoTimeYaZhu;
    static const GameAsset BingoTimeMainGame;
    static const GameAsset BingoTimeSumary;
    static const GameAsset BingoTimePayerUpLevel;
    static const GameAsset BingoTimeShop;
    static const GameAsset BingoTimeSetUI;
    static const GameAsset QuitUI;
    static const GameAsset GameRateUI;
    static const GameAsset WelcomeUI;
    static const GameAsset VIPHint;
    static const GameAsset GapHintUI;
    static const GameAsset VPSettingPanel;
    static const GameAsset VideoPokerGuidePanel;
    static const GameAsset BingoGuidePanel;
    static const GameAsset SpecialBingoGuidePanel;
    // UIManager takes a GameAsset, not an optional, so a caller has to test one of these entries
    // before it dereferences it.
    static const std::optional<GameAsset> Priate3SlotMian;
    static const std::optional<GameAsset> FiveLampTipUI;
    static const std::optional<GameAsset> Priate4SlotMian;
    static const std::optional<GameAsset> Priate2SlotMian;
};
