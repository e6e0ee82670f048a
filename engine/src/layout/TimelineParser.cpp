// The "timeline" member of a layout file. Bad members are reported and skipped one by one, so a
// single broken key costs that key, not the scene's animation.
#include "JsonValues.h"
#include "LayoutFile.h"
#include "TimelineData.h"

#include <engine/Files.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

namespace engine {

using layout::readBool;
using layout::readColor;
using layout::readInteger;
using layout::readNumber;
using layout::readPair;
using layout::readText;

namespace {

// One row per animatable property: the name used in the file, and the value form quoted when a key
// is reported.
struct PropertyName {
    const char* name;
    TrackProperty property;
    const char* shape;
};
constexpr PropertyName kProperties[] = {
    {"position", TrackProperty::Position, "[x, y]"},  {"scale", TrackProperty::Scale, "[sx, sy]"},
    {"rotation", TrackProperty::Rotation, "a number"}, {"opacity", TrackProperty::Opacity, "a number"},
    {"visible", TrackProperty::Visible, "true or false"}, {"image", TrackProperty::Image, "a text"},
    {"color", TrackProperty::Color, "[r, g, b]"},
};

// Fills just the slots of key.value that the property uses and leaves the rest at 0. False means
// the value does not have the property's form, and the caller then drops the key.
bool readKeyValue(const json_t* v, TrackProperty property, TimelineKey& key) {
    Vec2 pair;
    float number = 0;
    bool flag = false;
    Color3B color;
    switch (property) {
    case TrackProperty::Position:
        if (!readPair(v, pair)) return false;
        key.value[0] = pair.x, key.value[1] = pair.y;
        return true;
    case TrackProperty::Scale:
        if (readNumber(v, number)) pair = {number, number};  // a single factor scales both ways
        else if (!readPair(v, pair)) return false;
        key.value[0] = pair.x, key.value[1] = pair.y;
        return true;
    case TrackProperty::Rotation:
    case TrackProperty::Opacity:
        if (!readNumber(v, number)) return false;
        key.value[0] = number;
        return true;
    case TrackProperty::Visible:
        if (!readBool(v, flag)) return false;
        key.value[0] = flag ? 1.f : 0.f;
        return true;
    case TrackProperty::Image:
        return readText(v, key.image);
    case TrackProperty::Color:
        if (!readColor(v, color)) return false;
        key.value[0] = color.r, key.value[1] = color.g, key.value[2] = color.b;
        return true;
    }
    return false;
}

// Keeps a reference to the file name, so the string must outlive the parser. The name serves only
// to label the reports.
class TimelineParser {
public:
    explicit TimelineParser(const std::string& file) : file_(file) {}

    // The result is never null. An absent timeline gives empty data silently, while one of the
    // wrong type is reported first.
    std::shared_ptr<TimelineData> parse(const json_t* timeline) {
        auto data = std::make_shared<TimelineData>();
        if (!json_is_object(timeline)) {
            if (timeline) problem("\"timeline\" should be an object");
            return data;
        }
        float fps = 60;
        // Read into a local so that a rejected value such as 0 or -5 leaves the default of 60 in
        // the data.
        if (const json_t* v = json_object_get(timeline, "fps")) {
            if (readNumber(v, fps) && fps > 0) data->fps = fps;
            else problem("\"fps\" should be a positive number");
        }
        if (const json_t* v = json_object_get(timeline, "duration"); v && !readInteger(v, data->duration))
            problem("\"duration\" should be a whole number");
        readAnimations(json_object_get(timeline, "animations"), *data);
        readAutoplay(json_object_get(timeline, "autoplay"), *data);
        readTracks(json_object_get(timeline, "tracks"), *data);
        return data;
    }

private:
    // An animation may start and end on the same frame. Repeated names are all kept, but find()
    // returns the first.
    void readAnimations(const json_t* list, TimelineData& data) {
        if (!list) return;
        if (!json_is_array(list)) return problem("\"animations\" should be a list");
        for (std::size_t i = 0; i < json_array_size(list); ++i) {
            const json_t* entry = json_array_get(list, i);
            TimelineAnimation a;
            if (!readText(json_object_get(entry, "name"), a.name) ||
                !readInteger(json_object_get(entry, "start"), a.start) ||
                !readInteger(json_object_get(entry, "end"), a.end) || a.end < a.start) {
                problem("animation #" + std::to_string(i) +
                        " needs a \"name\" and whole \"start\" <= \"end\", skipped");
                continue;
            }
            data.animations.push_back(std::move(a));
        }
    }

    // The flag is set last, so a bad entry leaves autoplay off even if its name was already read.
    // Whether the animation exists is not checked here; Timeline::play reports that when autoplay
    // begins.
    void readAutoplay(const json_t* autoplay, TimelineData& data) {
        if (!autoplay) return;
        bool loop = false;
        const json_t* loopValue = json_object_get(autoplay, "loop");
        if (!readText(json_object_get(autoplay, "name"), data.autoplayName) ||
            (loopValue && !readBool(loopValue, loop)))
            return problem("\"autoplay\" should be {\"name\": text, \"loop\": true or false}");
        data.hasAutoplay = true;
        data.autoplayLoop = loop;
    }

