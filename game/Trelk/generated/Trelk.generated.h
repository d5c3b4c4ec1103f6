// Generated declarations of the module Trelk as a whole: its package construction and its empty link function.
#pragma once

#include "UObject/ObjectMacros.h"

class UPackage;

UPackage* Z_Construct_UPackage_Trelk();
void EmptyLinkFunctionForGeneratedCodeTrelk();
