/*
 * Finds the axis along which two cores lie furthest apart, or overlap least. Both functions feed
 * candidate directions to one search object, which measures the separation along each and keeps
 * the largest. Face directions go in before edge pairs, because the bias only holds back a
 * candidate that comes after the current best.
 */
#include "Physics/SeparatingAxis.h"

namespace
{
// Edge-by-edge axes must beat the face axes by this much (world units) to be chosen: where both describe the same
// contact equally well a face direction is the steadier normal.
constexpr float EdgeAxisBias = 1.0e-3f;

class FAxisSearch
{
public:
    FAxisSearch(const FCollisionCore& InA, const FCollisionCore& InB) : A(InA), B(InB), Offset(InA.Center - InB.Center)
    {
    }

    void TryFace(const FVector& UnitAxis) { Try(UnitAxis, 0.0f); }
    void TryEdges(const FVector& EdgeA, const FVector& EdgeB)
    {
        const FVector Axis = EdgeA ^ EdgeB;
        // Measured against both edge lengths, the test drops pairs whose angle has a sine of 0.001
        // or less, whatever their size, and pairs with a zero edge.
        const float LengthSq = Axis.SizeSquared();
        // Nearly parallel edges give no direction of their own (their faces' axes cover them).
        if (LengthSq > 1.0e-6f * EdgeA.SizeSquared() * EdgeB.SizeSquared())
        {
            Try(Axis * FMath::InvSqrt(LengthSq), EdgeAxisBias);
        }
    }
    const FAxisSeparation& GetResult() const { return Best; }

private:
    void Try(FVector Axis, float Bias)
    {
        float Distance = Offset | Axis;
        if (Distance < 0.0f)
        {
            Axis = -Axis;
            Distance = -Distance;
        }
        // With centres 5 apart along Axis and reaches of 2 and 4 this gives -1, an overlap of 1.
        const float Separation = Distance - CoreReach(A, Axis) - CoreReach(B, Axis);
        if (Separation > Best.Separation + Bias)
        {
            Best.Separation = Separation;
            Best.Axis = Axis;
        }
    }
    // The radius is left out here because FromAxis subtracts A's radius from the separation later;
    // keeping it would count it twice.
    static float CoreReach(const FCollisionCore& Core, const FVector& Axis)
    {
        return Core.ProjectedRadius(Axis) - Core.Radius;
    }

    const FCollisionCore& A;
    const FCollisionCore& B;
    FVector Offset;
    FAxisSeparation Best;
};
} // namespace

FAxisSeparation SeparateSegmentFromBox(const FCollisionCore& A, const FCollisionCore& B)
{
    FAxisSearch Search(A, B);
    for (const FVector& Axis : B.Axes)
    {
        Search.TryFace(Axis);
    }
    if (A.HalfSegment.SizeSquared() > SMALL_NUMBER)
    {
        for (const FVector& Axis : B.Axes)
        {
            Search.TryEdges(A.HalfSegment, Axis);
        }
    }
    return Search.GetResult();
}

FAxisSeparation SeparateBoxes(const FCollisionCore& A, const FCollisionCore& B)
{
    FAxisSearch Search(A, B);
    for (const FVector& Axis : A.Axes)
    {
        Search.TryFace(Axis);
    }
    for (const FVector& Axis : B.Axes)
    {
        Search.TryFace(Axis);
    }
    // Three edge directions on each side add nine pairs to the six face axes.
    for (const FVector& EdgeA : A.Axes)
    {
        for (const FVector& EdgeB : B.Axes)
        {
            Search.TryEdges(EdgeA, EdgeB);
        }
    }
    return Search.GetResult();
}
