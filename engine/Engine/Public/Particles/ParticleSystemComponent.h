#pragma once

#include "Components/ParticleSystemComponent.h"
