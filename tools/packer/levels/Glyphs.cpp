/*
 * Maps the characters of a level drawing to object kinds and to the way their counts are worked
 * out. The table is built at the first lookup and kept until the program ends, so the pointers
 * handed out stay valid. The search runs from the front: if two entries shared a character, the
 * first would win.
 */
#include "packer/levels/Glyphs.h"

#include <algorithm>

namespace rollgrave::packer {
namespace {

std::vector<Glyph> makeGlyphs() {
    using enum gameplay::GameObjectType;
    using enum Glyph::Count;
    // Entries of two fields keep Count::None, and a level heading can give an amount only to
    // glyphs that have a count.
    std::vector<Glyph> glyphs{
        {'.', EMPTY},
        {'f', LOCKER_NOT_MOVABLE, Strength, 3},
        {'b', TRIANGLE_TYPE_1, Strength, 2},
        {'d', TRIANGLE_TYPE_2, Strength, 2},
        {'p', TRIANGLE_TYPE_3, Strength, 2},
        {'q', TRIANGLE_TYPE_4, Strength, 2},
        {'o', LOCKER_CIRCLE, Strength, 2},
        {'r', LOCKER_RHOMB, Strength, 2},
        {'h', LOCKER_HEXAGON, Strength, 2},
        {'s', MOVABLE_PROTECTED_OPEN, Strength, 1},
        {'S', MOVABLE_PROTECTED_CLOSE, Strength, 1},
        {'W', LOCKER_MOVABLE_21, Strength, 4},
        {'H', LOCKER_MOVABLE_12, Strength, 4},
        {'B', LOCKER_MOVABLE_22, Strength, 8},
        {'*', LOCKER_BOMB_9, Strength, 1},
        {'=', LOCKER_BOMB_HORIZONTAL, Strength, 1},
        {'!', LOCKER_BOMB_VERTICAL, Strength, 1},
        {'R', ROTATABLE_ROCKET, Strength, 1},
        {'G', ROCKET_GENERATOR, Strength, 1},
        {'Z', FREEZE_GENERATOR, Strength, 1},
        {'$', LOCKER_RECT_BALLS_BONUS, Plain, 8},
        {'+', BONUS_BALLS, Plain, 2},
        {'-', HORIZONTAL_BOMB},
        {'|', VERTICAL_BOMB},
        {'?', UPPER},
        {'#', UNREMOVABLE_RECT},
        {'I', PORTAL_IN},
        {'O', PORTAL_OUT},
        {'n', TRAP_12, Plain, 150},
        {'u', TRAP_21, Plain, 150},
        {'m', TRAP_22, Plain, 150},
        {')', TURNSTILE_11_2_C},
        {'(', TURNSTILE_11_2_CC},
        {'x', TURNSTILE_11_4_C},
        {'y', TURNSTILE_11_4_CC},
        {']', TURNSTILE_22_2_C},
        {'[', TURNSTILE_22_2_CC},
        {'>', TURNSTILE_22_4_C},
        {'<', TURNSTILE_22_4_CC},
        {'P', PRIZE_INGAME, Plain, 1},
        {'K', KEY_INGAME},
        {'T', TICKET_INGAME},
    };
    // The digits share one kind and differ in amount: '3' has 3 times the level's life, which is 6
    // at a life of 2. '0' gets no entry.
    for (int strength = 1; strength <= 9; ++strength) {
        glyphs.push_back({static_cast<char>('0' + strength), LOCKER_MOVABLE, Strength, strength});
    }
    return glyphs;
}

} // namespace

const Glyph* findGlyph(char character) {
    // Jobs run in parallel, and a local static is built once even if several threads get here
    // together.
    static const std::vector<Glyph> glyphs = makeGlyphs();
    const auto found = std::ranges::find(glyphs, character, &Glyph::character);
    return found == glyphs.end() ? nullptr : &*found;
}

} // namespace rollgrave::packer
