// What filling a template's fields needs beyond the JSON: the assets to load from, the template being spawned
// and the node whose component is being filled (references are paths from it). It is set for the duration of
// one spawn on the spawning thread.
#pragma once

namespace Orrindel::Platform {

class Assets;
class Template;
class Node;

struct SpawnContext {
  Assets& Store;
  const Template& Source;
  Node* Holder = nullptr;

  static SpawnContext* Current();

  // Makes `context` current until destroyed, restoring the previous one (a field may spawn a template).
  class Scope {
   public:
    explicit Scope(SpawnContext& context);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    SpawnContext* previous;
  };
};

}  // namespace Orrindel::Platform
