/*
 * Pairs each effect file path with a function that renders it. Effects gathers the entries folder
 * by folder; no audio is made until a caller invokes an entry's make, which builds the sound
 * afresh each time. The recipes use fixed arguments, so what tells related effects apart is mostly
 * the size, count or root note passed here. Entries hold their own path and captured values, and
 * stay valid after the functions that added them return.
 */
#include "tools/sounds/SoundTable.h"

#include "tools/sounds/SoundRecipes.h"

namespace tools {

namespace {

using R = SoundRecipes;

constexpr int c5 = 72; // root of the win jingles

// Writes the same two sounds under the given folder, so each folder that calls this has its own
// copy of the files. The folder must end in a slash, since the name is simply appended.
void AddShared(std::vector<SoundTable::Entry>& entries, const std::string& folder) {
    entries.push_back({folder + "button_click.wav", [] { return R::Click(1800); }});
    entries.push_back({folder + "type.wav", [] { return R::TypeTick(); }});
}

void AddVideoPoker(std::vector<SoundTable::Entry>& entries) {
    const std::string folder = "Sound/VideoPoker/";
    AddShared(entries, folder);
    entries.push_back({folder + "card_flip.wav", [] { return R::CardFlip(); }});
    entries.push_back({folder + "hold_card.wav", [] { return R::Blip({81, 88}, 0.05f, Wave::Square); }});
    // A single clink starts at 0, so its spacing has no effect. The three of bet5 start at 0, 0.07
    // and 0.14 s, each two semitones higher.
    entries.push_back({folder + "bet.wav", [] { return R::Clinks(1, 0.0f); }});
    entries.push_back({folder + "bet5.wav", [] { return R::Clinks(3, 0.07f); }});
    entries.push_back({folder + "may_win.wav", [] { return R::Arpeggio({72, 76, 79}, 0.09f, 0.35f); }});
    // The four wins share one root and differ only in size, which lengthens both the run and the
    // held chord; sizes 2 and 3 also add a sparkle.
    entries.push_back({folder + "win.wav", [] { return R::Fanfare(c5, 0); }});
    entries.push_back({folder + "big_win.wav", [] { return R::Fanfare(c5, 1); }});
    entries.push_back({folder + "mega_win.wav", [] { return R::Fanfare(c5, 2); }});
    entries.push_back({folder + "super_win.wav", [] { return R::Fanfare(c5, 3); }});
    // The double-up plays "double_win_" with its step 0 to 4; each step climbs a tone.
    for (int step = 0; step < 5; ++step) {
        // The step is captured by value because the function runs long after the loop variable is
        // gone.
        entries.push_back({folder + "double_win_" + std::to_string(step) + ".wav", [step] {
                               // A major chord with its octave: step 0 plays 67, 71, 74, 79 and
                               // step 4 plays 75, 79, 82, 87.
                               return R::Arpeggio(
                                   {67 + 2 * step, 71 + 2 * step, 74 + 2 * step, 79 + 2 * step}, 0.07f, 0.3f);
                           }});
    }
    entries.push_back(
        {folder + "freeride.wav", [] {
             // The arpeggio enters at 0.35 s, while the whoosh is already fading, and carries the
             // sound on to 0.93 s.
             return R::Then(R::Whoosh(0.5f, true), R::Arpeggio({79, 84, 88, 91}, 0.06f, 0.4f), 0.35f);
         }});
    entries.push_back({folder + "multi_level.wav", [] {
                           return R::Blip({72, 79, 84, 91}, 0.12f, Wave::Triangle);
                       }});
    entries.push_back({folder + "collet_bonus.wav", [] { return R::CoinShower(1.0f, 14); }});
}

// Daub sounds with a reward all begin with the same pop, through PopWith, and differ in what
// follows it; the plain daub is that pop alone.
void AddBingo(std::vector<SoundTable::Entry>& entries) {
    const std::string folder = "Sound/Bingo/";
    AddShared(entries, folder);
    entries.push_back({folder + "collect_now.wav", [] { return R::CoinShower(0.8f, 10); }});
    // Lasts 3.6 s: three beeps one second apart and the final tone. The version with one beep
    // below lasts 1.6 s. Anything shown in time with them has to keep to whole seconds.
    entries.push_back({folder + "321go.wav", [] { return R::Countdown(3); }});
    entries.push_back({folder + "ready_go.wav", [] { return R::Countdown(1); }});
    entries.push_back({folder + "add_time.wav", [] { return R::Sweep(400, 1200, 0.5f, Wave::Triangle); }});
    // One long pulse here against two short ones for daub_wrong keeps the two errors
    // distinguishable by ear.
    entries.push_back({folder + "bad_daub.wav", [] { return R::Buzz(0.3f, 1); }});
    entries.push_back({folder + "daub_wrong.wav", [] { return R::Buzz(0.35f, 2); }});
    entries.push_back({folder + "bonus_get.wav", [] { return R::Sparkle(0.6f, 79); }});
    entries.push_back({folder + "close_menu.wav", [] { return R::Sweep(900, 400, 0.12f, Wave::Sine); }});
    entries.push_back({folder + "daub.wav", [] { return R::Pop(700); }});
    entries.push_back({folder + "daub_coin.wav", [] { return R::PopWith(R::Clinks(1, 0.0f)); }});
    entries.push_back({folder + "daub_events.wav", [] { return R::PopWith(R::Sparkle(0.25f, 84)); }});
    entries.push_back({folder + "daub_xp.wav", [] {
                           return R::PopWith(R::Blip({79, 86}, 0.06f, Wave::Triangle));
                       }});
    entries.push_back({folder + "daub_chest.wav", [] { return R::PopWith(R::Knock()); }});
    entries.push_back({folder + "gem_move.wav", [] {
                           return R::Arpeggio({84, 88, 91, 96, 100}, 0.05f, 0.25f);
                       }});
    // The same note three times, 0.2 s apart, so it reads as an alarm and not as a tune.
    entries.push_back({folder + "last15.wav", [] { return R::Blip({84, 84, 84}, 0.2f, Wave::Square); }});
    // Both last10 loops are exactly one second long. The second has four ticks instead of two, and
    // higher ones, so it sounds more urgent. Both counts are even, which keeps tick and tock
    // alternating when the loop repeats.
    entries.push_back({folder + "last10_1.wav", [] { return R::TickLoop(1.0f, 2, 1500); }});
    entries.push_back({folder + "last10_2.wav", [] { return R::TickLoop(1.0f, 4, 2000); }});
    entries.push_back({folder + "next_ball.wav", [] { return R::BallDrop(); }});
    entries.push_back({folder + "open_chest.wav", [] { return R::ChestOpen(); }});
    entries.push_back(
        {folder + "powerup_charge.wav", [] { return R::Sweep(300, 900, 0.35f, Wave::Square); }});
    // A falling sweep with a falling whoosh under it from 0.05 s; the whoosh is the longer of the
    // two and ends the sound at 0.45 s.
    entries.push_back(
        {folder + "powerup_use.wav",
         [] { return R::Then(R::Sweep(1400, 200, 0.3f, Wave::Saw), R::Whoosh(0.4f, false), 0.05f, 0.6f); }});
    entries.push_back({folder + "rocket.wav", [] { return R::Rocket(); }});
    entries.push_back({folder + "round_over.wav", [] { return R::Falling({79, 76, 72, 67, 60}, 0.15f); }});
    entries.push_back({folder + "cooldown.wav", [] { return R::Sweep(900, 250, 0.5f, Wave::Triangle); }});
    entries.push_back({folder + "level_up.wav", [] { return R::Fanfare(c5 + 5, 1); }});
    entries.push_back({folder + "blackout.wav", [] { return R::Fanfare(c5, 3); }});
    // The round plays "bingo" with its count of lines, 1 to 4.
    for (int count = 1; count <= 4; ++count) {
        // Each further line raises the root a semitone and the size by one: one line is root 72 at
        // size 0, four lines are root 75 at size 3. The count is captured by value, as it must
        // outlive the loop.
        entries.push_back({folder + "bingo" + std::to_string(count) + ".wav",
                           [count] { return R::Fanfare(c5 + count - 1, count - 1); }});
    }
}

// Named in the sound table but played by no screen; kept so the table is complete.
void AddSlots(std::vector<SoundTable::Entry>& entries) {
    const std::string folder = "Sound/Slots/";
    // Adds the folder and the extension, so the names below are bare. It captures by reference and
    // is therefore only for use inside this function; the recipes passed to it capture nothing.
    const auto add = [&](const std::string& name, std::function<SampleBuffer()> make) {
        entries.push_back({folder + name + ".wav", std::move(make)});
    };
    add("5ofkind", [] { return R::Fanfare(c5, 2); });
    add("back_game", [] { return R::Sweep(900, 400, 0.12f, Wave::Sine); });
    add("button_spin", [] { return R::Whoosh(0.3f, true); });
    add("big_win", [] { return R::Fanfare(c5 + 2, 2); });
    add("bonus_get", [] { return R::Sparkle(0.6f, 81); });
    add("chest_open", [] { return R::ChestOpen(); });
    add("click_sound", [] { return R::Click(1500); });
    add("double_flip", [] { return R::CardFlip(); });
    // Roots other than c5 set these jingles apart from others of the same size.
    add("doublewin", [] { return R::Fanfare(c5 + 4, 0); });
    add("double_lost", [] { return R::Falling({67, 63, 60}, 0.15f); });
    add("fly", [] { return R::Whoosh(0.4f, false); });
    add("free_spin", [] { return R::Arpeggio({72, 79, 84, 88}, 0.08f, 0.4f); });
    add("gem_get", [] { return R::Arpeggio({88, 91, 96}, 0.05f, 0.3f); });
    add("get_chest", [] { return R::PopWith(R::Knock()); });
    add("level_up", [] { return R::Fanfare(c5 + 7, 1); });
    add("puzzle", [] { return R::Blip({76, 81}, 0.06f, Wave::Triangle); });
    add("puzzle_click", [] { return R::Click(1200); });
    add("reel_stop", [] { return R::Knock(); });
    add("3wild", [] { return R::Blip({84, 88, 91}, 0.1f, Wave::Square); });
    add("light", [] { return R::Sparkle(0.3f, 88); });
    add("puzzle_comp", [] { return R::Fanfare(c5 + 3, 0); });
    // Eight ticks in 0.6 s fall 0.075 s apart. Each lasts 0.06 s, so they stay separate even at
    // this speed.
    add("quick_roll", [] { return R::TickLoop(0.6f, 8, 1800); });
    add("spin2", [] { return R::Whoosh(0.5f, true); });
    add("big_win2", [] { return R::Fanfare(c5 + 5, 3); });
    // Mirrors light_on: the same two frequencies and length, in the opposite direction.
    add("light_off", [] { return R::Sweep(800, 300, 0.15f, Wave::Sine); });
    add("light_on", [] { return R::Sweep(300, 800, 0.15f, Wave::Sine); });
}

} // namespace

// Returns a new list on each call, in the order video poker, bingo, slots. File names recur
// between folders, as level_up.wav does, so only the full path identifies an entry.
std::vector<SoundTable::Entry> SoundTable::Effects() {
    std::vector<Entry> entries;
    AddVideoPoker(entries);
    AddBingo(entries);
    AddSlots(entries);
    return entries;
}

} // namespace tools
