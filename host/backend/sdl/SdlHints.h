#pragma once
// The SDL settings every part of the sdl backend starts SDL with.
namespace tamarin {

// Sets them before the first SDL_InitSubSystem; a variable of the same
// name in the environment stays in force.
void ApplySdlHints();

}  // namespace tamarin
