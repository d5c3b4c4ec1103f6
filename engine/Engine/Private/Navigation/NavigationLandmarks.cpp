// The landmarks of the navigation grid: a few far-apart floors of the largest region and the cheapest cost from
// each of them to every floor, worked out once when the grid is built for the path search's estimate.
#include "Navigation/NavigationGridState.h"

#include <algorithm>
#include <bit>

namespace
{
// The cheapest costs from one floor to every floor over the grid's links.
//
// Dijkstra with one first-in-first-out queue per step cost (side, diagonal) instead of a priority queue: floors
// leave the queues cheapest first, so the costs pushed behind a step of one kind grow along its queue, and the
// cheaper of the two queue heads is always the cheapest floor waiting. A floor whose cost improves is pushed
// again; the entry left with its older cost is passed over when it comes up. Entries carry their floor's column,
// so that the links of a floor are followed without reading the floor itself.
//
// The queues are rings. Only the flood's front waits in them, a few hundred floors in a level of a few hundred
// columns a side, so a flood first runs with small rings of a fixed size, that stay in cache and wrap by a
// constant mask (no check for room on each push). Should the front ever outgrow them (a vast open level), the run
// is thrown away and made again with rings that grow.
class FLandmarkFlood
{
public:
    // The grid's nodes, their links, its column starts and the column offsets of the link directions.
    FLandmarkFlood(const TArray<FNavNode>& InNodes, const TArray<FNavLinks>& InLinks,
                   const TArray<int32>& InColumnStart, const int32* InColumnStep)
        : Nodes(InNodes.GetData()), Links(InLinks.GetData()), ColumnStart(InColumnStart.GetData()),
          NumNodes(InNodes.Num())
    {
        std::copy(InColumnStep, InColumnStep + NavDirection::Num, ColumnStep);
    }

    // The cheapest cost from Source to every node, MAX_uint32 where it cannot be reached, into Costs (one entry
    // per node).
    void Run(int32 Source, uint32* Costs)
    {
        if (RunWith<SmallRingSize>(Source, Costs, SmallRings))
        {
            return;
        }
        RunWith<0>(Source, Costs, LargeRings);
    }

private:
    struct FEntry
    {
        int32 Node;
        int32 Column;
        uint32 Cost;
    };

    // Entries of each small ring.
    static constexpr uint32 SmallRingSize = 4096;

    // A queue as a ring over Storage (a power of two entries, kept between runs), with an entry of cost
    // MAX_uint32 at its end. Positions grow without bound and wrap by masking. With a FixedSize the ring has that
    // many entries; otherwise it grows as needed.
    template <uint32 FixedSize>
    struct TQueue
    {
        TArray<FEntry>& Storage;
        FEntry* Entries;
        uint32 Read = 0;
        uint32 End = 0;

        explicit TQueue(TArray<FEntry>& InStorage) : Storage(InStorage)
        {
            if (Storage.IsEmpty())
            {
                Storage.SetNum(FixedSize != 0 ? FixedSize : 2 * SmallRingSize);
            }
            Entries = Storage.GetData();
            MarkEnd();
        }
        uint32 Mask() const
        {
            if constexpr (FixedSize != 0)
            {
                return FixedSize - 1;
            }
            return uint32(Storage.Num() - 1);
        }
        uint32 Waiting() const { return End - Read; }
        const FEntry& Head() const { return Entries[Read & Mask()]; }
        void MarkEnd() { Entries[End & Mask()] = FEntry{INDEX_NONE, INDEX_NONE, MAX_uint32}; }
        // A growing ring makes room for a node's pushes (four at most) and the end marker.
        void Reserve()
        {
            if constexpr (FixedSize == 0)
            {
                if (Waiting() + NavDirection::NumSides >= Mask())
                {
                    TArray<FEntry> Grown;
                    Grown.SetNum(2 * Storage.Num());
                    const uint32 GrownMask = uint32(Grown.Num() - 1);
                    for (uint32 Position = Read; Position != End + 1; ++Position)
                    {
                        Grown[Position & GrownMask] = Entries[Position & Mask()];
                    }
                    Storage = std::move(Grown);
                    Entries = Storage.GetData();
                }
            }
        }
    };

    // One run over the rings in Storage, of RingSize entries each (0: growing as needed). False, with Costs
    // unusable, when the entries waiting came to fill a ring of fixed size: a push may then have overwritten one
    // not yet read. Links lead to nodes of the grid, so the arrays are read without checks; should a ring
    // overflow, every entry read is still one of a node that was pushed, or an end marker.
    template <uint32 RingSize>
    bool RunWith(int32 Source, uint32* Costs, TArray<FEntry> (&Storage)[2])
    {
        std::fill(Costs, Costs + NumNodes, MAX_uint32);
        Costs[Source] = 0;
        TQueue<RingSize> Sides(Storage[0]);
        TQueue<RingSize> Diagonals(Storage[1]);
        // The most entries waiting in a ring after any node's pushes (kept without a branch).
        uint32 MostWaiting = 0;
        FEntry Entry{Source, Nodes[Source].Column, 0};
        while (true)
        {
            if (Entry.Cost == Costs[Entry.Node])
            {
                const FNavLinks Link = Links[Entry.Node];
                Relax(Entry, Link, 0, NavDirection::SideCost, Costs, Sides);
                Relax(Entry, Link, NavDirection::NumSides, NavDirection::DiagonalCost, Costs, Diagonals);
                MostWaiting = FMath::Max(MostWaiting, FMath::Max(Sides.Waiting(), Diagonals.Waiting()));
            }
            // The cheaper head; both are end markers once the queues have run dry.
            const FEntry& Side = Sides.Head();
            const FEntry& Diagonal = Diagonals.Head();
            if (Diagonal.Cost < Side.Cost)
            {
                Entry = Diagonal;
                ++Diagonals.Read;
            }
            else if (Side.Cost != MAX_uint32)
            {
                Entry = Side;
                ++Sides.Read;
            }
            else
            {
                // The end marker sits after the entries waiting, so they fit while they are fewer than the mask.
                return RingSize == 0 || MostWaiting < Sides.Mask();
            }
        }
    }

