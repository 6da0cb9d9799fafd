// Simple particles: an emitter that spawns sprites at a rate or in bursts, moves them with a speed, a spread
// and gravity, and fades their size and colour over their life. Particles live in world space, so moving the
// emitter leaves a trail. Time is the scene's scaled time.
#pragma once

#include <memory>
#include <random>
#include <tuple>
#include <vector>

#include "platform/assets/template_fields.h"
#include "platform/graphics/drawable.h"

namespace Orrindel::Platform {

class ParticleEmitter : public Drawable {
 public:
  std::shared_ptr<const Sprite> Picture;  // null: soft squares of colour
  double Rate = 10;                       // particles a second while playing
  int Burst = 0;                          // particles at once when play starts
  double Lifetime = 1;                    // seconds
  double SpeedMin = 50, SpeedMax = 100;   // world units a second
  double Direction = 90;                  // degrees from +x
  double Spread = 30;                     // degrees either side
  Vec2 Gravity;                           // world units a second squared
  double StartSize = 16, EndSize = 4;
  Color StartColour, EndColour{1, 1, 1, 0};
  int MaxParticles = 200;
  bool PlayOnStart = true;
  bool Looping = true;
  double Duration = 1;  // seconds of emission when not looping

  static constexpr auto Fields() {
    using T = ParticleEmitter;
    return std::tuple{Field{"sprite", &T::Picture},
                      Field{"rate", &T::Rate},
                      Field{"burst", &T::Burst},
                      Field{"lifetime", &T::Lifetime},
                      Field{"speedMin", &T::SpeedMin},
                      Field{"speedMax", &T::SpeedMax},
                      Field{"direction", &T::Direction},
                      Field{"spread", &T::Spread},
                      Field{"gravity", &T::Gravity},
                      Field{"startSize", &T::StartSize},
                      Field{"endSize", &T::EndSize},
                      Field{"startColour", &T::StartColour},
                      Field{"endColour", &T::EndColour},
                      Field{"maxParticles", &T::MaxParticles},
                      Field{"playOnStart", &T::PlayOnStart},
                      Field{"looping", &T::Looping},
                      Field{"duration", &T::Duration},
                      Field{"sortOrder", &T::SortOrder}};
  }

  void Play();
  void Stop(bool clear = false);
  bool Playing() const { return playing; }
  size_t Alive() const { return particles.size(); }
  // Advances by `seconds` (the frame hook does this with the scene's delta).
  void Simulate(double seconds);

  void Draw(DrawList& list) override;
  Bounds GetBounds() const override;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void Emit(int count);
  struct Particle {
    Vec2 Position, Velocity;
    double Age, Life;
  };
  std::vector<Particle> particles;
  std::minstd_rand random{20240613};
  bool playing = false;
  double emitted = 0, playedFor = 0;
};

}  // namespace Orrindel::Platform
