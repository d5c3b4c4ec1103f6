// Building the navigation grid: the floors of each column found by tracing down through the level's static
// geometry, kept where the agent fits, then linked to their neighbours and grouped into connected regions.
#include "Navigation/NavigationGridState.h"

#include "EngineLog.h"
#include "Physics/CollisionScene.h"

#include <bit>
#include <cmath>
#include <span>

namespace
{
// Floors of one column closer than this in height are one floor (boxes laid side by side or overlapping).
constexpr float SameFloorTolerance = 1.0f;
// The agent's body is tested this far above its step height, so that the top of a step is not mistaken for an
// obstacle the agent touches.
constexpr float StepClearance = 1.0f;

// Finds the floors of the columns, one column at a time in grid order.
//
// Most columns stand on open floor, where most of the queries below meet nothing. So the scanner first asks the
// scene, once per tile of columns, for the static bodies that any query of the tile's columns could meet, and
// skips each query whose bounds (with a margin) meet none of those bodies' bounds: the scene would find nothing
// there either, and every query made is the same as without the skipping, so the floors are too.
class FColumnScanner
{
public:
    // Columns per side of a tile.
    static constexpr int32 TileColumns = 8;

    FColumnScanner(const FCollisionScene& InScene, const FNavigationAgent& InAgent,
                   const FNavigationBuildSettings& InSettings, const FBox& InBounds, int32 InSizeX)
        : Scene(InScene), Agent(InAgent), Settings(InSettings), Bounds(InBounds), SizeX(InSizeX)
    {
        TraceFilter.QuerierResponses = Settings.AgentResponses;
        TraceFilter.bStaticOnly = true;
        BodyFilter = TraceFilter;
        // The part of the agent above its step height, where any blocking body is in its way.
        const float BodyHalfHeight = FMath::Max(Agent.HalfHeight - 0.5f * (Agent.StepHeight + StepClearance), 0.0f);
        Body = FCollisionShape::MakeCapsule(Agent.Radius, BodyHalfHeight);
        BodyLift = Agent.StepHeight + StepClearance + Body.HalfHeight;
        Top = Bounds.Max.Z + 10.0f;
        Bottom = Bounds.Min.Z - 10.0f;
    }

    // The centre of column (X, Y) along each axis.
    float CenterX(int32 X) const { return Bounds.Min.X + (float(X) + 0.5f) * Settings.CellSize; }
    float CenterY(int32 Y) const { return Bounds.Min.Y + (float(Y) + 0.5f) * Settings.CellSize; }

    // The walkable floors of column (X, Y), lowest first. Columns come in grid order (X fastest).
    void Scan(int32 X, int32 Y, TArray<float>& OutFloors)
    {
        if (Y / TileColumns != TileRow)
        {
            GatherTileRow(Y / TileColumns);
        }
        const int32 Tile = X / TileColumns;
        Nearby = std::span<FNearbyBody>(RowBodies.GetData() + TileStart[Tile], TileStart[Tile + 1] - TileStart[Tile]);
        for (FNearbyBody& Candidate : Nearby)
        {
            Candidate.bPassed = false;
        }
        const float CX = CenterX(X);
        const float CY = CenterY(Y);
        OutFloors.Reset();
        TraceFilter.IgnoredBodies.Reset();
        const FVector Start(CX, CY, Top);
        const FVector End(CX, CY, Bottom);
        // Each trace finds the highest surface of the bodies not yet seen; that body is then skipped, so the
        // floors come from the top down (a floor hidden inside another body fails the agent test below).
        const int32 MaxTraces = 4 * Settings.MaxFloorsPerColumn + 4;
        for (int32 Trace = 0; Trace < MaxTraces && OutFloors.Num() < Settings.MaxFloorsPerColumn; ++Trace)
        {
            FSceneHit Hit;
            if (!MayMeet(FBox(End, Start), true) || !Scene.LineTrace(Start, End, Settings.Channel, TraceFilter, Hit))
            {
                break;
            }
            TraceFilter.IgnoredBodies.Add(Hit.Body);
            Pass(Hit.Body);
            const float Height = Hit.ImpactPoint.Z;
            if (!Hit.bStartPenetrating && Hit.ImpactNormal.Z >= Agent.WalkableNormalZ && !IsKnown(OutFloors, Height) &&
                AgentFits(CX, CY, Height))
            {
                OutFloors.Add(Height);
            }
        }
        OutFloors.Sort();
    }

private:
    // A static body that may block a query of the current tile, with its bounds grown by QueryMargin.
    struct FNearbyBody
    {
        FBodyId Body = InvalidBodyId;
        FBox Bounds;
        // The column's traces down have hit it already (and skip it).
        bool bPassed = false;
    };
    // Far more than the scene's contact tolerance and the rounding of the boxes compared, so that a body whose
    // grown bounds miss a query's bounds is out of its reach.
    static constexpr float QueryMargin = 0.25f;

