/*
 * Holds the sound names as compile-time text, so that callers share one spelling of each. The text
 * of an entry, not its identifier, becomes part of the resource path, and the two differ in
 * several places. SoundManager joins a folder and the text, and uses the resulting path both to
 * load the clip and as its cache key. The array at the end repeats each constant beside its
 * identifier, so a new sound needs a constant, a row and a larger array size.
 */
#pragma once

#include <array>
#include <string_view>

// The names of the game's sounds. Callers pass an entry to the sound manager, which adds the
// folder: effects lie below "Sound/VideoPoker/" or "Sound/Bingo/"; the two music names carry
// their own subfolder below "Sound/". `double_win` and `bingo` are completed by the caller with
// a count.
class SoundType final {
public:
    // The class is only a scope for constants, so creating an object of it is ruled out.
    SoundType() = delete;

    // PlayBackGround adds only "Sound/", which makes this "Sound/VideoPoker/backgroundVP". Passed
    // to PlayVideoPokerSound instead, it would get the subfolder twice.
    static constexpr std::string_view VP_Background = "VideoPoker/backgroundVP";
    static constexpr std::string_view Bingo_Background = "Bingo/backgroundBingo";
    // The text here equals the identifier of the next constant, whose own text is "collet_bonus".
    // Go by the text when choosing between the two, and keep its spelling, since it has to match
    // the resource.
    static constexpr std::string_view collectBingo = "collect_now";
    static constexpr std::string_view collect_now = "collet_bonus";
    static constexpr std::string_view click = "button_click";
    static constexpr std::string_view card_flip = "card_flip";
    // The text is shorter than the identifier: the path ends in "type".
    static constexpr std::string_view typeWriter = "type";
    // The single bet has no number in its text, while the five-fold one below does:
    // PlayVideoPokerSound turns them into "Sound/VideoPoker/bet" and "Sound/VideoPoker/bet5".
    static constexpr std::string_view clickBet1 = "bet";
    static constexpr std::string_view clickBet5 = "bet5";
    static constexpr std::string_view hold_card = "hold_card";
    static constexpr std::string_view may_win = "may_win";
    static constexpr std::string_view win = "win";
    static constexpr std::string_view mega_win = "mega_win";
    static constexpr std::string_view big_win = "big_win";
    static constexpr std::string_view super_win = "super_win";
    // The trailing underscore belongs to the prefix, so appending 3 gives "double_win_3".
    // slots_double_win is a different, complete name without underscores.
    static constexpr std::string_view double_win = "double_win_";
    static constexpr std::string_view freeride = "freeride";
    static constexpr std::string_view multi_level = "multi_level";
    // A C++ identifier cannot begin with a digit, so the parts are swapped here; slots_of5akind
    // and slots_wild3 are turned round for the same reason.
    static constexpr std::string_view go321 = "321go";
    static constexpr std::string_view add_time = "add_time";
    static constexpr std::string_view bad_daub = "bad_daub";
    static constexpr std::string_view bonus_get = "bonus_get";
    static constexpr std::string_view close_menu = "close_menu";
    static constexpr std::string_view daub = "daub";
    static constexpr std::string_view daub_coin = "daub_coin";
    static constexpr std::string_view daub_events = "daub_events";
    static constexpr std::string_view daub_xp = "daub_xp";
    static constexpr std::string_view daub_chest = "daub_chest";
    static constexpr std::string_view daub_wrong = "daub_wrong";
    static constexpr std::string_view gem_move = "gem_move";
    static constexpr std::string_view last15 = "last15";
    // The number is already part of this text and the next one, so nothing is appended to them.
    static constexpr std::string_view last10_1 = "last10_1";
    static constexpr std::string_view last10_2 = "last10_2";
    static constexpr std::string_view next_ball = "next_ball";
    // Not the same text as slots_chest_open, which has the words the other way round as
    // "chest_open"; the two lead to different paths.
    static constexpr std::string_view open_chest = "open_chest";
    static constexpr std::string_view powerup_charge = "powerup_charge";
    static constexpr std::string_view powerup_use = "powerup_use";
    static constexpr std::string_view ready_go = "ready_go";
    static constexpr std::string_view rocket = "rocket";
    static constexpr std::string_view round_over = "round_over";
    static constexpr std::string_view cooldown = "cooldown";
    static constexpr std::string_view level_up = "level_up";
    static constexpr std::string_view blackout = "blackout";
    // Unlike double_win, this prefix has no underscore: appending 2 gives "bingo2".
    static constexpr std::string_view bingo = "bingo";
    // SoundManager::PlaySlotsSound has an empty body, so a slots_ name passed to it makes no
    // sound; the other play methods treat these texts like any other name.
    static constexpr std::string_view slots_of5akind = "5ofkind";
    static constexpr std::string_view slots_back_game = "back_game";
    static constexpr std::string_view slots_button_spin = "button_spin";
    // Same text as big_win. Within one folder both give the same path and therefore share one
    // cached clip; slots_bonus_get and slots_level_up repeat bonus_get and level_up in the same
    // way.
    static constexpr std::string_view slots_big_win = "big_win";
    static constexpr std::string_view slots_bonus_get = "bonus_get";
    static constexpr std::string_view slots_chest_open = "chest_open";
    static constexpr std::string_view slots_click_sound = "click_sound";
    static constexpr std::string_view slots_double_flip = "double_flip";
    static constexpr std::string_view slots_double_win = "doublewin";
    static constexpr std::string_view slots_double_lost = "double_lost";
    static constexpr std::string_view slots_fly = "fly";
    static constexpr std::string_view slots_free_spin = "free_spin";
    static constexpr std::string_view slots_gem_get = "gem_get";
    static constexpr std::string_view slots_get_chest = "get_chest";
    static constexpr std::string_view slots_level_up = "level_up";
    static constexpr std::string_view slots_puzzle = "puzzle";
    static constexpr std::string_view slots_puzzle_click = "puzzle_click";
    static constexpr std::string_view slots_reel_stop = "reel_stop";
    static constexpr std::string_view slots_wild3 = "3wild";
    // A text of its own, not a prefix for the pair slots_light_off and slots_light_on, which are
    // complete names too.
    static constexpr std::string_view slots_light = "light";
    static constexpr std::string_view slots_puzzle_comp = "puzzle_comp";
    static constexpr std::string_view slots_quick_roll = "quick_roll";
    static constexpr std::string_view slots_spin2 = "spin2";
    static constexpr std::string_view slots_Bigwin2 = "big_win2";
    static constexpr std::string_view slots_light_off = "light_off";
    static constexpr std::string_view slots_light_on = "light_on";

