#pragma once

#include "Components/MovementComponent.h"