    static bool IsKnown(const TArray<float>& Floors, float Height)
    {
        return Floors.ContainsByPredicate([Height](float Floor)
                                          { return FMath::Abs(Floor - Height) <= SameFloorTolerance; });
    }
    // Nothing blocks the agent standing on the floor: no body right above the floor at this point (a slab within
    // step height overhead covers the floor), and none anywhere round the agent's body above step height.
    bool AgentFits(float X, float Y, float Floor)
    {
        FSceneHit Hit;
        const FVector Feet(X, Y, Floor + StepClearance);
        const FVector Head = Feet + FVector(0.0f, 0.0f, 2.0f * Agent.HalfHeight - StepClearance);
        if (MayMeet(FBox(FVector::Min(Feet, Head), FVector::Max(Feet, Head)), false) &&
            Scene.LineTrace(Feet, Head, Settings.Channel, BodyFilter, Hit))
        {
            return false;
        }
        const FVector Center(X, Y, Floor + BodyLift);
        if (!MayMeet(FBox::BuildAABB(Center, FVector(Body.Radius, Body.Radius, Body.HalfHeight)), false))
        {
            return true;
        }
        Scene.Overlap(Body, FTransform(Center), Settings.Channel, BodyFilter, ECR_Block, Blockers);
        return Blockers.IsEmpty();
    }
    // Whether any body of the tile (but those passed, if bSkipPassed) may be met by a query within Box.
    bool MayMeet(const FBox& Box, bool bSkipPassed) const
    {
        for (const FNearbyBody& Candidate : Nearby)
        {
            if (!(bSkipPassed && Candidate.bPassed) && Candidate.Bounds.Intersect(Box))
            {
                return true;
            }
        }
        return false;
    }
    void Pass(FBodyId Hit)
    {
        for (FNearbyBody& Candidate : Nearby)
        {
            Candidate.bPassed = Candidate.bPassed || Candidate.Body == Hit;
        }
    }
    // The bodies near each tile of a row of tiles: every static body that blocks the agent and touches the bounds
    // of all the queries of the tile's columns, grown by twice QueryMargin.
    void GatherTileRow(int32 Row)
    {
        TileRow = Row;
        RowBodies.Reset();
        TileStart.Reset();
        const int32 NumTiles = (SizeX + TileColumns - 1) / TileColumns;
        const float MinY = CenterY(Row * TileColumns);
        const float MaxY = CenterY(Row * TileColumns + TileColumns - 1);
        // The highest reach above a floor: the end of the trace up or the top of the agent's body.
        const float Reach = FMath::Max(2.0f * Agent.HalfHeight, BodyLift + Body.HalfHeight);
        for (int32 Tile = 0; Tile < NumTiles; ++Tile)
        {
            TileStart.Add(RowBodies.Num());
            const FBox Columns(FVector(CenterX(Tile * TileColumns), MinY, Bottom),
                               FVector(CenterX(Tile * TileColumns + TileColumns - 1), MaxY, Top + Reach));
            const FBox Reached =
                Columns.ExpandBy(FVector(Body.Radius, Body.Radius, 0.0f) + FVector(2.0f * QueryMargin));
            Scene.Overlap(FCollisionShape::MakeBox(Reached.GetExtent()), FTransform(Reached.GetCenter()),
                          Settings.Channel, BodyFilter, ECR_Block, Blockers);
            for (const FBodyId Found : Blockers)
            {
                RowBodies.Add(FNearbyBody{Found, Scene.GetBodyBounds(Found).ExpandBy(QueryMargin)});
            }
        }
        TileStart.Add(RowBodies.Num());
    }

