/*
 * Turns the "play" statements of an armature into animations made of tracks, each of which moves
 * one channel of one bone. A line is split into runs, one for each channel word, and matched
 * against the bone names; addTracks() then writes every run out for every matched bone. Times of
 * keys and spans are fractions of the label's duration, not seconds. Labels are handled in order,
 * because "after" can only copy from animations that are already finished.
 */
#include "packer/art/output/MotionWriter.h"

#include "engine/animation/armature/Track.h"
#include "packer/art/language/Arguments.h"

#include <fnmatch.h>
#include <numbers>

namespace rollgrave::packer {
namespace {

/// What one word of a motion line moves; a key "1.1,.9" gives its halves to the two channels.
struct ChannelWord {
    std::string_view word;
    const char* first;
    const char* second;
    // The value of the channel when nothing moves it: 0 for position and rotation, 1 for scale and
    // alpha.
    double rest;
    // Factor from the written value to the stored one. Only rotation needs it, so "r 90" is stored
    // as 1.5708.
    double unit = 1;
};

constexpr ChannelWord CHANNEL_WORDS[] = {
    {"x", "x", nullptr, 0},       {"y", "y", nullptr, 0},
    {"xy", "x", "y", 0},          {"r", "rotation", nullptr, 0, std::numbers::pi / 180},
    {"s", "scaleX", "scaleY", 1}, {"sx", "scaleX", nullptr, 1},
    {"sy", "scaleY", nullptr, 1}, {"a", "alpha", nullptr, 1},
};

const ChannelWord* findChannel(std::string_view word) {
    const auto found = std::ranges::find(CHANNEL_WORDS, word, &ChannelWord::word);
    return found == std::end(CHANNEL_WORDS) ? nullptr : found;
}

// The time stays empty until fillTimes() works it out.
struct MotionKey {
    std::optional<double> time;
    Point value;
};

/// The keys of one channel of a motion line, and the settings that go with them.
struct Run {
    const ChannelWord* channel;
    std::vector<MotionKey> keys;
    // Kept as a statement so that Arguments can read it and errors point to the line.
    Statement settings;
};

// Reads "value" or "time:value", where the value is a number or a pair. "0.5:3" is 3 at time 0.5,
// and a lone number serves both channels, so "xy 5" sets x and y to 5. Null means that the word is
// no key, and the caller takes it for a setting.
std::optional<MotionKey> toKey(std::string_view word) {
    const size_t colon = word.find(':');
    const std::optional<double> time = colon == std::string_view::npos ? std::nullopt : toNumber(word.substr(0, colon));
    const std::string_view value = time ? word.substr(colon + 1) : word;
    if (const std::optional<double> both = toNumber(value)) {
        return MotionKey{time, {*both, *both}};
    }
    const std::optional<Point> pair = toPair(value, ',');
    return pair ? std::optional(MotionKey{time, *pair}) : std::nullopt;
}

/// Spreads the keys without a time evenly between those with one.
void fillTimes(const Place& place, std::vector<MotionKey>& keys) {
    // The list must not be empty, which splitIntoRuns() sees to. A single key without a time gets
    // 0, and the next line then leaves it alone.
    keys.front().time = keys.front().time.value_or(0);
    keys.back().time = keys.back().time.value_or(1);
    for (size_t from = 0, to = 1; to < keys.size(); ++to) {
        if (!keys[to].time) {
            continue;
        }
        if (*keys[to].time < *keys[from].time || *keys[to].time > 1) {
            fail(place, "the times of keys rise from 0 to 1");
        }
        // With times 0, none, none, 0.6 the two in the middle become 0.2 and 0.4.
        for (size_t i = from + 1; i < to; ++i) {
            keys[i].time = std::lerp(*keys[from].time, *keys[to].time, double(i - from) / double(to - from));
        }
        from = to;
    }
}

// A channel word opens a run, and the keys and settings after it belong to that run. "x 0 5 r 10
// n=2" gives x the keys 0 and 5, and r the key 10 and the setting.
std::vector<Run> splitIntoRuns(const Statement& line) {
    std::vector<Run> runs;
    for (const std::string& word : line.words) {
        if (const ChannelWord* channel = findChannel(word)) {
            runs.push_back({channel, {}, {line.place, {}, {}, {}, line.keyword, {}, {}}});
        } else if (runs.empty()) {
            fail(line.place, "'{}' is no template, and no channel (x y xy r s sx sy a) follows it", line.keyword);
        } else if (const std::optional<MotionKey> key = toKey(word)) {
            runs.back().keys.push_back(*key);
        } else {
            runs.back().settings.words.push_back(word);
        }
    }
    if (runs.empty() || std::ranges::any_of(runs, [](const Run& run) { return run.keys.empty(); })) {
        fail(line.place, "'{}' needs a channel and its values", line.keyword);
    }
    // Timing options at the end of a line hold for every channel that does not set them itself.
    for (const std::string& word : std::vector(runs.back().settings.words)) {
        for (Run& run : runs) {
            if (toOption(word)) {
                run.settings.words.insert(run.settings.words.begin(), word);
            }
        }
    }
    return runs;
}

// Takes several patterns parted by commas, such as "arm*,head", each of which must match
// something. The order of the result matters, since addTracks() multiplies the lag by a bone's
// position in it.
std::vector<size_t> matchBones(const Statement& line, const std::vector<std::string>& bones) {
    std::vector<size_t> matched;
    for (const std::string& pattern : split(line.keyword, ',')) {
        const size_t before = matched.size();
        for (size_t bone = 0; bone < bones.size(); ++bone) {
            // Bones without a name are left out, or "*" would match them too.
            if (!bones[bone].empty() && fnmatch(pattern.c_str(), bones[bone].c_str(), 0) == 0) {
                matched.push_back(bone);
            }
        }
        if (matched.size() == before) {
            fail(line.place, "there is no part '{}'", pattern);
        }
    }
    return matched;
}

// Takes the run by value because it may add a key and fills in the times.
void addTracks(Run run, const std::vector<size_t>& bones, bool loops, Document& tracks) {
    const Place& place = run.settings.place;
    Arguments settings(run.settings);
    const std::string easeName = settings.bareWord().value_or("smooth");
    const Point span = settings.pairOption("t").value_or(Point{0, 1});
    const double repeats = settings.numberOption("n").value_or(1);
    const double phase = settings.numberOption("phase").value_or(0);
    const double lag = settings.numberOption("lag").value_or(0);
    settings.finish();
    const std::optional<TrackEase> ease = trackEaseByName(easeName);
    if (!ease) {
        fail(place, "there is no ease '{}'", easeName);
    }
    if (span.y <= span.x || repeats <= 0) {
        fail(place, "t= takes a start and a later end, and n= a count above 0");
    }
    // An ease that comes back needs somewhere to start from, so "sx 1.2" becomes a move from 1 to
    // 1.2. This has to happen before the times are filled in: the written key is then the last one
    // and gets time 1, where alone it would get 0.
    if (run.keys.size() == 1 && returnsToStart(*ease)) {
        run.keys.insert(run.keys.begin(), {std::nullopt, {run.channel->rest, run.channel->rest}});
    }
    fillTimes(place, run.keys);

    for (size_t i = 0; i < bones.size(); ++i) {
        const double delay = lag * double(i);
        // Each channel goes with its half of the key's value. The second channel is null for words
        // that move only one.
        for (const auto& [channel, half] :
             {std::pair(run.channel->first, &Point::x), std::pair(run.channel->second, &Point::y)}) {
            if (!channel) {
                continue;
            }
            // A flat list in which times and values take turns: "x 0 10" becomes 0, 0, 1, 10.
            Document keys = Document::array();
            for (const MotionKey& key : run.keys) {
                keys.push_back(rounded(*key.time));
                keys.push_back(rounded(key.value.*half * run.channel->unit));
            }
            // Each further bone lags behind the one before. With lag 0.1 the third bone is 0.2
            // late: in a label that plays once its span moves from 0..1 to 0.2..1.2, while in a
            // loop the span stays and the phase drops by 0.2.
            const double shift = loops ? 0 : delay;
            Document track = {{"bone", bones[i]}, {"channel", channel}, {"ease", easeName}, {"keys", std::move(keys)}};
            setUnlessUsual(track, "start", span.x + shift, 0);
            setUnlessUsual(track, "end", span.y + shift, 1);
            setUnlessUsual(track, "repeats", repeats, 1);
            setUnlessUsual(track, "phase", loops ? phase - delay : phase, 0);
            tracks.push_back(std::move(track));
        }
    }
}

/// Holds the pose that an earlier label ends on, for other tracks to add to.
void addFinalPose(const Statement& line, const Document& animations, Document& tracks) {
    const auto earlier = std::ranges::find(animations, line.word(0),
                                           [](const Document& each) { return each["name"].get<std::string>(); });
    if (earlier == animations.end()) {
        fail(line.place, "no label '{}' comes before this one", line.word(0));
    }
    // Works on copies, so the earlier label keeps its own tracks. The new span from -2 to -1 lies
    // wholly before the label's start at 0, so the motion is already over when the label begins.
    for (Document track : (*earlier)["tracks"]) {
        track["start"] = -2;
        track["end"] = -1;
        tracks.push_back(std::move(track));
    }
}

} // namespace

Document describeAnimations(const Statement& armature, const std::vector<std::string>& bones) {
    Document animations = Document::array();
    for (const Statement& play : armature.children) {
        if (play.keyword != "play") {
            continue;
        }
        Arguments arguments(play, 1);
        const bool loops = arguments.flag("loop");
        const double duration = arguments.number().value_or(1);
        // A play count of 0 stands for a loop. The option n is read only for labels that do not
        // loop.
        const int playTimes = loops ? 0 : static_cast<int>(arguments.numberOption("n").value_or(1));
        arguments.finish();
        if (duration <= 0) {
            fail(play.place, "a label lasts longer than 0 seconds");
        }
        Document tracks = Document::array();
        for (const Statement& line : play.children) {
            if (line.keyword == "after") {
                addFinalPose(line, animations, tracks);
                continue;
            }
            for (const Run& run : splitIntoRuns(line)) {
                addTracks(run, matchBones(line, bones), loops, tracks);
            }
        }
        // One statement may name several labels, as in "walk,run", which then share duration and
        // tracks. Each is added before the next is checked, so a name repeated within the list
        // fails too.
        for (const std::string& label : split(play.word(0), ',')) {
            if (std::ranges::any_of(animations, [&](const Document& other) { return other["name"] == label; })) {
                fail(play.place, "the label '{}' is there twice", label);
            }
            animations.push_back(
                {{"name", label}, {"duration", duration}, {"playTimes", playTimes}, {"tracks", tracks}});
        }
    }
    return animations;
}

} // namespace rollgrave::packer
