#pragma once

#include "Components/PawnMovementComponent.h"
