// The state behind FCollisionScene: the body slots, the indexes that find them (one for static bodies, one for
// moving ones) and the marks that keep a query from testing a body twice. Shared by the body bookkeeping
// (CollisionScene.cpp) and the queries (CollisionSceneQueries.cpp).
#pragma once

#include "Physics/BroadPhase.h"
#include "Physics/CollisionCore.h"
#include "Physics/CollisionScene.h"
#include "Physics/StaticGrid.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// A body's slot. What testing a body against a query reads (its id and the round part of its placed shape) lies in
// the slot's first cache line (a large array's storage starts on one, and a slot is five lines long), then what
// moving it touches, the description last.
struct FBodySlot
{
    // InvalidBodyId while the slot is free.
    FBodyId Id = InvalidBodyId;
    // Raised each time the slot is reused, so that the id of a removed body never names its successor.
    uint32 Serial = 0;
    // Core (and the bounds in the query data) lag behind the description: a moving body that takes part in no
    // query is not filed anywhere, so moving it costs nothing until someone asks for its shape.
    bool bPlacementStale = false;
    // The shape placed in the world.
    FCollisionCore Core;
    FBroadPhaseProxy Proxy;
    FBodyDesc Desc;
    uint8 LinePadding[8] = {};
};
static_assert(sizeof(FBodySlot) == 5 * FMemory::CacheLineBytes, "a body slot is five cache lines long");

// What a query reads of every candidate the broadphase offers, kept apart from the rest of the body so that
// turning a candidate away costs one read of one cache line: the body's bounds (its shape's, with
// CollisionTolerance::BoundsMargin added), the mark of the last query that saw it, and what filters test.
struct FBodyQueryData
{
    FVector BoundsMin;
    FVector BoundsMax;
    uint32 VisitMark = 0;
    FBodyId Id = InvalidBodyId;
    int32 OwnerId = 0;
    uint8 ObjectType = ECC_WorldStatic;
    // The collision setting lets the body take part in queries.
    bool bQueryEnabled = false;
    // Two bits per channel.
    uint64 PackedResponses = 0;
    uint8 LinePadding[16] = {};

    FBox GetBounds() const { return FBox(BoundsMin, BoundsMax); }
    bool BoundsMeet(const FBox& Box) const
    {
        return BoundsMin.X <= Box.Max.X && Box.Min.X <= BoundsMax.X && BoundsMin.Y <= Box.Max.Y &&
               Box.Min.Y <= BoundsMax.Y && BoundsMin.Z <= Box.Max.Z && Box.Min.Z <= BoundsMax.Z;
    }
    // The response a query on Channel by a querier with the given responses meets here (Ignore when the body
    // takes part in no query).
    ECollisionResponse ResponseTo(ECollisionChannel Channel, const FCollisionResponseContainer& Querier) const
    {
        if (!bQueryEnabled)
        {
            return ECR_Ignore;
        }
        const auto Own = ECollisionResponse((PackedResponses >> (2 * Channel)) & 3u);
        return FMath::Min(Own, Querier.GetResponse(ECollisionChannel(ObjectType)));
    }
    // Copies the filter settings of a body's description.
    void SetFilter(const FBodyDesc& Desc);
};
static_assert(sizeof(FBodyQueryData) == FMemory::CacheLineBytes, "a body's query data is one cache line long");

// A query's bounds, ready to be tested against those of many candidates: at random whether a candidate's meet them,
// so the test is worked out for the three axes at once, with one branch on the answer instead of one per axis (the
// same answer as FBodyQueryData::BoundsMeet, false where a coordinate is not a number).
struct FQueryBounds
{
#if defined(__SSE2__)
    __m128 Min;
    __m128 Max;

    explicit FQueryBounds(const FBox& Box)
        : Min(_mm_setr_ps(Box.Min.X, Box.Min.Y, Box.Min.Z, 0.0f)),
          Max(_mm_setr_ps(Box.Max.X, Box.Max.Y, Box.Max.Z, 0.0f))
    {
    }
    bool Meet(const FBodyQueryData& Data) const
    {
        // Each load takes the member after the corner into its fourth lane, which the mask leaves out.
        const __m128 DataMin = _mm_loadu_ps(&Data.BoundsMin.X);
        const __m128 DataMax = _mm_loadu_ps(&Data.BoundsMax.X);
        const __m128 Meets = _mm_and_ps(_mm_cmple_ps(DataMin, Max), _mm_cmple_ps(Min, DataMax));
        return (_mm_movemask_ps(Meets) & 7) == 7;
    }
#else
    FBox Box;

