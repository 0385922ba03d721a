/*
 * Holds the built-in particle effects as a constant table of names and XML texts, and hands that
 * table out as a span. The texts are stored unparsed, so a mistake in one is not found when the
 * code is compiled but when something reads it as XML. Renaming an entry breaks the armatures
 * whose bones carry the old name, since the name is the link between the two.
 */
#include "core/resources/ParticlesSettings.h"

namespace rollgrave::core {
namespace {

// The array's size follows from its initialiser, so a new effect needs one more entry and no count
// to adjust. A raw string runs up to the first closing parenthesis followed by a quote, so the XML
// must not contain that pair. The two trails differ in colour alone, so a change of motion in one
// has to be made in the other to keep them alike; the two bursts also differ in speed, drag,
// gravity and size. The portal effects run opposite ways: radius 8 to 62 with orbit 200 going out,
// 62 to 4 with orbit -240 coming in.
constexpr ParticlesSettings::Entry PARTICLE_EFFECTS[] = {
    // The bursts of the win windows, gold and green, and the glittering trails of the rockets that precede them.
    {"particle_wnd_firework1", R"(
        <particles rate="420" limit="110">
            <life value="1.1" spread="0.3"/>
            <direction spread="180"/> <speed value="760" spread="260"/> <drag value="2.4"/> <gravity y="420"/>
            <startSize value="58" spread="18"/> <endSize value="14" spread="6"/> <spin spread="240"/>
            <color start="#ffe56bff" end="#ff6a3c00"/>
        </particles>)"},
    {"particle_wnd_firework2", R"(
        <particles rate="420" limit="110">
            <life value="1.1" spread="0.3"/>
            <direction spread="180"/> <speed value="640" spread="300"/> <drag value="2.2"/> <gravity y="380"/>
            <startSize value="54" spread="18"/> <endSize value="12" spread="6"/> <spin spread="240"/>
            <color start="#b4ec5eff" end="#35d6c300"/>
        </particles>)"},
    {"particle_wnd_firework1a", R"(
        <particles rate="70" limit="50" blend="add">
            <life value="0.55" spread="0.15"/> <area x="6" y="6"/>
            <direction value="90" spread="35"/> <speed value="70" spread="40"/> <gravity y="160"/>
            <startSize value="38" spread="10"/> <endSize value="6"/>
            <color start="#ffe27aff" end="#ff8a3c00"/>
        </particles>)"},
    {"particle_wnd_firework2a", R"(
        <particles rate="70" limit="50" blend="add">
            <life value="0.55" spread="0.15"/> <area x="6" y="6"/>
            <direction value="90" spread="35"/> <speed value="70" spread="40"/> <gravity y="160"/>
            <startSize value="38" spread="10"/> <endSize value="6"/>
            <color start="#ffc2ecff" end="#9a5cff00"/>
        </particles>)"},
    {"particle_snow_ball", R"(
        <particles rate="36" limit="40">
            <life value="0.8" spread="0.25"/> <area x="22" y="22"/>
            <direction spread="180"/> <speed value="60" spread="35"/> <drag value="1"/> <gravity y="110"/>
            <startSize value="26" spread="9"/> <endSize value="8"/> <spin spread="160"/>
            <color start="#ffffffff" end="#a8e4ff00"/>
        </particles>)"},
    {"particle_star_reward", R"(
        <particles rate="46" limit="60">
            <life value="1" spread="0.25"/> <area x="24" y="24"/>
            <direction value="-90" spread="120"/> <speed value="480" spread="180"/> <drag value="1.2"/>
            <gravity y="620"/>
            <startSize value="62" spread="20"/> <endSize value="18"/> <spin spread="300"/>
            <color start="#fff6c8ff" end="#ffb02e00"/>
        </particles>)"},
    {"particle_button_light", R"(
        <particles rate="9" limit="16" blend="add">
            <life value="1.2" spread="0.3"/> <area x="210" y="55"/> <fadeIn value="0.3"/>
            <direction value="-90" spread="20"/> <speed value="38" spread="18"/>
            <startSize value="46" spread="16"/> <endSize value="10"/> <spin value="60" spread="50"/>
            <color start="#ffffffff" end="#fff0a000"/>
        </particles>)"},
    // A portal's exit breathes sparks out; its entrance draws them in.
    {"particle_portal_out", R"(
        <particles rate="22" limit="26" blend="add">
            <life value="0.9" spread="0.15"/> <fadeIn value="0.15"/> <direction spread="180"/>
            <startRadius value="8" spread="4"/> <endRadius value="62" spread="8"/> <orbit value="200" spread="40"/>
            <startSize value="34" spread="8"/> <endSize value="8"/>
            <color start="#ffe9a8ff" end="#ff7a2e20"/>
        </particles>)"},
    {"particle_portal_in", R"(
        <particles rate="22" limit="26" blend="add">
            <life value="0.9" spread="0.15"/> <fadeIn value="0.35"/> <direction spread="180"/>
            <startRadius value="62" spread="8"/> <endRadius value="4"/> <orbit value="-240" spread="40"/>
            <startSize value="32" spread="8"/> <endSize value="8"/>
            <color start="#5fd0ffff" end="#e6fbff80"/>
        </particles>)"},
};

} // namespace

// The array converts to a span that carries its length, nine entries here. Nothing is copied: the
// span and the string views behind it point at constants that live as long as the program, so a
// caller may keep them.
std::span<const ParticlesSettings::Entry> ParticlesSettings::all() {
    return PARTICLE_EFFECTS;
}

} // namespace rollgrave::core
