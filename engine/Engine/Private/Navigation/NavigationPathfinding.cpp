// Path search over the navigation grid (A*), and the straightening of the cell path it finds.
#include "Navigation/NavigationGridState.h"

#include <algorithm>
#include <bit>

namespace
{
// The octile distance between two columns in thousandths of a cell: the exact cost of the cheapest 8-way walk
// over open ground, so the estimate never exceeds the true cost and A* finds a shortest path.
uint32 EstimateCost(int32 X, int32 Y, int32 GoalX, int32 GoalY)
{
    const uint32 DX = uint32(FMath::Abs(X - GoalX));
    const uint32 DY = uint32(FMath::Abs(Y - GoalY));
    return NavDirection::SideCost * FMath::Max(DX, DY) +
           (NavDirection::DiagonalCost - NavDirection::SideCost) * FMath::Min(DX, DY);
}
} // namespace

void FNavOpenList::Reset(uint32 FirstTotal)
{
    for (int32& Head : Heads)
    {
        Head = INDEX_NONE;
    }
    for (uint64& Word : Used)
    {
        Word = 0;
    }
    Entries.Reset();
    Current = FirstTotal;
    Count = 0;
}

void FNavOpenList::Push(const FItem& Item, uint32 Total)
{
    // With a consistent estimate the total never falls below the cheapest waiting nor runs a ring ahead of it;
    // clamping keeps the list sound (if no longer exact) should links ever be uneven.
    Total = FMath::Clamp(Total, Current, Current + (NumBuckets - 1));
    const uint32 Bucket = Total % NumBuckets;
    Heads[Bucket] = Entries.Add(FEntry{Item, Heads[Bucket]});
    Used[Bucket / 64] |= uint64(1) << (Bucket % 64);
    ++Count;
}

uint32 FNavOpenList::NextUsedBucket() const
{
    const uint32 Start = Current % NumBuckets;
    uint32 Word = Start / 64;
    uint64 Bits = Used[Word] & (~uint64(0) << (Start % 64));
    for (uint32 Looked = 0; Bits == 0 && Looked <= NumWords; ++Looked)
    {
        Word = (Word + 1) % NumWords;
        Bits = Used[Word];
    }
    return Word * 64 + uint32(std::countr_zero(Bits));
}

FNavOpenList::FItem FNavOpenList::Pop()
{
    const uint32 Bucket = NextUsedBucket();
    Current += (Bucket + NumBuckets - Current % NumBuckets) % NumBuckets;
    const FEntry& Entry = Entries[Heads[Bucket]];
    Heads[Bucket] = Entry.Next;
    if (Entry.Next == INDEX_NONE)
    {
        Used[Bucket / 64] &= ~(uint64(1) << (Bucket % 64));
    }
    --Count;
    return Entry.Item;
}

template <typename FEstimate>
bool FNavigationGrid::FImpl::Explore(int32 Source, int32 Target, FEstimate&& Estimate)
{
    // The scratch is made on the first search after a build. Each search takes two stamps (seen, settled); marks
    // left by earlier searches never match.
    if (Search.Num() != Nodes.Num())
    {
        Search.Reset();
        Search.SetNum(Nodes.Num());
        SearchStamp = 0;
    }
    SearchStamp += 2;
    if (SearchStamp < 2)
    {
        for (FNavSearchNode& Entry : Search)
        {
            Entry.Mark = 0;
        }
        SearchStamp = 2;
    }
    const uint32 Seen = SearchStamp;
    const uint32 Settled = SearchStamp + 1;
    // Open entries carry their column's coordinates, so the search never reads the nodes themselves. A node whose
    // cost improves is pushed again; its older entry is skipped when it comes up.
    auto Push = [&](int32 Node, int32 X, int32 Y, uint32 Cost) {
        Open.Push(FNavOpenList::FItem{Node, X, Y}, Cost + Estimate(Node, X, Y));
    };
    const int32 SourceX = ColumnX(Nodes[Source].Column);
    const int32 SourceY = ColumnY(Nodes[Source].Column);
    Open.Reset(Estimate(Source, SourceX, SourceY));
    Search[Source] = FNavSearchNode{Seen, 0, INDEX_NONE};
    Push(Source, SourceX, SourceY, 0);
    while (!Open.IsEmpty())
    {
        const FNavOpenList::FItem Item = Open.Pop();
        // Nodes come from the grid's own links: their entries are read without checks.
        FNavSearchNode& Current = Search.GetData()[Item.Node];
        if (Current.Mark == Settled)
        {
            continue;
        }
        Current.Mark = Settled;
        if (Item.Node == Target)
        {
            return true;
        }
        const int32 Column = ColumnIndex(Item.X, Item.Y);
        for (uint32 Directions = Links.GetData()[Item.Node].Open; Directions != 0; Directions &= Directions - 1)
        {
            const int32 Direction = std::countr_zero(Directions);
            const int32 Next = Neighbour(Item.Node, Column, Direction);
            const uint32 Cost = Current.Cost + (Direction < NavDirection::NumSides ? NavDirection::SideCost
                                                                                   : NavDirection::DiagonalCost);
            FNavSearchNode& Neighbour = Search.GetData()[Next];
            const bool bNew = Neighbour.Mark != Seen && Neighbour.Mark != Settled;
            if (bNew || (Neighbour.Mark == Seen && Cost < Neighbour.Cost))
            {
                Neighbour = FNavSearchNode{Seen, Cost, Item.Node};
                Push(Next, Item.X + NavDirection::DX[Direction], Item.Y + NavDirection::DY[Direction], Cost);
            }
        }
    }
    return false;
}

