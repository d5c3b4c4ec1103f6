// "trelk schema": the reflected schema of the game's package "/Script/Trelk".
#pragma once

#include <cstdio>

// Starts the object system and loads the module "Trelk" (each only if that has not happened yet), then writes
// the schema of "/Script/Trelk" to Out. Returns the program's exit status: 0, or 1 when the package is missing.
int RunSchemaCommand(std::FILE* Out = stdout);
