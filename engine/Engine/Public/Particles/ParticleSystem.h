#pragma once

#include "Engine/ParticleSystem.h"
