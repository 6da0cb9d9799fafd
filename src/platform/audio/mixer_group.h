// A bus that players send their sound to, with named volume parameters in decibels ("musicVolume"). The gain
// of a group is the product of its parameters: 0 dB passes the sound as it is, -80 dB or less is silence.
#pragma once

#include <cmath>
#include <map>
#include <string>

namespace Orrindel::Platform {

class MixerGroup {
 public:
  static constexpr float kSilence = -80;  // decibels

  explicit MixerGroup(std::string name) : name(std::move(name)) {}

  const std::string& Name() const { return name; }
  void SetParameter(const std::string& parameter, float decibels) { parameters[parameter] = decibels; }
  // The parameter's value, or false when the group has none of that name.
  bool GetParameter(const std::string& parameter, float& decibels) const {
    auto found = parameters.find(parameter);
    if (found == parameters.end()) return false;
    decibels = found->second;
    return true;
  }
  float Gain() const {
    float gain = 1;
    for (const auto& [key, decibels] : parameters) gain *= decibels <= kSilence ? 0.0f : std::pow(10.0f, decibels / 20);
    return gain;
  }

 private:
  std::string name;
  std::map<std::string, float> parameters;
};

}  // namespace Orrindel::Platform