    // The index passed on is the place in the file's list, so reports point at the right entry
    // even after earlier tracks were skipped.
    void readTracks(const json_t* list, TimelineData& data) {
        if (!list) return;
        if (!json_is_array(list)) return problem("\"tracks\" should be a list");
        for (std::size_t i = 0; i < json_array_size(list); ++i) {
            TimelineTrack track;
            if (readTrack(json_array_get(list, i), i, track)) data.tracks.push_back(std::move(track));
        }
    }

    // False drops the whole track: an incomplete entry, an unknown property or no key left. A bad
    // key alone costs just itself.
    bool readTrack(const json_t* entry, std::size_t index, TimelineTrack& track) {
        const std::string where = "track #" + std::to_string(index);
        std::string property;
        if (!readText(json_object_get(entry, "node"), track.node) ||
            !readText(json_object_get(entry, "property"), property)) {
            problem(where + " needs a \"node\" and a \"property\", skipped");
            return false;
        }
        const PropertyName* known = std::find_if(std::begin(kProperties), std::end(kProperties),
                                                 [&](const PropertyName& p) { return property == p.name; });
        if (known == std::end(kProperties)) {
            problem(where + " has unknown property \"" + property + "\", skipped");
            return false;
        }
        track.property = known->property;
        // Missing keys, or keys that are not a list, skip the loop and end in the "no usable keys"
        // report below.
        const json_t* keys = json_object_get(entry, "keys");
        for (std::size_t k = 0; json_is_array(keys) && k < json_array_size(keys); ++k) {
            const json_t* key = json_array_get(keys, k);
            // Made anew for each key, so an ease or value from the key before cannot carry over.
            TimelineKey parsed;
            float frame = 0;
            if (!readNumber(json_object_get(key, "frame"), frame) ||
                !readKeyValue(json_object_get(key, "value"), track.property, parsed)) {
                problem(where + " key #" + std::to_string(k) + " needs a \"frame\" and a \"value\" of " +
                        known->shape + ", skipped");
                continue;
            }
            parsed.frame = frame;
            // A bad ease is reported but does not cost the key, since its frame and value are
            // good.
            if (const json_t* ease = json_object_get(key, "ease"); ease && !readText(ease, parsed.ease))
                problem(where + " key #" + std::to_string(k) + ": \"ease\" should be a text");
            // Visibility and pictures have nothing between two values, so they hold whatever ease
            // is given. With "step", a 1 at frame 0 stays 1 until the next key at frame 10, then
            // jumps.
            parsed.step = parsed.ease == "step" || track.property == TrackProperty::Visible ||
                          track.property == TrackProperty::Image;
            track.keys.push_back(std::move(parsed));
        }
        // sampleAt reads the first key without checking, so an empty track must not get through.
        if (track.keys.empty()) {
            problem(where + " has no usable keys, skipped");
            return false;
        }
        // sampleAt's binary search needs this order. Stability keeps keys of one frame in file
        // order, so the later wins from that frame on: with keys at 0, 10 and 10, the value runs
        // towards the second and jumps to the third at 10.
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const TimelineKey& a, const TimelineKey& b) { return a.frame < b.frame; });
        return true;
    }

    void problem(const std::string& what) { layout::reportProblem(file_, "timeline: " + what); }

    const std::string& file_;
};

// The document must stay alive during the parse, because json_object_get only lends its result.
// The parsed data holds copies, so it can outlive the document.
std::shared_ptr<const TimelineData> parseFile(const std::string& file) {
    layout::JsonPtr doc = layout::readLayoutFile(file);
    if (!doc) return std::make_shared<TimelineData>();
    return TimelineParser(file).parse(json_object_get(doc.get(), "timeline"));
}

}  // namespace

// The pointer leads into this object's list and is good only while the data lives. Null when no
// animation has the name.
const TimelineAnimation* TimelineData::find(const std::string& name) const {
    for (const TimelineAnimation& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

// Keyed by the resolved path, so different spellings that resolve to one file share its data.
std::shared_ptr<const TimelineData> timelineDataFor(const std::string& file) {
    // Weak entries: the data lives while timelines use it, and a file read again after all of
    // them are gone is parsed afresh.
    static std::map<std::string, std::weak_ptr<const TimelineData>> cache;
    // Held during the parse too, so two threads asking for the same new file do not both read it.
    static std::mutex mutex;
    const std::string resolved = Files::instance().resolve(file);
    if (resolved.empty()) return parseFile(file);  // logs the miss every time it is asked for
    std::lock_guard lock(mutex);
    // A new entry starts out expired, so a first request and one after the last user has gone take
    // the same path.
    std::weak_ptr<const TimelineData>& entry = cache[resolved];
    if (auto shared = entry.lock()) return shared;
    auto parsed = parseFile(file);
    entry = parsed;
    return parsed;
}

}  // namespace engine
