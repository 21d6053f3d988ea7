#pragma once

// The kinds of value kept under a preference key. The store itself holds 32-bit integers, floats
// and texts; the other kinds are conventions over those:
// - Flag: the integer 1 (on) or 0 (off); a read is on only when the stored value is exactly 1.
// - TickText: a moment as TickText (decimal local-clock ticks) in a text.
// - JsonText: compact JSON text of an object; empty or unreadable text reads as an empty object.
enum class PrefsKind { Int, Float, Text, Flag, TickText, JsonText };

// What a read of a tick key gives when the key holds no readable moment.
enum class PrefsTickDefault {
    Absent,
    // The read stores now first, so the first read starts the period the key measures.
    NowOnFirstRead,
};
