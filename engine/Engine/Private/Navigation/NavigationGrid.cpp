// FNavigationGrid's point queries (which floor a point is on, the nearest walkable point) and the path query that
// ties them to the search and the straightening.
#include "Navigation/NavigationGridState.h"

FNavigationGrid::FNavigationGrid() : Impl(std::make_unique<FImpl>()) {}

FNavigationGrid::~FNavigationGrid() = default;

bool FNavigationGrid::IsBuilt() const
{
    return Impl->IsBuilt();
}

const FNavigationAgent& FNavigationGrid::GetAgent() const
{
    return Impl->Agent;
}

float FNavigationGrid::GetCellSize() const
{
    return Impl->CellSize;
}

FBox FNavigationGrid::GetBounds() const
{
    return Impl->Bounds;
}

int32 FNavigationGrid::GetNumWalkableCells() const
{
    return Impl->Nodes.Num();
}

FVector FNavigationGrid::FImpl::NodePoint(int32 Node) const
{
    const FNavNode& Floor = Nodes[Node];
    // Half a cell is added to reach the centre: with Origin.X 0 and CellSize 50, column X 3 gives
    // 175.
    return FVector(Origin.X + (float(ColumnX(Floor.Column)) + 0.5f) * CellSize,
                   Origin.Y + (float(ColumnY(Floor.Column)) + 0.5f) * CellSize, Floor.Height);
}

int32 FNavigationGrid::FImpl::FloorAt(int32 Column, float Z, int32 Region) const
{
    // The highest floor at most a step above the point and at most the agent's height plus a step below it.
    const float Reach = 2.0f * Agent.HalfHeight + Agent.StepHeight;
    // Floors of a column are stored lowest first, so this walks from the top down. With HalfHeight
    // 90 and StepHeight 40, Reach is 220: for Z 100 a floor at 150 is passed over, one at 130 is
    // taken, and one at -130 ends the search.
    for (int32 Node = ColumnStart[Column + 1] - 1; Node >= ColumnStart[Column]; --Node)
    {
        const FNavNode& Floor = Nodes[Node];
        if (Floor.Height <= Z + Agent.StepHeight)
        {
            if (Z - Floor.Height > Reach)
            {
                // The floors still to come are lower and so even further out of reach.
                return INDEX_NONE;
            }
            if (Region == INDEX_NONE || Floor.Region == Region)
            {
                return Node;
            }
        }
    }
    return INDEX_NONE;
}

