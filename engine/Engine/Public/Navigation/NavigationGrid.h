// FNavigationGrid: where an agent of a given size can stand and walk, and short paths between two points, for AI
// movement. Built once from the static bodies of a collision scene that block the agent (floors and walls made of
// boxes); moving bodies (characters, projectiles) are not part of it.
//
// The grid is 2.5D: square columns over the level (CellSize wide), each holding the walkable floors found at its
// centre by tracing down from the top of the level (a floor under a bridge or an upper storey is a floor of its
// own). A floor is walkable when its surface normal's Z is at least WalkableNormalZ, nothing blocking lies right
// above it within the agent's height, and the agent's capsule standing on it overlaps no blocking body above
// StepHeight: so cells closer to a wall than the agent's radius are not walkable, while kerbs and steps up to
// StepHeight are no obstacle. Two floors of neighbouring columns are connected (8 ways) when their heights differ
// by at most StepHeight; a diagonal needs both side neighbours connected too, so paths never cut corners.
//
// Paths: A* over the connected floors, shortest by the horizontal distances between cell centres (the search is
// guided by the straight-line distance and by costs from a few landmark cells, worked out when the grid is built),
// with ties settled in a fixed order, so the same grid and query always give the same path; then pulled straight:
// a corner is kept only where the straight line past it would leave the connected floors. Path points lie on the
// floor (their Z is the floor's height); the first is the start and the last the goal, or the points they were
// moved to.
//
// Units: world units. Used on the game thread; queries are const but share scratch space inside the grid.
#pragma once

#include "Containers/Array.h"
#include "Math/UnrealMath.h"
#include "Physics/CollisionTypes.h"

#include <memory>

class FCollisionScene;

struct FNavigationAgent
{
    // The agent's capsule.
    float Radius = 42.0f;
    float HalfHeight = 96.0f;
    // The highest ledge the agent walks up or down without a ramp.
    float StepHeight = 45.0f;
    // The least Z of a surface normal the agent can stand on (0.7: slopes up to about 45 degrees).
    float WalkableNormalZ = 0.7f;
};

struct FNavigationBuildSettings
{
    // Width of a column (25 to 50 suits characters of about 40 radius).
    float CellSize = 32.0f;
    // At most this many walkable floors are kept per column (the highest ones); 1 to 4.
    int32 MaxFloorsPerColumn = 4;
    // The region to cover; when not valid, the bounds of every static body that blocks the agent.
    FBox Bounds;
    // The channel the agent moves on and its responses: bodies that block it are the level's geometry.
    ECollisionChannel Channel = ECC_Pawn;
    FCollisionResponseContainer AgentResponses;
    // Grids of more columns than this are refused (the level's bounds are then wrong or far too large).
    int32 MaxColumns = 4 * 1024 * 1024;
};

class FNavigationGrid
{
public:
    FNavigationGrid();
    ~FNavigationGrid();
    FNavigationGrid(const FNavigationGrid&) = delete;
    FNavigationGrid& operator=(const FNavigationGrid&) = delete;

    // Replaces the grid with one built from Scene. False (and an empty grid, with the reason logged) when the
    // scene has no blocking static bodies, the settings are unusable, or the grid would exceed MaxColumns.
    bool Build(const FCollisionScene& Scene, const FNavigationAgent& Agent,
               const FNavigationBuildSettings& Settings = FNavigationBuildSettings());
    bool IsBuilt() const;
    const FNavigationAgent& GetAgent() const;
    float GetCellSize() const;
    // The region the columns cover (invalid before a build).
    FBox GetBounds() const;
    int32 GetNumWalkableCells() const;

    // Whether Point stands on a walkable cell. A point belongs to the floor of its column that lies at most
    // StepHeight above it and at most the agent's full height plus StepHeight below it, so both a point on the
    // floor and an agent's centre (HalfHeight above its feet) are on that floor.
    bool IsWalkable(const FVector& Point) const;
    // The walkable point nearest to Point, horizontally, among floors within the height range above and no
    // further than MaxDistance: Point itself lowered onto the floor when it stands on a walkable cell, otherwise
    // the centre of the nearest walkable cell. False when there is none.
    bool ProjectPoint(const FVector& Point, FVector& OutPoint, float MaxDistance = 200.0f) const;

    // A path from Start to End over connected walkable floors, in OutPath (emptied first).
    //
    // The start is moved to the nearest walkable point within StartSnapDistance (its column's floor, or the
    // nearest walkable cell). A goal on a walkable floor connected to the start is reached exactly. A goal that is
    // not (inside a wall, off the grid, over a drop, on ground not connected to the start) is replaced by the
    // walkable point connected to the start that is nearest to it horizontally, if one lies within GoalSnapDistance;
    // the path then ends there and FindPath still returns true. Otherwise, or when the start has no walkable point
    // near it, FindPath returns false and OutPath stays empty.
    bool FindPath(const FVector& Start, const FVector& End, TArray<FVector>& OutPath) const;

    float StartSnapDistance = 200.0f;
    float GoalSnapDistance = 300.0f;

private:
    struct FImpl;
    std::unique_ptr<FImpl> Impl;
};
