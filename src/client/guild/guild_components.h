// Registers the guild screens' components and their template-bound methods with the template reader.
#pragma once

namespace Orrindel::Client {

void RegisterGuildComponents();

}  // namespace Orrindel::Client
