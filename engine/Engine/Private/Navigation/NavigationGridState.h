// The data behind FNavigationGrid: columns of walkable floors (nodes) with their links to neighbouring floors,
// and the scratch space of path searches. Shared by the build (NavigationGridBuild.cpp), point queries
// (NavigationGrid.cpp) and path finding (NavigationPathfinding.cpp).
#pragma once

#include "Navigation/NavigationGrid.h"

// Link directions: the four sides first, then the four diagonals.
namespace NavDirection
{
inline constexpr int32 Num = 8;
inline constexpr int32 NumSides = 4;
inline constexpr int32 DX[Num] = {1, 0, -1, 0, 1, -1, -1, 1};
inline constexpr int32 DY[Num] = {0, 1, 0, -1, 1, 1, -1, -1};
// The side directions that make up a diagonal (for sides, the direction itself).
inline constexpr int32 SideX[Num] = {0, 1, 2, 3, 0, 2, 2, 0};
inline constexpr int32 SideY[Num] = {0, 1, 2, 3, 1, 1, 3, 3};
// Step costs in thousandths of a cell.
inline constexpr uint32 SideCost = 1000;
inline constexpr uint32 DiagonalCost = 1414;
} // namespace NavDirection

// One walkable floor of a column.
struct FNavNode
{
    float Height = 0.0f;
    int32 Column = 0;
    // Nodes with the same region are connected; different regions never are.
    int32 Region = INDEX_NONE;
};

// The floors reached from a node by one step in each direction: a bit per direction that has one, and which
// floor of the neighbouring column it is (two bits per direction). Four bytes a node, so that a search over a
// large level keeps its links in cache.
struct FNavLinks
{
    static constexpr int32 MaxFloors = 4;

    uint8 Open = 0;
    uint16 Floors = 0;

    bool Has(int32 Direction) const { return (Open >> Direction) & 1u; }
    int32 FloorIndex(int32 Direction) const { return (Floors >> (2 * Direction)) & 3; }
    void Set(int32 Direction, int32 FloorInColumn)
    {
        Open |= uint8(1u << Direction);
        Floors = uint16(Floors | (FloorInColumn << (2 * Direction)));
    }
};

// Per node, what the current path search knows: nothing unless Mark is the search's stamp (seen, still open) or
// the stamp plus one (settled).
struct FNavSearchNode
{
    uint32 Mark = 0;
    uint32 Cost = 0;
    int32 Parent = INDEX_NONE;
};

// The open list of a path search: nodes by their estimated total cost (thousandths of a cell), cheapest first.
// With a consistent estimate a node's total is at most two diagonal steps above its parent's, so the totals waiting
// span less than NumBuckets: one bucket per total, reused round a ring, gives exact order with no sorting, and a
// bitmap of the buckets in use finds the next one in a few word reads. Within a bucket the node pushed last comes
// first (it tends to be the one nearest the goal).
class FNavOpenList
{
public:
    static constexpr uint32 NumBuckets = 4096;
    static_assert(NumBuckets > 2 * NavDirection::DiagonalCost, "the totals waiting must fit in the ring");

    struct FItem
    {
        int32 Node;
        // The node's column.
        int32 X;
        int32 Y;
    };

    void Reset(uint32 FirstTotal);
    bool IsEmpty() const { return Count == 0; }
    void Push(const FItem& Item, uint32 Total);
    FItem Pop();

private:
    static constexpr uint32 NumWords = NumBuckets / 64;
    struct FEntry
    {
        FItem Item;
        int32 Next;
    };
    // The bucket at or after Current (round the ring) that holds entries.
    uint32 NextUsedBucket() const;

    int32 Heads[NumBuckets] = {}; // per bucket, its last entry or INDEX_NONE (after Reset)
    uint64 Used[NumWords] = {};
    TArray<FEntry> Entries;
    uint32 Current = 0;
    int32 Count = 0;
};

struct FNavigationGrid::FImpl
{
    // Walkable cells at most (a sanity limit far above any level's needs).
    static constexpr int32 MaxNodes = 1 << 24;