    // One row of the table: the entry's name and its text.
    struct Entry {
        // The identifier is typed by hand as a literal in each row, so renaming a constant means
        // changing its row as well. Both views point to string literals and stay valid for the
        // whole run. A row removed without lowering the array size would leave an empty entry at
        // the end, while one row too many does not compile.
        std::string_view field;
        std::string_view text;
    };

    // Every entry, in table order, so the whole table can be checked against the sound files.
    static constexpr std::array<Entry, 70> All{{
        {"VP_Background", VP_Background},
        {"Bingo_Background", Bingo_Background},
        {"collectBingo", collectBingo},
        {"collect_now", collect_now},
        {"click", click},
        {"card_flip", card_flip},
        {"typeWriter", typeWriter},
        {"clickBet1", clickBet1},
        {"clickBet5", clickBet5},
        {"hold_card", hold_card},
        {"may_win", may_win},
        {"win", win},
        {"mega_win", mega_win},
        {"big_win", big_win},
        {"super_win", super_win},
        {"double_win", double_win},
        {"freeride", freeride},
        {"multi_level", multi_level},
        {"go321", go321},
        {"add_time", add_time},
        {"bad_daub", bad_daub},
        {"bonus_get", bonus_get},
        {"close_menu", close_menu},
        {"daub", daub},
        {"daub_coin", daub_coin},
        {"daub_events", daub_events},
        {"daub_xp", daub_xp},
        {"daub_chest", daub_chest},
        {"daub_wrong", daub_wrong},
        {"gem_move", gem_move},
        {"last15", last15},
        {"last10_1", last10_1},
        {"last10_2", last10_2},
        {"next_ball", next_ball},
        {"open_chest", open_chest},
        {"powerup_charge", powerup_charge},
        {"powerup_use", powerup_use},
        {"ready_go", ready_go},
        {"rocket", rocket},
        {"round_over", round_over},
        {"cooldown", cooldown},
        {"level_up", level_up},
        {"blackout", blackout},
        {"bingo", bingo},
        {"slots_of5akind", slots_of5akind},
        {"slots_back_game", slots_back_game},
        {"slots_button_spin", slots_button_spin},
        {"slots_big_win", slots_big_win},
        {"slots_bonus_get", slots_bonus_get},
        {"slots_chest_open", slots_chest_open},
        {"slots_click_sound", slots_click_sound},
        {"slots_double_flip", slots_double_flip},
        {"slots_double_win", slots_double_win},
        {"slots_double_lost", slots_double_lost},
        {"slots_fly", slots_fly},
        {"slots_free_spin", slots_free_spin},
        {"slots_gem_get", slots_gem_get},
        {"slots_get_chest", slots_get_chest},
        {"slots_level_up", slots_level_up},
        {"slots_puzzle", slots_puzzle},
        {"slots_puzzle_click", slots_puzzle_click},
        {"slots_reel_stop", slots_reel_stop},
        {"slots_wild3", slots_wild3},
        {"slots_light", slots_light},
        {"slots_puzzle_comp", slots_puzzle_comp},
        {"slots_quick_roll", slots_quick_roll},
        {"slots_spin2", slots_spin2},
        {"slots_Bigwin2", slots_Bigwin2},
        {"slots_light_off", slots_light_off},
        {"slots_light_on", slots_light_on},
    }};
};