bool FNavigationGrid::FImpl::FindNearest(const FVector& Point, float MaxDistance, int32 Region, int32& OutNode,
                                         FVector& OutPoint) const
{
    // The distance test is a negated comparison so that NaN is refused as well.
    if (!IsBuilt() || Point.ContainsNaN() || !(MaxDistance >= 0.0f))
    {
        return false;
    }
    const int32 X = CellX(Point.X);
    const int32 Y = CellY(Point.Y);
    if (IsInside(X, Y))
    {
        // A floor in the point's own column wins at once, keeping the point's X and Y; MaxDistance
        // is not applied to the height difference.
        const int32 Node = FloorAt(ColumnIndex(X, Y), Point.Z, Region);
        if (Node != INDEX_NONE)
        {
            OutNode = Node;
            OutPoint = FVector(Point.X, Point.Y, Nodes[Node].Height);
            return true;
        }
    }
    // Rings of columns round the point's, nearest first; a ring's centres are at least (Ring - 0.5) cells away.
    const int32 MaxRing = FMath::Min(FMath::CeilToInt(MaxDistance / CellSize) + 1, SizeX + SizeY);
    float BestDistSq = MaxDistance * MaxDistance;
    OutNode = INDEX_NONE;
    for (int32 Ring = 1; Ring <= MaxRing; ++Ring)
    {
        const float RingDistance = (float(Ring) - 0.5f) * CellSize;
        // With CellSize 50 and a hit 60 away, ring 2 starts at 75, so 5625 > 3600 ends the search.
        // Without a hit the rings go on to MaxRing.
        if (OutNode != INDEX_NONE && RingDistance * RingDistance > BestDistSq)
        {
            break;
        }
        for (int32 RingY = Y - Ring; RingY <= Y + Ring; ++RingY)
        {
            const bool bEdgeRow = RingY == Y - Ring || RingY == Y + Ring;
            // The two edge rows are walked in full; the rows between jump by 2 * Ring, which
            // visits just their first and last column.
            for (int32 RingX = X - Ring; RingX <= X + Ring; RingX += bEdgeRow ? 1 : 2 * Ring)
            {
                if (!IsInside(RingX, RingY))
                {
                    continue;
                }
                const int32 Node = FloorAt(ColumnIndex(RingX, RingY), Point.Z, Region);
                if (Node == INDEX_NONE)
                {
                    continue;
                }
                const FVector Center = NodePoint(Node);
                const float DistSq = FMath::Square(Center.X - Point.X) + FMath::Square(Center.Y - Point.Y);
                // The equality case lets in a first centre exactly MaxDistance away, and between
                // equally near ones picks the lowest node, whatever the order of the visit.
                if (DistSq < BestDistSq || (DistSq == BestDistSq && (OutNode == INDEX_NONE || Node < OutNode)))
                {
                    BestDistSq = DistSq;
                    OutNode = Node;
                    OutPoint = Center;
                }
            }
        }
    }
    return OutNode != INDEX_NONE;
}

bool FNavigationGrid::IsWalkable(const FVector& Point) const
{
    if (!Impl->IsBuilt() || Point.ContainsNaN())
    {
        return false;
    }
    const int32 X = Impl->CellX(Point.X);
    const int32 Y = Impl->CellY(Point.Y);
    return Impl->IsInside(X, Y) && Impl->FloorAt(Impl->ColumnIndex(X, Y), Point.Z) != INDEX_NONE;
}

bool FNavigationGrid::ProjectPoint(const FVector& Point, FVector& OutPoint, float MaxDistance) const
{
    int32 Node = INDEX_NONE;
    return Impl->FindNearest(Point, MaxDistance, INDEX_NONE, Node, OutPoint);
}

bool FNavigationGrid::FindPath(const FVector& Start, const FVector& End, TArray<FVector>& OutPath) const
{
    OutPath.Reset();
    // The search works in NodePath and RawPath inside Impl, so despite the const, two calls on one
    // grid must not overlap.
    FImpl& Grid = *Impl;
    int32 StartNode = INDEX_NONE;
    int32 GoalNode = INDEX_NONE;
    FVector StartPoint;
    FVector GoalPoint;
    // The goal is looked up within the start's region, so an End in another region moves to the
    // nearest floor connected to the start, if GoalSnapDistance allows one.
    if (!Grid.FindNearest(Start, StartSnapDistance, INDEX_NONE, StartNode, StartPoint) || End.ContainsNaN() ||
        !Grid.FindNearest(End, GoalSnapDistance, Grid.Nodes[StartNode].Region, GoalNode, GoalPoint) ||
        !Grid.SearchPath(StartNode, GoalNode))
    {
        return false;
    }
    Grid.RawPath.Reset();
    for (int32 Index = 0; Index < Grid.NodePath.Num(); ++Index)
    {
        Grid.RawPath.Add(Index == 0
                             ? StartPoint
                             : (Index + 1 == Grid.NodePath.Num() ? GoalPoint : Grid.NodePoint(Grid.NodePath[Index])));
    }
    // Start and goal share a cell, so only StartPoint was added; the second entry gives
    // PullStraight both ends and keeps the two arrays equally long.
    if (Grid.NodePath.Num() == 1)
    {
        Grid.NodePath.Add(GoalNode);
        Grid.RawPath.Add(GoalPoint);
    }
    Grid.PullStraight(OutPath);
    return true;
}