    const FCollisionScene& Scene;
    const FNavigationAgent& Agent;
    const FNavigationBuildSettings& Settings;
    FBox Bounds;
    int32 SizeX;
    float Top = 0.0f;
    float Bottom = 0.0f;
    FCollisionQueryFilter TraceFilter;
    FCollisionQueryFilter BodyFilter;
    FCollisionShape Body;
    float BodyLift = 0.0f;
    TArray<FBodyId> Blockers;
    // The bodies near the tiles of the current row of tiles: those of tile T are RowBodies[TileStart[T]] to
    // RowBodies[TileStart[T + 1] - 1].
    int32 TileRow = INDEX_NONE;
    TArray<FNearbyBody> RowBodies;
    TArray<int32> TileStart;
    // Those of the current column's tile.
    std::span<FNearbyBody> Nearby;
};

bool SettingsAreUsable(const FNavigationAgent& Agent, const FNavigationBuildSettings& Settings)
{
    return FMath::IsFinite(Settings.CellSize) && Settings.CellSize > 1.0f && Settings.MaxFloorsPerColumn >= 1 &&
           Settings.MaxFloorsPerColumn <= FNavLinks::MaxFloors && Settings.MaxColumns >= 1 &&
           FMath::IsFinite(Agent.Radius) && Agent.Radius > 0.0f && FMath::IsFinite(Agent.HalfHeight) &&
           Agent.HalfHeight >= Agent.Radius && FMath::IsFinite(Agent.StepHeight) && Agent.StepHeight >= 0.0f &&
           Settings.Channel < ECC_MAX;
}

FBox BlockingStaticBounds(const FCollisionScene& Scene, const FNavigationBuildSettings& Settings)
{
    TArray<FBodyId> Bodies;
    Scene.GetBodyIds(Bodies);
    FBox Bounds;
    for (const FBodyId Body : Bodies)
    {
        if (Scene.GetBody(Body).bStatic &&
            Scene.GetQueryResponse(Body, Settings.Channel, Settings.AgentResponses) == ECR_Block)
        {
            Bounds += Scene.GetBodyBounds(Body);
        }
    }
    return Bounds;
}
} // namespace

void FNavigationGrid::FImpl::Reset()
{
    SizeX = SizeY = 0;
    Bounds = FBox();
    ColumnStart.Empty();
    Nodes.Empty();
    Links.Empty();
    LandmarkCosts.Empty();
    LandmarkRegion = INDEX_NONE;
    Search.Empty();
    SearchStamp = 0;
}

int32 FNavigationGrid::FImpl::StepTarget(int32 Column, float Height) const
{
    // Column is a column of the grid, so the arrays are read without checks. (std::fabs rather than FMath::Abs:
    // the sign of a zero rise does not matter here, and it takes no branch.)
    const FNavNode* Floors = Nodes.GetData();
    int32 Best = INDEX_NONE;
    float BestRise = BIG_NUMBER;
    for (int32 Node = ColumnStart.GetData()[Column], End = ColumnStart.GetData()[Column + 1]; Node < End; ++Node)
    {
        const float Rise = std::fabs(Floors[Node].Height - Height);
        if (Rise <= Agent.StepHeight && Rise < BestRise)
        {
            Best = Node;
            BestRise = Rise;
        }
    }
    return Best;
}

