// Every public header of the Engine module.
#pragma once

#include "EngineMinimal.h"
