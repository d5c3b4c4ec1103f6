/*
 * Computes a table-driven CRC-32 over raw bytes, or over the UTF-8 form of a string.
 */
#include "Misc/Crc.h"

#include "Containers/UnrealString.h"

namespace
{
struct FCrcTable
{
    uint32 Entries[256];
    constexpr FCrcTable() : Entries()
    {
        for (uint32 I = 0; I < 256; ++I)
        {
            uint32 C = I;
            for (int32 K = 0; K < 8; ++K)
            {
                // One step per bit, lowest first, so a table entry covers a whole byte.
                C = (C & 1u) ? (0xEDB88320u ^ (C >> 1)) : (C >> 1);
            }
            Entries[I] = C;
        }
    }
};
constexpr FCrcTable CrcTable;
} // namespace

uint32 FCrc::MemCrc32(const void* Data, int32 Length, uint32 Crc)
{
    const uint8* Bytes = static_cast<const uint8*>(Data);
    // Undoes the final inversion of an earlier call, so passing its result as Crc continues the
    // checksum over the next block.
    uint32 C = ~Crc;
    for (int32 I = 0; I < Length; ++I)
    {
        C = CrcTable.Entries[(C ^ Bytes[I]) & 0xFFu] ^ (C >> 8);
    }
    return ~C;
}

uint32 FCrc::StrCrc32(const TCHAR* Text, uint32 Crc)
{
    const FTCHARToUTF8 Utf8(Text);
    return MemCrc32(Utf8.Get(), Utf8.Length(), Crc);
}