void FNavigationGrid::FImpl::LinkNeighbours()
{
    for (int32 Direction = 0; Direction < NavDirection::Num; ++Direction)
    {
        ColumnStep[Direction] = NavDirection::DX[Direction] + SizeX * NavDirection::DY[Direction];
    }
    Links.Reset(Nodes.Num());
    const FNavNode* Floors = Nodes.GetData();
    const int32* Starts = ColumnStart.GetData();
    for (int32 Y = 0; Y < SizeY; ++Y)
    {
        for (int32 X = 0; X < SizeX; ++X)
        {
            const int32 Column = ColumnIndex(X, Y);
            // The directions that lead to a column of the grid.
            uint32 Inside = 0;
            for (int32 Direction = 0; Direction < NavDirection::Num; ++Direction)
            {
                Inside |=
                    IsInside(X + NavDirection::DX[Direction], Y + NavDirection::DY[Direction]) ? 1u << Direction : 0u;
            }
            for (int32 Node = Starts[Column]; Node < Starts[Column + 1]; ++Node)
            {
                const float Height = Floors[Node].Height;
                int32 To[NavDirection::Num];
                // Built in a local and stored once: its bytes could otherwise be taken to alias the arrays read.
                FNavLinks Link;
                for (int32 Direction = 0; Direction < NavDirection::Num; ++Direction)
                {
                    const int32 ToColumn = Column + ColumnStep[Direction];
                    To[Direction] = (Inside >> Direction) & 1u ? StepTarget(ToColumn, Height) : INDEX_NONE;
                    if (To[Direction] != INDEX_NONE && Direction >= NavDirection::NumSides)
                    {
                        // A diagonal step also needs both floors beside it, reachable from here and a step from its
                        // target.
                        const int32 SideA = To[NavDirection::SideX[Direction]];
                        const int32 SideB = To[NavDirection::SideY[Direction]];
                        const float TargetHeight = Floors[To[Direction]].Height;
                        const bool bSidesOpen = SideA != INDEX_NONE && SideB != INDEX_NONE &&
                                                std::fabs(Floors[SideA].Height - TargetHeight) <= Agent.StepHeight &&
                                                std::fabs(Floors[SideB].Height - TargetHeight) <= Agent.StepHeight;
                        To[Direction] = bSidesOpen ? To[Direction] : INDEX_NONE;
                    }
                    if (To[Direction] != INDEX_NONE)
                    {
                        Link.Set(Direction, To[Direction] - Starts[ToColumn]);
                    }
                }
                Links.Add(Link);
            }
        }
    }
}

void FNavigationGrid::FImpl::FindRegions()
{
    // A flood fill from each node not yet reached. A node is pushed once at most (when it is given its region),
    // so the stack never holds more than every node.
    FNavNode* Floors = Nodes.GetData();
    TArray<int32> Pending;
    Pending.SetNum(Nodes.Num());
    int32* Stack = Pending.GetData();
    int32 NumRegions = 0;
    for (int32 Seed = 0; Seed < Nodes.Num(); ++Seed)
    {
        if (Floors[Seed].Region != INDEX_NONE)
        {
            continue;
        }
        Floors[Seed].Region = NumRegions;
        int32 NumPending = 0;
        Stack[NumPending++] = Seed;
        while (NumPending > 0)
        {
            const int32 Node = Stack[--NumPending];
            const int32 Column = Floors[Node].Column;
            // Without a branch on whether a neighbour is new: its entry is written either way, and the stack
            // grows only when it is.
            for (uint32 Directions = Links.GetData()[Node].Open; Directions != 0; Directions &= Directions - 1)
            {
                const int32 Next = Neighbour(Node, Column, std::countr_zero(Directions));
                const bool bNew = Floors[Next].Region == INDEX_NONE;
                Floors[Next].Region = bNew ? NumRegions : Floors[Next].Region;
                Stack[NumPending] = Next;
                NumPending += bNew ? 1 : 0;
            }
        }
        ++NumRegions;
    }
}