bool FNavigationGrid::FImpl::SearchPath(int32 StartNode, int32 GoalNode)
{
    NodePath.Reset();
    const int32 GoalX = ColumnX(Nodes[GoalNode].Column);
    const int32 GoalY = ColumnY(Nodes[GoalNode].Column);
    const bool bLandmarks = Nodes[GoalNode].Region == LandmarkRegion;
    const uint32* GoalCosts = bLandmarks ? &LandmarkCosts[GoalNode * NumLandmarks] : nullptr;
    auto Estimate = [&](int32 Node, int32 X, int32 Y)
    {
        uint32 Best = EstimateCost(X, Y, GoalX, GoalY);
        if (bLandmarks)
        {
            const uint32* Costs = &LandmarkCosts[Node * NumLandmarks];
            for (int32 Index = 0; Index < NumLandmarks; ++Index)
            {
                const uint32 Difference =
                    Costs[Index] > GoalCosts[Index] ? Costs[Index] - GoalCosts[Index] : GoalCosts[Index] - Costs[Index];
                Best = FMath::Max(Best, Difference);
            }
        }
        return Best;
    };
    if (!Explore(StartNode, GoalNode, Estimate))
    {
        return false;
    }
    for (int32 Node = GoalNode; Node != INDEX_NONE; Node = Search[Node].Parent)
    {
        NodePath.Add(Node);
    }
    std::reverse(NodePath.begin(), NodePath.end());
    return true;
}

bool FNavigationGrid::FImpl::LineIsWalkable(int32 From, const FVector& FromPoint, int32 To,
                                            const FVector& ToPoint) const
{
    // Walk the columns the line crosses (in 2D), each step following the link to the neighbouring floor, so the
    // line stays on floors a step apart. Where it passes exactly through a corner it takes the diagonal link,
    // which exists only when both columns beside the corner are open.
    int32 X = ColumnX(Nodes[From].Column);
    int32 Y = ColumnY(Nodes[From].Column);
    const int32 EndX = ColumnX(Nodes[To].Column);
    const int32 EndY = ColumnY(Nodes[To].Column);
    const float DX = ToPoint.X - FromPoint.X;
    const float DY = ToPoint.Y - FromPoint.Y;
    const int32 StepX = DX > 0.0f ? 1 : (DX < 0.0f ? -1 : 0);
    const int32 StepY = DY > 0.0f ? 1 : (DY < 0.0f ? -1 : 0);
    const int32 SideX = StepX > 0 ? 0 : 2;
    const int32 SideY = StepY > 0 ? 1 : 3;
    // Fractions of the line at which it crosses the next column boundary along each axis.
    auto FirstCrossing = [&](float Start, float Delta, int32 Cell, int32 Step, float Corner)
    {
        if (Step == 0)
        {
            return BIG_NUMBER;
        }
        const float Boundary = Corner + float(Cell + (Step > 0 ? 1 : 0)) * CellSize;
        return (Boundary - Start) / Delta;
    };
    float NextX = FirstCrossing(FromPoint.X, DX, X, StepX, Origin.X);
    float NextY = FirstCrossing(FromPoint.Y, DY, Y, StepY, Origin.Y);
    const float StrideX = StepX != 0 ? CellSize / FMath::Abs(DX) : 0.0f;
    const float StrideY = StepY != 0 ? CellSize / FMath::Abs(DY) : 0.0f;
    constexpr float CornerTolerance = 1.0e-5f;
    int32 Node = From;
    for (int32 Steps = 0; (X != EndX || Y != EndY) && Steps <= SizeX + SizeY; ++Steps)
    {
        int32 Direction = INDEX_NONE;
        if (FMath::Abs(NextX - NextY) <= CornerTolerance)
        {
            Direction = StepX > 0 ? (StepY > 0 ? 4 : 7) : (StepY > 0 ? 5 : 6);
            X += StepX;
            Y += StepY;
            NextX += StrideX;
            NextY += StrideY;
        }
        else if (NextX < NextY)
        {
            Direction = SideX;
            X += StepX;
            NextX += StrideX;
        }
        else
        {
            Direction = SideY;
            Y += StepY;
            NextY += StrideY;
        }
        Node = Neighbour(Node, Nodes[Node].Column, Direction);
        if (Node == INDEX_NONE)
        {
            return false;
        }
    }
    return Node == To;
}

void FNavigationGrid::FImpl::PullStraight(TArray<FVector>& OutPath) const
{
    // From each kept point, go as far along the path as a straight walkable line reaches.
    const int32 Last = RawPath.Num() - 1;
    OutPath.Add(RawPath[0]);
    int32 Anchor = 0;
    while (Anchor < Last)
    {
        int32 Next = Anchor + 1;
        while (Next < Last && LineIsWalkable(NodePath[Anchor], RawPath[Anchor], NodePath[Next + 1], RawPath[Next + 1]))
        {
            ++Next;
        }
        OutPath.Add(RawPath[Next]);
        Anchor = Next;
    }
}
