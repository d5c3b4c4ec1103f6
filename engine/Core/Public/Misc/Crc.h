// FCrc: the standard CRC-32 (reflected polynomial 0xEDB88320, initial value and final XOR 0xFFFFFFFF), the checksum
// of zip and PNG, so values can be checked with any common tool.
#pragma once

#include "HAL/Platform.h"

struct FCrc
{
    // CRC-32 of Length bytes; pass an earlier result as Crc to continue a checksum over several blocks.
    static uint32 MemCrc32(const void* Data, int32 Length, uint32 Crc = 0);
    // CRC-32 of the UTF-8 bytes of the text.
    static uint32 StrCrc32(const TCHAR* Text, uint32 Crc = 0);
};
