/*
 * Emits particles, moves them and draws them as sprites or plain rectangles. OnFrame feeds the
 * clock's delta to Simulate, which ages, moves and removes particles before it emits, so new ones
 * first move on the next call. Stopping ends emission, but particles that were not cleared live
 * out their time.
 */
#include "platform/graphics/particles.h"

#include <cmath>

#include "platform/graphics/sprite_mesh.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"

namespace Orrindel::Platform {

void ParticleEmitter::OnFirstFrame() {
  if (PlayOnStart) Play();
}

void ParticleEmitter::OnFrame() { Simulate(GetClock().DeltaTime()); }

void ParticleEmitter::Play() {
  playing = true;
  playedFor = 0;
  emitted = 0;
  Emit(Burst);
}

void ParticleEmitter::Stop(bool clear) {
  playing = false;
  if (clear) particles.clear();
}

void ParticleEmitter::Emit(int count) {
  std::uniform_real_distribution<double> unit(0, 1);
  Vec2 origin = GetNode().Position().XY();
  // Particles beyond MaxParticles are dropped, not saved for later.
  for (int i = 0; i < count && int(particles.size()) < MaxParticles; ++i) {
    // The random factor runs over -1..1, so Direction 90 with Spread 30 gives 60 to 120 degrees
    // before the division by kDegrees.
    double angle = (Direction + (unit(random) * 2 - 1) * Spread) / kDegrees;
    double speed = SpeedMin + (SpeedMax - SpeedMin) * unit(random);
    particles.push_back({origin, {std::cos(angle) * speed, std::sin(angle) * speed}, 0, Lifetime});
  }
}

void ParticleEmitter::Simulate(double seconds) {
  for (auto& p : particles) {
    p.Age += seconds;
    p.Velocity = p.Velocity + Gravity * seconds;
    p.Position = p.Position + p.Velocity * seconds;
  }
  std::erase_if(particles, [](const Particle& p) { return p.Age >= p.Life; });
  if (!playing) return;
  playedFor += seconds;
  // The step that reaches Duration emits nothing.
  if (!Looping && playedFor >= Duration) {
    playing = false;
    return;
  }
  // Carries the fraction between frames. Rate 10 at 60 frames a second adds about 0.17 each time,
  // so a particle appears roughly every sixth frame; truncating without the carry would emit none.
  emitted += Rate * seconds;
  int whole = int(emitted);
  emitted -= whole;
  Emit(whole);
}

void ParticleEmitter::Draw(DrawList& list) {
  for (const auto& p : particles) {
    float t = float(std::clamp(p.Age / p.Life, 0.0, 1.0));
    double size = Lerp(StartSize, EndSize, t);
    Color colour = Lerp(StartColour, EndColour, t);
    Mat4 at = Mat4::Translation({p.Position.X, p.Position.Y, 0});
    Rect rect{-size / 2, -size / 2, size, size};
    if (Picture)
      DrawSimple(list, *Picture, at, rect, {colour});
    else
      DrawRect(list, at, rect, colour);
  }
}

Bounds ParticleEmitter::GetBounds() const {
  Vec3 origin = GetNode().Position();
  // Starts from the emitter's position, so the bounds are valid with no particles alive.
  Bounds b{origin, origin};
  double pad = std::max(StartSize, EndSize);
  for (const auto& p : particles) {
    b.Encapsulate({p.Position.X - pad, p.Position.Y - pad, origin.Z});
    b.Encapsulate({p.Position.X + pad, p.Position.Y + pad, origin.Z});
  }
  return b;
}

}  // namespace Orrindel::Platform
