/*
 * Reads a clip from JSON and samples its curves at a time in seconds. Parse sorts keys and events
 * by time and refuses a curve without keys, and both Sample and the machine's event stepping rely
 * on that. The clip's length comes from the latest key or event unless the document gives one.
 */
#include "platform/animation/keyframed_clip.h"

#include <algorithm>

namespace Orrindel::Platform {

// Keys must be sorted and not empty, since SampleKeys reads the first and last unchecked. With
// linear keys of 10 at 0 seconds and 20 at 2 seconds, time 0.5 gives fraction 0.25 and value 12.5.
float ClipCurve::Sample(float time) const {
  return SampleKeys(Keys, time,
                    [](const ClipKey& a, const ClipKey& b, float f) { return a.Value + (b.Value - a.Value) * f; });
}

KeyframedClip KeyframedClip::Parse(const Json& json, std::string name) {
  KeyframedClip clip;
  clip.Name = std::move(name);
  if (!json.IsObject()) throw JsonError("a clip is " + json.Describe() + ", not an object");
  if (const Json* loop = json.Find("loop")) WithPath("loop", [&] { clip.Loop = loop->AsBool(); });
  // The latest time seen over all curves and events, used as the length when none is given.
  float last = 0;
  if (const Json* curves = json.Find("curves"))
    WithPath("curves", [&] {
      for (size_t i = 0; i < curves->AsArray().size(); ++i)
        WithPath(IndexSegment(i), [&] {
          const Json& c = (*curves)[i];
          ClipCurve curve;
          if (const Json* path = c.Find("path")) WithPath("path", [&] { curve.Path = path->AsString(); });
          WithPath("property", [&] { curve.Property = c["property"].AsString(); });
          WithPath("keys", [&] {
            for (size_t k = 0; k < c["keys"].AsArray().size(); ++k)
              WithPath(IndexSegment(k), [&] {
                const Json& key = c["keys"][k];
                ClipKey parsed;
                WithPath("time", [&] { parsed.Time = static_cast<float>(key["time"].AsDouble()); });
                WithPath("value", [&] { parsed.Value = static_cast<float>(key["value"].AsDouble()); });
                if (const Json* kind = key.Find("curve"))
                  WithPath("curve", [&] {
                    auto found = CurveFromName(kind->AsString());
                    if (!found) throw JsonError("\"" + kind->AsString() + "\" is not a curve (linear, ease or step)");
                    parsed.Curve = *found;
                  });
                if (parsed.Time < 0) throw JsonError("a key's time is negative", "time");
                last = std::max(last, parsed.Time);
                curve.Keys.push_back(parsed);
              });
            if (curve.Keys.empty()) throw JsonError("a curve has no keys");
          });
          // The search in SampleKeys needs this order. A stable sort keeps keys with equal times
          // as written, so two of them between the first and last key make a jump, and the later
          // one holds from that time on.
          std::stable_sort(curve.Keys.begin(), curve.Keys.end(), [](auto& a, auto& b) { return a.Time < b.Time; });
          clip.Curves.push_back(std::move(curve));
        });
    });
  if (const Json* events = json.Find("events"))
    WithPath("events", [&] {
      for (size_t i = 0; i < events->AsArray().size(); ++i)
        WithPath(IndexSegment(i), [&] {
          const Json& e = (*events)[i];
          ClipEvent event;
          WithPath("time", [&] { event.Time = static_cast<float>(e["time"].AsDouble()); });
          WithPath("method", [&] { event.Method = e["method"].AsString(); });
          if (event.Method.empty()) throw JsonError("an event names no method", "method");
          if (const Json* value = e.Find("int")) WithPath("int", [&] { event.Argument = value->AsInt(); });
          // Read after `int` into the same Argument, so text wins when both are given.
          if (const Json* value = e.Find("text")) WithPath("text", [&] { event.Argument = value->AsString(); });
          last = std::max(last, event.Time);
          clip.Events.push_back(std::move(event));
        });
      // Keeps events in time order for the machine, which reports them as it walks the list.
      std::stable_sort(clip.Events.begin(), clip.Events.end(), [](auto& a, auto& b) { return a.Time < b.Time; });
    });
  // With a last key at 1.5 and an event at 2 the length is 2. A given `length` replaces this even
  // when shorter, and events at or past it then count as being at the clip's end.
  clip.Length = last;
  if (const Json* length = json.Find("length"))
    WithPath("length", [&] {
      clip.Length = static_cast<float>(length->AsDouble());
      if (clip.Length < 0) throw JsonError("a clip's length is negative");
    });
  return clip;
}

}  // namespace Orrindel::Platform