    // Relaxes the links of a settled node in the four directions from First (the sides or the diagonals), each
    // a step of StepCost, pushing the nodes it lowers onto Queue.
    template <uint32 RingSize>
    void Relax(const FEntry& From, const FNavLinks& Link, int32 First, uint32 StepCost, uint32* Costs,
               TQueue<RingSize>& Queue) const
    {
        Queue.Reserve();
        // The queue's end in a local: the stores to Costs could otherwise be taken to change it.
        FEntry* const Entries = Queue.Entries;
        const uint32 Mask = Queue.Mask();
        uint32 End = Queue.End;
        const uint32 Cost = From.Cost + StepCost;
        for (int32 Direction = First; Direction < First + NavDirection::NumSides; ++Direction)
        {
            if (Link.Has(Direction))
            {
                const int32 Column = From.Column + ColumnStep[Direction];
                const int32 Next = ColumnStart[Column] + Link.FloorIndex(Direction);
                if (Cost < Costs[Next])
                {
                    Costs[Next] = Cost;
                    Entries[End++ & Mask] = FEntry{Next, Column, Cost};
                }
            }
        }
        Queue.End = End;
        Queue.MarkEnd();
    }

    const FNavNode* Nodes;
    const FNavLinks* Links;
    const int32* ColumnStart;
    int32 ColumnStep[NavDirection::Num];
    int32 NumNodes;
    // The rings of the two queues (steps to the sides, diagonal steps): small ones, and growing ones once needed.
    TArray<FEntry> SmallRings[2];
    TArray<FEntry> LargeRings[2];
};
} // namespace

void FNavigationGrid::FImpl::PlaceLandmarks()
{
    LandmarkCosts.Reset();
    LandmarkRegion = INDEX_NONE;
    const int32 NumNodes = Nodes.Num();
    if (NumNodes == 0)
    {
        return;
    }
    TArray<int32> RegionSizes;
    for (const FNavNode& Node : Nodes)
    {
        if (Node.Region >= RegionSizes.Num())
        {
            RegionSizes.SetNum(Node.Region + 1);
        }
        ++RegionSizes[Node.Region];
    }
    LandmarkRegion = 0;
    for (int32 Region = 1; Region < RegionSizes.Num(); ++Region)
    {
        LandmarkRegion = RegionSizes[Region] > RegionSizes[LandmarkRegion] ? Region : LandmarkRegion;
    }

    // Far apart: each landmark is the floor of the region farthest from the landmarks before it (the first, the
    // farthest from the region's first floor; the lowest such floor on a tie). Costs between floors are the same
    // both ways, so a landmark's costs bound the cost between any two floors from below, whichever way the search
    // runs. Each flood's costs go to a plain array first, that the flood keeps in cache, then into LandmarkCosts.
    FLandmarkFlood Flood(Nodes, Links, ColumnStart, ColumnStep);
    TArray<bool> InRegionArray;
    TArray<uint32> NearestArray;
    TArray<uint32> CostsArray;
    InRegionArray.SetNum(NumNodes);
    NearestArray.SetNum(NumNodes);
    CostsArray.SetNum(NumNodes);
    LandmarkCosts.SetNum(NumNodes * NumLandmarks);
    // The loops below read and write through plain pointers (of NumNodes entries, NumLandmarks a node for Out).
    bool* InRegion = InRegionArray.GetData();
    uint32* Nearest = NearestArray.GetData(); // the cost from the nearest landmark so far
    uint32* Costs = CostsArray.GetData();
    uint32* Out = LandmarkCosts.GetData();
    for (int32 Node = 0; Node < NumNodes; ++Node)
    {
        InRegion[Node] = Nodes[Node].Region == LandmarkRegion;
    }
    const int32 Seed = InRegionArray.Find(true);
    Flood.Run(Seed, Nearest);
    // The farthest floor of the region, the first of them on a tie (the region's first floor comes before any
    // other of it, so it starts the search).
    int32 Farthest = Seed;
    uint32 FarthestCost = Nearest[Seed];
    auto Consider = [&](int32 Node)
    {
        const bool bFarther = InRegion[Node] && Nearest[Node] > FarthestCost;
        Farthest = bFarther ? Node : Farthest;
        FarthestCost = bFarther ? Nearest[Node] : FarthestCost;
    };
    for (int32 Node = Seed + 1; Node < NumNodes; ++Node)
    {
        Consider(Node);
    }
    for (int32 Index = 0; Index < NumLandmarks; ++Index)
    {
        Flood.Run(Farthest, Costs);
        for (int32 Node = 0; Node < NumNodes; ++Node)
        {
            Out[int64(Node) * NumLandmarks + Index] = Costs[Node];
            Nearest[Node] = Index == 0 ? Costs[Node] : FMath::Min(Nearest[Node], Costs[Node]);
        }
        Farthest = Seed;
        FarthestCost = Nearest[Seed];
        for (int32 Node = Seed + 1; Node < NumNodes; ++Node)
        {
            Consider(Node);
        }
    }
}
