#pragma once

#include "Components/CameraComponent.h"