    explicit FQueryBounds(const FBox& InBox) : Box(InBox) {}
    bool Meet(const FBodyQueryData& Data) const
    {
        return Data.BoundsMeet(Box);
    }
#endif
};

struct FCollisionScene::FImpl
{
    // A body id is its slot index in the low bits and the slot's serial above them.
    static constexpr int32 SlotBits = 20;
    static constexpr int32 MaxSlots = 1 << SlotBits;
    static constexpr uint32 MaxSerial = (1u << (31 - SlotBits)) - 1;

    // Moving bodies are filed in cells about a room wide, so a character or a short trace meets a handful of
    // cells; a body that would cover more than MaxMovingCellsPerBody of them goes to a coarser grid.
    static constexpr float MovingCellSize = 256.0f;
    static constexpr int64 MaxMovingCellsPerBody = 64;

    FImpl();

    int32 SlotIndexOf(FBodyId Body) const;
    FBodySlot& SlotOf(FBodyId Body) { return Slots[SlotIndexOf(Body)]; }
    const FBodySlot& SlotOf(FBodyId Body) const { return Slots[SlotIndexOf(Body)]; }
    // Recomputes a body's placed shape and bounds after its shape or transform changed, and refiles it; a moving
    // body that takes part in no query is taken out of the broadphase instead and placed when next asked for.
    void Refresh(FBodySlot& Slot, int32 SlotIndex);
    // Computes the placed shape and bounds of a body whose placement lags (see FBodySlot::bPlacementStale).
    void Place(FBodySlot& Slot, int32 SlotIndex);
    // A moving body is filed in the broadphase while it takes part in queries.
    bool ShouldFile(const FBodySlot& Slot, int32 SlotIndex) const
    {
        return Slot.Desc.bStatic || QueryData.GetData()[SlotIndex].bQueryEnabled;
    }
    // Takes a body out of its broadphase.
    void Unfile(FBodySlot& Slot, int32 SlotIndex);
    // After a body's collision setting or responses changed: a moving body is refiled when whether it is filed, or
    // filed as blocking, changed.
    void OnFilterChanged(FBodySlot& Slot, int32 SlotIndex)
    {
        if (Slot.Desc.bStatic)
        {
            RefreshStaticFilter(SlotIndex);
            return;
        }
        const bool bFiled = Slot.Proxy.Level != INDEX_NONE;
        if (bFiled != ShouldFile(Slot, SlotIndex) ||
            (bFiled && Slot.Proxy.bBlocks != BlocksAny(QueryData.GetData()[SlotIndex])))
        {
            Unfile(Slot, SlotIndex);
            Refresh(Slot, SlotIndex);
        }
    }

    // Starts a query: afterwards FirstVisit is true once per slot, and the static index is up to date.
    void BeginQuery();
    bool FirstVisit(int32 SlotIndex)
    {
        uint32& Mark = QueryData.GetData()[SlotIndex].VisitMark;
        if (Mark == QueryStamp)
        {
            return false;
        }
        Mark = QueryStamp;
        return true;
    }
    // The object types that a querier with these responses meets with at least MinResponse, one bit each.
    static uint32 TypesMeeting(const FCollisionResponseContainer& Querier, ECollisionResponse MinResponse)
    {
        static_assert(ECC_MAX == 32 && sizeof(Querier.EnumArray) == 32, "one bit and one byte per type");
#if defined(__SSE2__)
        // Sixteen types at a time: a response is at least MinResponse where raising it to MinResponse keeps it.
        const __m128i Least = _mm_set1_epi8(char(MinResponse));
        const __m128i Low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Querier.EnumArray));
        const __m128i High = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Querier.EnumArray + 16));
        const uint32 LowMask = uint32(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(Low, Least), Low)));
        const uint32 HighMask = uint32(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(High, Least), High)));
        return LowMask | (HighMask << 16);
#else
        uint32 Mask = 0;
        for (int32 Type = 0; Type < ECC_MAX; ++Type)
        {
            Mask |= uint32(Querier.EnumArray[Type] >= MinResponse) << Type;
        }
        return Mask;