    FNavigationAgent Agent;
    float CellSize = 32.0f;
    // The corner of column (0, 0); column (X, Y) covers Origin + [X, X + 1) * CellSize and likewise along Y.
    FVector Origin;
    int32 SizeX = 0;
    int32 SizeY = 0;
    FBox Bounds;
    // The floors of column C are Nodes[ColumnStart[C]] to Nodes[ColumnStart[C + 1] - 1], lowest first.
    TArray<int32> ColumnStart;
    TArray<FNavNode> Nodes;
    TArray<FNavLinks> Links;
    // Column index offsets of the link directions.
    int32 ColumnStep[NavDirection::Num] = {};
    // Landmarks sharpen the search's estimate in levels of rooms and corridors: the cost from each of a few
    // far-apart floors of the largest region to every floor of it, NumLandmarks per node (node by node; unused
    // outside LandmarkRegion). The cost between two floors is at least the difference of their costs from any
    // landmark, which is often far above the straight-line estimate when walls stand between them.
    static constexpr int32 NumLandmarks = 8;
    TArray<uint32> LandmarkCosts;
    int32 LandmarkRegion = INDEX_NONE;

    // Path search scratch, made by the first search after a build and kept, so that a search allocates nothing
    // once warmed up.
    TArray<FNavSearchNode> Search;
    uint32 SearchStamp = 0;
    FNavOpenList Open;
    TArray<int32> NodePath;
    TArray<FVector> RawPath;

    bool IsBuilt() const { return !ColumnStart.IsEmpty(); }
    // The node one step from Node (in Column) in Direction, or INDEX_NONE. Node and Column are a node of the grid
    // and its column, and a link leads only to a column inside the grid, so the arrays are read without checks.
    int32 Neighbour(int32 Node, int32 Column, int32 Direction) const
    {
        const FNavLinks& Link = Links.GetData()[Node];
        return Link.Has(Direction) ? ColumnStart.GetData()[Column + ColumnStep[Direction]] + Link.FloorIndex(Direction)
                                   : INDEX_NONE;
    }
    void Reset();
    int32 ColumnIndex(int32 X, int32 Y) const { return X + SizeX * Y; }
    int32 ColumnX(int32 Column) const { return Column % SizeX; }
    int32 ColumnY(int32 Column) const { return Column / SizeX; }
    // The column coordinates holding a world point (possibly outside the grid).
    int32 CellX(float WorldX) const { return FMath::FloorToInt((WorldX - Origin.X) / CellSize); }
    int32 CellY(float WorldY) const { return FMath::FloorToInt((WorldY - Origin.Y) / CellSize); }
    bool IsInside(int32 X, int32 Y) const { return X >= 0 && Y >= 0 && X < SizeX && Y < SizeY; }
    FVector NodePoint(int32 Node) const;
    // The floor of a column that a point at height Z stands on (see IsWalkable), optionally only in Region.
    int32 FloorAt(int32 Column, float Z, int32 Region = INDEX_NONE) const;
    // The node and point that ProjectPoint describes, searched within MaxDistance, optionally only in Region.
    bool FindNearest(const FVector& Point, float MaxDistance, int32 Region, int32& OutNode, FVector& OutPoint) const;
    // Build steps: the floor of Column within StepHeight of Height (the nearest; the lower on a tie) or
    // INDEX_NONE; the links of every node; the connected regions, numbered in node order.
    int32 StepTarget(int32 Column, float Height) const;
    void LinkNeighbours();
    void FindRegions();
    // The search behind path finding: from Source, cheapest estimated total first, until Target is settled
    // (true) or everything reachable is (false). Estimate(Node, X, Y) is a consistent lower bound of the cost from
    // a node to Target.
    template <typename FEstimate>
    bool Explore(int32 Source, int32 Target, FEstimate&& Estimate);
    // Chooses the landmarks and fills LandmarkCosts (NavigationLandmarks.cpp).
    void PlaceLandmarks();
    // A* from one node to another of the same region; the nodes of the path, first to last, in NodePath.
    bool SearchPath(int32 StartNode, int32 GoalNode);
    // Whether the straight line from one point (on node From) to another (on node To) stays on connected floors.
    bool LineIsWalkable(int32 From, const FVector& FromPoint, int32 To, const FVector& ToPoint) const;
    // The corners of RawPath (whose nodes are NodePath) that a straight walk cannot skip, into OutPath.
    void PullStraight(TArray<FVector>& OutPath) const;
};
