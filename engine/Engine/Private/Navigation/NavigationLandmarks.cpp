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
    // per node). Links lead to nodes of the grid, so the arrays are read without checks.
    void Run(int32 Source, uint32* Costs)
    {
        std::fill(Costs, Costs + NumNodes, MAX_uint32);
        Costs[Source] = 0;
        FQueue Sides(SideEntries);
        FQueue Diagonals(DiagonalEntries);
        FEntry Entry{Source, Nodes[Source].Column, 0};
        while (true)
        {
            if (Entry.Cost == Costs[Entry.Node])
            {
                const FNavLinks Link = Links[Entry.Node];
                Relax(Entry, Link, 0, NavDirection::SideCost, Costs, Sides);
                Relax(Entry, Link, NavDirection::NumSides, NavDirection::DiagonalCost, Costs, Diagonals);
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
                return;
            }
        }
    }

private:
    struct FEntry
    {
        int32 Node;
        int32 Column;
        uint32 Cost;
    };

    // A queue as a ring over Storage (a power of two entries, kept between runs), with an entry of cost
    // MAX_uint32 at its end. Only the entries waiting (about the flood's front) are held, so the ring stays
    // small. Positions grow without bound and wrap by masking.
    struct FQueue
    {
        TArray<FEntry>& Storage;
        FEntry* Entries;
        uint32 Mask;
        uint32 Read = 0;
        uint32 End = 0;

        explicit FQueue(TArray<FEntry>& InStorage) : Storage(InStorage)
        {
            if (Storage.IsEmpty())
            {
                Storage.SetNum(1024);
            }
            Entries = Storage.GetData();
            Mask = uint32(Storage.Num() - 1);
            MarkEnd();
        }
        const FEntry& Head() const { return Entries[Read & Mask]; }
        void MarkEnd() { Entries[End & Mask] = FEntry{INDEX_NONE, INDEX_NONE, MAX_uint32}; }
        // Makes room for a node's pushes (one per direction at most) and the end marker.
        void Reserve()
        {
            if (End - Read + NavDirection::Num >= Mask + 1)
            {
                TArray<FEntry> Grown;
                Grown.SetNum(2 * Storage.Num());
                for (uint32 Position = Read; Position != End + 1; ++Position)
                {
                    Grown[Position & uint32(Grown.Num() - 1)] = Entries[Position & Mask];
                }
                Storage = std::move(Grown);
                Entries = Storage.GetData();
                Mask = uint32(Storage.Num() - 1);
            }
        }
    };

    // Relaxes the links of a settled node in the four directions from First (the sides or the diagonals), each
    // a step of StepCost, pushing the nodes it lowers onto Queue.
    void Relax(const FEntry& From, const FNavLinks& Link, int32 First, uint32 StepCost, uint32* Costs,
               FQueue& Queue) const
    {
        Queue.Reserve();
        // The queue's end in a local: the stores to Costs could otherwise be taken to change it.
        FEntry* const Entries = Queue.Entries;
        const uint32 Mask = Queue.Mask;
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
    // The storage of the two queues (steps to the sides, diagonal steps).
    TArray<FEntry> SideEntries;
    TArray<FEntry> DiagonalEntries;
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
    TArray<bool> InRegion;
    InRegion.SetNum(NumNodes);
    for (int32 Node = 0; Node < NumNodes; ++Node)
    {
        InRegion[Node] = Nodes[Node].Region == LandmarkRegion;
    }
    const int32 Seed = InRegion.Find(true);
    TArray<uint32> Nearest; // the cost from the nearest landmark so far
    TArray<uint32> Costs;
    Nearest.SetNum(NumNodes);
    Costs.SetNum(NumNodes);
    Flood.Run(Seed, Nearest.GetData());
    int32 Farthest = Seed;
    for (int32 Node = Seed + 1; Node < NumNodes; ++Node)
    {
        Farthest = InRegion[Node] && Nearest[Node] > Nearest[Farthest] ? Node : Farthest;
    }
    LandmarkCosts.SetNum(NumNodes * NumLandmarks);
    for (int32 Index = 0; Index < NumLandmarks; ++Index)
    {
        Flood.Run(Farthest, Costs.GetData());
        // The region's first floor comes before any other of it, so it starts the search for the next landmark.
        Farthest = Seed;
        for (int32 Node = 0; Node < NumNodes; ++Node)
        {
            const uint32 Cost = Costs[Node];
            LandmarkCosts[Node * NumLandmarks + Index] = Cost;
            Nearest[Node] = Index == 0 ? Cost : FMath::Min(Nearest[Node], Cost);
            Farthest = Node > Seed && InRegion[Node] && Nearest[Node] > Nearest[Farthest] ? Node : Farthest;
        }
    }
}