#endif
    }
    static bool HasType(uint32 TypeMask, int32 ObjectType)
    {
        return (TypeMask >> ObjectType) & 1u;
    }
    // Whether the body takes part in queries and blocks at least one channel: traces and sweeps meet no other.
    static bool BlocksAny(const FBodyQueryData& Data)
    {
        if (!Data.bQueryEnabled)
        {
            return false;
        }
        for (int32 Channel = 0; Channel < ECC_MAX; ++Channel)
        {
            if (ECollisionResponse((Data.PackedResponses >> (2 * Channel)) & 3u) == ECR_Block)
            {
                return true;
            }
        }
        return false;
    }

    // Starts a query, then Visit(SlotIndex) once for each body, static or moving (unless the filter takes static
    // bodies only), of a type in TypeMask whose bounds meet Bounds; when bBlockingOnly, moving bodies that block no
    // channel are left out (the caller's filter would turn them away).
    //
    // Candidates are gathered in small batches and the memory that testing them reads (their query data, then the
    // placed shapes of those whose bounds meet, scattered over the slots) is asked for before the first of the
    // batch is tested, so the waits for it overlap; they are visited in the order they came, as one by one.
    template <typename FVisit>
    void VisitBounds(const FBox& Bounds, const FCollisionQueryFilter& Filter, uint32 TypeMask, bool bBlockingOnly,
                     FVisit&& Visit)
    {
        BeginQuery();
        const FQueryBounds QueryBounds(Bounds);
        constexpr int32 BatchSize = 64;
        int32 Batch[BatchSize];
        int32 NumInBatch = 0;
        auto TestBatch = [&]
        {
            for (int32 I = 0; I < NumInBatch; ++I)
            {
                __builtin_prefetch(&QueryData.GetData()[Batch[I]]);
            }
            // Most candidates of a coarse cell lie beyond Bounds: only the slots of those whose bounds meet it are
            // asked for, and they are visited after all are known.
            int32 NumMet = 0;
            for (int32 I = 0; I < NumInBatch; ++I)
            {
                const int32 SlotIndex = Batch[I];
                if (QueryBounds.Meet(QueryData.GetData()[SlotIndex]) && FirstVisit(SlotIndex))
                {
                    __builtin_prefetch(&Slots.GetData()[SlotIndex]);
                    Batch[NumMet++] = SlotIndex;
                }
            }
            for (int32 I = 0; I < NumMet; ++I)
            {
                Visit(Batch[I]);
            }
            NumInBatch = 0;
        };
        auto Gather = [&](int32 SlotIndex)
        {
            Batch[NumInBatch++] = SlotIndex;
            if (NumInBatch == BatchSize)
            {
                TestBatch();
            }
        };
        if (TypeMask & StaticTypes)
        {
            StaticGrid.VisitBounds(Bounds,
                                   [&](const FStaticGrid::FEntry& Entry)
                                   {
                                       if (HasType(TypeMask, Entry.ObjectType))
                                       {
                                           Gather(Entry.Item);
                                       }
                                   });
        }
        if (!Filter.bStaticOnly)
        {
            MovingPhase.VisitBounds(Bounds, TypeMask, bBlockingOnly, Gather);
        }
        TestBatch();
    }
    // Starts a query, then VisitStatic(RayEntry) for the static bodies of a type in TypeMask filed where the ray (of
    // unit direction) passes before Limit, then (unless the filter takes static bodies only) VisitMoving(SlotIndex,
    // Bounds) for such moving bodies that block some channel. A body may come more than once: VisitMoving tests the
    // bounds, then FirstVisit.
    template <typename FVisitStatic, typename FVisitMoving>
    void VisitSegment(const FBoundsRay& Ray, float Length, const float& Limit, const FCollisionQueryFilter& Filter,
                      uint32 TypeMask, FVisitStatic&& VisitStatic, FVisitMoving&& VisitMoving)
    {
        BeginQuery();
        if (TypeMask & StaticTypes)
        {
            StaticGrid.VisitSegment(Ray, Length, Limit,
                                    [&](const FStaticGrid::FRayEntry& Entry)
                                    {
                                        if (HasType(TypeMask, Entry.ObjectType))
                                        {
                                            VisitStatic(Entry);
                                        }
                                    });
        }
        if (!Filter.bStaticOnly)
        {
            // Traces stop only at blocking bodies.
            MovingPhase.VisitSegment(Ray.GetOrigin(), Ray.GetDirection(), Length, Limit, TypeMask, true,
                                     [&](int32 SlotIndex)
                                     { VisitMoving(SlotIndex, QueryData.GetData()[SlotIndex].GetBounds()); });
        }
    }
    // What a trace asks of a static body it hits, kept apart and small (the body's query data and slot would mostly
    // miss the cache): its id and owner, the channels it blocks (none while it takes part in no query), and the
    // user data a hit reports (fixed when the body is added).
    struct FStaticFilter
    {
        FBodyId Id = InvalidBodyId;
        int32 OwnerId = 0;
        uint32 BlockedChannels = 0;
        void* UserData = nullptr;
    };
    // Brings a static body's filter up to date with its query data (the static index does not change with it).
    void RefreshStaticFilter(int32 SlotIndex)
    {
        if (SlotIndex < StaticFilters.Num())
        {
            const FBodyQueryData& Data = QueryData.GetData()[SlotIndex];
            FStaticFilter& Filter = StaticFilters.GetData()[SlotIndex];
            Filter.Id = Data.Id;
            Filter.OwnerId = Data.OwnerId;
            Filter.UserData = Slots.GetData()[SlotIndex].Desc.UserData;
            // A two-bit response blocks when its upper bit is set: gather those bits, one per channel.
            static_assert(ECR_Block == 2 && ECC_MAX == 32, "two bits per response, 32 channels");
            uint64 Bits = (Data.PackedResponses >> 1) & 0x5555555555555555ull;
            Bits = (Bits | (Bits >> 1)) & 0x3333333333333333ull;
            Bits = (Bits | (Bits >> 2)) & 0x0F0F0F0F0F0F0F0Full;
            Bits = (Bits | (Bits >> 4)) & 0x00FF00FF00FF00FFull;
            Bits = (Bits | (Bits >> 8)) & 0x0000FFFF0000FFFFull;
            Bits = (Bits | (Bits >> 16)) & 0x00000000FFFFFFFFull;
            Filter.BlockedChannels = Data.bQueryEnabled ? uint32(Bits) : 0u;
        }
    }
    // Keeps for a static body of a type in TypesMeeting(Filter.QuerierResponses, ECR_Block), from its filter.
    static bool StaticKeeps(const FStaticFilter& Static, ECollisionChannel Channel, const FCollisionQueryFilter& Filter)
    {
        return ((Static.BlockedChannels >> Channel) & 1u) != 0 && !Filter.Ignores(Static.Id, Static.OwnerId);
    }
    // Whether the filter keeps the body in the slot and it meets a query on Channel with at least MinResponse.
    bool Keeps(int32 SlotIndex, ECollisionChannel Channel, const FCollisionQueryFilter& Filter,
               ECollisionResponse MinResponse) const
    {
        const FBodyQueryData& Data = QueryData.GetData()[SlotIndex];
        return Data.ResponseTo(Channel, Filter.QuerierResponses) >= MinResponse &&
               !Filter.Ignores(Data.Id, Data.OwnerId);
    }
    // The body in the slot when the filter keeps it and it meets a query on Channel with at least MinResponse;
    // otherwise null.
    const FBodySlot* FilterCandidate(int32 SlotIndex, ECollisionChannel Channel, const FCollisionQueryFilter& Filter,
                                     ECollisionResponse MinResponse) const
    {
        return Keeps(SlotIndex, Channel, Filter, MinResponse) ? &Slots.GetData()[SlotIndex] : nullptr;
    }

    TArray<FBodySlot> Slots;
    TArray<int32> FreeSlots;
    int32 NumBodies = 0;
    FStaticGrid StaticGrid;
    // The object types of the static bodies, one bit each: a query that cares for none of them (an aggro sphere
    // that overlaps only pawns) does not read the static index at all.
    uint32 StaticTypes = 0;
    // A static body was added, moved, reshaped or removed since StaticGrid was built.
    bool bStaticGridStale = false;
    // Raised with bStaticGridStale.
    uint32 StaticSerial = 0;
    // By slot, those of static bodies filled when StaticGrid is built.
    TArray<FStaticFilter> StaticFilters;
    TArray<FStaticGrid::FEntry> StaticEntries;
    FBroadPhase MovingPhase;
    // One per slot, in slot order; a slot whose mark equals QueryStamp has been seen by the current query. Queries
    // index it (and Slots) without checks with the slot indexes the indexes hand them, which are always in range.
    TArray<FBodyQueryData> QueryData;
    uint32 QueryStamp = 0;
};
