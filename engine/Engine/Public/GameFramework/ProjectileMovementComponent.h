#pragma once

#include "Components/ProjectileMovementComponent.h"
