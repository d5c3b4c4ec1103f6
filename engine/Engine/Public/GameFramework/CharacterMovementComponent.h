#pragma once

#include "Components/CharacterMovementComponent.h"
