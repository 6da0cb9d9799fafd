// How the presentation of a place holds character views: through handles, since a view may destroy itself
// (a death) while others still refer to it.
#pragma once

#include "client/battle/views/character_view.h"
#include "platform/scene/handle.h"

namespace Orrindel::Client {

using CharacterViewHandle = Platform::Handle<CharacterView>;

// The view behind a handle, or null once it has been destroyed.
inline CharacterView* ViewOf(const CharacterViewHandle& handle) { return handle.Get(); }

}  // namespace Orrindel::Client