bool FNavigationGrid::Build(const FCollisionScene& Scene, const FNavigationAgent& Agent,
                            const FNavigationBuildSettings& Settings)
{
    Impl->Reset();
    if (!SettingsAreUsable(Agent, Settings))
    {
        UE_LOG(LogEngine, Error,
               TEXT("Navigation grid: unusable settings (cell size %f, agent radius %f, half-height %f, step %f)"),
               Settings.CellSize, Agent.Radius, Agent.HalfHeight, Agent.StepHeight);
        return false;
    }
    const FBox Bounds = Settings.Bounds.bIsValid ? Settings.Bounds : BlockingStaticBounds(Scene, Settings);
    if (!Bounds.bIsValid || Bounds.Min.ContainsNaN() || Bounds.Max.ContainsNaN())
    {
        UE_LOG(LogEngine, Error, TEXT("Navigation grid: no static geometry that blocks the agent to build on"));
        return false;
    }
    const double SizeX = FMath::Max(1.0, std::ceil(double(Bounds.Max.X - Bounds.Min.X) / Settings.CellSize));
    const double SizeY = FMath::Max(1.0, std::ceil(double(Bounds.Max.Y - Bounds.Min.Y) / Settings.CellSize));
    if (SizeX * SizeY > double(Settings.MaxColumns))
    {
        UE_LOG(LogEngine, Error,
               TEXT("Navigation grid: %.0f by %.0f columns of %f over (%f, %f) to (%f, %f) exceed the limit of %d"),
               SizeX, SizeY, Settings.CellSize, Bounds.Min.X, Bounds.Min.Y, Bounds.Max.X, Bounds.Max.Y,
               Settings.MaxColumns);
        return false;
    }

    FImpl& Grid = *Impl;
    Grid.Agent = Agent;
    Grid.CellSize = Settings.CellSize;
    Grid.Origin = Bounds.Min;
    Grid.SizeX = int32(SizeX);
    Grid.SizeY = int32(SizeY);
    Grid.Bounds = FBox(Bounds.Min, FVector(Bounds.Min.X + float(SizeX) * Settings.CellSize,
                                           Bounds.Min.Y + float(SizeY) * Settings.CellSize, Bounds.Max.Z));
    const int32 NumColumns = Grid.SizeX * Grid.SizeY;
    Grid.ColumnStart.Reserve(NumColumns + 1);
    // Room for a floor per column, the most common case (only the part used is ever touched).
    Grid.Nodes.Reserve(NumColumns);
    FColumnScanner Scanner(Scene, Agent, Settings, Bounds, Grid.SizeX);
    TArray<float> Floors;
    for (int32 Y = 0; Y < Grid.SizeY; ++Y)
    {
        for (int32 X = 0; X < Grid.SizeX; ++X)
        {
            const int32 Column = Grid.ColumnIndex(X, Y);
            Grid.ColumnStart.Add(Grid.Nodes.Num());
            Scanner.Scan(X, Y, Floors);
            for (const float Height : Floors)
            {
                FNavNode& Node = Grid.Nodes.Emplace_GetRef();
                Node.Height = Height;
                Node.Column = Column;
            }
            if (Grid.Nodes.Num() >= FImpl::MaxNodes)
            {
                UE_LOG(LogEngine, Error, TEXT("Navigation grid: more than %d walkable cells"), FImpl::MaxNodes - 1);
                Grid.Reset();
                return false;
            }
        }
    }
    Grid.ColumnStart.Add(Grid.Nodes.Num());
    Grid.LinkNeighbours();
    Grid.FindRegions();
    Grid.PlaceLandmarks();
    return true;
}
